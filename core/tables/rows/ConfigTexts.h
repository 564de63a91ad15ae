#pragma once
// The number lists of the configuration texts: pieces split at every comma,
// blanks around a piece allowed, decimal numbers with a point whatever the
// device's locale. A text that does not parse raises ConfigTextError naming the
// table, the row and the field, so the caller can log it and show the rest.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ConfigTextError : public std::runtime_error {
 public:
  ConfigTextError(std::string table, std::int32_t row, std::string field, const std::string& why);

  const std::string& table() const { return table_; }
  std::int32_t row() const { return row_; }
  const std::string& field() const { return field_; }

 private:
  std::string table_;
  std::int32_t row_;
  std::string field_;
};

// Where a text comes from, for the error it may raise.
struct ConfigTextSource {
  std::string_view table;
  std::int32_t row = 0;
  std::string_view field;

  [[noreturn]] void fail(const std::string& why) const;
};

namespace config_texts {

// The pieces of a comma list; an empty text or an empty piece raises.
std::vector<std::string_view> Pieces(std::string_view text, const ConfigTextSource& from);
std::vector<std::int32_t> Ints(std::string_view text, const ConfigTextSource& from);
std::vector<float> Floats(std::string_view text, const ConfigTextSource& from);
// (row id, count) pairs; no pair, an odd count or a row id outside 16 bits raises.
std::vector<std::pair<std::int16_t, std::int32_t>> Needs(std::string_view text, const ConfigTextSource& from);
// The text before its first comma (all of it without one).
std::string_view BeforeComma(std::string_view text);

}  // namespace config_texts
