#pragma once

#include <cstdint>
#include <string_view>

namespace Kelvor::Formula {

/// What the product-side formula of a transition describes: the product ion, or the neutral part that was lost.
enum class MS2FormulaType : std::int32_t { NotDefined, ConstantProduct, ConstantNeutralLoss };

constexpr std::string_view ToString(MS2FormulaType type)
{
    switch (type) {
    case MS2FormulaType::ConstantProduct:
        return "ConstantProduct";
    case MS2FormulaType::ConstantNeutralLoss:
        return "ConstantNeutralLoss";
    default:
        return "NotDefined";
    }
}

} // namespace Kelvor::Formula
