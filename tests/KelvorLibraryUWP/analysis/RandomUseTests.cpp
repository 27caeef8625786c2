/*
 * Plays long random sequences of actions on one analysis and checks it after each step against a
 * fresh calculation. A seed determines the random numbers, Step picks one action from a table and
 * Problem returns an empty text or the first thing found wrong. Actions draw on whatever targets,
 * channels and files exist at that moment, so they also run on an empty analysis. A second test
 * makes a number stale on purpose, to prove that the comparison can fail.
 */
#include "tests/support/Recalculation.h"
#include "tests/support/Study.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace Kelvor;
using namespace Testing;

/// Does what the application does, in any order, on data made to collide: channels within one tolerance, transitions
/// that occur twice or not at all, chromatograms of no points, and few names.
class RandomUser : public Study {
public:
    explicit RandomUser(unsigned seed) : _random(seed) {}

    /// Takes one step and returns its name.
    std::string Step()
    {
        const auto& [name, step] = steps[Below(std::size(steps))];
        (this->*step)();
        return name;
    }

    /// What the analysis has let go of must be gone, although every item ever seen is still held.
    std::string Problem() const
    {
        // Items seen earlier are still held, so this fails if one of them owns its file.
        for (const auto& closed : _closed) {
            if (!closed.expired())
                return "A closed file is still in memory";
        }
        for (const auto& dataFile : *analyzer.DataFiles()) {
            for (const auto& trace : dataFile->Kelvor()) {
                // With deisotoping off, the current intensities must match the measured ones
                // again. Files with an empty GUID are exempt.
                if (!analyzer.IsDeisotoped() && !dataFile->GUID().empty() &&
                    !trace->Intensity().IsSameAs(trace->OriginalIntensity()))
                    return "A chromatogram of " + dataFile->SampleName() + " is still deisotoped";
            }
        }
        return Discrepancy(analyzer);
    }

private:
    // The limit must not be zero, since the remainder would be undefined; AnyOf tests for an empty
    // list first.
    std::size_t Below(std::size_t limit) { return _random() % limit; }
    // One of 1000 evenly spaced values, with the upper end left out: from 0 to 5 the largest is
    // 4.995.
    double Between(double low, double high) { return low + (high - low) * static_cast<double>(Below(1000)) / 1000; }
    double AnyMass() { return masses[Below(std::size(masses))]; }
    std::string AnyName() { return std::string(1, "abc"[Below(3)]); }

    template <class List>
    typename List::value_type AnyOf(const List& list)
    {
        // Null stands for an empty list. Some actions test for it, while others, such as removing
        // or selecting, pass it on so that the analyzer meets it too.
        return list.empty() ? nullptr : list[Below(list.size())];
    }
    Item AnyTarget() { return AnyOf(analyzer.Targets()->Items()); }
    Item AnyChannel() { return AnyOf(analyzer.Channels()->Items()); }
    File AnyFile() { return AnyOf(*analyzer.DataFiles()); }

    template <class Change>
    void WithoutDeisotoping(Change change)
    {
        // Actions that add files or load a library run on measured intensities. The previous state
        // is then restored, which also brings the new data into the deisotoping.
        const bool wasOn = analyzer.IsDeisotoped();
        if (wasOn)
            analyzer.RemoveDeisotopingResultsForAllTargets();
        change();
        if (wasOn)
            SwitchDeisotoping(true);
    }

    void OpenFile()
    {
        std::vector<Chromatogram> chromatograms;
        for (std::size_t count = 1 + Below(6); count > 0; --count) {
            const std::vector<Peak> peaks = {{Between(4.5, 5.5), Between(100, 900), 0.4}, {Between(1, 9), 300, 0.3}};
            // One chromatogram in ten is replaced by this one, with a single point or none.
            const TraceData degenerate = Below(2) ? MakeTrace({}, {}) : MakeTrace({5}, {70});
            chromatograms.push_back(
                {MakeTransition(AnyMass()), Below(10) ? MakePeaks(peaks, 5, {0, 10, 41}) : degenerate});
        }
        WithoutDeisotoping(
            [&] { Open("S" + std::to_string(Below(6)), chromatograms, DataFileType(Below(2)), Below(4)); });
        // Channels stay held after their files close, and may later be offered as targets.
        _held.insert(_held.end(), analyzer.Channels()->begin(), analyzer.Channels()->end());
    }

