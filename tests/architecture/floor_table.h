#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

// One row of docs/floors.txt: what a top folder may include besides itself.
struct FloorRow {
    std::set<std::string> may_include;
    bool anything = false;                  // `*`
    bool core_may_include_widgets = false;  // `+widgets`
    int line = 0;                           // where the row stands, for messages
};

using FloorTable = std::map<std::string, FloorRow>;

// A table the check cannot go by; the line is the table's, 1-based.
class FloorTableError : public std::runtime_error {
  public:
    FloorTableError(int line, const std::string& reason)
        : std::runtime_error(reason), line_(line) {}
    int line() const { return line_; }

  private:
    int line_;
};

// Reads the table's text (the format is described in docs/floors.txt itself). Throws
// FloorTableError for a row it cannot read, a folder named on the right without a row of its
// own or with a `*` row, or rows that loop, since a loop would leave no floor below the other.
FloorTable parseFloorTable(std::string_view text);

// Whether a file of `from` may include a header of `to` by the floors alone.
bool floorAllows(const FloorTable& table, const std::string& from, const std::string& to);
