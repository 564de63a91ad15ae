/*
 * Checks a URL's scheme and escapes text for use in a URL, working byte by byte.
 */
#include "platform/web/UrlText.h"

#include <cctype>

namespace plat::web {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so the prefix must be lower case. The cast matters because tolower
    // is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool unreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

bool isWebUrl(std::string_view url) { return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://"); }

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // Bytes from 0x80 up are escaped whatever the locale calls a letter.
    if (c < 0x80 && unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      // High half first: a space, 0x20, becomes %20.
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace plat::web
