/*
 * Converts the text of markup attributes to property values, with one specialization for each
 * type. Numbers, lengths and track lists end in ParseNumber, which reads in the invariant culture.
 * Enumerations and booleans end in ParseChoice, which looks the text up in a list of names. Text
 * that fits neither ends in Refuse, whose FormatError quotes it.
 */
#include "platform/markup/AttributeText.h"

#include "platform/core/Culture.h"
#include "platform/core/Text.h"
#include "platform/markup/Elements.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

[[noreturn]] void Refuse(std::string_view text, const std::string& expected)
{
    throw FormatError("\"" + std::string(text) + "\" is not " + expected + ".");
}

double ParseNumber(std::string_view text)
{
    // Infinities and NaN are refused along with text that does not parse, so callers can count on
    // a finite value.
    const auto number = Culture::Invariant().TryParse(text);
    if (!number || !std::isfinite(*number))
        Refuse(text, "a number");
    return *number;
}

/// `names` lists the values in the order of their numbers.
template <class T>
T ParseChoice(std::string_view text, std::initializer_list<std::string_view> names)
{
    // The match is exact, so case and surrounding spaces count.
    const auto found = std::ranges::find(names, text);
    if (found == names.end())
        Refuse(text, "one of " + Join(names, ", "));
    // The position is the value: "Collapsed", second in its list, becomes Visibility(1). A list
    // must therefore follow the order of its enumerators, and a new enumerator needs its name at
    // the same place.
    return T(found - names.begin());
}

GridLength ParseLength(std::string_view text)
{
    if (text == "Auto")
        return GridLength::Auto();
    if (!text.ends_with('*'))
        return GridLength(ParseNumber(text));
    // What is left before the star is the weight: "2*" gives 2, and a bare "*" gives 1.
    text.remove_suffix(1);
    return GridLength(text.empty() ? 1 : ParseNumber(text), GridUnitType::Star);
}

template <class Definition>
std::vector<Definition> ParseTracks(std::string_view text)
{
    std::vector<Definition> tracks;
    for (const auto track : Split(text, ",")) {
        // "280>200" splits into a length of 280 and a least size of 200. Without a ">" the least
        // size is 0. The least size is a plain number, so "Auto" or a star is refused there.
        const auto sizes = Split(Trim(track), ">");
        tracks.push_back({ParseLength(sizes.front()), sizes.size() > 1 ? ParseNumber(sizes.back()) : 0});
    }
    return tracks;
}

} // namespace

template <>
std::string ParseAttribute(const std::string& text)
{
    // Taken as it stands, spaces included.
    return text;
}

template <>
double ParseAttribute(const std::string& text)
{
    return ParseNumber(text);
}

template <>
int ParseAttribute(const std::string& text)
{
    const double number = ParseNumber(text);
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. The test is symmetrical, so the lowest int, -2147483648, is refused too. 1.5
    // fails because truncation changes it.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        Refuse(text, "a whole number");
    return int(number);
}

template <>
bool ParseAttribute(const std::string& text)
{
    // "False" is at position 0 and "True" at 1, which convert to the matching bool. "true" in
    // lower case is refused.
    return ParseChoice<bool>(text, {"False", "True"});
}

template <>
Thickness ParseAttribute(const std::string& text)
{
    const auto sides = Split(text, ",");
    if (sides.size() == 3 || sides.size() > 4)
        Refuse(text, "one, two or four numbers");
    // The index wraps round the numbers given: "12,8" yields left 12, top 8, right 12 and bottom
    // 8, and a single number serves all four sides.
    const auto side = [&](std::size_t index) { return ParseNumber(sides[index % sides.size()]); };
    return {side(0), side(1), side(2), side(3)};
}

template <>
std::vector<RowDefinition> ParseAttribute(const std::string& text)
{
    return ParseTracks<RowDefinition>(text);
}

template <>
std::vector<ColumnDefinition> ParseAttribute(const std::string& text)
{
    return ParseTracks<ColumnDefinition>(text);
}

template <>
Visibility ParseAttribute(const std::string& text)
{
    return ParseChoice<Visibility>(text, {"Visible", "Collapsed"});
}

template <>
HorizontalAlignment ParseAttribute(const std::string& text)
{
    return ParseChoice<HorizontalAlignment>(text, {"Left", "Center", "Right", "Stretch"});
}

template <>
VerticalAlignment ParseAttribute(const std::string& text)
{
    return ParseChoice<VerticalAlignment>(text, {"Top", "Center", "Bottom", "Stretch"});
}

template <>
Orientation ParseAttribute(const std::string& text)
{
    // Vertical yields 0 and Horizontal 1, so this list must not be put in alphabetical order.
    return ParseChoice<Orientation>(text, {"Vertical", "Horizontal"});
}

template <>
TextTrimming ParseAttribute(const std::string& text)
{
    return ParseChoice<TextTrimming>(text, {"None", "CharacterEllipsis"});
}

template <>
TextAlignment ParseAttribute(const std::string& text)
{
    return ParseChoice<TextAlignment>(text, {"Left", "Center", "Right"});
}

template <>
ListViewSelectionMode ParseAttribute(const std::string& text)
{
    // Extended, at position 2, has to stay third for the same reason.
    return ParseChoice<ListViewSelectionMode>(text, {"None", "Single", "Extended"});
}

} // namespace Platform
