/* Loaded into the game with LD_PRELOAD, this records every write, truncation, sync, rename and
   removal of a file in one folder (and every sync of the folder itself), with offsets and data,
   to a trace the power-cut replayer rebuilds crash states from.

   VIREDODEZA_TRACE_FOLDER names the folder, VIREDODEZA_TRACE_FILE the trace. The call runs and
   is recorded under one lock, so the trace holds the calls in the order they took effect; only
   calls that succeeded are recorded. Writes through a memory map (SQLite's shared-memory index)
   are not seen. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include "FileOpRecord.h"

enum { kMostFds = 4096 };

static pthread_mutex_t traceLock = PTHREAD_MUTEX_INITIALIZER;
static int traceFd = -1;
static char folder[PATH_MAX];
static size_t folderLength;
static char* tracedPaths[kMostFds]; /* the traced file behind each open descriptor, or NULL */

/* The C library's own functions, found on first use. dlsym hands back an object pointer; it is
   copied into the function pointer, the way POSIX describes. */
static void Resolve(const char* name, void* slot) {
    void* function = dlsym(RTLD_NEXT, name);
    if (!function) {
        fprintf(stderr, "FileOpTracer: no %s in the C library\n", name);
        abort();
    }
    memcpy(slot, &function, sizeof function);
}

#define REAL(name) (real_##name ? real_##name : (Resolve(#name, &real_##name), real_##name))

static __typeof__(&openat) real_openat;
static __typeof__(&openat64) real_openat64;
static __typeof__(&close) real_close;
static __typeof__(&write) real_write;
static __typeof__(&writev) real_writev;
static __typeof__(&pwrite) real_pwrite;
static __typeof__(&pwrite64) real_pwrite64;
static __typeof__(&ftruncate) real_ftruncate;
static __typeof__(&ftruncate64) real_ftruncate64;
static __typeof__(&fsync) real_fsync;
static __typeof__(&fdatasync) real_fdatasync;
static __typeof__(&renameat2) real_renameat2;
static __typeof__(&unlinkat) real_unlinkat;

__attribute__((constructor)) static void StartTrace(void) {
    const char* trace = getenv("VIREDODEZA_TRACE_FILE");
    const char* traced = getenv("VIREDODEZA_TRACE_FOLDER");
    if (!trace || !traced || !realpath(traced, folder))
        return;
    folderLength = strlen(folder);
    traceFd = REAL(openat)(AT_FDCWD, trace, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

static int InFolder(const char* path) {
    return traceFd >= 0 && strncmp(path, folder, folderLength) == 0 &&
           (path[folderLength] == '\0' || path[folderLength] == '/');
}

static int64_t Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * 1000000000 + now.tv_nsec;
}

/* The record goes out in one append, so the test's own marks never land inside it. */
static void Record(uint32_t kind, int64_t fd, int64_t offset, int64_t flags, const char* path,
                   const char* otherPath, const void* data, uint64_t dataLength) {
    struct FileOpRecord record = {VD_FILE_OP_MAGIC, kind, Now(), fd, offset, flags, 0, 0,
                                  dataLength};
    record.pathLength = path ? (uint32_t)strlen(path) : 0;
    record.otherPathLength = otherPath ? (uint32_t)strlen(otherPath) : 0;
    const size_t size = sizeof record + record.pathLength + record.otherPathLength + dataLength;
    char* buffer = malloc(size);
    if (!buffer)
        abort();
    char* at = buffer;
    memcpy(at, &record, sizeof record);
    at += sizeof record;
    memcpy(at, path, record.pathLength);
    at += record.pathLength;
    memcpy(at, otherPath, record.otherPathLength);
    at += record.otherPathLength;
    if (dataLength)
        memcpy(at, data, dataLength);
    for (size_t written = 0; written < size;) {
        const ssize_t n = REAL(write)(traceFd, buffer + written, size - written);
        if (n <= 0)
            abort(); /* a trace with a hole in it would make every rebuilt state a lie */
        written += (size_t)n;
    }
    free(buffer);
}

/* The absolute name of a path argument: its folder resolved, its last part kept as given. A
   name relative to a folder descriptor other than the working folder is not resolved; the
   tracer stops the program rather than leave a hole in the trace. */
static int Canonical(int at, const char* path, char* out) {
    if (at != AT_FDCWD && path[0] != '/') {
        fprintf(stderr, "FileOpTracer: %s is relative to a folder descriptor\n", path);
        abort();
    }
    char parent[PATH_MAX];
    if (strlen(path) >= sizeof parent)
        return 0;
    strcpy(parent, path);
    char* slash = strrchr(parent, '/');
    const char* name = slash ? path + (slash - parent) + 1 : path;
    if (slash == parent)
        strcpy(parent, "/");
    else if (slash)
        *slash = '\0';
    else
        strcpy(parent, ".");
    char resolved[PATH_MAX];
    if (!realpath(parent, resolved))
        return 0;
    const char* separator = strcmp(resolved, "/") == 0 ? "" : "/";
    return snprintf(out, PATH_MAX, "%s%s%s", resolved, separator, name) < PATH_MAX;
}

static const char* TracedPath(int fd) {
    return fd >= 0 && fd < kMostFds ? tracedPaths[fd] : NULL;
}

static void NoteOpened(int fd, int flags) {
    if (fd < 0 || fd >= kMostFds || traceFd < 0)
        return;
    char link[64], path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    free(tracedPaths[fd]);
    tracedPaths[fd] = NULL;
    if (length <= 0)
        return;
    path[length] = '\0';
    if (!InFolder(path))
        return;
    tracedPaths[fd] = strdup(path);
    Record(kFileOpOpen, fd, 0, flags, path, NULL, NULL, 0);
}

static int ModeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, int) : 0;
}

