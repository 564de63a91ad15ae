#pragma once
// The JSON form of described classes: an object of the fields in their order,
// enumerations as their numbers, lists as arrays, maps as objects, an empty
// pointer as null.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/refl/Fields.h"
#include "platform/refl/Scalar.h"

namespace plat::refl::json {

using Json = nlohmann::ordered_json;

Json toJson(const void* value, const Type& type);
// Fields absent from the JSON keep their value; unknown keys are skipped.
// Throws ReadError naming the field whose value has the wrong type or range.
void fromJson(const Json& json, void* value, const Type& type);

// One line, invalid UTF-8 replaced rather than refused.
std::string dumpLine(const Json& json);

template <class T>
Json toJson(const T& value) {
  return toJson(&value, typeOf<T>());
}

template <class T>
void fromJson(const Json& json, T& value) {
  fromJson(json, &value, typeOf<T>());
}

}  // namespace plat::refl::json
