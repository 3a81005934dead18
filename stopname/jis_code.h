#pragma once

#include <cstdint>
#include <optional>

namespace chimei {

// The JIS X 0208 code of a double-byte Shift-JIS code: row in the high byte, cell in the low
// one, both 0x21 to 0x7E. Nothing for a lead or trail byte outside the 94 x 94 table that
// Shift-JIS folds into lead bytes 0x81-0x9F and 0xE0-0xEF (the user-defined and IBM rows from
// 0xF0 on). Codes inside the table are returned even where JIS X 0208 has no character, such
// as the NEC row 13: whether a face draws them is for the face to say.
std::optional<uint16_t> jisX0208FromShiftJis(uint16_t code);

}  // namespace chimei
