#pragma once

#include <vector>

#include <QStringView>

// NW-7 (Codabar), the barcode of Japanese bus tickets and delivery slips.
namespace ticket::nw7 {

constexpr int kNarrow = 1;
constexpr int kWide = 3;

// The widths, in modules, of the bars and spaces that show data between the start and stop
// character A: bar, space, bar, …, ending with a bar, one narrow space between characters.
// Empty when data holds a character other than 0 to 9 and - $ : / . +.
std::vector<int> elementWidths(QStringView data);

}  // namespace ticket::nw7
