#pragma once
// The markup the server puts into chat texts, read from a line's raw text: the
// battle replay code, the map cell, the shared-fleet suffix and the text as shown
// (every "[" escaped but the link markup, so typed colours show as typed).
// Positions are UTF-16 units, compared ordinally; numbers follow TryParse rules.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace chat_line {

// The code between the first "[" and the first "]" (not 0) with the positions of that
// bracket pair (the line shows the text without it); none when the brackets are
// missing, out of order or hold no code.
struct ReplayCodeAt {
  std::int64_t code = 0;
  std::size_t open = 0;
  std::size_t close = 0;
};
std::optional<ReplayCodeAt> FindReplayCode(std::string_view text);
// The first bracketed piece that splits into exactly two parts at ",": both whole
// 32-bit numbers give the cell, anything else no cell.
std::optional<std::pair<std::int32_t, std::int32_t>> MapPosition(std::string_view text);
// Whether the last ten UTF-16 units name a shared fleet; false for shorter texts.
bool EndsAsSharedFleet(std::string_view text);
// Ten or more UTF-16 units.
bool HasLinkSuffix(std::string_view text);
// The payload of the text's last "[url=PAYLOAD]" link; empty when it has none.
std::string_view LastLinkPayload(std::string_view text);
// A share link's payload as JSON: every "<" back to "[" and every ">" to "]".
std::string SharePayload(std::string_view payload);
// The text with every "[" written as "[[]" except those opening "[url=...]" and "[/url]".
std::string EscapeKeepingLinks(std::string_view text);

}  // namespace chat_line
