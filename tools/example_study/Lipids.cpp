#include "tools/example_study/Lipids.h"

#include "KelvorLibraryUWP/formula/Isotope.h"
#include "tools/example_study/Injection.h"

#include <cmath>

namespace Kelvor::ExampleStudy {
namespace {

using Formula::MS2FormulaType;

/// The carbons and double bonds of one or more fatty chains together.
struct Chains {
    int carbons;
    int doubleBonds;

    std::string Text() const { return std::to_string(carbons) + ":" + std::to_string(doubleBonds); }

    /// Of the molecule that has `extraCarbons`, `extraHydrogens` and `otherAtoms` beside CₙH₂ₙ less the double bonds.
    std::string FormulaWith(int extraCarbons, int extraHydrogens, const char* otherAtoms) const
    {
        return "C" + std::to_string(carbons + extraCarbons) + "H" +
               std::to_string(2 * (carbons - doubleBonds) + extraHydrogens) + otherAtoms;
    }
};

/// Species of one chain length, two daltons apart.
struct Series {
    int carbons;
    int mostDoubleBonds;
    std::vector<double> concentrations; ///< µmol/l; each next species has one double bond fewer
};

/// A class of lipids that is measured as [M+H]⁺ breaking into phosphocholine.
struct CholineClass {
    std::string name;
    int extraCarbons;
    int extraHydrogens;
    const char* otherAtoms;
    double retentionTime; ///< of a saturated species as long as the internal standard
    Chains internalStandard;
    std::vector<Series> plasma;
};

const std::vector<CholineClass> CholineClasses = {
    {"PC",
     8,
     17,
     "NO8P",
     3.15,
     {28, 0},
     {{30, 1, {0.6, 4}},
      {32, 2, {4, 18, 14}},
      {34, 4, {1.5, 16, 420, 210, 4}},
      {36, 6, {0.8, 25, 190, 140, 250, 45, 1.2}},
      {38, 7, {1.2, 75, 55, 105, 42, 5}},
      {40, 7, {4.5, 25, 10, 3.2}}}},
    {"SM",
     5,
     14,
     "N2O6P",
     4.1,
     {30, 1},
     {{32, 2, {0.8, 10}},
      {34, 2, {16, 115, 4}},
      {36, 2, {10, 20, 0.9}},
      {38, 2, {5, 14}},
      {40, 3, {1.2, 22, 28}},
      {42, 4, {1.5, 26, 60, 20}}}},
    {"LPC",
     8,
     19,
     "NO7P",
     4.55,
     {13, 0},
     {{14, 0, {1.8}}, {16, 1, {3.2, 95}}, {18, 3, {0.6, 32, 22, 30}}, {20, 5, {0.8, 7, 2.4, 0.4}}, {22, 6, {2, 0.6}}}},
};

constexpr double EarlierPerDoubleBond = 0.09; ///< minutes; puts a neighbour's M+2 on a peak's front as a shoulder
constexpr double InternalStandardConcentration = 40;
constexpr int LargestIsotopeShift = 4; ///< heavier isotopologues are lost in the noise

double Mass(const std::string& formula, int charge)
{
    return Formula::Formula::exactMassFromFormula(formula, charge);
}

/// An acquisition method holds m/z to one decimal.
Transition MethodTransition(double precursor, double product, double collisionEnergy)
{
    return {std::round(precursor * 10) / 10, std::round(product * 10) / 10, collisionEnergy, Polarity::Positive};
}

/// The column separates by head group, and the species of a class only in part.
Compound CholineLipid(const CholineClass& lipidClass, Chains chains)
{
    Compound lipid;
    lipid.name = lipidClass.name + " " + chains.Text();
    lipid.formula = chains.FormulaWith(lipidClass.extraCarbons, lipidClass.extraHydrogens, lipidClass.otherAtoms);
    lipid.ms2Formula = "C5H15NO4P";
    lipid.ms2FormulaType = MS2FormulaType::ConstantProduct;
    lipid.transition = MethodTransition(Mass(lipid.formula, 1), Mass(lipid.ms2Formula, 1), 30);
    lipid.retentionTime = lipidClass.retentionTime - 0.01 * (chains.carbons - lipidClass.internalStandard.carbons) -
                          EarlierPerDoubleBond * chains.doubleBonds;
    return lipid;
}

/// Measured as [M+NH₄]⁺ losing one of its fatty acids and ammonia.
Compound Triacylglycerol(Chains chains, Chains fattyAcid)
{
    Compound lipid;
    lipid.name = "TG " + chains.Text() + " [" + fattyAcid.Text() + "]";
    lipid.formula = chains.FormulaWith(3, 6, "NO6");
    lipid.ms2Formula = fattyAcid.FormulaWith(0, 3, "NO2");
    lipid.ms2FormulaType = MS2FormulaType::ConstantNeutralLoss;
    const double precursor = Mass(lipid.formula, 1);
    lipid.transition =
        MethodTransition(precursor, precursor - Mass(lipid.ms2Formula, 0), 24 + 2 * fattyAcid.doubleBonds);
    lipid.retentionTime = 3.3 - EarlierPerDoubleBond * chains.doubleBonds;
    return lipid;
}

/// One for each choline class, then triacylglycerols of a fatty acid that no analyte has.
Compound InternalStandard(int index)
{
    Compound standard = index < std::ssize(CholineClasses)
                            ? CholineLipid(CholineClasses[index], CholineClasses[index].internalStandard)
                            : Triacylglycerol({30 + index, 0}, {11, 0});
    standard.name += " (IS)";
    standard.concentration = InternalStandardConcentration;
    standard.isInternalStandard = true;
    return standard;
}

/// Collects compounds until there are enough.
class Panel {
public:
    Panel(int count, int internalStandards) : _count(count), _internalStandards(std::min(internalStandards, count))
    {
        for (int i = 0; i < _internalStandards; ++i)
            _compounds.push_back(InternalStandard(i));
    }

