#pragma once
// The package texts of the chest show, read as outside input: bounded comma and
// bar splits, each piece parsed strictly; a bad piece is skipped and logged with
// the row id that carried it.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tables/rows/Items.h"

namespace chest_texts {

// Texts longer than this are refused whole (logged).
inline constexpr std::size_t kMaxText = 4096;
// At most this many pieces are read from one text.
inline constexpr std::size_t kMaxPieces = 256;

// The 32-bit integers of a separated list.
std::vector<std::int32_t> Ints(std::int32_t rowId, std::string_view text, char separator = ',');
// The 16-bit row ids of a separated list.
std::vector<std::int16_t> RowIds(std::int32_t rowId, std::string_view text, char separator = ',');

// A lucky box's preview groups ("a,b|c") and chances by quality (showColor
// paired with posiblility; pairs past the shorter list dropped and logged).
struct LuckyBoxShow {
  std::vector<std::vector<std::int16_t>> groups;
  std::vector<std::pair<std::int32_t, float>> chances;
};
LuckyBoxShow ReadLuckyBox(const LuckyBox& row);

// The lucky box row of a goods' directSid for a command-centre level (clamped to
// the entries: 0 or less takes the first, past the end the last); none when the
// text names no usable entry.
std::optional<std::int32_t> LuckyBoxId(const Goods& goods, std::int32_t level);

}  // namespace chest_texts
