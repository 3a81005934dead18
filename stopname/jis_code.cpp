#include "stopname/jis_code.h"

namespace chimei {

std::optional<uint16_t> jisX0208FromShiftJis(uint16_t code) {
    const int lead = code >> 8;
    const int trail = code & 0xFF;
    const bool leadInTable = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEF);
    const bool trailInTable = trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
    if (!leadInTable || !trailInTable) {
        return std::nullopt;
    }
    // Each lead byte holds two rows: trail bytes 0x40-0x9E (skipping 0x7F) the odd row,
    // 0x9F-0xFC the even row after it.
    int row = 0x21 + 2 * (lead - (lead <= 0x9F ? 0x81 : 0xC1));
    int cell = 0;
    if (trail >= 0x9F) {
        ++row;
        cell = 0x21 + trail - 0x9F;
    } else {
        cell = 0x21 + trail - (trail > 0x7F ? 0x41 : 0x40);
    }
    return static_cast<uint16_t>(row << 8 | cell);
}

}  // namespace chimei
