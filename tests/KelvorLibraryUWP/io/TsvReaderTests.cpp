/*
 * Checks how tab-separated text is split into rows by title, into titles with rows and columns,
 * and into a bare grid, and what each form does with bad or missing content.
 */
#include "KelvorLibraryUWP/io/TsvReader.h"

#include <gtest/gtest.h>

namespace {

using Kelvor::Text::TsvReader;
using Rows = std::vector<TsvReader::Row>;
using Grid = std::vector<TsvReader::Cells>;

TEST(TsvReader, GivesATableInThreeShapesWhateverItsLineEnds)
{
    // Mixes three kinds of line end and adds a blank line, a blank last title and a surplus cell.
    const char* text = "B\tA\t\n1\t 2\textra\r\n\r\n3\t\r";

    EXPECT_EQ(TsvReader::ReadTsv(text), (Rows{{{"B", "1"}, {"A", " 2"}}, {{"B", "3"}, {"A", ""}}}));
    const auto table = TsvReader::ReadTsv2(text).value();
    EXPECT_EQ(table.titles, (TsvReader::Cells{"B", "A"}));
    EXPECT_EQ(table.rows, (Grid{{"1", " 2"}, {"3", ""}}));
    EXPECT_EQ(table.columns, (Grid{{"1", "3"}, {" 2", ""}}));
    // The grid keeps the blank title and the surplus cell that the titled forms drop.
    EXPECT_EQ(TsvReader::ReadTsv3(text), (Grid{{"B", "A", ""}, {"1", " 2", "extra"}, {"3", ""}}));
}

TEST(TsvReader, RefusesBadTitlesAndShortLines)
{
    for (const char* text : {"A\t\tB\n1\t2\t3", "A\tA\n1\t2", "\tA\n1\t2", "\t\t\n1", "A\tB\n1\t2\n3"}) {
        EXPECT_FALSE(TsvReader::ReadTsv(text)) << text;
        EXPECT_FALSE(TsvReader::ReadTsv2(text)) << text;
    }
    const std::string_view line = "1\t2";
    // Given repeated titles directly, this throws instead of returning nothing.
    EXPECT_THROW(TsvReader::GetContent({"A", "A"}, {&line, 1}), Platform::ArgumentError);

    EXPECT_TRUE(TsvReader::CheckHeader("A\tB"));
    // Stricter than reading: a blank last title fails here.
    for (const char* header : {"A\t\tB", "A\t", ""})
        EXPECT_FALSE(TsvReader::CheckHeader(header)) << header;
}

TEST(TsvReader, TellsNoRowsFromNoText)
{
    // Titles alone give an empty list in one form and no table in the other; blank lines alone
    // throw in the first.
    EXPECT_EQ(TsvReader::ReadTsv("A\tB\n"), Rows());
    EXPECT_FALSE(TsvReader::ReadTsv2("A\tB\n"));
    EXPECT_THROW(TsvReader::ReadTsv("\r\n"), Platform::ArgumentError);
    EXPECT_EQ(TsvReader::ReadTsv3("\r\n"), Grid());
}

} // namespace
