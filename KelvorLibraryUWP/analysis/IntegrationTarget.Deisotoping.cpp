/*
 * Removes from a channel's traces the isotope signal that its partners contribute.
 * `AddDeisotopedByTarget` admits partners with their ratios and groups those with similar
 * transitions; `DeisotopeInOrder` sorts the groups, cuts them into time slices, saves the
 * intensities and subtracts. The subtraction overwrites the intensities in the traces, which are
 * also the source for later subtractions, so the order of channels and groups affects the result.
 * `RestoreIntensities` puts back what `RememberIntensities` saved, one data file at a time.
 */
#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"

#include "KelvorLibraryUWP/analysis/IsotopeShift.h"
#include "KelvorLibraryUWP/formula/Isotope.h"
#include "platform/core/Parallel.h"

#include <algorithm>

namespace Kelvor {
namespace {

bool Overlap(const TimeWindow& window, double start, double end)
{
    // Windows that merely touch, such as 1 to 2 and 2 to 3, do not overlap.
    return window.end() > start && end > window.start();
}

double RatioAt(const IntegrationTarget& compound, IsotopeShift shift)
{
    return Formula::Isotope::iRatio(compound.FormulaAtoms(), compound.MS2FormulaAtoms(), compound.MS2FormulaType(),
                                    compound.DepthOfDeisotoping(), shift.precursor, shift.product);
}

const Transition& FirstTransition(const PartnerGroup& group)
{
    // The group must not be empty; `AddDeisotopedByTarget` ensures this by adding a partner to
    // each group it creates.
    return group.front().first->Transition();
}

/// A stretch of time, and the partners of one group that are acquired in it.
struct TimeSlice {
    double start;
    double end;
    std::vector<PartnerGroup::value_type> partners;
};

/// Cuts at the bounds of the partners' acquisition windows, taken in the order in which they appear.
std::vector<TimeSlice> Slice(const PartnerGroup& group)
{
    Platform::OrderedSet<double> bounds;
    for (const auto& [partner, ratio] : group) {
        bounds.Add(partner->AcquisitionTimeWindow()->start());
        bounds.Add(partner->AcquisitionTimeWindow()->end());
    }

    std::vector<TimeSlice> slices;
    // Written as `k + 1 < size` because `size - 1` would wrap around for an empty group.
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        TimeSlice slice{bounds.Items()[k], bounds.Items()[k + 1], {}};
        for (const auto& entry : group) {
            if (Overlap(*entry.first->AcquisitionTimeWindow(), slice.start, slice.end))
                slice.partners.push_back(entry);
        }
        // A gap between windows has no partner and is dropped: windows 1 to 2 and 4 to 5 leave
        // nothing for the stretch from 2 to 4.
        if (!slice.partners.empty())
            slices.push_back(std::move(slice));
    }
    std::ranges::stable_sort(slices, {}, &TimeSlice::start);
    return slices;
}

Samples Lowest(const Samples& a, const Samples& b)
{
    std::vector<double> lowest(a.size());
    // Both need the same length: if `b` were shorter, the remaining points would stay 0.
    std::ranges::transform(a, b, lowest.begin(), std::ranges::min);
    return lowest;
}

void SubtractStrongestPartner(TraceData& signal, const TimeSlice& slice, const std::shared_ptr<DataFile>& dataFile)
{
    std::optional<Samples> cleaned;
    // Each partner is subtracted from the same untouched signal, and the lowest rest is kept point
    // by point, so the partners of a slice do not add up. If a signal of 100 is left at 70 by one
    // and at 50 by another, the result is 50, not 20.
    for (const auto& [partner, ratio] : slice.partners) {
        for (const auto& source : partner->KelvorOf(dataFile)) {
            if (!IsMeasurable(source->TraceData()))
                continue;
            if (const auto rest =
                    TraceData::Subtract(signal, source->TraceData(), ratio, false, slice.start, slice.end))
                cleaned = cleaned ? Lowest(*cleaned, *rest) : *rest;
        }
    }
    // Written back only after the last partner, since an earlier write would change the signal the
    // next one starts from. If no subtraction succeeded, the signal stays as it was.
    if (cleaned)
        signal.set_Intensity(*cleaned);
}

/// The slices to subtract from one channel, in order.
struct Subtraction {
    const IntegrationTarget* channel;
    std::vector<TimeSlice> slices;
};

/// Data files do not affect each other, so each goes through all subtractions on a thread of its own.
void Subtract(const std::vector<Subtraction>& subtractions)
{
    // The set holds a file once even if several channels have it, so no two threads work on the
    // same file's traces.
    Platform::OrderedSet<std::shared_ptr<DataFile>> dataFiles;
    for (const Subtraction& subtraction : subtractions) {
        for (const auto& entry : subtraction.channel->TargetKelvor())
            dataFiles.Add(entry.first);
    }

    Platform::ParallelFor(dataFiles.size(), [&](std::size_t i) {
        const auto& dataFile = dataFiles.Items()[i];
        // Channels are handled in the order given, and a partner's traces are read as they are at
        // that moment. A partner that comes earlier in the list therefore contributes its already
        // reduced signal.
        for (const auto& [channel, slices] : subtractions) {
            for (const auto& trace : channel->KelvorOf(dataFile)) {
                if (!IsMeasurable(trace->TraceData()))
                    continue;
                for (const TimeSlice& slice : slices)
                    SubtractStrongestPartner(trace->TraceData(), slice, dataFile);
            }
        }
    });
}

} // namespace

