#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QCollator;

namespace Platform {

/// How a user's language and region write numbers and order names. Safe to use from any thread.
class Culture {
public:
    /// By locale name, such as "de_DE".
    explicit Culture(std::string_view name);

    /// The user's, unless a `ScopedCulture` is in force.
    static const Culture& Current();

    /// Decimal point and comma groups, for formats that do not depend on the user.
    static const Culture& Invariant();

    /// The general form: at most 15 significant digits, no trailing zeros, no group separators; with an exponent
    /// ("1E-05", "1.5E+15") below 0.0001 and from 10¹⁵. Also "NaN", "Infinity" and "-Infinity".
    std::string Format(double value) const;

    /// With exactly `decimals` (0 to 15) digits after the separator.
    std::string FormatFixed(double value, int decimals) const;

    /// Reads what the two formats write, allowing white space around it, a sign, and group separators in their proper
    /// places. Nothing for any other text, and for a number beyond the range of a double.
    std::optional<double> TryParse(std::string_view text) const;

    /// As `TryParse`, but what is no number is a `FormatError`.
    double Parse(std::string_view text) const;

    /// The digits of a number's whole part; nothing unless its separators part it into thousands. Were they merely
    /// skipped, "760.5" would read as 7605 where the point groups digits.
    std::optional<std::string> WithoutGroups(std::string_view wholePart) const;

    /// Dictionary order: negative, zero or positive.
    int Compare(std::string_view a, std::string_view b) const;

    const std::string& DecimalSeparator() const { return _decimalSeparator; }
    const std::string& GroupSeparator() const { return _groupSeparator; }

private:
    std::string Localize(std::string_view plainNumber) const;

    std::string _decimalSeparator;
    std::string _groupSeparator;
    std::shared_ptr<const QCollator> _collator;
};

/// Makes a culture the current one, on all threads, for as long as it lives.
class ScopedCulture {
public:
    explicit ScopedCulture(std::string_view name);
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;
    ~ScopedCulture();

private:
    Culture _culture;
    const Culture* _previous;
};

/// `value` in the general form of the current culture.
inline std::string FormatNumber(double value)
{
    return Culture::Current().Format(value);
}

/// `value` with a fixed number of decimals in the current culture.
inline std::string FormatFixed(double value, int decimals)
{
    return Culture::Current().FormatFixed(value, decimals);
}

} // namespace Platform
