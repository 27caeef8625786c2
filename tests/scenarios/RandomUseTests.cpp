/*
 * Plays random user actions on the program's window and, after each, compares what it shows and
 * holds with a fresh calculation. A seed determines a run: it yields the sample, library and
 * target files, then which step comes next and with what arguments. Step performs one action and
 * returns its description, Problem looks for a discrepancy, and the test joins the descriptions
 * into a history for the failure message. Steps that provoke an error check the dialog themselves
 * and clear it, so that Problem can treat any remaining one as a failure.
 */
#include "Kelvor/view_models/BarValue.h"
#include "Kelvor/view_models/MainViewModel.h"
#include "KelvorLibraryUWP/model/DataFileHandler.h"
#include "platform/core/Culture.h"
#include "platform/ui/ListView.h"
#include "tests/scenarios/Scenario.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Recalculation.h"

#include <QComboBox>

#include <cstdlib>
#include <functional>
#include <random>

// Random use of the whole program through its window, checked against a plain recalculation after every step.
//
// CI plays a few short runs. For a long one, give the number of steps, and to replay a failure, its first seed:
//
//     KELVOR_RANDOM_STEPS=100000 KELVOR_RANDOM_SEED=7 scenario_tests --gtest_filter='RandomUseOfTheWindow.*'

using namespace Driver;
using namespace Kelvor;
using namespace Testing;

namespace {

constexpr int StepsPerRun = 150; ///< each run starts the program anew
// The first three lie 0.1 and 0.15 apart, close enough to compete for one channel. The others lie
// whole units above 760.6, as isotopes of one compound do.
constexpr double Masses[] = {760.6, 760.7, 760.85, 761.6, 762.6, 764.6};
// Fewer names than masses, so that the same name turns up on different channels and targets.
constexpr const char* Names[] = {"a", "b", "PC 34:1", "試料 c"};

/// Text files hold numbers in the form of the user's culture.
std::string InFile(double value)
{
    return Platform::FormatNumber(value);
}

std::optional<long> FromEnvironment(const char* name)
{
    // An unset variable leaves the choice to the caller's default. Text that does not begin with a
    // number counts as 0, which is what strtol returns for it.
    const char* value = std::getenv(name);
    return value ? std::optional(std::strtol(value, nullptr, 10)) : std::nullopt;
}

/// Acts as a user might on samples made to collide: channels within one tolerance, transitions that occur twice or
/// not at all, chromatograms without points, repeated sample names and identities, and a library of the same masses.
class RandomAnalyst {
public:
    RandomAnalyst(Analyst& analyst, const TemporaryFolder& folder, unsigned seed)
        : _analyst(analyst), _folder(folder), _random(seed)
    {
        // The files are drawn from the same generator as the steps. A draw added, removed or moved
        // here changes the whole run that a seed stands for.
        for (int s = 0; s < 7; ++s)
            _samples.push_back(WriteSample(s));
        _library = WriteLibrary();
        _targets = WriteTargets();
    }

    /// Takes one step, and describes it.
    std::string Step()
    {
        // Step bodies add to this text through Say, so it has to be empty before the name goes in.
        _step.clear();
        const auto& [name, step] = Steps[Below(std::size(Steps))];
        Say(name);
        (this->*step)();
        return _step;
    }

    /// Empty if all numbers agree with a fresh calculation, no dialog came unbidden and no closed file is held.
    std::string Problem()
    {
        // Dialogs that a step expected are gone by now, as ExpectToldOf clears them. The exchange
        // empties the list, so a message is reported once.
        for (const auto& [title, content] : std::exchange(_analyst.Prompts().messages, {}))
            return "A dialog: " + title + ": " + content;
        // A closed file must be released by the end of the step that closed it, and is looked for
        // again after each later step.
        for (const auto& closed : _closed) {
            if (!closed.expired())
                return "A closed file is still in memory";
        }
        if (std::string problem = Discrepancy(Analysis()); !problem.empty())
            return problem;
        return StaleBars();
    }

private:
    /// The bars must be those of the item shown, on the chosen channel, as its records stand now.
    std::string StaleBars() const
    {
        const auto& main = _analyst.ViewModel();
        const auto& channel = main.selectedChannel();
        const bool showsTarget = main.typeOfLastSelectedItem() == IntegrationTargetType::Target;
        // The bars follow the item selected last, which is either a target or the channel itself.
        const auto& shown = showsTarget ? main.selectedTarget() : channel;
        if (!shown)
            return "No item is shown";
        const ViewModels::BarValue valueOf = ViewModels::BarValueFor(*shown);
        std::vector<std::vector<double>> expected;
        // A channel without data files shows no bars at all, not an empty group for each open
        // file.
        for (const auto& dataFile : channel->DataFiles().empty() ? DataFileList() : *Analysis().DataFiles()) {
            auto& values = expected.emplace_back();
            // A file can give several values, one for each area, so bars are compared as groups
            // per file.
            std::ranges::transform(shown->AreasOf(*channel, dataFile), std::back_inserter(values), valueOf);
        }
        const auto& bars = *main.barGraphControlViewModel()->areas();
        // NaN needs a case of its own because it is unequal to itself. Other values must match
        // exactly.
        const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        const bool agree = bars.size() == expected.size() && std::ranges::equal(bars, expected, [&](auto& a, auto& b) {
                               return std::ranges::equal(a, b, same);
                           });
        return agree ? "" : "The bars of " + shown->CompoundName() + " are stale";
    }

