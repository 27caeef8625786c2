/*
 * Puts the three tolerances into one line of text, the energy's with one fixed decimal.
 */
#include "KelvorLibraryUWP/model/TransitionTolerance.h"

#include "platform/core/Culture.h"

namespace Kelvor {

std::string TransitionTolerance::ToleranceString() const
{
    return "Q1±" + Platform::FormatNumber(_q1) + ", Q3±" + Platform::FormatNumber(_q3) + ", CE±" +
           Platform::FormatFixed(_ce, 1);
}

} // namespace Kelvor
