#pragma once

namespace Kelvor::Formula {

/// Per isotope (E is the electron): its mass in daltons, its natural abundance, and for the heavy isotopes that
/// deisotoping considers, that abundance over the abundance of the element's lightest isotope.
struct Constants {
    static constexpr double massE = 0.00054857990946, isoE = 1.0;
    static constexpr double mass1H = 1.00782503207, iso1H = 0.999885;
    static constexpr double mass2H = 2.0141017778, iso2H = 0.000115, ratio2H = 0.00011501322652104991;
    static constexpr double mass3H = 3.0160492777, iso3H = 0.0;
    static constexpr double mass12C = 12.0, iso12C = 0.9893;
    static constexpr double mass13C = 13.0033548378, iso13C = 0.0107, ratio13C = 0.010815728292732234;
    static constexpr double mass14C = 14.003241989, iso14C = 0.0;
    static constexpr double mass14N = 14.0030740048, iso14N = 0.99636;
    static constexpr double mass15N = 15.0001088982, iso15N = 0.00364, ratio15N = 0.0036532980047372433;
    static constexpr double mass16O = 15.99491461956, iso16O = 0.99757;
    static constexpr double mass17O = 16.9991317, iso17O = 0.00038, ratio17O = 0.00038092564932786676;
    static constexpr double mass18O = 17.999161, iso18O = 0.00205, ratio18O = 0.002054993634531913;
    static constexpr double massP = 30.97376163, isoP = 1.0;
    static constexpr double mass32S = 31.972071, iso32S = 0.9499;
    static constexpr double mass33S = 32.97145876, iso33S = 0.0075;
    static constexpr double mass34S = 33.9678669, iso34S = 0.0425;
    static constexpr double mass36S = 35.96708076, iso36S = 0.0001;
};

} // namespace Kelvor::Formula
