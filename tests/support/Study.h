#pragma once

#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "tests/support/Builders.h"

namespace Testing {

using Item = std::shared_ptr<Kelvor::IntegrationTarget>;
using File = std::shared_ptr<Kelvor::DataFile>;

/// An item that belongs to no analysis yet.
Item MakeItem(const std::string& name, const Kelvor::Transition& transition, double start = 4, double end = 6,
              Kelvor::IntegrationTargetType type = Kelvor::IntegrationTargetType::Target);

/// A library item whose product ion is, unless told otherwise, the phosphocholine head group.
Item MakeCompound(const std::string& name, const Kelvor::Transition& transition, const std::string& formula = "",
                  const std::string& productIon = "C5H15NO4P");

/// The item's first record for the data file. Fails if there is none.
const Kelvor::AreaInformations& ResultOf(const Item& item, const File& dataFile);

/// An analysis with short ways to fill it; a test fixture derives from it.
struct Study {
    File Open(const std::string& name, const std::vector<Chromatogram>& chromatograms,
              Kelvor::DataFileType type = Kelvor::DataFileType::Unknown, double level = 0);

    /// For the transition `MakeTransition(q1)`.
    Item AddTarget(const std::string& name, double q1, double start = 4, double end = 6);

    /// The first channel with this Q1, or null.
    Item Channel(double q1) const;

    void LoadLibrary(const Kelvor::ItemList& items);

    /// As the application's switch does it.
    void SwitchDeisotoping(bool on);

    Kelvor::Analyzer2 analyzer;
};

} // namespace Testing
