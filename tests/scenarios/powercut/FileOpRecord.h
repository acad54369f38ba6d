/* One record of a file-operation trace, as the tracer (FileOpTracer.c) writes it and the
   power-cut replayer reads it. C, so the tracer and the C++ tests share the one layout. */
#pragma once
#include <stdint.h>

#define VD_FILE_OP_MAGIC 0x54464456u /* "VDFT" */

enum FileOpKind {
    kFileOpOpen = 1,     /* `flags` holds the open flags; the file is `path` */
    kFileOpWrite = 2,    /* `data` written at `offset` */
    kFileOpTruncate = 3, /* the file cut or grown to `offset` bytes */
    kFileOpSync = 4,     /* fsync or fdatasync of a file or of the folder itself */
    kFileOpRename = 5,   /* `path` renamed to `otherPath` */
    kFileOpUnlink = 6,   /* `path` removed */
    kFileOpMark = 7      /* written by the test, not the traced program: `data` is its label */
};

/* Followed by pathLength bytes of path, otherPathLength bytes of the other path and dataLength
   bytes of data. Paths are absolute, as the kernel names the open file. */
struct FileOpRecord {
    uint32_t magic;
    uint32_t kind;
    int64_t timeNs; /* CLOCK_MONOTONIC, shared by every process of the machine */
    int64_t fd;
    int64_t offset;
    int64_t flags;
    uint32_t pathLength;
    uint32_t otherPathLength;
    uint64_t dataLength;
};