    bool IsFull() const { return std::ssize(_compounds) >= _count; }
    std::vector<Compound> Take() { return std::move(_compounds); }

    void AddCholineClass(int index)
    {
        for (const Series& series : CholineClasses[index].plasma) {
            Chains chains{series.carbons, series.mostDoubleBonds};
            for (const double concentration : series.concentrations) {
                Add(CholineLipid(CholineClasses[index], chains), concentration, index);
                --chains.doubleBonds;
            }
        }
    }

    /// Ten series of six that all contain `fattyAcid`.
    void AddTriacylglycerols(Chains fattyAcid)
    {
        const int classes = static_cast<int>(CholineClasses.size());
        const int ownStandards = std::max(_internalStandards - classes, 1);
        for (int otherCarbons = 26; otherCarbons <= 44; otherCarbons += 2) {
            const int standard = classes + _triacylglycerolSeries++ % ownStandards;
            for (int otherBonds = 5; otherBonds >= 0; --otherBonds) {
                const Chains chains{fattyAcid.carbons + otherCarbons, fattyAcid.doubleBonds + otherBonds};
                const double rarity = 0.2 * std::abs(otherCarbons - 34) + 0.9 * std::abs(otherBonds - 2);
                Add(Triacylglycerol(chains, fattyAcid), 120 * std::exp(-rarity), standard);
            }
        }
    }

private:
    /// A compound whose own standard was not asked for takes the first.
    void Add(Compound compound, double concentration, int standard)
    {
        if (IsFull())
            return;
        compound.concentration = concentration;
        if (_internalStandards > 0)
            compound.internalStandard = standard < _internalStandards ? standard : 0;
        _compounds.push_back(std::move(compound));
    }

    int _count;
    int _internalStandards;
    int _triacylglycerolSeries = 0;
    std::vector<Compound> _compounds;
};

std::vector<Overlap> OverlapsOn(const Transition& channel, const std::vector<Compound>& compounds)
{
    std::vector<Overlap> overlaps;
    for (int index = 0; index < std::ssize(compounds); ++index) {
        const Compound& source = compounds[index];
        const int precursorShift = static_cast<int>(std::lround(channel.Q1() - source.transition.Q1()));
        const int productShift = static_cast<int>(std::lround(channel.Q3() - source.transition.Q3()));
        if (precursorShift < 1 || precursorShift > LargestIsotopeShift || productShift < 0 ||
            productShift > precursorShift || channel.CE() != source.transition.CE())
            continue;
        overlaps.push_back({index, precursorShift,
                            Formula::Isotope::iRatio(source.formula, source.ms2Formula, source.ms2FormulaType,
                                                     LargestIsotopeShift, precursorShift, productShift)});
    }
    return overlaps;
}

} // namespace

std::vector<Compound> MakeLipids(int count, int internalStandards)
{
    Panel panel(count, internalStandards);
    for (int index = 0; index < std::ssize(CholineClasses); ++index)
        panel.AddCholineClass(index);
    for (int family = 0; !panel.IsFull(); ++family)
        panel.AddTriacylglycerols({12 + family / 4, family % 4});

    std::vector<Compound> compounds = panel.Take();
    for (Compound& compound : compounds) {
        compound.window = PeakWindow(compound.retentionTime);
        compound.overlaps = OverlapsOn(compound.transition, compounds);
        for (const Overlap& overlap : compound.overlaps) {
            const double apex = compounds[overlap.source].retentionTime;
            if (overlap.shift == 2 && apex > compound.window.start && apex < compound.window.end)
                compound.neighbour = overlap;
        }
    }
    return compounds;
}

} // namespace Kelvor::ExampleStudy
