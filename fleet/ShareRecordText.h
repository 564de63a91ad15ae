#pragma once
// The rules every shared record (a fleet, a colony layout) follows as chat text:
// compact JSON with the fields in declared order, brackets inside texts escaped,
// and a reader for text from other players that never throws and refuses what is
// too long, too deep, not an object, has too many entries in a list, or a field
// of the wrong type or range.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/refl/JsonForm.h"

namespace share_text {

using Json = plat::refl::json::Json;

// Longer texts are refused before parsing.
inline constexpr std::size_t kMaxTextBytes = 16 * 1024;
// Arrays and objects nested deeper are refused.
inline constexpr int kMaxDepth = 8;

// Escapes "<", ">", "[" and "]" inside the JSON strings of a compact JSON text, so
// that chat's bracket mapping cannot reach into a name.
std::string EscapeBrackets(std::string_view json);

// The record as chat carries it.
template <class T>
std::string Write(const T& record) {
  return EscapeBrackets(plat::refl::json::dumpLine(plat::refl::json::toJson(record)));
}

// The JSON object of a text; none, with the reason, for a text over kMaxTextBytes,
// one that is not JSON, nested beyond kMaxDepth or not an object.
std::optional<Json> Parse(std::string_view text, std::string& reason);

// The reason a list member is refused (not an array, more than maxEntries), or empty.
std::string CheckLists(const Json& object, std::initializer_list<const char*> keys, std::size_t maxEntries);

// Fills the record from the object; the reason (a field's wrong type or range), or empty.
std::string ReadFields(const Json& object, void* record, const plat::refl::Type& type);
template <class T>
std::string ReadFields(const Json& object, T& record) {
  return ReadFields(object, &record, plat::refl::typeOf<T>());
}

// A record from a text: Parse, then the lists' sizes checked before any is filled,
// then the fields. None, with the reason, when any step refuses it.
template <class T>
std::optional<T> ReadRecord(std::string_view text, std::initializer_list<const char*> lists, std::size_t maxEntries,
                            std::string& reason) {
  std::optional<Json> json = Parse(text, reason);
  if (!json) return std::nullopt;
  reason = CheckLists(*json, lists, maxEntries);
  if (!reason.empty()) return std::nullopt;
  T record;
  reason = ReadFields(*json, record);
  if (!reason.empty()) return std::nullopt;
  return record;
}

}  // namespace share_text
