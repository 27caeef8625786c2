#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

/// Bytes with a position. Every operation fails with an `IOError`, also once the stream is closed.
class Stream {
public:
    virtual ~Stream() = default;

    /// Fills `buffer` unless the stream ends first; returns the number of bytes read.
    virtual std::size_t Read(std::span<std::byte> buffer) = 0;
    virtual void Write(std::string_view bytes) = 0;
    virtual std::int64_t Length() const = 0;
    virtual std::int64_t Position() const = 0;
    virtual void set_Position(std::int64_t position) = 0;
    virtual void Close() = 0;

    /// All bytes from the position on.
    std::string ReadToEnd();
};

} // namespace Platform
