/*
 * Compiles a UTF-8 pattern once, rejecting an invalid one at construction, and returns a match as
 * UTF-8 strings.
 */
#include "platform/core/Regex.h"

#include "platform/core/Errors.h"

#include <QRegularExpression>

namespace Platform {

Regex::Regex(std::string_view pattern)
    : _expression(std::make_shared<QRegularExpression>(QString::fromUtf8(QByteArrayView(pattern))))
{
    if (!_expression->isValid())
        throw ArgumentError(_expression->errorString().toStdString(), "pattern");
}

std::optional<std::vector<std::string>> Regex::Match(std::string_view text) const
{
    const QRegularExpressionMatch match = _expression->match(QString::fromUtf8(QByteArrayView(text)));
    if (!match.hasMatch())
        return std::nullopt;
    std::vector<std::string> groups;
    // `captureCount` leaves out the whole match, which is group 0, so two groups give three
    // strings. A group that took no part gives an empty string.
    for (int group = 0; group <= _expression->captureCount(); ++group)
        groups.push_back(match.captured(group).toStdString());
    return groups;
}

} // namespace Platform
