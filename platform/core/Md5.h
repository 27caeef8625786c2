#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

class QCryptographicHash;

namespace Platform {

/// An MD5 digest of bytes that arrive piece by piece.
class Md5 {
public:
    Md5();
    ~Md5();

    void Append(std::span<const std::byte> bytes);

    /// The digest of all bytes appended, as 32 lower-case hexadecimal digits. Starts anew afterwards.
    std::string TakeHexDigest();

private:
    std::unique_ptr<QCryptographicHash> _hash;
};

} // namespace Platform
