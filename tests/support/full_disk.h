// A disk on which nothing can grow, for as long as it lasts.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace kerb {

/// No file of this process can grow while this lives: every write that would lengthen one fails.
struct FullDisk {
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

    rlimit before{};
};

}  // namespace kerb
