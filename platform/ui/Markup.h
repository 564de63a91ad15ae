#pragma once
// Label markup. Texts the game builds may carry:
//   [RRGGBB] or [RRGGBBAA]   start a colour (hexadecimal, either case)
//   [-]                      end the last colour
//   [url=payload] ... [/url] a link whose caption is the text between
//   [[]                      a literal "["
// Anything else in brackets is plain text. Texts other players wrote (names, chat)
// go through EscapeMarkup before they are joined into a game-built text, so that
// only the game's own markup is ever interpreted.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace plat::ui {

// The text with every "[" written as "[[]": it shows as typed and starts no markup.
std::string EscapeMarkup(std::string_view text);

struct MarkupRun {
  std::string text;              // the characters shown (UTF-8)
  std::optional<Color> color;    // innermost colour in force
  std::string url;               // payload of the enclosing link; empty outside links
};

// The shown text split where colour or link changes. Unclosed colours and links run
// to the end; a stray "[-]" or "[/url]" ends nothing and is dropped.
std::vector<MarkupRun> ParseMarkup(std::string_view text);
// The characters shown, markup taken out.
std::string StripMarkup(std::string_view text);

// A colour from six or eight hexadecimal digits, with or without a leading "#".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace plat::ui
