#pragma once

#include <utility>

namespace Platform {

/// Gives a flag a value for as long as it lives.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag, bool value = true) : _flag(flag), _previous(std::exchange(flag, value)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { _flag = _previous; }

private:
    bool& _flag;
    bool _previous;
};

} // namespace Platform
