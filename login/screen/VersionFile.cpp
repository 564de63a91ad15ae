/*
 * Cuts one line out of the text, splits it at '=' and '.', and converts the two leading pieces to
 * integers. A step that fails writes its reason and returns at once, so a returned VersionInfo has
 * its text and both numbers set.
 */
#include "login/screen/VersionFile.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::size_t kVersionLine = 3;

// A whole decimal number fitting 32 bits, nothing else.
std::optional<std::int32_t> decimal(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars is content with a leading number, so "23b" is refused only because it stops before
  // the end.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<VersionInfo> ParseVersionFile(std::string_view file, std::string& problem) {
  std::string_view rest = file;
  for (std::size_t line = 0; line < kVersionLine; ++line) {
    const std::size_t feed = rest.find('\n');
    if (feed == std::string_view::npos) {
      problem = "it has no fourth line";
      return std::nullopt;
    }
    rest.remove_prefix(feed + 1);
  }
  const std::string_view line = rest.substr(0, rest.find('\n'));
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    problem = "its fourth line has no '='";
    return std::nullopt;
  }
  VersionInfo info;
  info.text = std::string(line.substr(equals + 1));
  // A file with CRLF line ends would otherwise give "23\r" as the sub version, which decimal()
  // refuses.
  std::erase(info.text, '\r');
  const std::string_view value = info.text;
  const std::size_t dot = value.find('.');
  if (dot == std::string_view::npos) {
    problem = "its version has no '.'";
    return std::nullopt;
  }
  // For "1.23.4", dot is 1 and next is 4, so the length 4 - 1 - 1 = 2 picks "23"; the ".4" stays
  // in the text only.
  const std::size_t next = value.find('.', dot + 1);
  const std::optional<std::int32_t> main = decimal(value.substr(0, dot));
  const std::optional<std::int32_t> sub =
      decimal(value.substr(dot + 1, next == std::string_view::npos ? std::string_view::npos : next - dot - 1));
  if (!main || !sub) {
    problem = "its main and sub versions are not decimal numbers";
    return std::nullopt;
  }
  info.main = *main;
  info.sub = *sub;
  return info;
}
