/*
 * Reads files through a stream over `QFile` and replaces their contents through `QSaveFile`. Both
 * ways open the file with the same helper, which throws on failure, so no stream exists without an
 * open file. Later failures of reading, seeking or writing become an `IOError` with Qt's message.
 */
#include "platform/core/StorageFile.h"

#include "platform/core/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace Platform {
namespace {

/// Qt gives every failure to open the same code, so the refusal of access is told by `errno`.
void Open(QFileDevice& file, QIODevice::OpenMode mode)
{
    // An open that fails without setting `errno` would otherwise be judged by the value an earlier
    // call left behind.
    errno = 0;
    if (file.open(mode))
        return;
    // Taken before the error text is built, since other calls may change `errno`.
    const bool refused = errno == EACCES || errno == EPERM;
    if (refused)
        throw AccessError(file.errorString().toStdString());
    throw IOError(file.errorString().toStdString());
}

class FileReadStream final : public Stream {
public:
    explicit FileReadStream(const QString& path) : _file(path) { Open(_file, QIODevice::ReadOnly); }

    std::size_t Read(std::span<std::byte> buffer) override
    {
        // Qt returns -1 on failure but 0 at the end of the file, so only a negative count is an
        // error.
        const qint64 count = _file.read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
        Require(count >= 0);
        return static_cast<std::size_t>(count);
    }

    void Write(std::string_view) override { throw IOError("The file is open for reading only."); }
    std::int64_t Length() const override { return _file.size(); }
    std::int64_t Position() const override { return _file.pos(); }
    void set_Position(std::int64_t position) override { Require(_file.seek(position)); }
    void Close() override { _file.close(); }

private:
    void Require(bool succeeded) const
    {
        if (!succeeded)
            throw IOError(_file.errorString().toStdString());
    }

    QFile _file;
};

} // namespace

std::string StorageFile::Name() const
{
    return QFileInfo(QString::fromStdString(_path)).fileName().toStdString();
}

bool StorageFile::Exists() const
{
    return QFileInfo(QString::fromStdString(_path)).isFile();
}

std::unique_ptr<Stream> StorageFile::OpenForRead() const
{
    return std::make_unique<FileReadStream>(QString::fromStdString(_path));
}

void StorageFile::ReplaceContents(std::string_view bytes) const
{
    // Writes go to a temporary file that takes the target's name on `commit`; if an exception
    // leaves this function earlier, the destructor discards it.
    QSaveFile file(QString::fromStdString(_path));
    Open(file, QIODevice::WriteOnly);
    // Flushed by hand: `commit` does not notice when the last buffered bytes fail to reach the disk.
    if (file.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes) || !file.flush() || !file.commit())
        throw IOError(file.errorString().toStdString());
}

} // namespace Platform
