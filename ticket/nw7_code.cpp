/*
 * Builds the barcode's element widths as one flat list of modules in which bars and spaces
 * alternate, starting and ending with a bar. Characters are looked up in a pattern table and
 * appended between two A symbols.
 */
#include "ticket/nw7_code.h"

#include <array>

namespace ticket::nw7 {
namespace {

struct Symbol {
    char16_t character;
    const char* wide;  // bar, space, bar, space, bar, space, bar: 1 where the element is wide
};

constexpr std::array<Symbol, 20> kSymbols{{
    {u'0', "0000011"}, {u'1', "0000110"}, {u'2', "0001001"}, {u'3', "1100000"}, {u'4', "0010010"},
    {u'5', "1000010"}, {u'6', "0100001"}, {u'7', "0100100"}, {u'8', "0110000"}, {u'9', "1001000"},
    {u'-', "0001100"}, {u'$', "0011000"}, {u':', "1000101"}, {u'/', "1010001"}, {u'.', "1010100"},
    {u'+', "0010101"}, {u'A', "0011010"}, {u'B', "0101001"}, {u'C', "0001011"}, {u'D', "0001110"},
}};

const Symbol* symbolOf(char16_t character) {
    for (const Symbol& symbol : kSymbols) {
        if (symbol.character == character) return &symbol;
    }
    return nullptr;
}

// For the data "0" the list has 3 × 7 + 2 = 23 elements.
void append(std::vector<int>& widths, const Symbol& symbol) {
    // The gap is a space, so each symbol again starts on a bar.
    if (!widths.empty()) widths.push_back(kNarrow);
    for (int k = 0; k < 7; ++k) widths.push_back(symbol.wide[k] == '1' ? kWide : kNarrow);
}

}  // namespace

std::vector<int> elementWidths(QStringView data) {
    const Symbol& startStop = *symbolOf(u'A');
    std::vector<int> widths;
    append(widths, startStop);
    for (QChar ch : data) {
        // A to D are in the table but would end the code early inside the data.
        const Symbol* symbol =
            ch == u'A' || ch == u'B' || ch == u'C' || ch == u'D' ? nullptr : symbolOf(ch.unicode());
        if (!symbol) return {};
        append(widths, *symbol);
    }
    append(widths, startStop);
    return widths;
}

}  // namespace ticket::nw7
