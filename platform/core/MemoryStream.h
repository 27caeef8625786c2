#pragma once

#include "platform/core/Stream.h"

namespace Platform {

/// A stream over bytes in memory, positioned at their start.
class MemoryStream final : public Stream {
public:
    explicit MemoryStream(std::string bytes = {}) : _bytes(std::move(bytes)) {}

    /// Everything in the stream, whatever the position; still there after `Close`.
    const std::string& Bytes() const { return _bytes; }
    bool IsClosed() const { return _isClosed; }

    std::size_t Read(std::span<std::byte> buffer) override;
    void Write(std::string_view bytes) override;
    std::int64_t Length() const override { return std::ssize(_bytes); }
    std::int64_t Position() const override { return static_cast<std::int64_t>(_position); }
    void set_Position(std::int64_t position) override;
    void Close() override { _isClosed = true; }

private:
    void RequireOpen() const;

    std::string _bytes;
    std::size_t _position = 0;
    bool _isClosed = false;
};

} // namespace Platform