    // Gives 0 to limit - 1. Below(8) == 0 thus happens about once in eight draws, and a bare
    // Below(2) is the toss of a coin. A limit of 0 gives 0 without a draw, so a caller that uses
    // the result as an index must make sure that there is something to index.
    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : _random() % limit; }
    double Between(double low, double high)
    {
        // Takes one of a thousand even steps and rounds to two decimals: between 4.5 and 5.5, a
        // draw of 567 gives 5.067 and so 5.07. The upper bound is reached by rounding alone, as
        // 5.499 becomes 5.5.
        return std::round((low + (high - low) * static_cast<double>(Below(1000)) / 1000) * 100) / 100;
    }
    template <class T>
    void Say(const T& what)
    {
        std::ostringstream text;
        text << what;
        // Parts are joined by blanks, which makes a line such as "drag 2 1.5 7.25".
        _step += (_step.empty() ? "" : " ") + text.str();
    }

    Analyzer2& Analysis() const { return *_analyst.ViewModel().Analyzer(); }
    std::size_t TargetRows() const { return _analyst.ListedTargets().size(); }

    std::string WriteSample(int index)
    {
        std::vector<Chromatogram> chromatograms;
        // The initial count is drawn once, giving one to five chromatograms. Their masses are
        // drawn independently, so a transition may repeat within a file.
        for (std::size_t count = 1 + Below(5); count > 0; --count) {
            const std::vector<Peak> peaks = {{Between(4.5, 5.5), Between(100, 900), 0.3}, {Between(1, 9), 300, 0.2}};
            // Nine in ten traces have peaks. The rest are split evenly between a trace without
            // points and one with a single point, the cases where an integration has nothing to
            // span.
            TraceData data = Below(10)  ? MakePeaks(peaks, 5, {0, 10, 201})
                             : Below(2) ? MakeTrace({}, {})
                                        : MakeTrace({5}, {70});
            chromatograms.push_back({MakeTransition(Masses[Below(std::size(Masses))]), std::move(data)});
        }
        // Two files of one sample name may be different samples, and two of different names one and the same.
        const auto dataFile = MakeDataFile("S" + std::to_string(Below(5)), chromatograms);
        // Seven files share five sample names, so at least one name repeats; with nine identities,
        // two files often have the same one as well.
        dataFile->set_GUID("guid-" + std::to_string(Below(9)));
        return _folder.Write("sample " + std::to_string(index) + ".kvd", DataFileHandler::SerializeData(*dataFile))
            .Path();
    }

    std::string WriteLibrary()
    {
        std::string text = "Name\tQ1\tQ3\tCE\tPolarity\tIntegrationStartTime\tIntegrationEndTime\tFormula\tMS2Formula\t"
                           "MS2FormulaType\n";
        for (const double mass : Masses) {
            // A mass is left out half the time, so channels without a library entry occur, and
            // even a library that has its header alone.
            if (Below(2))
                text += std::string(Names[Below(std::size(Names))]) + "\t" + InFile(mass) + "\t" + InFile(184.1) +
                        "\t25\tPositive\t0\t10\tC" + std::to_string(40 + Below(4)) +
                        "H82NO8P\tC5H15NO4P\tConstantProduct\n";
        }
        return _folder.Write("library.txt", text).Path();
    }

