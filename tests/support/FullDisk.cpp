#include "support/FullDisk.h"

#include <csignal>

namespace TestSupport {

ScopedFullDisk::ScopedFullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    // A write past the limit fails with an error instead of ending the process.
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = previous_;
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
}

ScopedFullDisk::~ScopedFullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
}

}  // namespace TestSupport
