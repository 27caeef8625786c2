#pragma once

#include "platform/core/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kelvor::Formula {

/// Element symbol to number of atoms.
using AtomCounts = Platform::OrderedMap<std::string, int>;

/// Elemental formulas such as "C6H12O6". Only C, H, N, O and P are known, in either letter case; every other character
/// is passed over, so that "Cl" is one carbon. A count beyond the range of an int is an `OverflowError`.
class Formula {
public:
    /// 0 for an unknown element.
    static int atomCountsFromFormula(std::string_view formula, std::string_view atom);

    /// The counts of C, H, N, O and P, in this order, zeros included.
    static AtomCounts GetFormulaInDictionary(std::string_view formula);

    /// The canonical text: each element once, in the order above, always with its count ("C1H4").
    static std::string parseFormulaString(std::string_view formula);

    /// The monoisotopic mass less one electron per charge; not divided by the charge.
    static double exactMassFromFormula(std::string_view formula, int chargeNumber);

    /// In canonical text; nothing if `formula2` has more of some element.
    static std::optional<std::string> Subtract(std::string_view formula1, std::string_view formula2);

    /// Counts may come out negative. An element that `formula2` lacks is a `LookupError`.
    static AtomCounts Subtract(const AtomCounts& formula1, const AtomCounts& formula2);
};

} // namespace Kelvor::Formula