    std::string WriteTargets()
    {
        std::string text = "Name\tQ1\tIntegrationStartTime\tIntegrationEndTime\tQ3\tCE\tPolarity\n";
        for (int row = 0; row < 3; ++row) {
            const double start = Between(0, 5);
            // The end is the start plus at least 0.1, so a window is not empty or reversed. The
            // columns stand in another order than in the library file.
            text += std::string(Names[Below(std::size(Names))]) + "\t" + InFile(Masses[Below(std::size(Masses))]) +
                    "\t" + InFile(start) + "\t" + InFile(start + Between(0.1, 5)) + "\t" + InFile(184.1) +
                    "\t25\tPositive\n";
        }
        return _folder.Write("targets.tdf", text).Path();
    }

    void OpenFiles()
    {
        std::vector<std::string> paths;
        // Drawn with repetition: a path may come twice in one opening, or belong to a file that is
        // already open.
        for (std::size_t count = 1 + Below(3); count > 0; --count)
            paths.push_back(_samples[Below(_samples.size())]);
        const bool oneIsGone = Below(8) == 0;
        if (oneIsGone)
            paths.push_back(_folder.File("gone.kvd").Path());
        for (const auto& path : paths)
            Say(path.substr(path.rfind('/') + 1));
        const std::size_t before = Analysis().DataFiles()->size();
        _analyst.OpenFiles(paths);
        if (oneIsGone) {
            ExpectToldOf("gone.kvd");
            // An opening succeeds as a whole or not at all, so the good files in the list must not
            // be added either.
            if (Analysis().DataFiles()->size() != before)
                throw std::runtime_error("Files were added although one of them is gone");
        }
    }

    /// A file picked and gone before it is read.
    std::string NowAndThenGone(const std::string& path)
    {
        if (Below(8) != 0)
            return path;
        Say("gone");
        // Nothing creates a file of this name. It keeps the extension, so it differs from a usual
        // choice only in being absent.
        return _folder.File("gone" + path.substr(path.rfind('.'))).Path();
    }

    void ExpectToldOf(const std::string& fileName)
    {
        auto& messages = _analyst.Prompts().messages;
        // Exactly one dialog may have come, and its text must name the file.
        if (messages.size() != 1 || messages[0].content.find(fileName) == std::string::npos)
            throw std::runtime_error("No dialog named " + fileName);
        // Without this, Problem would report the expected dialog as one that came unbidden.
        messages.clear();
    }

    void CloseFile()
    {
        if (const std::size_t panels = _analyst.PanelCount(); panels > 0) {
            const std::size_t panel = Below(panels);
            Say(panel);
            // Taken before the closing, while the panel still leads to its file. The weak pointer
            // does not keep the file alive, so it can tell later whether something else does.
            _closed.push_back(_analyst.PanelViewModel(panel).DataFile());
            _analyst.ChooseFromMenu(panel, "Close File");
        }
    }

    void Average()
    {
        // Each averaging adds a panel, so this bound keeps long runs from growing without end.
        // Above it the step does nothing, but still counts as played.
        if (_analyst.PanelCount() < 8)
            _analyst.Push("Average");
    }

    void LoadLibrary()
    {
        Load(_library, &Analyst::LoadLibrary, [&] { return Analysis().LibraryItems()->size(); });
    }

    void LoadTargets()
    {
        Load(_targets, &Analyst::LoadTargets, [&] { return Analysis().Targets()->size(); });
    }

    /// Now and then the file is gone by the time it is read, which must be told and add no item.
    void Load(const std::string& file, void (Analyst::*load)(const std::string&),
              const std::function<std::size_t()>& items)
    {
        const std::string path = NowAndThenGone(file);
        // Counted before the load, for comparison with the count after it; items() reads the
        // analysis anew at each call.
        const std::size_t before = items();
        (_analyst.*load)(path);
        if (path != file) {
            ExpectToldOf(path.substr(path.rfind('/') + 1));
            if (items() != before)
                throw std::runtime_error("A file that is gone added items");
        }
    }

