/*
 * Splits the tab-separated title constants into lists and maps short column titles to the
 * instrument's own.
 */
#include "KelvorLibraryUWP/io/MrmChannelConstant.h"

#include "KelvorLibraryUWP/io/TsvReader.h"

namespace Kelvor::Shimadzu {

std::vector<std::string> MrmChannelConstant::ShimadzuHeaderItems()
{
    return Text::TsvReader::SplitTitles(ShimadzuHeaderItemsString);
}

std::vector<std::string> MrmChannelConstant::RequiredHeaderItems()
{
    return Text::TsvReader::SplitTitles(RequiredHeaderItemsString);
}

// The match is exact and case-sensitive, so "q1" comes back unchanged.
std::string MrmChannelConstant::FullTitle(const std::string& title)
{
    if (title == "Q1")
        return Title::Q1;
    if (title == "Q3")
        return Title::Q3;
    return title == "CE" ? Title::CE : title;
}

} // namespace Kelvor::Shimadzu
