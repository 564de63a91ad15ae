/*
 * Splits comma-separated configuration texts and converts the pieces to numbers; the first bad
 * piece ends the work with an exception, so no partial list is returned. Ints and Floats share one
 * template built on Pieces, and Needs pairs up what Ints returns. The checks report through
 * ConfigTextSource::fail, while BeforeComma stands apart and raises nothing.
 */
#include "core/tables/rows/ConfigTexts.h"

#include <fmt/format.h>

#include "platform/text/Parse.h"

// The base is initialised before the members, so the message is formatted while table and field
// are still intact; the moves come after.
ConfigTextError::ConfigTextError(std::string table, std::int32_t row, std::string field, const std::string& why)
    : std::runtime_error(fmt::format("{} row {} field {}: {}", table, row, field, why)),
      table_(std::move(table)),
      row_(row),
      field_(std::move(field)) {}

// Copies the views into strings, so the exception may outlive the texts they point to.
void ConfigTextSource::fail(const std::string& why) const {
  throw ConfigTextError(std::string(table), row, std::string(field), why);
}

namespace config_texts {

// The pieces are views into text, blanks included, and are valid only as long as its characters.
std::vector<std::string_view> Pieces(std::string_view text, const ConfigTextSource& from) {
  if (text.empty()) from.fail("empty text");
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.size() - start : comma - start);
    // A trailing comma fails here too: "1,2," leaves a last piece of length 0.
    if (piece.find_first_not_of(" \t\r\n") == std::string_view::npos) from.fail(fmt::format("empty piece in \"{}\"", text));
    pieces.push_back(piece);
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

template <class T>
std::vector<T> numbersOf(std::string_view text, const ConfigTextSource& from) {
  std::vector<T> out;
  for (std::string_view piece : Pieces(text, from)) {
    const auto value = plat::text::TryParse<T>(piece, false);
    if (!value) from.fail(fmt::format("\"{}\" is not a number", piece));
    out.push_back(*value);
  }
  return out;
}

std::vector<std::int32_t> Ints(std::string_view text, const ConfigTextSource& from) {
  return numbersOf<std::int32_t>(text, from);
}

std::vector<float> Floats(std::string_view text, const ConfigTextSource& from) { return numbersOf<float>(text, from); }

std::vector<std::pair<std::int16_t, std::int32_t>> Needs(std::string_view text, const ConfigTextSource& from) {
  const std::vector<std::int32_t> numbers = Ints(text, from);
  if (numbers.size() % 2 != 0) from.fail(fmt::format("\"{}\" is not a list of pairs", text));
  std::vector<std::pair<std::int16_t, std::int32_t>> pairs;
  for (std::size_t i = 0; i < numbers.size(); i += 2) {
    // Checked before the cast, which would otherwise turn 65537 into row id 1.
    if (numbers[i] < INT16_MIN || numbers[i] > INT16_MAX) from.fail(fmt::format("row id {} out of range", numbers[i]));
    pairs.emplace_back(static_cast<std::int16_t>(numbers[i]), numbers[i + 1]);
  }
  return pairs;
}

// Without a comma find gives npos, and substr then takes the whole text.
std::string_view BeforeComma(std::string_view text) { return text.substr(0, text.find(',')); }

}  // namespace config_texts
