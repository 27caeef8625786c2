/*
 * Implements a decimal number as an integer of up to 96 bits and a count of decimal places from 0
 * to 28, so that 1.75 is 175 with scale 2. Text and doubles are both turned into a Numeral, from
 * which FromNumeral keeps as many decimal places as fit. Private steps report a value out of range
 * as an empty optional; InRange turns that into an exception, whereas TryParse passes it on.
 * Intermediate results use 128-bit integers.
 */
#include "KelvorLibraryUWP/io/Decimal.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <tuple>
#include <utility>

namespace Kelvor {
namespace {

__extension__ using Wide = __int128;

constexpr Wide maxDigits = (Wide(1) << 96) - 1;

constexpr auto powersOfTen = [] {
    std::array<Wide, Decimal::MaxScale + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

Wide Magnitude(Wide value)
{
    return value < 0 ? -value : value;
}

Decimal InRange(const std::optional<Decimal>& value)
{
    if (!value)
        throw Platform::OverflowError("The value is beyond the range of a decimal number.");
    return *value;
}

/// Removes a sign from either end of `text`; true if it was a minus.
bool TakeSign(std::string_view& text)
{
    // Has to be read before the sign is cut off. One sign is removed at most, and after a trailing
    // one the text is trimmed again, so "5 -" reads as minus 5.
    const bool isNegative = text.starts_with('-') || text.ends_with('-');
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    else if (text.ends_with('-') || text.ends_with('+'))
        text = Platform::Trim(text.substr(0, text.size() - 1));
    return isNegative;
}

} // namespace

/// A number as it is written, of any length.
struct Decimal::Numeral {
    bool isNegative = false;
    std::string whole;
    std::string fraction;

    static std::optional<Numeral> Read(std::string_view text, const Platform::Culture& culture)
    {
        text = Platform::Trim(text);
        const bool isNegative = TakeSign(text);
        const std::size_t point = text.find(culture.DecimalSeparator());
        const auto whole = culture.WithoutGroups(text.substr(0, point));
        const auto fraction = point == text.npos ? "" : text.substr(point + culture.DecimalSeparator().size());
        // Either side of the separator may be empty, but not both.
        if (!whole || (whole->empty() && fraction.empty()) || fraction.find_first_not_of("0123456789") != text.npos)
            return std::nullopt;
        return Numeral{isNegative, *whole, std::string(fraction)};
    }

    /// The digits down to `scale` decimal places, the last one rounded; too large a number if they do not fit.
    Wide DigitsDownTo(std::size_t scale) const
    {
        Wide digits = 0;
        // Stopping at one above the limit keeps numerals of any length from overflowing 128 bits,
        // while FromDigits still sees that they are too large.
        for (const char digit : whole + fraction.substr(0, scale))
            digits = std::min(digits * 10 + (digit - '0'), maxDigits + 1);
        // Looks at the first dropped digit and rounds halves away from zero: 1.25 to one place
        // gives 13, and -1.25 gives -13.
        digits += scale < fraction.size() && fraction[scale] >= '5';
        return isNegative ? -digits : digits;
    }
};

Decimal::Decimal(int digits, int scale) : _digits(digits), _scale(scale)
{
    // Any int fits into 96 bits, so the scale is all there is to check.
    if (scale < 0 || scale > MaxScale)
        throw Platform::ArgumentError("A decimal number has 0 to 28 decimal places.", "scale");
}

std::optional<Decimal> Decimal::FromDigits(Digits digits, int scale)
{
    if (Magnitude(digits) > maxDigits)
        return std::nullopt;
    Decimal value(0, scale);
    value._digits = digits;
    return value;
}

std::optional<Decimal> Decimal::FromNumeral(const Numeral& numeral)
{
    // Gives up decimal places until the digits fit: 1234567890 with 28 places needs 38 digits and
    // ends at scale 19 with 29. Each attempt rounds the original numeral again, so rounding errors
    // do not add up.
    for (int scale = static_cast<int>(std::min<std::size_t>(numeral.fraction.size(), MaxScale)); scale >= 0; --scale) {
        if (const auto value = FromDigits(numeral.DigitsDownTo(scale), scale))
            return value;
    }
    return std::nullopt;
}

Decimal Decimal::FromDouble(double value)
{
    // Infinities and NaN are reported as out of range.
    if (!std::isfinite(value))
        return InRange(std::nullopt);

    // "d.dddddddddddddde±x" gives the digits; the exponent says how far to pad them and where the point goes.
    char buffer[32];
    const std::string text(
        buffer, std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, 14).ptr);
    // The number of digits before the point: 1234.5 has exponent 3 and gives 4. For 0.05 it is -1,
    // so one zero goes in front and all digits are fraction; 1e20 gives 21, so six zeros follow
    // the 15 digits.
    const int wholeLength = std::stoi(text.substr(text.find('e') + 1)) + 1;
    const std::string digits = std::string(std::max(-wholeLength, 0), '0') + text[0] + text.substr(2, 14) +
                               std::string(std::max(wholeLength - 15, 0), '0');
    const std::size_t point = std::max(wholeLength, 0);