    /// Now and then on a disk that fills up half-way, which must leave the file as it was.
    void SaveTargets()
    {
        if (Analysis().Targets()->empty())
            return;
        const Platform::StorageFile saved = _folder.File("saved targets.tdf");
        if (Below(6) != 0)
            return _analyst.SaveTargets(saved.Path());
        Say("full");
        // The word "none" tells a file that does not exist from one that is empty, so a failed
        // first save must not leave an empty file behind.
        const auto contents = [&] { return saved.Exists() ? saved.OpenForRead()->ReadToEnd() : "none"; };
        const std::string before = contents();
        {
            // Confined to this block, so that the limit is lifted before the file is read back and
            // before later steps write.
            const FileSizeLimit limit(20);
            _analyst.SaveTargets(saved.Path());
        }
        ExpectToldOf(saved.Name());
        if (contents() != before)
            throw std::runtime_error("A failed save changed the file");
    }

    void ChooseChannel()
    {
        if (const std::size_t channels = _analyst.ListedChannels().size(); channels > 0) {
            const std::size_t row = Below(channels);
            Say(row);
            Click(_analyst.ChannelRow(row));
        }
    }

    void Drag()
    {
        if (const std::size_t panels = _analyst.PanelCount(); panels > 0) {
            const std::size_t panel = Below(panels);
            // The two times are independent, so drags to the left and ones of no length occur too.
            const double from = Between(0, 10), to = Between(0, 10);
            Say(panel), Say(from), Say(to);
            // Zoomed in, a time may lie off the panel: the pointer stops at its edge.
            const Element canvas = _analyst.Panel(panel);
            const auto inside = [&](Platform::Point point) {
                point.X = std::clamp(point.X, 0.0, canvas->ActualWidth() - 1);
                return point;
            };
            // Qualified because the member function of the same name hides the driver's.
            Driver::Drag(canvas, inside(_analyst.PointAt(panel, from)), inside(_analyst.PointAt(panel, to)));
        }
    }

    /// A bound of the editor or of a target row, now and then one that is no number. Without Return, the text waits
    /// in its box until the focus leaves it or a copy takes it.
    void TypeBound()
    {
        const std::size_t rows = TargetRows();
        const bool ofRow = rows > 0 && Below(2);
        const std::string box = Below(2) ? " start" : " end";
        // The number is written in the culture of the run, so under de_DE it is typed with a
        // comma.
        const std::string text = Below(8) ? Platform::FormatNumber(Between(0, 10)) : "soon";
        const bool commits = Below(4) != 0;
        Say(ofRow ? "target" + box : "selection" + box), Say(text);
        Target target = ofRow ? _analyst.TargetControl(Below(rows), "Target" + box) : Find("Selection" + box);
        ReplaceText(target, text);
        if (commits)
            PressKey("Return");
        else
            Say("uncommitted");
    }

    void FilterChannels()
    {
        // The empty filter stands here twice, so that a third of the draws show the whole list
        // again.
        const char* words[] = {"", "", "760", "PC 34", "a or 762", "nothing"};
        const std::string filter = words[Below(std::size(words))];
        Say(filter);
        _analyst.Filter(filter);
    }

    /// Steps through the channel list, or through what has the focus.
    void PressKeys()
    {
        const char* keys[] = {"Down", "Up", "PgDown", "Tab"};
        const bool inList = _analyst.ListedChannels().size() > 0 && Below(2);
        // Clicking a channel puts the focus into the list, which the keys below then move through.
        if (inList)
            ChooseChannel();
        for (std::size_t count = 1 + Below(3); count > 0; --count) {
            // Within the list the draw stops short of "Tab", the last key, which would take the
            // focus elsewhere.
            const char* key = keys[Below(inList ? 3 : 4)];
            Say(key);
            PressKey(key);
        }
        // Down on the sort button opens its choices, which would take the next click for closing them.
        if (const auto choices = FindAll("Sort by"); !choices.empty()) {
            const auto list = choices[0]->As<Platform::ListViewBase>();
            // One more than there are choices: the extra number stands for leaving the list with
            // Esc.
            const std::size_t choice = Below(list->Items().size() + 1);
            Say(choice);
            if (choice < list->Items().size())
                Click(list->ContainerFromIndex(choice));
            else
                PressKey("Esc");
            _analyst.WaitUntilIdle();
        }
    }

    void SizePanels()
    {
        // From 160 to 160 + 40 * 7 = 440, in steps of 40.
        const double width = 160 + 40 * static_cast<double>(Below(8));
        Say(width);
        _analyst.SetPanelSize(width);
    }

    void AddTarget()
    {
        // Keeps the list short enough for long runs. Loading does not look at this bound, so there
        // can be more than twelve targets.
        if (Analysis().Targets()->size() < 12)
            _analyst.Push("Add target");
    }

