#include "platform/core/Encoding.h"

#include "platform/core/Errors.h"

#include <QString>
#include <QStringDecoder>

namespace Platform {
namespace {

std::string Decode(QStringDecoder decoder, std::string_view bytes)
{
    return QString(decoder.decode(QByteArrayView(bytes))).toStdString();
}

} // namespace

std::string DecodeUtf8(std::string_view bytes)
{
    using Flag = QStringConverter::Flag;
    return Decode(QStringDecoder(QStringConverter::Utf8, Flag::Stateless | Flag::ConvertInitialBom), bytes);
}

std::string DecodeUnicode(std::string_view bytes)
{
    const auto encoding = QStringConverter::encodingForData(QByteArrayView(bytes)).value_or(QStringConverter::Utf8);
    return Decode(QStringDecoder(encoding, QStringConverter::Flag::Stateless), bytes);
}

std::string DecodeShiftJis(std::string_view bytes)
{
    QStringDecoder decoder("Shift_JIS");
    if (!decoder.isValid())
        throw InvalidOperationError("This system cannot decode Shift_JIS.");
    // The decoder would wait for the rest of a last character that is cut short; a line feed shows that none comes.
    std::string terminated(bytes);
    terminated += '\n';
    QString text = decoder.decode(QByteArrayView(terminated));
    text.chop(1);
    // It marks a stray single byte with the control character SUB.
    return text.replace(QChar(0x1A), QChar::ReplacementCharacter).toStdString();
}

} // namespace Platform
