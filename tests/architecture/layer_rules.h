#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/architecture/floor_table.h"

// Every quoted include in the .h/.cpp files under root's top folders that the table forbids,
// and every top folder with such files but no row, one message each: folders first, then by
// file and line. table_name is how the messages name the table.
std::vector<std::string> floorFindings(const std::filesystem::path& root, const FloorTable& table,
                                       std::string_view table_name);

// The check as the floors test runs it: the findings go to out, a table that cannot be read
// to err. Returns 0 when clean, 1 with findings, 2 without a usable table.
int runFloorCheck(const std::filesystem::path& root, const std::filesystem::path& table_path,
                  std::ostream& out, std::ostream& err);