// Pairing

void IntegrationTarget::set_DeisotopeTargets(PartnerGroup value)
{
    _deisotopeTargets = std::move(value);
    for (const auto& entry : _deisotopeTargets)
        LinkTo(*entry.first);
}

bool IntegrationTarget::AddDeisotopedByTarget(const IntegrationTarget& target, DeisotopeStrategy, double q1Tolerance,
                                              double q3Tolerance)
{
    if (!HasTraceData() || !target.HasTraceData() ||
        !Overlap(*target._acquisitionTimeWindow, _acquisitionTimeWindow->start(), _acquisitionTimeWindow->end()))
        return false;
    // A partner may lie below this item by no more than the partner's depth plus the tolerance:
    // with a Q1 of 500, a depth of 2 and a tolerance of 0.5, its Q1 must be at least 497.5. There
    // is no upper limit here.
    if (_transition.Q1() - target._depthOfDeisotoping - q1Tolerance > target._transition.Q1() ||
        _transition.Q3() - target._depthOfDeisotoping - q3Tolerance > target._transition.Q3())
        return false;
    const double ratio = target.IsotopeEffectToTarget(*this);
    // Written as a negation so that a NaN ratio is refused as well.
    if (!(ratio > 0))
        return false;

    auto group = std::ranges::find_if(_partnerGroups, [&](const PartnerGroup& existing) {
        return FirstTransition(existing).IsSimilarTo(target._transition, std::nullopt, true);
    });
    if (group == _partnerGroups.end())
        group = _partnerGroups.emplace(group);
    if (group->Contains(&target))
        return false;
    group->Add(&target, ratio);
    LinkTo(target);
    return true;
}

double IntegrationTarget::IsotopeEffectToTarget(const IntegrationTarget& anotherTarget) const
{
    // A channel is judged by its related targets, and here the highest of their estimates counts;
    // another item is judged by its own formulas.
    if (_targetType == IntegrationTargetType::Channel)
        return IsotopeEffectToTargetUsingRelatedTargetsInfo(anotherTarget, DeisotopeStrategy::Aggressive);
    const auto shift = IsotopeShift::FromCompound(*this, anotherTarget._transition);
    return shift ? RatioAt(*this, *shift) : 0;
}

