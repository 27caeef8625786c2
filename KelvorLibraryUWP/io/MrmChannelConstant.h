#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kelvor::Shimadzu {

/// The column titles of the instrument's method table.
class MrmChannelConstant {
public:
    static constexpr std::string_view ShimadzuHeaderItemsString =
        "Name\tType\tm/z(1)\tm/z(2)\tRet. Time\tUnit\tConc.(1)\tConc.(2)\tConc.(3)\tConc.(4)\tConc.(5)\tBand\t"
        "ProcessStartTime\tProcessEndTime\tRef. Mode\tPk. Select\tCalc. by\tFit Type\tZero\tWeight\tWindow/Band\t"
        "Spiked\tEvent\t3rd Coefficient\t2nd Coefficient\t1st Coefficient\tIntersection\tRef STD ID\t"
        "Correction Factor\tStandard Concentration Factor\tStart Time\tEnd Time\tAcquisition Mode\tPolarity\t"
        "Event Time\tComment\tMicro Scan\tInterface Voltage\tCorona Needle\tQ1 Resolution\tQ3 Resolution\t"
        "Target Pause Time\tTarget Dwell Time\tTarget DL Bias\tTarget Qarray DC\tTarget Q1 Pre Bias\t"
        "Target Collision Energy\tTarget Q3 Pre Bias\tTarget Use For Survey Event";

    static constexpr std::string_view RequiredHeaderItemsString =
        "Name\tm/z(1)\tm/z(2)\tStart Time\tEnd Time\tPolarity\tTarget Collision Energy";

    static std::vector<std::string> ShimadzuHeaderItems();
    static std::vector<std::string> RequiredHeaderItems();

    /// The instrument's title for the short forms "Q1", "Q3" and "CE"; any other title as it is.
    static std::string FullTitle(const std::string& title);
};

/// The titles of the columns that Kelvor interprets. All others are carried as text.
namespace Title {
inline constexpr char Name[] = "Name";
inline constexpr char Class[] = "Class";
inline constexpr char Subclass[] = "Subclass";
inline constexpr char Event[] = "Event";
inline constexpr char Polarity[] = "Polarity";
inline constexpr char Q1[] = "m/z(1)";
inline constexpr char Q3[] = "m/z(2)";
inline constexpr char CE[] = "Target Collision Energy";
inline constexpr char StartTime[] = "Start Time";
inline constexpr char EndTime[] = "End Time";
inline constexpr char PauseTime[] = "Target Pause Time";
inline constexpr char DwellTime[] = "Target Dwell Time";
inline constexpr char RetentionTime[] = "Ret. Time";
} // namespace Title

} // namespace Kelvor::Shimadzu