    void RenameTarget()
    {
        if (const std::size_t rows = TargetRows(); rows > 0) {
            const std::size_t row = Below(rows);
            // Drawn from the same few names as the files use, so targets of equal name arise.
            const std::string name = Names[Below(std::size(Names))];
            Say(row), Say(name);
            _analyst.Enter(_analyst.TargetControl(row, "Target name"), name);
        }
    }

    void RemoveTarget()
    {
        if (const std::size_t rows = TargetRows(); rows > 0) {
            const std::size_t row = Below(rows);
            Say(row);
            // The button removes the selected target, so the row has to be selected first.
            _analyst.SelectTarget(row);
            _analyst.Push("Remove target");
        }
    }

    void SelectTarget()
    {
        if (const std::size_t rows = TargetRows(); rows > 0) {
            const std::size_t row = Below(rows);
            Say(row);
            _analyst.SelectTarget(row);
        }
    }

    void MarkAsStandard()
    {
        if (const std::size_t rows = TargetRows(); rows > 0) {
            const std::size_t row = Below(rows);
            // On in two of three draws. The third takes the mark off, also from a standard that
            // other targets are divided by.
            const bool isStandard = Below(3) != 0;
            Say(row), Say(isStandard);
            _analyst.MarkAsStandard(row, isStandard);
        }
    }

    /// One of those that the row's box offers.
    void ChooseStandard()
    {
        const std::size_t rows = TargetRows();
        if (rows == 0)
            return;
        const std::size_t row = Below(rows);
        // The cast gives null if the control is no combo box; then, as with an empty box, there is
        // nothing to choose.
        const auto* box = qobject_cast<QComboBox*>(&_analyst.TargetControl(row, "Internal standard")->Widget());
        if (!box || box->count() == 0)
            return;
        const std::string standard = box->itemText(static_cast<int>(Below(box->count()))).toStdString();
        Say(row), Say(standard);
        _analyst.ChooseStandard(row, standard);
    }

    void DescribeSample()
    {
        if (const std::size_t panels = _analyst.PanelCount(); panels > 0) {
            const std::size_t panel = Below(panels);
            const auto type = static_cast<DataFileType>(Below(4));
            Say(panel), Say(static_cast<int>(type));
            _analyst.SetSampleType(panel, type);
            if (type == DataFileType::Standard || type == DataFileType::QC) {
                // One of 0, 2.5, 5 and 7.5, so that samples share a level and some have the level
                // 0.
                const double level = static_cast<double>(Below(4)) * 2.5;
                Say(level);
                _analyst.SetLevel(panel, level);
            }
        }
    }

    void Deisotope()
    {
        const bool on = Below(2) != 0;
        Say(on);
        _analyst.Switch("Deisotope", on);
    }

    void Anchor() { _analyst.Push("Add anchor"); }

    void DetectFeatures()
    {
        // Feature detection can add several targets at once, so the list may pass twelve in a step
        // that began below it.
        if (const std::size_t panels = _analyst.PanelCount(); panels > 0 && Analysis().Targets()->size() < 12) {
            const std::size_t panel = Below(panels);
            Say(panel);
            _analyst.ChooseFromMenu(panel, "Detect Features");
        }
    }

    void Copy()
    {
        const bool ofTargets = Below(2) != 0;
        Say(ofTargets ? "targets" : "channels");
        // The copy comes before the recalculation, because it commits text still waiting in a box
        // and so may change the numbers to compare with.
        const Table table = ofTargets ? _analyst.CopyTargetResults() : _analyst.CopyChannelResults();
        const std::string problem = ofTargets ? TargetTableDiscrepancy(Analysis(), table.Text())
                                              : ChannelTableDiscrepancy(Analysis(), table.Text());
        if (!problem.empty())
            throw std::runtime_error("The copied table: " + problem);
    }

    void View()
    {
        const char* toggles[] = {"Zoom", "Common scale", "Sort"};
        const char* toggle = toggles[Below(std::size(toggles))];
        const bool on = Below(2) != 0;
        Say(toggle), Say(on);
        _analyst.Switch(toggle, on);
    }

    void Scroll()
    {
        // From -10 to 10, including 0, for both directions.
        const int notches = static_cast<int>(Below(21)) - 10;
        Say(notches);
        if (_analyst.PanelCount() > 0)
            Wheel("Chromatograms", notches);
    }

