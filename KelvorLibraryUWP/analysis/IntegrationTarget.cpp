/*
 * Creates items, keeps their descriptive values and governs how the integration window moves.
 * Setters that announce a change store the value first and then raise PropertyChanged, which a
 * subscription passes on to the analysis object while that lives. Window moves run through
 * MoveWindowTo, which records the destination before any bound changes. The window's listener can
 * then integrate over the final bounds at once and merely announce the later steps.
 */
#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"

#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "KelvorLibraryUWP/analysis/Schedule.h"
#include "platform/core/Culture.h"
#include "platform/core/Text.h"

#include <cmath>
#include <limits>

namespace Kelvor {
namespace {

// Rounds in the current rounding mode, by default halves to even: from 760.5 to 763 is 2.5 and
// gives 2, while 3.5 gives 4. NaN gives 0, and larger distances stop at the limits of int, because
// converting a double that int cannot hold is undefined.
int RoundedDistance(double from, double to)
{
    using Limits = std::numeric_limits<int>;
    const double distance = std::nearbyint(to - from);
    return std::isnan(distance) ? 0 : static_cast<int>(std::clamp<double>(distance, Limits::min(), Limits::max()));
}

std::string WithTolerance(double value, const std::string& tolerance)
{
    return Platform::FormatNumber(value) + " ± " + tolerance;
}

} // namespace

// Members are initialised in the order of their declaration, so the integration window has to be
// declared before _retentionTime and _windowSubscription, which read it. The two windows are
// separate objects with equal bounds, so moving one leaves the other in place.
IntegrationTarget::IntegrationTarget(std::string compoundname, const Kelvor::Transition& transition, double starttime,
                                     double endtime, IntegrationTargetType targetType, Analyzer2* analyzer,
                                     const std::optional<TransitionTolerance>& tolerance)
    : _compoundName(std::move(compoundname)), _transition(transition),
      _tolerance(tolerance.value_or(TransitionTolerance())), _targetType(targetType),
      _integrationTimeWindow(std::make_shared<TimeWindow>(starttime, endtime)),
      _acquisitionTimeWindow(std::make_shared<TimeWindow>(starttime, endtime)),
      _retentionTime(_integrationTimeWindow->center()),
      _windowSubscription(_integrationTimeWindow->PropertyChanged.Subscribe(
          [this](std::string_view) { IntegrationTimeWindow_PropertyChanged(); }))
{
    set_Analyzer(analyzer);
    // A channel files its own results under itself; other types get entries as channels are
    // related to them.
    if (targetType == IntegrationTargetType::Channel)
        _areas.Add(this, {});
}

IntegrationTarget::~IntegrationTarget()
{
    // Linked items hold plain pointers to this one and have to drop them before its members go.
    Unlink();
}

std::shared_ptr<Analyzer2> IntegrationTarget::Analyzer() const
{
    // One that is not held by a shared pointer gives one that does not own it.
    Analyzer2* analyzer = LivingAnalyzer();
    // If lock() gives null, the aliasing constructor still carries the address, with a use count
    // of 0; such a pointer does not keep the object alive.
    return analyzer ? std::shared_ptr<Analyzer2>(analyzer->weak_from_this().lock(), analyzer) : nullptr;
}

void IntegrationTarget::set_Analyzer(Analyzer2* value)
{
    // Compared with the living object, not the stored address, so a new one created where a dead
    // one lay is still taken on.
    if (value == LivingAnalyzer())
        return;
    _analyzer = value;
    _analyzerLifetime = value ? value->_lifetime.Watch() : Platform::Lifetime::Token();
    // Looks up the analysis object at each event, so nothing is called once it has died.
    _analyzerSubscription = PropertyChanged.Subscribe([this](std::string_view name) {
        if (Analyzer2* analyzer = LivingAnalyzer())
            analyzer->IntegrationTarget_PropertyChanged(*this, name);
    });
}

void IntegrationTarget::set_CompoundName(std::string value)
{
    if (value == _compoundName)
        return;
    _compoundName = std::move(value);
    PropertyChanged.Raise("CompoundName");
}

void IntegrationTarget::set_IsSelected(bool value)
{
    // Stored before the event, so that listeners read the new value; setting the same value again
    // announces nothing.
    if (std::exchange(_isSelected, value) != value)
        PropertyChanged.Raise("IsSelected");
}

void IntegrationTarget::set_IsInternalStandard(bool value)
{
    if (std::exchange(_isInternalStandard, value) != value)
        PropertyChanged.Raise("IsInternalStandard");
}

// "a;b, a" becomes "a b ". An empty text changes nothing, but one of separators alone, such as
// ";", clears the tags.
void IntegrationTarget::set_tagString(std::string_view value)
{
    if (value.empty())
        return;
    Platform::OrderedSet<std::string_view> seen;
    std::string tags;
    for (const auto tag : Platform::Split(value, " ;/,\"", Platform::EmptyPieces::Drop)) {
        if (seen.Add(tag))
            tags.append(tag).append(" ");
    }
    // Replaced only now, so the argument may be a view of the old tags.
    _tagString = std::move(tags);
}

Formula::AtomCounts IntegrationTarget::FormulaAtoms() const
{
    return Kelvor::Formula::Formula::GetFormulaInDictionary(_formula);
}

Formula::AtomCounts IntegrationTarget::MS2FormulaAtoms() const
{
    return Kelvor::Formula::Formula::GetFormulaInDictionary(_ms2Formula);
}

std::string IntegrationTarget::TransitionQ1WithTolerance() const
{
    return WithTolerance(_transition.Q1(), Platform::FormatNumber(_tolerance.Q1()));
}

std::string IntegrationTarget::TransitionQ3WithTolerance() const
{
    return WithTolerance(_transition.Q3(), Platform::FormatNumber(_tolerance.Q3()));
}

std::string IntegrationTarget::TransitionCEWithTolerance() const
{
    return WithTolerance(_transition.CE(), Platform::FormatFixed(_tolerance.CE(), 1) + "V");
}

std::string IntegrationTarget::NormalizedByTargetString() const
{
    return _normalizedBy ? _normalizedBy->CompoundName() : "";
}

std::vector<std::string> IntegrationTarget::InternalStandardNames() const
{
    std::vector<std::string> names;
    // Without a living analysis object the list is empty.
    if (const Analyzer2* analyzer = LivingAnalyzer()) {
        const auto standards = analyzer->InternalStandards();
        for (const auto& standard : *standards)
            names.push_back(standard->CompoundName());
    }
    return names;
}

bool IntegrationTarget::Equals(const IntegrationTarget& other) const
{
    return _targetType == other._targetType && _compoundName == other._compoundName && _transition == other._transition;
}

// The type plays no part, so zero does not mean that Equals holds.
int IntegrationTarget::CompareTo(const IntegrationTarget& other) const
{
    const int byTransition = _transition.CompareTo(other._transition);
    return byTransition != 0 ? byTransition : Platform::Culture::Current().Compare(_compoundName, other._compoundName);
}

int IntegrationTarget::Q1Distance(const IntegrationTarget& anotherTarget) const
{
    // The other value minus this one: 760 here and 762 there give 2, and the reverse gives -2.
    return RoundedDistance(_transition.Q1(), anotherTarget._transition.Q1());
}

int IntegrationTarget::Q3Distance(const IntegrationTarget& anotherTarget) const
{
    return RoundedDistance(_transition.Q3(), anotherTarget._transition.Q3());
}

void IntegrationTarget::set_IntegrationTimeWindow(std::shared_ptr<TimeWindow> value)
{
    // Only swaps the object: no areas are calculated here, and _windowSubscription is not renewed.
    _integrationTimeWindow = Analyzer2::Required(std::move(value));
}

void IntegrationTarget::set_AcquisitionTimeWindow(std::shared_ptr<TimeWindow> value)
{
    _acquisitionTimeWindow = Analyzer2::Required(std::move(value));
}

void IntegrationTarget::MoveIntegrationTimeWindow(double start, double end)
{
    MoveWindowTo({start, end}, [&] { _integrationTimeWindow->Set(start, end); });
}

void IntegrationTarget::SetSchedule(double retentiontime, double timewindow)
{
    // Without a schedule nothing changes, not even the retention time.
    const auto schedule = Schedule::Around(retentiontime, timewindow);
    if (!schedule)
        return;
    MoveWindowTo({schedule->start, schedule->end}, [&] {
        // For a retention time of 10 and a window of 2 the start first goes to 9, then both bounds
        // go to those of the schedule. The destination is already set, so a change heard in
        // between does not lead to integration over the interim window.
        _integrationTimeWindow->set_start(retentiontime - timewindow * 0.5);
        _integrationTimeWindow->Set(schedule->start, schedule->end);
        // Set after the bounds, so listeners to their changes still read the former retention
        // time, and it is kept if moving them throws.
        _retentionTime = retentiontime;
    });
}

// Runs moveBounds with the destination known and then checks where the window really ended. The
// areas are calculated once more only if its bounds differ from the destination.
void IntegrationTarget::MoveWindowTo(TimeRange destination, const std::function<void()>& moveBounds)
{
    // A listener may release the last shared pointer to this item during the move. Unlike
    // shared_from_this, this gives null instead of throwing when there is no such pointer.
    const auto keepAlive = weak_from_this().lock();
    const auto arrive = [&] {
        // Must come before the comparison, as BoundsToIntegrate would otherwise return the
        // destination itself.
        _destination.reset();
        // A listener may have sent the window elsewhere, or failed and left it half-way.
        if (BoundsToIntegrate() != destination)
            CalculateAreaForAllDataFiles();
    };

    _destination = destination;
    try {
        moveBounds();
    } catch (...) {
        // Areas may already stand for a destination that was not reached, so they are brought in
        // line with the actual bounds before the error goes on.
        arrive();
        throw;
    }
    arrive();
}

// Moving 4 to 6 to 7 to 9 one bound at a time can pass through 7 to 6; while a destination is set,
// this gives 7 to 9 throughout.
TimeRange IntegrationTarget::BoundsToIntegrate() const
{
    return _destination.value_or(TimeRange{_integrationTimeWindow->start(), _integrationTimeWindow->end()});
}

void IntegrationTarget::IntegrationTimeWindow_PropertyChanged()
{
    // During a move, the areas may already be those of the destination, and an announcement is
    // enough. The destination is tested first because two empty optionals compare equal, which
    // would pass for finished work before the first integration.
    if (_destination && _destination == _integratedBounds)
        PropertyChanged.Raise("AreasOfRegionOfInterests");
    else
        CalculateAreaForAllDataFiles();
}

} // namespace Kelvor
