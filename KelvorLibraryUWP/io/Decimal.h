#pragma once

#include "platform/core/Culture.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvor {

/// An exact base-10 number: a sign, 96 bits of digits, and a scale of 0 to 28 decimal places.
/// The scale shows in the text but not in comparisons: 2.50 equals 2.5 and is still written "2.50".
/// A value beyond the range is an `OverflowError`.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    Decimal() = default;

    /// `digits` × 10^−`scale`, so that `Decimal(250, 2)` is 2.50.
    explicit Decimal(int digits, int scale = 0);
    Decimal(double) = delete;

    /// Rounded to 15 significant digits, without trailing zeros.
    static Decimal FromDouble(double value);

    /// Allows white space around the number, a sign before or behind it and group separators, but no exponent.
    /// Decimal places for which there is no room are rounded off. Other text is a `FormatError`.
    static Decimal Parse(std::string_view text, const Platform::Culture& culture = Platform::Culture::Current());

    /// As `Parse`, with nothing in place of either error.
    static std::optional<Decimal> TryParse(std::string_view text,
                                           const Platform::Culture& culture = Platform::Culture::Current());

    std::string ToString(const Platform::Culture& culture = Platform::Culture::Current()) const;

    /// The nearest double.
    double ToDouble() const;

    /// Exact, with the larger of the two scales.
    Decimal operator+(const Decimal& other) const;

    std::weak_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    __extension__ using Digits = __int128;
    struct Numeral;

    static std::optional<Decimal> FromNumeral(const Numeral& numeral);
    static std::optional<Decimal> FromDigits(Digits digits, int scale);

    Digits _digits = 0;
    int _scale = 0;
};

} // namespace Kelvor