double IntegrationTarget::IsotopeEffectToTargetUsingRelatedTargetsInfo(const IntegrationTarget& anotherTarget,
                                                                       DeisotopeStrategy strategy) const
{
    if (_targetType != IntegrationTargetType::Channel || !_isUsedForDeisotoping ||
        !IsotopeShift::IsWithinReach(_transition, anotherTarget._transition, _depthOfDeisotoping))
        return 0;

    std::vector<double> estimates;
    for (const IntegrationTarget* compound : _relatedTargets) {
        // Both formulas are needed for an estimate, so a compound lacking either one has no say.
        if (compound->_formula.empty() || compound->_ms2Formula.empty())
            continue;
        if (const auto shift = IsotopeShift::Between(compound->_transition, anotherTarget._transition))
            estimates.push_back(RatioAt(*compound, *shift));
    }
    // Taking the minimum or maximum of an empty range is undefined, so this check has to come
    // first.
    if (estimates.empty())
        return 0;
    // Estimates of 0.02 and 0.05 give 0.02 for `Defensive` and 0.05 otherwise.
    return strategy == DeisotopeStrategy::Defensive ? std::ranges::min(estimates) : std::ranges::max(estimates);
}

// Subtraction

void IntegrationTarget::Deisotope(DeisotopeStrategy)
{
    DeisotopeInOrder({this});
}

void IntegrationTarget::DeisotopeInOrder(const ItemPointers& channels)
{
    std::vector<Subtraction> subtractions;
    for (IntegrationTarget* channel : channels) {
        if (channel->_partnerGroups.empty())
            continue;
        // Unlike partners within a slice, groups act one after another, each on what the previous
        // one left, so their order is fixed by transition and not by when they were added. The
        // sorted order stays in the channel.
        std::ranges::stable_sort(channel->_partnerGroups, [](const PartnerGroup& a, const PartnerGroup& b) {
            return FirstTransition(a).CompareTo(FirstTransition(b)) < 0;
        });
        Subtraction subtraction{channel, {}};
        for (const PartnerGroup& group : channel->_partnerGroups)
            std::ranges::move(Slice(group), std::back_inserter(subtraction.slices));
        subtractions.push_back(std::move(subtraction));
        // Must precede `Subtract`, which overwrites the intensities.
        channel->RememberIntensities();
    }
    Subtract(subtractions);
}

void IntegrationTarget::DeisotopeForTargetGroup(const PartnerGroup& group, DeisotopeStrategy)
{
    RememberIntensities();
    Subtract({{this, Slice(group)}});
}

// Undo. It cannot go by the partner groups, which change, nor by the original intensities: an averaged chromatogram
// is smoothed, and its original intensities are not.

void IntegrationTarget::RememberIntensities()
{
    for (const auto& [dataFile, traces] : _targetKelvor) {
        // The first saved state is kept: deisotoping again before a restore does not replace it,
        // so undoing leads back to the state before the first subtraction.
        if (!traces || _intensitiesBeforeDeisotoping.contains(dataFile.get()))
            continue;
        auto& intensities = _intensitiesBeforeDeisotoping[dataFile.get()];
        for (const auto& trace : *traces)
            intensities.push_back(trace->Intensity());
    }
}

void IntegrationTarget::RestoreIntensities(const std::shared_ptr<DataFile>& dataFile)
{
    // Taking the entry out lets the next deisotoping save a new state. A file with nothing saved
    // is left alone.
    const auto remembered = _intensitiesBeforeDeisotoping.extract(dataFile.get());
    if (!remembered)
        return;
    const auto traces = KelvorOf(dataFile);
    // Traces and saved intensities are matched by position, so the file's traces must not be added
    // to or reordered between saving and restoring.
    for (std::size_t i = 0; i < traces.size(); ++i)
        traces[i]->TraceData().set_Intensity(remembered.mapped()[i]);
}

} // namespace Kelvor
