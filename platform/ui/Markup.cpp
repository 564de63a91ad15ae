/*
 * Reads label markup in one pass from left to right and cuts it into runs that each have one
 * colour and one link. Colours nest on a stack, while the link is a single value that the next url
 * tag replaces. Stripping reuses the parser, so both agree on what counts as a tag.
 */
#include "platform/ui/Markup.h"

#include <cctype>

#include "platform/ui/HexChannel.h"

namespace plat::ui {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool allHex(std::string_view text) {
  for (char c : text) {
    if (hexDigit(c) < 0) return false;
  }
  return true;
}

// Both characters must already be known to be hexadecimal, since hexDigit gives -1 for others.
// "80" gives 8 * 16 + 0 = 128, so about 0.502.
float channel(std::string_view two) { return static_cast<float>(hexDigit(two[0]) * 16 + hexDigit(two[1])) / 255.0f; }

}  // namespace

std::optional<float> ParseHexChannel(std::string_view two) {
  if (two.size() != 2 || !allHex(two)) return std::nullopt;
  return channel(two);
}

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if ((text.size() != 6 && text.size() != 8) || !allHex(text)) return std::nullopt;
  Color color{channel(text.substr(0, 2)), channel(text.substr(2, 2)), channel(text.substr(4, 2)), 1.0f};
  if (text.size() == 8) color.a = channel(text.substr(6, 2));
  return color;
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    if (c == '[') {
      // Escaping the opening bracket is enough: "[-]" becomes "[[]-]", which parses as a literal
      // "[" followed by plain "-]".
      escaped += "[[]";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::vector<MarkupRun> ParseMarkup(std::string_view text) {
  std::vector<MarkupRun> runs;
  std::vector<Color> colors;
  std::string url;
  MarkupRun current;

  // Starts a new run when the style changes after some text.
  auto restyle = [&] {
    std::optional<Color> color;
    if (!colors.empty()) color = colors.back();
    // Tags in a row restyle the same empty run, so no run without text is stored:
    // "[FF0000][00FF00]hi" gives one green run.
    if (!current.text.empty()) {
      runs.push_back(std::move(current));
      current = MarkupRun{};
    }
    current.color = color;
    current.url = url;
  };

  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '[') {
      current.text += text[i++];
      continue;
    }
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("[[]")) {
      current.text += '[';
      i += 3;
      continue;
    }
    if (rest.starts_with("[-]")) {
      if (!colors.empty()) colors.pop_back();
      restyle();
      i += 3;
      continue;
    }
    if (rest.starts_with("[/url]")) {
      url.clear();
      restyle();
      i += 6;
      continue;
    }
    const std::size_t close = rest.find(']');
    if (close != std::string_view::npos) {
      // The tag ends at the first "]", so a link payload cannot contain one.
      const std::string_view inside = rest.substr(1, close - 1);
      if (inside.starts_with("url=")) {
        url = std::string(inside.substr(4));
        restyle();
        i += close + 1;
        continue;
      }
      // Size and digits are checked here, so the parse below cannot come back empty. A "#" inside
      // the brackets makes the tag plain text.
      if ((inside.size() == 6 || inside.size() == 8) && allHex(inside)) {
        colors.push_back(*ParseHexColor(inside));
        restyle();
        i += close + 1;
        continue;
      }
    }
    // Only the bracket is consumed, so a tag further on still counts: in "[a[-]" the "[a" is shown
    // and "[-]" is obeyed.
    current.text += '[';
    ++i;
  }
  if (!current.text.empty()) runs.push_back(std::move(current));
  return runs;
}

std::string StripMarkup(std::string_view text) {
  // Every tag starts with '[': a text without one shows as it is.
  if (text.find('[') == std::string_view::npos) return std::string(text);
  std::string shown;
  for (const MarkupRun& run : ParseMarkup(text)) shown += run.text;
  return shown;
}

}  // namespace plat::ui
