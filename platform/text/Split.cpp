/*
 * Cuts UTF-8 text into pieces or rebuilds it with parts replaced. Separators given as code points
 * go through splitAt, which decodes the text, while string separators and Replace search bytes
 * directly. Each splitter hands its pieces to addPiece, the one place where empty pieces are
 * dropped.
 */
#include "platform/text/Split.h"

#include <algorithm>

#include "platform/text/TextErrors.h"
#include "platform/text/Trim.h"
#include "platform/text/Utf.h"

namespace plat::text {
namespace {

void addPiece(std::vector<std::string>& out, std::string_view piece, SplitOptions options) {
  if (options == SplitOptions::RemoveEmptyEntries && piece.empty()) return;
  out.emplace_back(piece);
}

template <typename IsSeparator>
std::vector<std::string> splitAt(std::string_view s, SplitOptions options, IsSeparator isSeparator) {
  std::vector<std::string> out;
  std::size_t pieceStart = 0;
  std::size_t pos = 0;
  while (pos < s.size()) {
    // Decoding moves pos past the character, so its start is saved first: the piece ends at at,
    // and the next begins at pos.
    const std::size_t at = pos;
    if (isSeparator(DecodeUtf8(s, pos))) {
      addPiece(out, s.substr(pieceStart, at - pieceStart), options);
      pieceStart = pos;
    }
  }
  // Runs even when nothing is left, so "a," gives "a" and an empty piece.
  addPiece(out, s.substr(pieceStart), options);
  return out;
}

std::string utf8Of(char32_t c) {
  std::string text;
  AppendUtf8(text, c);
  return text;
}

}  // namespace

std::vector<std::string> Split(std::string_view s, char32_t separator, SplitOptions options) {
  return splitAt(s, options, [separator](char32_t c) { return c == separator; });
}

std::vector<std::string> Split(std::string_view s, std::string_view separator, SplitOptions options) {
  std::vector<std::string> out;
  if (separator.empty()) {
    addPiece(out, s, options);
    return out;
  }
  std::size_t start = 0;
  // The search resumes after the separator, so matches never overlap: "aaa" split at "aa" gives an
  // empty piece and "a".
  for (std::size_t at = s.find(separator); at != std::string_view::npos; at = s.find(separator, start)) {
    addPiece(out, s.substr(start, at - start), options);
    start = at + separator.size();
  }
  addPiece(out, s.substr(start), options);
  return out;
}

std::vector<std::string> SplitAny(std::string_view s, std::string_view separators, SplitOptions options) {
  if (separators.empty()) return splitAt(s, options, IsWhiteSpace);
  std::vector<char32_t> set;
  std::size_t pos = 0;
  while (pos < separators.size()) set.push_back(DecodeUtf8(separators, pos));
  // Each separator cuts by itself: "a, b" with the set ", " gives "a", an empty piece and "b".
  return splitAt(s, options, [&set](char32_t c) { return std::find(set.begin(), set.end(), c) != set.end(); });
}

std::string Replace(std::string_view s, std::string_view oldValue, std::string_view newValue) {
  if (oldValue.empty()) throw ArgumentError("String cannot be of zero length. (oldValue)");
  std::string out;
  out.reserve(s.size());
  std::size_t start = 0;
  for (std::size_t at = s.find(oldValue); at != std::string_view::npos; at = s.find(oldValue, start)) {
    out.append(s.substr(start, at - start));
    out.append(newValue);
    // Continues in the source after the old text, so inserted text is not searched again: "aa" to
    // "a" turns "aaaa" into "aa".
    start = at + oldValue.size();
  }
  out.append(s.substr(start));
  return out;
}

std::string Replace(std::string_view s, char32_t oldChar, char32_t newChar) {
  return Replace(s, utf8Of(oldChar), utf8Of(newChar));
}

}  // namespace plat::text
