#include "KelvorLibraryUWP/model/CorrectedTime.h"

#include "platform/core/Errors.h"

namespace Kelvor {

double CorrectedTime::operator[](int i) const
{
    if (i < 0 || i >= std::ssize(_originalTime))
        throw Platform::LookupError("The index lies outside the time axis.");
    return Utility::Points::Lerp(_originalTime[i], _anchors, true);
}

} // namespace Kelvor
