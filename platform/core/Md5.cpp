/*
 * Feeds bytes to Qt's hash as they arrive and gives out the digest as text.
 */
#include "platform/core/Md5.h"

#include <QCryptographicHash>

namespace Platform {

Md5::Md5() : _hash(std::make_unique<QCryptographicHash>(QCryptographicHash::Md5)) {}

// Defined here because deleting the hash needs its complete type, which the header only declares.
Md5::~Md5() = default;

void Md5::Append(std::span<const std::byte> bytes)
{
    _hash->addData(QByteArrayView(bytes.data(), std::ssize(bytes)));
}

std::string Md5::TakeHexDigest()
{
    const std::string digest = _hash->result().toHex().toStdString();
    _hash->reset();
    return digest;
}

} // namespace Platform
