/*
 * Turns the separated texts of table rows into typed lists. eachPiece does the bounded splitting,
 * numbers parses its pieces, and Ints and RowIds fix the number type. ReadLuckyBox nests one split
 * in another for the groups and pairs two flat lists for the chances, while LuckyBoxId picks one
 * id by level. Text that cannot be used is logged, so callers get a shorter or empty result.
 */
#include "commerce/store/ChestTexts.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/text/Parse.h"

namespace chest_texts {

namespace {

// Calls piece for each piece of text between separators, at most kMaxPieces.
template <class F>
void eachPiece(std::int32_t rowId, std::string_view text, char separator, F&& piece) {
  if (text.size() > kMaxText) {
    plat::log::warning("row " + std::to_string(rowId) + ": a list text of " + std::to_string(text.size()) +
                       " bytes is not read");
    return;
  }
  if (text.empty()) return;
  std::size_t start = 0;
  // The test is <= because a separator at the very end leaves one more, empty piece: "7," gives
  // "7" and then "" at start 2, the text's size.
  for (std::size_t n = 0; start <= text.size(); ++n) {
    // Reached only when a further piece follows, so a text of exactly 256 pieces is read whole
    // without a warning.
    if (n == kMaxPieces) {
      plat::log::warning("row " + std::to_string(rowId) + ": a list text past " + std::to_string(kMaxPieces) +
                         " pieces is cut");
      return;
    }
    const std::size_t end = text.find(separator, start);
    piece(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

template <class T>
std::vector<T> numbers(std::int32_t rowId, std::string_view text, char separator) {
  std::vector<T> out;
  eachPiece(rowId, text, separator, [&](std::string_view piece) {
    if (const auto value = plat::text::TryParse<T>(piece, false)) {
      out.push_back(*value);
    } else {
      // The quoted piece is cut to 32 bytes, as one piece can be as long as the whole text.
      plat::log::warning("row " + std::to_string(rowId) + ": the piece \"" + std::string(piece.substr(0, 32)) +
                         "\" is not a number and is skipped");
    }
  });
  return out;
}

}  // namespace

std::vector<std::int32_t> Ints(std::int32_t rowId, std::string_view text, char separator) {
  return numbers<std::int32_t>(rowId, text, separator);
}

std::vector<std::int16_t> RowIds(std::int32_t rowId, std::string_view text, char separator) {
  return numbers<std::int16_t>(rowId, text, separator);
}

LuckyBoxShow ReadLuckyBox(const LuckyBox& row) {
  LuckyBoxShow show;
  // "1,2|3" becomes {1,2} and {3}. An empty group, as in "1||3", stays as an empty list, so later
  // groups keep their positions.
  eachPiece(row.sid, row.showMaterial, '|',
            [&](std::string_view group) { show.groups.push_back(RowIds(row.sid, group, ',')); });
  // Qualities and chances pair by position: a bad piece drops its pair only.
  std::vector<std::string_view> qualities, chances;
  // Raw pieces are collected first and parsed below in pairs; parsing each list alone would drop a
  // bad piece and shift its later partners.
  eachPiece(row.sid, row.showColor, ',', [&](std::string_view piece) { qualities.push_back(piece); });
  eachPiece(row.sid, row.posiblility, ',', [&](std::string_view piece) { chances.push_back(piece); });
  if (qualities.size() != chances.size()) {
    plat::log::warning("lucky box " + std::to_string(row.sid) + ": " + std::to_string(qualities.size()) +
                       " qualities against " + std::to_string(chances.size()) + " chances; the rest is dropped");
  }
  for (std::size_t i = 0; i < std::min(qualities.size(), chances.size()); ++i) {
    const auto quality = plat::text::TryParse<std::int32_t>(qualities[i], false);
    const auto chance = plat::text::TryParse<float>(chances[i], false);
    if (quality && chance) {
      show.chances.emplace_back(*quality, *chance);
    } else {
      plat::log::warning("lucky box " + std::to_string(row.sid) + ": chance " + std::to_string(i + 1) +
                         " is not a quality and a number and is skipped");
    }
  }
  return show;
}

std::optional<std::int32_t> LuckyBoxId(const Goods& goods, std::int32_t level) {
  const std::vector<std::int32_t> ids = Ints(goods.sid, goods.directSid, ',');
  if (ids.empty()) return std::nullopt;
  // With the ids 101,102,103 level 0 gives entry 1 (101) and level 5 gives entry 3 (103). The
  // empty check above must stay first, as std::clamp needs its upper bound to be at least 1.
  const auto entry = static_cast<std::size_t>(std::clamp<std::int32_t>(level, 1, static_cast<std::int32_t>(ids.size())));
  return ids[entry - 1];
}

}  // namespace chest_texts