    Decimal result = InRange(FromNumeral({value < 0, digits.substr(0, point), digits.substr(point)}));
    // Drops the padding zeros, so 1234.5 ends with scale 1 instead of 11.
    for (; result._scale > 0 && result._digits % 10 == 0; --result._scale)
        result._digits /= 10;
    return result;
}

Decimal Decimal::Parse(std::string_view text, const Platform::Culture& culture)
{
    const auto numeral = Numeral::Read(text, culture);
    if (!numeral)
        throw Platform::FormatError("\"" + std::string(text) + "\" is not a decimal number.");
    return InRange(FromNumeral(*numeral));
}

std::optional<Decimal> Decimal::TryParse(std::string_view text, const Platform::Culture& culture)
{
    const auto numeral = Numeral::Read(text, culture);
    return numeral ? FromNumeral(*numeral) : std::nullopt;
}

std::string Decimal::ToString(const Platform::Culture& culture) const
{
    std::string text;
    // Digits come out last first. Going on until there are more of them than decimal places
    // supplies the leading zeros: 5 with scale 2 becomes "005" and then "0.05".
    for (Wide rest = Magnitude(_digits); rest > 0 || std::ssize(text) <= _scale; rest /= 10)
        text += static_cast<char>('0' + rest % 10);
    std::ranges::reverse(text);
    if (_scale > 0)
        text.insert(text.size() - _scale, culture.DecimalSeparator());
    return _digits < 0 ? "-" + text : text;
}

double Decimal::ToDouble() const
{
    // By way of the text, because dividing by a power of ten would round twice.
    const auto& invariant = Platform::Culture::Invariant();
    return invariant.Parse(ToString(invariant));
}

Decimal Decimal::operator+(const Decimal& other) const
{
    // The term with fewer places is scaled up to the other: 1.5 + 0.25 adds 150 and 25 to give 175
    // with scale 2.
    const auto& [coarse, fine] = _scale <= other._scale ? std::tie(*this, other) : std::tie(other, *this);
    const Wide factor = powersOfTen[fine._scale - coarse._scale];
    // Beyond twice the range no second term can bring the sum back into it.
    if (Magnitude(coarse._digits) > 2 * maxDigits / factor)
        return InRange(std::nullopt);
    return InRange(FromDigits(coarse._digits * factor + fine._digits, fine._scale));
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const
{
    // Whole part and fraction apart, as both together at a common scale could need 190 bits.
    const auto parts = [](const Decimal& value) {
        // Division truncates toward zero and the remainder keeps the sign, so negative values
        // order correctly too. 1.5 and 1.50 give equal parts despite different scales, hence the
        // weak ordering.
        const Wide one = powersOfTen[value._scale];
        return std::pair(value._digits / one, value._digits % one * powersOfTen[MaxScale - value._scale]);
    };
    return parts(*this) <=> parts(other);
}

} // namespace Kelvor
