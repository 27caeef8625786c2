/*
 * Builds items and files for tests and puts them into an analyzer. MakeItem and MakeCompound
 * return items that stand alone, while the Study methods hand theirs to the analyzer that the
 * Study owns, from which ResultOf's records come once an item has channels.
 */
#include "tests/support/Study.h"

#include "tests/support/Await.h"

namespace Testing {

using namespace Kelvor;

Item MakeItem(const std::string& name, const Transition& transition, double start, double end,
              IntegrationTargetType type)
{
    return std::make_shared<IntegrationTarget>(name, transition, start, end, type);
}

Item MakeCompound(const std::string& name, const Transition& transition, const std::string& formula,
                  const std::string& productIon)
{
    const Item compound = MakeItem(name, transition, 0, 10, IntegrationTargetType::Reference);
    compound->set_Formula(formula);
    compound->set_MS2Formula(productIon);
    compound->set_MS2FormulaType(Formula::MS2FormulaType::ConstantProduct);
    return compound;
}

const AreaInformations& ResultOf(const Item& item, const File& dataFile)
{
    // Calling front() on an empty list would be undefined, so an item without a channel is
    // reported by name.
    if (item->AreasOfRegionOfInterests().empty())
        throw std::runtime_error(item->CompoundName() + " has no channel.");
    return item->AreasOfRegionOfInterests().front().second.At(dataFile).at(0);
}

File Study::Open(const std::string& name, const std::vector<Chromatogram>& chromatograms, DataFileType type,
                 double level)
{
    const File dataFile = MakeDataFile(name, chromatograms, type, level);
    analyzer.AddDataFile(dataFile);
    return dataFile;
}

Item Study::AddTarget(const std::string& name, double q1, double start, double end)
{
    return analyzer.AddTarget(MakeItem(name, MakeTransition(q1), start, end));
}

Item Study::Channel(double q1) const
{
    // Q1 is compared exactly, so the caller must pass the very number that the channel's
    // transition holds.
    for (const Item& channel : *analyzer.Channels()) {
        if (channel->Transition().Q1() == q1)
            return channel;
    }
    return nullptr;
}

void Study::LoadLibrary(const ItemList& items)
{
    Await(analyzer.AddLibraryItems(items));
}

void Study::SwitchDeisotoping(bool on)
{
    if (on) {
        analyzer.ResolveAllIsotopeEffects(DeisotopeStrategy::Defensive);
        analyzer.DeisotopeAllTargets(DeisotopeStrategy::Defensive);
    } else {
        analyzer.RemoveDeisotopingResultsForAllTargets();
    }
    // The areas are recalculated last in both cases, so that they follow the new deisotoping
    // state.
    analyzer.CalculateAllAreas();
}

} // namespace Testing