    void CloseFile()
    {
        if (const File dataFile = AnyFile()) {
            analyzer.RemoveDataFile(dataFile);
            // One closed file in three is opened again as the same object. The others are
            // remembered weakly, and the local pointer is gone before Problem looks.
            if (Below(3) == 0)
                WithoutDeisotoping([&] { analyzer.AddDataFile(dataFile); });
            else
                _closed.push_back(dataFile);
        }
    }

    void Average()
    {
        // Derived files are added only while fewer than four are open, so averages and derivatives
        // do not pile up. Averaging also happens with no file open.
        if (analyzer.DataFiles()->size() < 4)
            WithoutDeisotoping([&] { analyzer.AddDataFile(analyzer.GetAveragedDataFile()); });
    }

    void Differentiate()
    {
        if (const File dataFile = AnyFile(); dataFile && analyzer.DataFiles()->size() < 4) {
            const auto derived = analyzer.GetDifferentiatedDataFile(*dataFile, 1 + static_cast<int>(Below(2)));
            WithoutDeisotoping([&] { analyzer.AddDataFile(derived.back()); });
        }
    }

    void Threshold()
    {
        // One call can add many targets, hence the limit, which DetectFeatures shares.
        if (analyzer.Targets()->size() < 8)
            analyzer.AddTargetsAboveIntensityThreshold(Between(100, 800), Between(0, 2), Between(0, 1), Between(0, 1));
    }

    void RecalculateAll() { analyzer.CalculateAllAreas(); }

    void Retype()
    {
        if (const File dataFile = AnyFile())
            analyzer.SetDataFileType(dataFile, DataFileType(Below(3)), Below(4));
    }

    void LoadCompound()
    {
        const Item compound =
            MakeCompound(AnyName(), MakeTransition(AnyMass()), "C" + std::to_string(30 + Below(20)) + "H83NO8P");
        WithoutDeisotoping([&] { LoadLibrary({compound}); });
    }

    void ToggleDeisotoping() { SwitchDeisotoping(!analyzer.IsDeisotoped()); }

    void NewTarget()
    {
        const double start = Between(0, 5);
        _held.push_back(MakeItem(AnyName(), MakeTransition(AnyMass()), start, start + Between(0, 5)));
        // Equal names and masses are likely here, so additions that meet an equal item are covered
        // as well.
        analyzer.AddTargets({_held.back(), AnyOf(_held)}); // the second may be a channel, a member or a removed target
    }

    void DetectFeatures()
    {
        if (const File dataFile = AnyFile(); dataFile && !dataFile->Kelvor().empty() && analyzer.Targets()->size() < 8)
            analyzer.FindFeaturesAndAddTargets(*AnyOf(dataFile->Kelvor()));
    }

    void RemoveTarget() { analyzer.RemoveTarget(AnyTarget()); }

    void Rename()
    {
        if (const Item target = AnyTarget())
            target->set_CompoundName(AnyName());
    }

    void MoveWindow()
    {
        const Item item = Below(3) ? AnyTarget() : AnyChannel();
        if (item && Below(2))
            item->MoveIntegrationTimeWindow(Between(0, 5), Between(4, 11));
        else if (item)
            item->IntegrationTimeWindow()->set_end(Between(4, 11));
    }

    void ChooseStandard()
    {
        if (const Item target = AnyTarget())
            analyzer.SetNormalizedByTarget(target, Below(8) ? AnyTarget() : nullptr);
    }

    void ToggleStandard()
    {
        if (const Item target = AnyTarget())
            target->set_IsInternalStandard(!target->IsInternalStandard());
    }

    void Describe()
    {
        // Changes the file directly, where Retype goes through the analyzer; both routes must lead
        // to the same results.
        if (const File dataFile = AnyFile(); dataFile && Below(2))
            dataFile->set_DataFileType(Below(3) ? DataFileType::Standard : DataFileType::QC);
        else if (dataFile)
            dataFile->set_Level(Below(5));
    }