    // Drawn evenly by index, so an action listed twice comes twice as often: 2 in 31 for "open"
    // against 1 in 31 for "close". This lets files and targets build up. Adding, removing or
    // reordering entries changes what an existing seed plays.
    static constexpr std::pair<const char*, void (RandomAnalyst::*)()> Steps[] = {
        {"open", &RandomAnalyst::OpenFiles},
        {"open", &RandomAnalyst::OpenFiles},
        {"close", &RandomAnalyst::CloseFile},
        {"average", &RandomAnalyst::Average},
        {"library", &RandomAnalyst::LoadLibrary},
        {"load", &RandomAnalyst::LoadTargets},
        {"save", &RandomAnalyst::SaveTargets},
        {"channel", &RandomAnalyst::ChooseChannel},
        {"channel", &RandomAnalyst::ChooseChannel},
        {"drag", &RandomAnalyst::Drag},
        {"drag", &RandomAnalyst::Drag},
        {"type", &RandomAnalyst::TypeBound},
        {"type", &RandomAnalyst::TypeBound},
        {"filter", &RandomAnalyst::FilterChannels},
        {"keys", &RandomAnalyst::PressKeys},
        {"size", &RandomAnalyst::SizePanels},
        {"add", &RandomAnalyst::AddTarget},
        {"add", &RandomAnalyst::AddTarget},
        {"rename", &RandomAnalyst::RenameTarget},
        {"remove", &RandomAnalyst::RemoveTarget},
        {"select", &RandomAnalyst::SelectTarget},
        {"mark", &RandomAnalyst::MarkAsStandard},
        {"standard", &RandomAnalyst::ChooseStandard},
        {"standard", &RandomAnalyst::ChooseStandard},
        {"describe", &RandomAnalyst::DescribeSample},
        {"deisotope", &RandomAnalyst::Deisotope},
        {"anchor", &RandomAnalyst::Anchor},
        {"detect", &RandomAnalyst::DetectFeatures},
        {"copy", &RandomAnalyst::Copy},
        {"view", &RandomAnalyst::View},
        {"scroll", &RandomAnalyst::Scroll}};

    // Held by reference, so this object must not be used after StartAnew has replaced the analyst.
    Analyst& _analyst;
    const TemporaryFolder& _folder;
    std::mt19937 _random;
    std::vector<std::string> _samples;
    std::string _library, _targets;
    std::string _step;
    // Grows over a run and is not pruned, so a file closed early is still checked at the end.
    std::vector<std::weak_ptr<DataFile>> _closed;
};

using RandomUseOfTheWindow = Scenario;

TEST_F(RandomUseOfTheWindow, EveryNumberEqualsAFreshCalculationAfterEachStep)
{
    // By default 450 steps, which are the seeds 0, 1 and 2, the middle one with a decimal comma.
    const long steps = FromEnvironment("KELVOR_RANDOM_STEPS").value_or(3 * StepsPerRun);
    const long first = FromEnvironment("KELVOR_RANDOM_SEED").value_or(0);
    long played = 0;
    // The last run is cut short if the steps do not fill it: 400 steps are played as 150, 150 and
    // 100.
    for (long seed = first; played < steps; ++seed) {
        // Every other run reads and writes numbers with a decimal comma.
        std::optional<Platform::ScopedCulture> culture;
        if (seed % 2)
            culture.emplace("de_DE");
        // The first run can use the analyst that the fixture made, unless it needs another
        // culture, which has to be in force when the program starts.
        if (seed != first || culture)
            StartAnew();
        // Created after StartAnew, so that it refers to the new analyst. Its constructor writes
        // the input files again under the same names, replacing those of the run before.
        RandomAnalyst user(*analyst, folder, static_cast<unsigned>(seed));
        std::string history;
        for (int step = 0; step < StepsPerRun && played < steps; ++step, ++played) {
            std::string problem;
            try {
                history += "\n  " + user.Step();
                problem = user.Problem();
            } catch (const std::exception& error) {
                // Steps report their own failed checks by throwing, and the driver may throw too;
                // both end up in the same message as a discrepancy.
                problem = error.what();
            }
            // Ends the test at the first problem, since later steps would build on a state already
            // known to be wrong. The seed and history printed here are what a replay needs.
            ASSERT_EQ(problem, "") << "seed " << seed << (culture ? " (de_DE)" : "") << ", step " << step + 1 << ":"
                                   << history;
        }
    }
    std::cout << "Played " << played << " steps.\n";
}

} // namespace
