/*
 * Reads and writes a string in memory through one shared position, which stays between 0 and the
 * length.
 */
#include "platform/core/MemoryStream.h"

#include "platform/core/Errors.h"

namespace Platform {

std::size_t MemoryStream::Read(std::span<std::byte> buffer)
{
    RequireOpen();
    const std::size_t count = _bytes.copy(reinterpret_cast<char*>(buffer.data()), buffer.size(), _position);
    _position += count;
    return count;
}

void MemoryStream::Write(std::string_view bytes)
{
    RequireOpen();
    // Overwrites what follows the position and grows the string past its end: "xyz" written at 3
    // in "abcd" gives "abcxyz".
    _bytes.replace(_position, bytes.size(), bytes);
    _position += bytes.size();
}

void MemoryStream::set_Position(std::int64_t position)
{
    RequireOpen();
    if (position < 0 || position > Length())
        throw IOError("The position lies outside the stream.");
    _position = static_cast<std::size_t>(position);
}

void MemoryStream::RequireOpen() const
{
    if (_isClosed)
        throw IOError("The stream is closed.");
}

} // namespace Platform