    void Select()
    {
        analyzer.set_IsInZoomMode(Below(2) == 0);
        analyzer.SelectChannel(AnyChannel());
        analyzer.SelectTarget(AnyTarget());
    }

    void Anchor()
    {
        analyzer.SelectChannel(AnyChannel());
        analyzer._FindPeakAndAddAnchor();
    }

    // Differences of 1, 2 and 4 let isotope patterns overlap. The first three masses lie close
    // together, but nearness is not transitive: 0.1 and 0.15 apart, yet 0.25 from the first to the
    // third.
    static constexpr double masses[] = {760.6, 760.7, 760.85, 761.6, 762.6, 764.6};
    // An entry listed twice is drawn twice as often, so opening, closing and normalising each come
    // up in 2 of 22 draws.
    static constexpr std::pair<const char*, void (RandomUser::*)()> steps[] = {
        {"open", &RandomUser::OpenFile},
        {"open", &RandomUser::OpenFile},
        {"close", &RandomUser::CloseFile},
        {"close", &RandomUser::CloseFile},
        {"average", &RandomUser::Average},
        {"library", &RandomUser::LoadCompound},
        {"deisotope", &RandomUser::ToggleDeisotoping},
        {"add", &RandomUser::NewTarget},
        {"detect", &RandomUser::DetectFeatures},
        {"remove", &RandomUser::RemoveTarget},
        {"rename", &RandomUser::Rename},
        {"move", &RandomUser::MoveWindow},
        {"normalise", &RandomUser::ChooseStandard},
        {"normalise", &RandomUser::ChooseStandard},
        {"mark", &RandomUser::ToggleStandard},
        {"describe", &RandomUser::Describe},
        {"select", &RandomUser::Select},
        {"anchor", &RandomUser::Anchor},
        {"differentiate", &RandomUser::Differentiate},
        {"threshold", &RandomUser::Threshold},
        {"recalculate", &RandomUser::RecalculateAll},
        {"retype", &RandomUser::Retype}};

    std::mt19937 _random;
    ItemList _held;
    // Weak pointers, because strong ones would keep alive the very files that must be gone.
    std::vector<std::weak_ptr<DataFile>> _closed;
};

// To play other seeds: --gtest_shuffle --gtest_random_seed=1 --gtest_repeat=100
TEST(RandomUse, EveryNumberEqualsAFreshCalculationAfterEachStep)
{
    constexpr int seeds = 10, steps = 200;
    // Without shuffling the seeds are always 0 to 9. With it, random seed 3 plays 30 to 39, so
    // repeated runs with successive seeds do not overlap.
    const int first = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() * seeds : 0;
    for (int seed = first; seed < first + seeds; ++seed) {
        RandomUser user(seed);
        std::string history;
        for (int step = 0; step < steps; ++step) {
            history += " " + user.Step();
            // The message names the seed and all steps so far, which is what is needed to replay a
            // failure.
            ASSERT_EQ(user.Problem(), "") << "seed " << seed << ":" << history;
        }
    }
}

TEST(RandomUse, TheRecalculationNoticesAStaleNumber)
{
    Study study;
    const File dataFile = study.Open("A", {{MakeTransition(700), MakePeaks({{}})}});
    // The window is narrower than the peak, so a small shift in time changes the area clearly.
    study.AddTarget("a", 700, 4.9, 5.1);
    const std::string before = study.analyzer.ResultTargetText();

    // The anchor alone does not recalculate, which leaves the areas stale until CalculateAllAreas
    // is called.
    dataFile->RefineRetentionTimeAnchor(5, 5.1);
    EXPECT_NE(Discrepancy(study.analyzer), "");
    study.analyzer.CalculateAllAreas();
    EXPECT_EQ(Discrepancy(study.analyzer), "");
    // The table printed before the shift must not match the new areas, which shows that the text
    // comparison notices old numbers too.
    EXPECT_NE(TargetTableDiscrepancy(study.analyzer, before), "");
}

} // namespace
