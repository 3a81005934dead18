/*
 * Turns the text of a floor table into a map from folder to row, and answers whether one folder
 * may include another. parseFloorTable cuts the text into lines and readRow checks each row by
 * itself. Names without a row, names of `*` rows and loops are looked for once the rows are all
 * in, since a row may name a folder whose own row comes later. The first fault found ends the
 * parse with a FloorTableError. floorAllows then needs one lookup and follows no further rows.
 */
#include "tests/architecture/floor_table.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Top folders are plain names: a slash or a leading dot would name something the walk never
// sees, so such a row could never match.
bool isFolderName(std::string_view name) {
    return !name.empty() && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '_' || c == '-' || c == '.';
           });
}

void readRow(std::string_view text, int line, FloorTable& table) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        throw FloorTableError(line, "expected `folder: folders it may include`");
    const std::string folder(trimmed(text.substr(0, colon)));
    if (!isFolderName(folder)) throw FloorTableError(line, "`" + folder + "` is not a folder name");
    if (table.contains(folder)) throw FloorTableError(line, folder + " has a row already");

    FloorRow row;
    row.line = line;
    std::istringstream words{std::string(text.substr(colon + 1))};
    for (std::string word; words >> word;) {
        if (word == "+widgets") {
            row.core_may_include_widgets = true;
        } else if (word == "*") {
            row.anything = true;
        } else if (word == folder) {
            throw FloorTableError(line, folder + " lists itself; its own headers need no row");
        } else if (isFolderName(word)) {
            row.may_include.insert(word);
        } else {
            throw FloorTableError(line,
                                  "`" + word + "` is neither a folder name, `*` nor `+widgets`");
        }
    }
    // Checked after the loop so that `* platform` and `platform *` are refused alike. `+widgets`
    // sets a flag of its own and may stand beside `*`.
    if (row.anything && !row.may_include.empty())
        throw FloorTableError(line, "`*` stands for every folder and takes no others beside it");
    table.emplace(folder, std::move(row));
}

// Depth-first search for a folder reached again while its own floors are still being walked.
// `*` rows need no walk: no row may name them.
void refuseLoops(const FloorTable& table, const std::string& folder, std::vector<std::string>& path,
                 std::set<std::string>& done) {
    if (done.contains(folder)) return;
    const auto open = std::find(path.begin(), path.end(), folder);
    if (open != path.end()) {
        std::string loop;
        for (auto step = open; step != path.end(); ++step) loop += *step + " -> ";
        // The last folder on the path holds the name that closes the loop, so its line is the one
        // reported: for board -> control -> board that is control's row.
        throw FloorTableError(table.at(path.back()).line, "the rows loop: " + loop + folder);
    }
    path.push_back(folder);
    const FloorRow& row = table.at(folder);
    for (const auto& other : row.may_include) refuseLoops(table, other, path, done);
    path.pop_back();
    done.insert(folder);
}

}  // namespace

FloorTable parseFloorTable(std::string_view text) {
    FloorTable table;
    int line = 0;
    // After the last line `start` lies past the size, which ends the loop whether or not the text
    // ends in a newline. Blank and comment lines are counted too, so the numbers match the file.
    for (std::size_t start = 0; start <= text.size(); ++line) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(start, end - start);
        row = trimmed(row.substr(0, row.find('#')));
        if (!row.empty()) readRow(row, line + 1, table);
        start = end + 1;
    }
    // Has to come before the search for loops, whose table.at would throw std::out_of_range for a
    // name without a row.
    for (const auto& [folder, row] : table) {
        for (const auto& other : row.may_include) {
            if (!table.contains(other))
                throw FloorTableError(row.line, folder + " names " + other + ", which has no row");
            if (table.at(other).anything)
                throw FloorTableError(row.line,
                                      folder + " names " + other +
                                          ", which may include anything: the two would loop");
        }
    }
    std::vector<std::string> path;
    std::set<std::string> done;
    for (const auto& [folder, row] : table) refuseLoops(table, folder, path, done);
    return table;
}

bool floorAllows(const FloorTable& table, const std::string& from, const std::string& to) {
    // `from` must have a row, or at() throws; `to` may lack one and is then refused unless `from`
    // has a `*` row. Rows do not add up: with `control: board` alone, control may not include
    // platform even where board may.
    const FloorRow& row = table.at(from);
    return from == to || row.anything || row.may_include.contains(to);
}
