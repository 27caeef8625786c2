/*
 * Reads the rest of a stream into a string sized from its length and position.
 */
#include "platform/core/Stream.h"

#include <algorithm>

namespace Platform {

std::string Stream::ReadToEnd()
{
    std::string bytes(std::max<std::int64_t>(Length() - Position(), 0), '\0');
    bytes.resize(Read(std::as_writable_bytes(std::span(bytes))));
    return bytes;
}

} // namespace Platform