static int TracedOpenAt(int (*realOpenAt)(int, const char*, int, ...), int at, const char* path,
                        int flags, int mode) {
    pthread_mutex_lock(&traceLock);
    const int fd = realOpenAt(at, path, flags, mode);
    NoteOpened(fd, flags);
    pthread_mutex_unlock(&traceLock);
    return fd;
}

/* The open calls take a mode only when their flags create a file. */
#define TRACED_OPEN_WITH_MODE(realOpenAt, at)  \
    va_list arguments;                         \
    va_start(arguments, flags);                \
    const int mode = ModeOf(flags, arguments); \
    va_end(arguments);                         \
    return TracedOpenAt(REAL(realOpenAt), at, path, flags, mode)

int open(const char* path, int flags, ...) {
    TRACED_OPEN_WITH_MODE(openat, AT_FDCWD);
}

int open64(const char* path, int flags, ...) {
    TRACED_OPEN_WITH_MODE(openat64, AT_FDCWD);
}

int openat(int at, const char* path, int flags, ...) {
    TRACED_OPEN_WITH_MODE(openat, at);
}

int openat64(int at, const char* path, int flags, ...) {
    TRACED_OPEN_WITH_MODE(openat64, at);
}

int creat(const char* path, mode_t mode) {
    return TracedOpenAt(REAL(openat), AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, (int)mode);
}

int creat64(const char* path, mode_t mode) {
    return TracedOpenAt(REAL(openat64), AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, (int)mode);
}

/* What a fortified build calls for an open without a mode. */
int __open_2(const char* path, int flags) {
    return TracedOpenAt(REAL(openat), AT_FDCWD, path, flags, 0);
}

int __open64_2(const char* path, int flags) {
    return TracedOpenAt(REAL(openat64), AT_FDCWD, path, flags, 0);
}

int close(int fd) {
    pthread_mutex_lock(&traceLock);
    if (fd >= 0 && fd < kMostFds) {
        free(tracedPaths[fd]);
        tracedPaths[fd] = NULL;
    }
    const int result = REAL(close)(fd);
    pthread_mutex_unlock(&traceLock);
    return result;
}

/* A write at the descriptor's position: where it went is where the position ended, less it. */
static void NoteWritten(int fd, const void* data, ssize_t written) {
    const char* path = TracedPath(fd);
    if (path && written > 0) {
        const off_t end = lseek(fd, 0, SEEK_CUR);
        Record(kFileOpWrite, fd, end - written, 0, path, NULL, data, (uint64_t)written);
    }
}

ssize_t write(int fd, const void* data, size_t size) {
    pthread_mutex_lock(&traceLock);
    const ssize_t written = REAL(write)(fd, data, size);
    NoteWritten(fd, data, written);
    pthread_mutex_unlock(&traceLock);
    return written;
}

