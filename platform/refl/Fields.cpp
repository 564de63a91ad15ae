#include "platform/refl/Fields.h"

#include <algorithm>

namespace plat::refl {

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Bool: return "Boolean";
    case Kind::Int8: return "SByte";
    case Kind::UInt8: return "Byte";
    case Kind::Int16: return "Int16";
    case Kind::UInt16: return "UInt16";
    case Kind::Int32: return "Int32";
    case Kind::UInt32: return "UInt32";
    case Kind::Int64: return "Int64";
    case Kind::UInt64: return "UInt64";
    case Kind::Float: return "Single";
    case Kind::Double: return "Double";
    case Kind::Text: return "String";
    case Kind::Enum: return "enumeration";
    case Kind::List: return "list";
    case Kind::Map: return "map";
    case Kind::Object: return "object";
    case Kind::Pointer: return "object";
  }
  return "?";
}

const std::string* EnumInfo::nameOf(std::int64_t value) const {
  for (const auto& [n, v] : values) {
    if (v == value) return &n;
  }
  return nullptr;
}

std::optional<std::int64_t> EnumInfo::valueOf(std::string_view name) const {
  for (const auto& [n, v] : values) {
    if (n == name) return v;
  }
  return std::nullopt;
}

void ClassInfo::add(Field field) {
  if (field.xml == Xml::Element) hasElements_ = true;
  // A field declared again (a derived class hiding a base field) replaces the earlier one.
  auto same = std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return f.name == field.name; });
  if (same != fields_.end()) {
    *same = std::move(field);
  } else {
    fields_.push_back(std::move(field));
  }
  attributeStarts_ = {};
  for (const Field& f : fields_) {
    if (f.xml != Xml::Attribute) continue;
    const auto c = static_cast<unsigned char>(f.xmlName.empty() ? '\0' : f.xmlName[0]);
    attributeStarts_[c >> 6] |= std::uint64_t{1} << (c & 63);
  }
}

const Field* ClassInfo::find(std::string_view name) const {
  for (const Field& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

const Field* ClassInfo::findXml(std::string_view xmlName, Xml role) const {
  for (const Field& f : fields_) {
    if (f.xml == role && f.xmlName == xmlName) return &f;
  }
  return nullptr;
}

}  // namespace plat::refl
