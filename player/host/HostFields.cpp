/*
 * Joins values into one comma-separated text, rewriting commas in free text and giving up on the
 * first exact value that has one.
 */
#include "player/host/HostFields.h"

#include "platform/log/Log.h"

namespace {
constexpr std::string_view kFullWidthComma = "\xEF\xBC\x8C";
}

std::optional<std::string> joinHostFields(const std::vector<HostField>& fields, const std::string& method) {
  std::string joined;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const HostField& field = fields[i];
    if (i > 0) joined += ',';
    if (field.value.find(',') == std::string::npos) {
      joined += field.value;
      continue;
    }
    if (field.kind == HostField::Kind::Exact) {
      plat::log::warning("host call " + method + " not made: value " + std::to_string(i) + " holds a comma");
      return std::nullopt;
    }
    // In UTF-8 the comma byte never occurs inside a longer character, so copying byte by byte
    // keeps other characters whole.
    for (char c : field.value) {
      if (c == ',') joined += kFullWidthComma;
      else joined += c;
    }
  }
  return joined;
}
