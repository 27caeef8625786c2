/*
 * Searches the compound list for a transition, directly or on a pool thread.
 */
#include "KelvorLibraryUWP/io/MrmDataBaseHelper.h"

#include "platform/core/Task.h"

namespace Kelvor {

MrmDataBaseHelper::Compounds MrmDataBaseHelper::PerformSearch(const Transition& transition, bool compareCE) const
{
    return transition.FindTargetsWithTolerance(_dataSource, TransitionTolerance(), compareCE);
}

Platform::Task<MrmDataBaseHelper::Compounds>
MrmDataBaseHelper::SearchCompoundForTransition(const Transition& transition, bool compareCE) const
{
    // Captures copies, so the caller's transition and helper may go away first; the compounds
    // themselves stay shared.
    return Platform::Run([=, helper = *this] { return helper.PerformSearch(transition, compareCE); });
}

} // namespace Kelvor
