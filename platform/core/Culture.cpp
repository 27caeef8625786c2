/*
 * Writes and reads doubles with a locale's separators and orders names by its rules. Digits go
 * through `std::to_chars` and `std::from_chars`, which know no locale; `Localize` then puts in the
 * decimal separator, while `TryParse` takes the separators out and hands plain text to
 * `ReadPlainNumber`. Qt supplies only the separators and the collator. One shared pointer,
 * `chosenCulture`, overrides the user's culture for the whole process, and `ScopedCulture` sets
 * and restores it.
 */
#include "platform/core/Culture.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

// Null while no `ScopedCulture` is in force. Points into that object and owns nothing.
std::atomic<const Culture*> chosenCulture = nullptr;

std::string_view NameOfNonFinite(double value)
{
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<double> ReadPlainNumber(std::string_view text)
{
    const char* const last = text.data() + text.size();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (end != last)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Fifteen digits round the largest numbers up past the largest double; what we wrote must read back.
        constexpr long double largestWritten = 1.79769313486232e308L;
        long double wide = 0;
        if (std::from_chars(text.data(), last, wide).ec == std::errc() && wide <= largestWritten)
            return std::numeric_limits<double>::max();
        return std::nullopt;
    }
    // Only empty text gets this far with an error: `from_chars` stops at its start, which is also
    // its end.
    if (error != std::errc())
        return std::nullopt;
    return value;
}

} // namespace

Culture::Culture(std::string_view name)
{
    const QLocale locale(QString::fromUtf8(QByteArrayView(name)));
    // Digits are always the Latin ones, so a script with digits of its own gets the separators that go with those.
    const QLocale numbers = locale.zeroDigit() == u"0" ? locale : QLocale::c();
    _decimalSeparator = numbers.decimalPoint().toStdString();
    _groupSeparator = numbers.groupSeparator().toStdString();
    _collator = std::make_shared<QCollator>(locale);
    // A collator sets itself up at its first use, which must not happen on two threads at once.
    Compare("a", "b");
}

const Culture& Culture::Current()
{
    if (const Culture* chosen = chosenCulture)
        return *chosen;
    // The separators tell which locale the user chose for numbers, which may not be that of the language.
    static const Culture users = [] {
        const QLocale system = QLocale::system();
        Culture culture(system.name().toStdString());
        if (system.zeroDigit() == u"0") {
            culture._decimalSeparator = system.decimalPoint().toStdString();
            culture._groupSeparator = system.groupSeparator().toStdString();
        }
        return culture;
    }();
    return users;
}

const Culture& Culture::Invariant()
{
    static const Culture invariant("C");
    return invariant;
}

std::string Culture::Format(double value) const
{
    if (!std::isfinite(value))
        return std::string(NameOfNonFinite(value));
    char text[32];
    return Localize({text, std::to_chars(text, std::end(text), value, std::chars_format::general, 15).ptr});
}

std::string Culture::FormatFixed(double value, int decimals) const
{
    if (!std::isfinite(value))
        return std::string(NameOfNonFinite(value));
    // Room for the 309 digits of the largest double, a sign, a point and the 15 decimals the clamp
    // allows.
    char text[std::numeric_limits<double>::max_exponent10 + 32];
    decimals = std::clamp(decimals, 0, 15);
    return Localize({text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, decimals).ptr});
}

std::string Culture::Localize(std::string_view plainNumber) const
{
    // A value rounded to zero loses its sign: -0.004 with two decimals arrives as "-0.00" and
    // leaves as "0.00".
    const bool isMinusZero = plainNumber.starts_with('-') && plainNumber.find_first_not_of("-0.") == plainNumber.npos;
    std::string text(plainNumber.substr(isMinusZero ? 1 : 0));
    std::ranges::replace(text, 'e', 'E');
    if (const std::size_t point = text.find('.'); point != text.npos)
        text.replace(point, 1, _decimalSeparator);
    return text;
}

std::optional<double> Culture::TryParse(std::string_view text) const
{
    text = Trim(text);
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    // The sign is set aside so that the whole part holds nothing but digits and separators; a
    // second sign, as in "--5", is then refused.
    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    if (text == "Infinity")
        return sign * std::numeric_limits<double>::infinity();

    const std::size_t point = text.find(_decimalSeparator);
    // The whole part ends at the decimal separator, the exponent or the end, whichever comes
    // first. In German, "1.234,5" has the whole part "1.234", which becomes "1234"; adding ".5"
    // gives 1234.5.
    const std::size_t endOfWholePart = std::min({point, text.find_first_of("eE"), text.size()});
    std::optional<std::string> plain = WithoutGroups(text.substr(0, endOfWholePart));
    if (!plain)
        return std::nullopt;
    if (endOfWholePart == point)
        plain->append(".").append(text.substr(point + _decimalSeparator.size()));
    else
        plain->append(text.substr(endOfWholePart));

    const auto magnitude = ReadPlainNumber(*plain);
    return magnitude ? std::optional(sign * *magnitude) : std::nullopt;
}

std::optional<std::string> Culture::WithoutGroups(std::string_view wholePart) const
{
    // An empty whole part is allowed, so that ".5" reads as a half.
    if (wholePart.empty() || IsDigits(wholePart))
        return std::string(wholePart);

    // Without a separator this is `npos`, which the test for more than 3 refuses too.
    const std::size_t firstLength = wholePart.find(_groupSeparator);
    if (firstLength == 0 || firstLength > 3 || wholePart.starts_with('0'))
        return std::nullopt;
    std::string digits(wholePart.substr(0, firstLength));
    // Lengths are in bytes, and a separator may take several in UTF-8. "1,234,567" leaves
    // ",234,567" after the first group, taken 4 bytes at a time; "1,23" leaves 3 and is refused.
    const std::size_t groupLength = _groupSeparator.size() + 3;
    for (auto rest = wholePart.substr(firstLength); !rest.empty(); rest.remove_prefix(groupLength)) {
        if (rest.size() < groupLength || !rest.starts_with(_groupSeparator))
            return std::nullopt;
        digits += rest.substr(_groupSeparator.size(), 3);
    }
    // The pieces were cut by length alone, so "1,2x4" is caught only here.
    return IsDigits(digits) ? std::optional(digits) : std::nullopt;
}

double Culture::Parse(std::string_view text) const
{
    if (const auto value = TryParse(text))
        return *value;
    throw FormatError("\"" + std::string(text) + "\" is not a number.");
}

int Culture::Compare(std::string_view a, std::string_view b) const
{
    return _collator->compare(QString::fromUtf8(QByteArrayView(a)), QString::fromUtf8(QByteArrayView(b)));
}

// `_culture` is declared first, and so is complete before other threads can see its address.
ScopedCulture::ScopedCulture(std::string_view name) : _culture(name), _previous(chosenCulture.exchange(&_culture)) {}

ScopedCulture::~ScopedCulture()
{
    // Scopes must end in the reverse order of their start, or the pointer would name a culture
    // already gone.
    chosenCulture = _previous;
}

} // namespace Platform
