#pragma once

#include "KelvorLibraryUWP/model/Transition.h"
#include "platform/core/TaskFwd.h"

#include <memory>
#include <optional>
#include <vector>

namespace Kelvor {

/// Looks up which compounds of a list could be behind a transition.
class MrmDataBaseHelper {
public:
    using Compounds = std::optional<std::vector<std::shared_ptr<IntegrationTarget>>>;

    const Compounds& dataSource() const { return _dataSource; }
    void set_dataSource(Compounds value) { _dataSource = std::move(value); }
    void SetStaticDataSource(Compounds targets) { set_dataSource(std::move(targets)); }

    /// The data source is a list in memory, so there is nothing to connect to.
    void ConnectToDataBase() {}

    /// The compounds within the default tolerance; nothing if there is no data source or an empty one.
    Compounds PerformSearch(const Transition& transition, bool compareCE) const;

    /// The same on a pool thread. Nobody may change the compounds meanwhile.
    Platform::Task<Compounds> SearchCompoundForTransition(const Transition& transition, bool compareCE) const;

private:
    Compounds _dataSource;
};

} // namespace Kelvor