ssize_t writev(int fd, const struct iovec* pieces, int count) {
    pthread_mutex_lock(&traceLock);
    const ssize_t written = REAL(writev)(fd, pieces, count);
    if (TracedPath(fd) && written > 0) {
        char* data = malloc((size_t)written);
        if (!data)
            abort();
        size_t gathered = 0;
        for (int i = 0; i < count && gathered < (size_t)written; ++i) {
            size_t take = pieces[i].iov_len;
            if (take > (size_t)written - gathered)
                take = (size_t)written - gathered;
            memcpy(data + gathered, pieces[i].iov_base, take);
            gathered += take;
        }
        NoteWritten(fd, data, written);
        free(data);
    }
    pthread_mutex_unlock(&traceLock);
    return written;
}

static ssize_t TracedPwrite(ssize_t (*realPwrite)(int, const void*, size_t, off_t), int fd,
                            const void* data, size_t size, off_t offset) {
    pthread_mutex_lock(&traceLock);
    const ssize_t written = realPwrite(fd, data, size, offset);
    const char* path = TracedPath(fd);
    if (path && written > 0)
        Record(kFileOpWrite, fd, offset, 0, path, NULL, data, (uint64_t)written);
    pthread_mutex_unlock(&traceLock);
    return written;
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    return TracedPwrite(REAL(pwrite), fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
    return TracedPwrite(REAL(pwrite64), fd, data, size, offset);
}

static int TracedTruncate(int (*realTruncate)(int, off_t), int fd, off_t length) {
    pthread_mutex_lock(&traceLock);
    const int result = realTruncate(fd, length);
    const char* path = TracedPath(fd);
    if (path && result == 0)
        Record(kFileOpTruncate, fd, length, 0, path, NULL, NULL, 0);
    pthread_mutex_unlock(&traceLock);
    return result;
}

int ftruncate(int fd, off_t length) {
    return TracedTruncate(REAL(ftruncate), fd, length);
}

int ftruncate64(int fd, off_t length) {
    return TracedTruncate(REAL(ftruncate64), fd, length);
}

static int TracedSync(int (*realSync)(int), int fd) {
    pthread_mutex_lock(&traceLock);
    const int result = realSync(fd);
    const char* path = TracedPath(fd);
    if (path && result == 0)
        Record(kFileOpSync, fd, 0, 0, path, NULL, NULL, 0);
    pthread_mutex_unlock(&traceLock);
    return result;
}

int fsync(int fd) {
    return TracedSync(REAL(fsync), fd);
}

int fdatasync(int fd) {
    return TracedSync(REAL(fdatasync), fd);
}

static int TracedRename(int from, const char* oldPath, int to, const char* newPath,
                        unsigned flags) {
    pthread_mutex_lock(&traceLock);
    const int result = REAL(renameat2)(from, oldPath, to, newPath, flags);
    char oldName[PATH_MAX], newName[PATH_MAX];
    if (result == 0 && Canonical(from, oldPath, oldName) && Canonical(to, newPath, newName) &&
        (InFolder(oldName) || InFolder(newName)))
        Record(kFileOpRename, -1, 0, flags, oldName, newName, NULL, 0);
    pthread_mutex_unlock(&traceLock);
    return result;
}

int rename(const char* oldPath, const char* newPath) {
    return TracedRename(AT_FDCWD, oldPath, AT_FDCWD, newPath, 0);
}

int renameat(int from, const char* oldPath, int to, const char* newPath) {
    return TracedRename(from, oldPath, to, newPath, 0);
}

int renameat2(int from, const char* oldPath, int to, const char* newPath, unsigned flags) {
    return TracedRename(from, oldPath, to, newPath, flags);
}

static int TracedUnlink(int at, const char* path, int flags) {
    pthread_mutex_lock(&traceLock);
    char name[PATH_MAX];
    const int known = Canonical(at, path, name);
    const int result = REAL(unlinkat)(at, path, flags);
    if (result == 0 && known && InFolder(name))
        Record(kFileOpUnlink, -1, 0, flags, name, NULL, NULL, 0);
    pthread_mutex_unlock(&traceLock);
    return result;
}

int unlink(const char* path) {
    return TracedUnlink(AT_FDCWD, path, 0);
}

int unlinkat(int at, const char* path, int flags) {
    return TracedUnlink(at, path, flags);
}

int remove(const char* path) {
    const int result = TracedUnlink(AT_FDCWD, path, 0);
    return result == 0 ? 0 : TracedUnlink(AT_FDCWD, path, AT_REMOVEDIR);
}
