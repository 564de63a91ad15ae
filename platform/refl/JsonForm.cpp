#include "platform/refl/JsonForm.h"

#include <fmt/format.h>

namespace plat::refl::json {
namespace {

Json objectJson(const void* object, const ClassInfo& info) {
  Json out = Json::object();
  for (const Field& f : info.fields()) out[f.name] = toJson(f.address(object), *f.type);
  return out;
}

void objectFromJson(const Json& json, void* object, const ClassInfo& info) {
  if (json.is_null()) return;
  if (!json.is_object()) throw ReadError(fmt::format("{} must be a JSON object", info.name()));
  for (const Field& f : info.fields()) {
    auto it = json.find(f.name);
    if (it == json.end()) continue;
    try {
      fromJson(*it, f.address(object), *f.type);
    } catch (const ReadError& e) {
      throw ReadError(fmt::format("{}.{}: {}", info.name(), f.name, e.what()));
    }
  }
}

void numberFromJson(const Json& json, void* value, Kind kind) {
  if (json.is_number_unsigned()) return setUnsigned(kind, value, json.get<std::uint64_t>());
  if (json.is_number_integer()) return setSigned(kind, value, json.get<std::int64_t>());
  if (json.is_number_float()) return setFloating(kind, value, json.get<double>());
  throw ReadError(fmt::format("{} is not a number", json.dump()));
}

}  // namespace

Json toJson(const void* value, const Type& type) {
  switch (type.kind) {
    case Kind::Bool: return *static_cast<const bool*>(value);
    case Kind::Float: return widenFloat(*static_cast<const float*>(value));
    case Kind::Double: return *static_cast<const double*>(value);
    case Kind::Text: return *static_cast<const std::string*>(value);
    case Kind::Enum: return type.enumGet(value);
    case Kind::UInt64: return getUnsigned(type.kind, value);
    case Kind::List: {
      Json out = Json::array();
      for (std::size_t i = 0, n = type.size(value); i < n; ++i) out.push_back(toJson(type.item(value, i), *type.element()));
      return out;
    }
    case Kind::Map: {
      Json out = Json::object();
      type.forEach(value, [&](const std::string& key, const void* v) { out[key] = toJson(v, *type.element()); });
      return out;
    }
    case Kind::Object: return objectJson(value, *type.classInfo());
    case Kind::Pointer: {
      const void* target = type.target(value);
      return target ? objectJson(target, *type.classInfo()) : Json(nullptr);
    }
    default: return getSigned(type.kind, value);
  }
}

void fromJson(const Json& json, void* value, const Type& type) {
  switch (type.kind) {
    case Kind::Bool:
      if (!json.is_boolean()) throw ReadError(fmt::format("{} is not true or false", json.dump()));
      *static_cast<bool*>(value) = json.get<bool>();
      return;
    case Kind::Text:
      if (!json.is_string()) throw ReadError(fmt::format("{} is not a text", json.dump()));
      *static_cast<std::string*>(value) = json.get<std::string>();
      return;
    case Kind::Enum:
      if (json.is_string()) return parseText(type, json.get<std::string>(), value);
      {
        std::int64_t v = 0;
        numberFromJson(json, &v, Kind::Int64);
        type.enumSet(value, v);
      }
      return;
    case Kind::List: {
      if (!json.is_array()) throw ReadError("a list must be a JSON array");
      type.clear(value);
      for (const Json& item : json) fromJson(item, type.append(value), *type.element());
      return;
    }
    case Kind::Map: {
      if (!json.is_object()) throw ReadError("a map must be a JSON object");
      for (auto it = json.begin(); it != json.end(); ++it) {
        if (void* v = type.emplace(value, it.key())) fromJson(it.value(), v, *type.element());
      }
      return;
    }
    case Kind::Object: return objectFromJson(json, value, *type.classInfo());
    case Kind::Pointer:
      if (json.is_null()) return type.reset(value);
      return objectFromJson(json, type.make(value), *type.classInfo());
    default: return numberFromJson(json, value, type.kind);
  }
}

std::string dumpLine(const Json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace plat::refl::json
