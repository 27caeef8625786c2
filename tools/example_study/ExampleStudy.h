#pragma once

#include "KelvorLibraryUWP/formula/MS2FormulaType.h"
#include "KelvorLibraryUWP/model/DataFileType.h"
#include "KelvorLibraryUWP/model/Transition.h"
#include "KelvorLibraryUWP/utility/Ranges.h"

#include <optional>
#include <string>
#include <vector>

/// A simulated lipid study, for trying Kelvor out, testing it and measuring it.
namespace Kelvor::ExampleStudy {

/// The defaults give the study that a new user sees.
struct Options {
    int files = 12;            ///< the standards, then a blank, then unknowns with a QC before every four
    int transitions = 60;      ///< one for each compound, the internal standards included
    int points = 300;          ///< of each chromatogram, over three minutes
    int standards = 5;         ///< at the levels 1, 2, 5, 10, 20 ...; at most all files
    int internalStandards = 3; ///< at most all transitions
    unsigned seed = 1;
    std::string sampleNamePrefix = {}; ///< goes before each sample's name, in its file's name too
};

/// The heavy isotopes of a lighter compound, as they show in another's chromatogram.
struct Overlap {
    int source;   ///< index of the lighter compound
    int shift;    ///< daltons between the two precursors
    double ratio; ///< to the source's own area
};

/// One compound, which is a channel in each file, an item of the library and a target.
struct Compound {
    std::string name; ///< "PC 34:1"; "PC 28:0 (IS)" for an internal standard
    Transition transition;
    std::string formula; ///< of the precursor ion
    std::string ms2Formula;
    Formula::MS2FormulaType ms2FormulaType = Formula::MS2FormulaType::NotDefined;

    double retentionTime = 0; ///< of the apex in a sample without drift, in minutes
    TimeRange window;         ///< the target's; holds the whole peak in every sample
    double concentration = 0; ///< in a QC sample, in µmol/l

    bool isInternalStandard = false;
    std::optional<int> internalStandard; ///< index of the compound to normalise by

    std::vector<Overlap> overlaps;
    /// The one of `overlaps` that falls inside `window`: the M+2 of the neighbour with one more double bond.
    std::optional<Overlap> neighbour;
};

struct Sample {
    std::string name; ///< "Std 5", "Blank", "QC 1", "Control 1", "Treated 1"
    std::string path; ///< of its .kvd file
    DataFileType type = DataFileType::Unknown;
    double level = 0;           ///< of a standard; level 5 is as concentrated as a QC sample
    double drift = 0;           ///< every retention time is late by this fraction of itself
    double injectionVolume = 1; ///< relative to the nominal one

    /// The area of each compound's own peak in intensity × seconds, without baseline, noise and overlaps.
    std::vector<double> areas;
};

/// The truth that was put into the files. Types, levels and the choice of internal standards are in none of them.
struct Study {
    std::vector<Compound> compounds; ///< in the order of the chromatograms and of the targets
    std::vector<Sample> samples;     ///< in the order of their files' names
    std::string libraryPath;
    std::string targetsPath;

    /// An unknown name is a `LookupError`.
    int IndexOfCompound(const std::string& name) const;
};

/// Writes the .kvd files, library.txt and, last of all, targets.tdf into `folder`, which is made if need be.
/// Numbers in the two text files are in the current culture. Equal options give equal files.
Study Write(const std::string& folder, const Options& options = {});

/// What `Write` returns, without writing anything.
Study Describe(const std::string& folder, const Options& options = {});

} // namespace Kelvor::ExampleStudy
