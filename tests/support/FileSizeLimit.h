#pragma once

#include <csignal>
#include <sys/resource.h>

namespace Testing {

/// While it lives, writing a file fails part-way, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : _previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_previousLimit);
        const rlimit limit{bytes, _previousLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &_previousLimit);
        std::signal(SIGXFSZ, _previousHandler);
    }

private:
    void (*_previousHandler)(int);
    rlimit _previousLimit{};
};

} // namespace Testing
