#pragma once
// A shown text as the tours print it: on one line, and without the figures of a time
// left, which follow the clock of the run (so two runs under different loads match).
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace client_road {

// The end of a time left ("13s", "29m58s", "1h", "3d") starting at i, or i when none
// starts there: figure runs, each followed by its unit, ending the word.
inline std::size_t TimeLeftEnd(std::string_view text, std::size_t i) {
  const auto alnum = [&](std::size_t at) { return std::isalnum(static_cast<unsigned char>(text[at])) != 0; };
  if (i > 0 && alnum(i - 1)) return i;
  std::size_t at = i;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    if (at == text.size() || std::string_view("smhd").find(text[at]) == std::string_view::npos) return i;
    ++at;
  }
  return at > i && (at == text.size() || !alnum(at)) ? at : i;
}

// The text on one printed line: each line break written as "\\n", and a time left as
// "#" ("29m58s", "1m0s" and "59s" alike), since its figures and its units follow the
// clock of the run.
inline std::string OneLine(std::string_view text) {
  std::string line;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t end = TimeLeftEnd(text, i); end > i) {
      line += '#';
      i = end;
      continue;
    }
    if (text[i] == '\n') {
      line += "\\n";
    } else {
      line += text[i];
    }
    ++i;
  }
  return line;
}

}  // namespace client_road
