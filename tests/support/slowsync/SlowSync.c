/* Loaded with LD_PRELOAD, this makes every fsync and fdatasync take VIREDODEZA_SLOW_SYNC_MS
   milliseconds longer (50 when unset): the flash of a slow phone, for the slow-disk benchmark
   and for tests that must catch the game while a sync is still under way. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef int (*SyncCall)(int);

static SyncCall realFsync;
static SyncCall realFdatasync;

static int Slowed(SyncCall* real, const char* name, int fd) {
    if (!*real) {
        void* function = dlsym(RTLD_NEXT, name);
        if (!function)
            abort();
        memcpy(real, &function, sizeof function);
    }
    const char* setting = getenv("VIREDODEZA_SLOW_SYNC_MS");
    const long ms = setting ? strtol(setting, NULL, 10) : 50;
    struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0) {
    }
    return (*real)(fd);
}

int fsync(int fd) {
    return Slowed(&realFsync, "fsync", fd);
}

int fdatasync(int fd) {
    return Slowed(&realFdatasync, "fdatasync", fd);
}
