#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

using TableRow = std::map<std::string, std::string>; ///< column title to cell

/// The data lines of a clipboard table. Fails unless each line ends with a line feed and has a cell for each title.
std::vector<TableRow> ParseTable(std::string_view text);

/// The cells under one title.
std::vector<std::string> Column(std::string_view table, const std::string& title);

} // namespace Testing
