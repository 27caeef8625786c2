/*
 * Simulates a queue of injections and writes it out as data files, with a library and a target
 * list beside them. A position in the queue settles a sample's name, type and level by rule, and
 * seeds the generator for its drift, volume and amounts. Describe draws the samples for the
 * caller, and WriteSample draws each one again before simulating its chromatograms; the two agree
 * because both start from the same seed and call the same function. The parallel workers share the
 * compounds and only read them.
 */
#include "tools/example_study/ExampleStudy.h"

#include "KelvorLibraryUWP/model/DataFileHandler.h"
#include "platform/core/Culture.h"
#include "platform/core/Parallel.h"
#include "platform/core/Text.h"
#include "tools/example_study/Injection.h"
#include "tools/example_study/Lipids.h"

#include <cmath>
#include <filesystem>

namespace Kelvor::ExampleStudy {
namespace {

constexpr double AreaPerConcentration = 40'000;
constexpr double LevelOfQC = 5;
constexpr double StandardLevels[] = {1, 2, 5, 10, 20, 50, 100, 200};

/// A sample as it stands in the injection queue.
struct Vial {
    std::string name;
    DataFileType type;
    double level = 0;
    bool isTreated = false;
};

// With 5 standards, positions 0 to 4 are levels 1 to 20, 5 is the blank, 6 is QC 1, 7 and 8 are
// Control 1 and 2, 9 and 10 are Treated 1 and 2, and 11 is QC 2.
Vial VialAt(int position, int standards)
{
    if (position < standards) {
        // After eight standards the levels start again at 1, so sample names can repeat; the
        // number in the file name still tells them apart.
        const double level = StandardLevels[position % std::size(StandardLevels)];
        return {"Std " + std::to_string(std::lround(level)), DataFileType::Standard, level};
    }
    if (position == standards)
        return {"Blank", DataFileType::Blank};

    // Batches of a QC, two controls and two treated samples.
    const auto [batch, place] = std::div(position - standards - 1, 5);
    if (place == 0)
        return {"QC " + std::to_string(batch + 1), DataFileType::QC};
    const bool isTreated = place > 2;
    // Controls and treated samples count separately, two to a batch: in batch 1, places 1 and 3
    // both give 2 * 1 + 0 + 1 = 3.
    const std::string number = std::to_string(2 * batch + (place - 1) % 2 + 1);
    return {(isTreated ? "Treated " : "Control ") + number, DataFileType::Unknown, 0, isTreated};
}

/// How much of a compound the vial holds, compared with a QC sample.
double RelativeAmount(const Vial& vial, const Compound& compound, std::mt19937& random)
{
    // Comes before the type is looked at, so even the blank holds its internal standards in full.
    if (compound.isInternalStandard)
        return 1;
    switch (vial.type) {
    case DataFileType::Standard:
        // Level 1 gives 0.2 of a QC sample, and level 200 gives 40 times as much.
        return vial.level / LevelOfQC;
    case DataFileType::Blank:
        return 0;
    case DataFileType::QC:
        return 1;
    case DataFileType::Unknown:
        break;
    }
    // The treatment splits phosphatidylcholines into their lyso forms.
    const double effect = compound.name.starts_with("LPC") ? 2.2 : compound.name.starts_with("PC") ? 0.6 : 1;
    // The random factor has a median of 1; one standard deviation up multiplies by about 1.16.
    return (vial.isTreated ? effect : 1) * std::lognormal_distribution(0.0, 0.15)(random);
}

/// "03_Std_5.kvd": the number keeps the files in the order of injection.
std::string FileName(int position, int files, std::string sampleName)
{
    const std::string number = std::to_string(position + 1);
    // Position 2 becomes 03 of 12 files but 003 of 100. The position must stay below `files`, or
    // the padding length below could wrap around.
    const std::size_t digits = std::max<std::size_t>(std::to_string(files).size(), 2);
    std::ranges::replace(sampleName, ' ', '_');
    return std::string(digits - number.size(), '0') + number + "_" + sampleName + ".kvd";
}

/// A generator for each sample, so that the order in which threads run does not show.
std::mt19937 GeneratorFor(int position, const Options& options)
{
    std::seed_seq seed{options.seed, static_cast<unsigned>(position)};
    return std::mt19937(seed);
}

// The order of the draws is part of the result: drift, volume, then the amounts in the order of
// the compounds. A draw put in between would change the later values for the same seed.
Sample DrawSample(int position, const std::string& folder, const Options& options,
                  const std::vector<Compound>& compounds, std::mt19937& random)
{
    const Vial vial = VialAt(position, options.standards);
    Sample sample;
    sample.name = options.sampleNamePrefix + vial.name;
    sample.path = folder + "/" + FileName(position, options.files, sample.name);
    sample.type = vial.type;
    sample.level = vial.level;
    sample.drift = std::uniform_real_distribution(-MaximumDrift, MaximumDrift)(random);
    // Scales all areas of a sample alike, so it cancels out when an area is divided by an internal
    // standard's.
    sample.injectionVolume = std::uniform_real_distribution(0.8, 1.2)(random);
    for (const Compound& compound : compounds) {
        const double concentration = compound.concentration * RelativeAmount(vial, compound, random);
        sample.areas.push_back(concentration * sample.injectionVolume * AreaPerConcentration);
    }
    return sample;
}

void WriteSample(int position, const std::string& folder, const Options& options,
                 const std::vector<Compound>& compounds)
{
    std::mt19937 random = GeneratorFor(position, options);
    const Sample sample = DrawSample(position, folder, options, compounds, random);
    const Platform::StorageFile destination(sample.path);
    DataFile file;
    file.VenderInfo().Add("Instrument", "Simulated");
    file.set_SampleName(sample.name);
    file.set_FileName(destination.Name());
    // The generator goes on from where DrawSample left it, so the noise depends on the sample
    // having been drawn here first.
    file.set_Kelvor(Inject(sample, compounds, options.points, random));
    destination.ReplaceContents(DataFileHandler::SerializeData(file));
}

/// A library is a list of targets with three more columns.
std::string CompoundTable(const std::vector<Compound>& compounds, bool withFormulas)
{
    using Platform::FormatNumber;
    std::string table = "Name\tQ1\tQ3\tCE\tPolarity\tIntegrationStartTime\tIntegrationEndTime";
    table += withFormulas ? "\tFormula\tMS2Formula\tMS2FormulaType\r\n" : "\r\n";
    for (const Compound& compound : compounds) {
        const Transition& transition = compound.transition;
        std::vector<std::string> cells = {compound.name,
                                          FormatNumber(transition.Q1()),
                                          FormatNumber(transition.Q3()),
                                          FormatNumber(transition.CE()),
                                          transition.PolarityString(),
                                          FormatNumber(compound.window.start),
                                          FormatNumber(compound.window.end)};
        if (withFormulas)
            cells.insert(cells.end(),
                         {compound.formula, compound.ms2Formula, std::string(ToString(compound.ms2FormulaType))});
        table += Platform::Join(cells, "\t") + "\r\n";
    }
    return table;
}

} // namespace

int Study::IndexOfCompound(const std::string& name) const
{
    const auto found = std::ranges::find(compounds, name, &Compound::name);
    if (found == compounds.end())
        throw Platform::LookupError("The study has no compound named " + name + ".");
    return static_cast<int>(found - compounds.begin());
}

Study Describe(const std::string& folder, const Options& options)
{
    // Two points are the least because ScanTimes divides by the number of points less one.
    if (options.files < 1 || options.transitions < 1 || options.points < 2)
        throw Platform::ArgumentError("A study needs at least one file, one transition and two points.");
    if (options.standards < 0 || options.internalStandards < 0)
        throw Platform::ArgumentError("A number of standards cannot be negative.");

    Study study{.compounds = MakeLipids(options.transitions, options.internalStandards),
                .samples = {},
                .libraryPath = folder + "/library.txt",
                .targetsPath = folder + "/targets.tdf"};
    for (int position = 0; position < options.files; ++position) {
        std::mt19937 random = GeneratorFor(position, options);
        study.samples.push_back(DrawSample(position, folder, options, study.compounds, random));
    }
    return study;
}

Study Write(const std::string& folder, const Options& options)
{
    // Checks the options first, so bad ones throw before the folder is made.
    Study study = Describe(folder, options);
    std::filesystem::create_directories(folder);
    Platform::ParallelFor(study.samples.size(), [&](std::size_t position) {
        WriteSample(static_cast<int>(position), folder, options, study.compounds);
    });
    Platform::StorageFile(study.libraryPath).ReplaceContents(CompoundTable(study.compounds, true));
    Platform::StorageFile(study.targetsPath).ReplaceContents(CompoundTable(study.compounds, false));
    return study;
}

} // namespace Kelvor::ExampleStudy
