#pragma once
#include <sys/resource.h>

namespace TestSupport {

// While it lives, files may not grow past a few bytes: writes fail as on a full disk. It holds
// for root too, which a read-only folder does not.
class ScopedFullDisk {
public:
    ScopedFullDisk();
    ~ScopedFullDisk();
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

}  // namespace TestSupport
