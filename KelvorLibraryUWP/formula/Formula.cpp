/*
 * Turns formula text into atom counts and derives masses, canonical text and differences from
 * them. `CountAtoms` does the reading, with one scan of the text for each element, and the text
 * form of `Subtract` goes through the counts and back.
 */
#include "KelvorLibraryUWP/formula/Formula.h"

#include "KelvorLibraryUWP/formula/Constants.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Kelvor::Formula {
namespace {

constexpr std::string_view knownElements = "CHNOP";

char UpperCase(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Adds up each occurrence of the letter, so groups may repeat an element: "CH3CH2OH" has 1 + 1 = 2
// C and 3 + 2 + 1 = 6 H.
int CountAtoms(std::string_view formula, char element)
{
    int total = 0;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        if (UpperCase(formula[i]) != element)
            continue;
        const auto rest = formula.substr(i + 1);
        const auto digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        // Without digits `from_chars` leaves this 1 in place, which is what a bare letter counts.
        int count = 1;
        const auto error = std::from_chars(digits.data(), digits.data() + digits.size(), count).ec;
        // Compares with the room that is left, because `total + count` could itself overflow.
        if (error == std::errc::result_out_of_range || count > std::numeric_limits<int>::max() - total)
            throw Platform::OverflowError("The formula \"" + std::string(formula) + "\" has too many atoms.");
        total += count;
    }
    return total;
}

std::string CanonicalText(const AtomCounts& counts)
{
    std::string text;
    for (const auto& [element, count] : counts) {
        // Negative counts are dropped like zeros, so callers must rule them out beforehand.
        if (count > 0)
            text += element + std::to_string(count);
    }
    return text;
}

} // namespace

int Formula::atomCountsFromFormula(std::string_view formula, std::string_view atom)
{
    // A symbol of two letters, such as "Cl", is unknown here and gives 0, though inside a formula
    // its C is counted.
    if (atom.size() != 1 || knownElements.find(UpperCase(atom[0])) == std::string_view::npos)
        return 0;
    return CountAtoms(formula, UpperCase(atom[0]));
}

AtomCounts Formula::GetFormulaInDictionary(std::string_view formula)
{
    AtomCounts counts;
    // Entering all five, even at 0, lets later lookups with `At` find each element.
    for (const char element : knownElements)
        counts.Add(std::string(1, element), CountAtoms(formula, element));
    return counts;
}

std::string Formula::parseFormulaString(std::string_view formula)
{
    return CanonicalText(GetFormulaInDictionary(formula));
}

double Formula::exactMassFromFormula(std::string_view formula, int chargeNumber)
{
    // A negative charge adds electron masses. "H2O" with charge 0 gives 2 × 1.007825 + 15.994915 =
    // 18.010565.
    return CountAtoms(formula, 'C') * Constants::mass12C + CountAtoms(formula, 'H') * Constants::mass1H +
           CountAtoms(formula, 'N') * Constants::mass14N + CountAtoms(formula, 'O') * Constants::mass16O +
           CountAtoms(formula, 'P') * Constants::massP - chargeNumber * Constants::massE;
}

std::optional<std::string> Formula::Subtract(std::string_view formula1, std::string_view formula2)
{
    const auto difference = Subtract(GetFormulaInDictionary(formula1), GetFormulaInDictionary(formula2));
    // "C2H6" less "CH4" gives "C1H2", whereas "CH4" less "C2" leaves -1 carbon and gives nothing.
    if (std::ranges::any_of(difference, [](const auto& entry) { return entry.second < 0; }))
        return std::nullopt;
    return CanonicalText(difference);
}

AtomCounts Formula::Subtract(const AtomCounts& formula1, const AtomCounts& formula2)
{
    AtomCounts difference = formula1;
    // Goes through the elements of `formula1`, so one that only `formula2` has does not appear in
    // the result.
    for (auto& [element, count] : difference)
        count -= formula2.At(element);
    return difference;
}

} // namespace Kelvor::Formula
