/*
 * Writes and reads shared records as chat text. Reading runs from cheap checks to costly ones:
 * length, depth and syntax in Parse, list sizes in CheckLists, then the fields in ReadFields. Each
 * step reports a refusal as a reason text, and ReadRecord stops at the first one.
 */
#include "fleet/ShareRecordText.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

namespace share_text {

std::string EscapeBrackets(std::string_view json) {
  std::string out;
  out.reserve(json.size());
  bool inString = false;
  bool escaped = false;
  for (char c : json) {
    if (!inString) {
      inString = c == '"';
      out += c;
      continue;
    }
    // The character after a backslash is copied without being examined, so an escaped quote does
    // not end the string.
    if (escaped) {
      escaped = false;
      out += c;
      continue;
    }
    switch (c) {
      case '\\': escaped = true; out += c; break;
      case '"': inString = false; out += c; break;
      case '<': out += "\\u003C"; break;
      case '>': out += "\\u003E"; break;
      case '[': out += "\\u005B"; break;
      case ']': out += "\\u005D"; break;
      default: out += c;
    }
  }
  return out;
}

std::optional<Json> Parse(std::string_view text, std::string& reason) {
  if (text.size() > kMaxTextBytes) {
    reason = "record too long";
    return std::nullopt;
  }
  // Depth is checked while parsing, so a deeply nested text never builds its tree.
  int depth = 0;
  bool tooDeep = false;
  const Json::parser_callback_t watch = [&depth, &tooDeep](int level, Json::parse_event_t event, Json&) {
    if (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) {
      // The level is 0 for the outermost value, so adding 1 counts it as depth 1. Eight nested
      // levels pass and the ninth sets tooDeep.
      depth = std::max(depth, level + 1);
      if (depth > kMaxDepth) tooDeep = true;
    }
    return !tooDeep;
  };
  // The last argument turns exceptions off; a syntax error yields a discarded value instead.
  Json json = Json::parse(text.begin(), text.end(), watch, false);
  // This comes before the discarded test because rejecting the depth can discard the value too,
  // and the reason would then read "not JSON".
  if (tooDeep) {
    reason = fmt::format("nested deeper than {}", kMaxDepth);
    return std::nullopt;
  }
  if (json.is_discarded()) {
    reason = "not JSON";
    return std::nullopt;
  }
  if (!json.is_object()) {
    reason = "not a JSON object";
    return std::nullopt;
  }
  return json;
}

std::string CheckLists(const Json& object, std::initializer_list<const char*> keys, std::size_t maxEntries) {
  for (const char* key : keys) {
    auto it = object.find(key);
    // An absent list is accepted; only lists that are present are checked.
    if (it == object.end()) continue;
    if (!it->is_array()) return fmt::format("{} is not a list", key);
    if (it->size() > maxEntries) return fmt::format("{} holds {} entries", key, it->size());
  }
  return {};
}

std::string ReadFields(const Json& object, void* record, const plat::refl::Type& type) {
  try {
    plat::refl::json::fromJson(object, record, type);
  } catch (const std::exception& e) {
    // The record may be partly filled by now, so a caller must drop it when a reason comes back,
    // as ReadRecord does.
    return e.what();
  }
  return {};
}

}  // namespace share_text
