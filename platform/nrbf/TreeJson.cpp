/*
 * Converts the data tree to JSON and back. Writing is a plain recursion over the tree, in which a
 * value whose declared type already names its primitive type is written bare and other primitives
 * carry their type with them. Reading runs the opposite way through one recursive class that holds
 * no state: the JSON path and the depth travel as arguments, and the first fault is thrown as a
 * FormatError carrying that path. The entry point turns exceptions of that kind, and those of the
 * JSON library, into an error text. Numeric ranges are mostly left to the binary writer.
 */
#include "platform/nrbf/TreeJson.h"

#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/nrbf/Wire.h"
#include "platform/refl/Scalar.h"

namespace plat::nrbf {
namespace {

// Bounds the recursion of FromJson, so that deeply nested JSON ends in an error and not in an
// exhausted stack. The root has depth 0, so depth 100 is still accepted and 101 is refused.
constexpr std::size_t kMaxJsonDepth = 100;

// Both directions use this one table, so a name that is written can be read back. A new ArrayShape
// needs a row here, or it is written as "?", which arrayValue refuses.
constexpr std::array<std::pair<ArrayShape, const char*>, 9> kShapes{{
    {ArrayShape::Single, "Single"},
    {ArrayShape::Jagged, "Jagged"},
    {ArrayShape::Rectangular, "Rectangular"},
    {ArrayShape::SingleOffset, "SingleOffset"},
    {ArrayShape::JaggedOffset, "JaggedOffset"},
    {ArrayShape::RectangularOffset, "RectangularOffset"},
    {ArrayShape::SinglePrimitive, "SinglePrimitive"},
    {ArrayShape::SingleObject, "SingleObject"},
    {ArrayShape::SingleString, "SingleString"},
}};

const char* shapeName(ArrayShape s) {
  for (const auto& [shape, name] : kShapes) {
    if (shape == s) return name;
  }
  return "?";
}

// Gives the bare value without its type; the caller must have written the type elsewhere, because
// the JSON number 5 alone does not tell Int16 from Int64.
Json primitiveJson(const Primitive& p) {
  return std::visit(
      [&](const auto& v) -> Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, double>) {
          // JSON has no notation for these three values, so they become texts, the same ones
          // primitiveValue accepts for Single and Double.
          if (std::isnan(v)) return "NaN";
          if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
          // A Single is held as a double. Output straight from that double would show the
          // widening: 0.1 as a Single would come out as 0.10000000149011612.
          if (p.type == PrimitiveType::Single) return refl::widenFloat(static_cast<float>(v));
          return v;
        } else {
          return v;
        }
      },
      p.value);
}

// Simple types become a text and class types a JSON object, which is how memberType tells them
// apart. A primitive array adds "[]" to the name of its element, as in "Int32[]".
Json typeJson(const MemberType& t) {
  switch (t.binary) {
    case BinaryType::Primitive: return primitiveName(t.primitive);
    case BinaryType::String: return "String";
    case BinaryType::Object: return "Object";
    case BinaryType::ObjectArray: return "ObjectArray";
    case BinaryType::StringArray: return "StringArray";
    case BinaryType::PrimitiveArray: return std::string(primitiveName(t.primitive)) + "[]";
    case BinaryType::SystemClass: return Json{{"system", t.className}};
    case BinaryType::Class: return Json{{"class", t.className}, {"library", t.library}};
  }
  return nullptr;
}

Json valueJson(const Value& v);

// Drops the wrapper only when the declared type is primitive. An Int32 of 5 in an Int32 member is
// written as 5, but in an Object member as {"primitive": "Int32", "value": 5}, since nothing else
// there would record its type.
Json itemJson(const MemberType& type, const Value& v) {
  if (type.binary == BinaryType::Primitive && v.primitive()) return primitiveJson(*v.primitive());
  return valueJson(v);
}

// A record held in several places is written out in full at each of them. Reading the JSON back
// therefore gives separate records with equal content, not one shared record. A null value matches
// none of the cases and ends as JSON null.
Json valueJson(const Value& v) {
  if (const std::string* text = v.text()) return *text;
  if (const Primitive* p = v.primitive()) return Json{{"primitive", primitiveName(p->type)}, {"value", primitiveJson(*p)}};
  if (const ClassObject* o = v.object()) {
    Json out{{"class", o->name}};
    // The key is left out for an empty library, and classValue then leaves the library empty too,
    // so the difference between the two kinds of class survives the round trip.
    if (!o->library.empty()) out["library"] = o->library;
    Json members = Json::array();
    for (const Member& m : o->members) {
      members.push_back(Json{{"name", m.name}, {"type", typeJson(m.type)}, {"value", itemJson(m.type, m.value)}});
    }
    out["members"] = std::move(members);
    return out;
  }
  if (const ArrayObject* a = v.array()) {
    Json out{{"array", shapeName(a->shape)}, {"element", typeJson(a->element)}, {"lengths", a->lengths}};
    if (!a->lowerBounds.empty()) out["lowerBounds"] = a->lowerBounds;
    Json items = Json::array();
    for (std::size_t i = 0; i < a->size(); ++i) items.push_back(itemJson(a->element, a->at(i)));
    out["items"] = std::move(items);
    return out;
  }
  return nullptr;
}

class FromJson {
 public:
  // Reads a value that has no primitive type declared for it. Bare numbers and booleans are
  // refused here because their exact type would be unknown; they need the "primitive" wrapper. If
  // an object has several of the deciding keys, "primitive" wins over "class", and "class" over
  // "array".
  Value value(const Json& j, const std::string& path, std::size_t depth) {
    if (depth > kMaxJsonDepth) fail(path, "nested too deeply");
    if (j.is_null()) return {};
    if (j.is_string()) return Value{j.get<std::string>()};
    if (!j.is_object()) fail(path, "a value must be null, a text or a JSON object");
    if (j.contains("primitive")) {
      PrimitiveType p = primitive(j["primitive"], path + ".primitive");
      // A missing "value" becomes JSON null, which each branch of primitiveValue refuses, so it is
      // reported at the path of the value.
      return Value{primitiveValue(j.value("value", Json()), p, path + ".value")};
    }
    if (j.contains("class")) return classValue(j, path, depth);
    if (j.contains("array")) return arrayValue(j, path, depth);
    fail(path, "a JSON object must have \"class\", \"array\" or \"primitive\"");
  }

 private:
  // Being noreturn, it lets value() end in a call to it without a return statement, and code after
  // a failed check can rely on that check.
  [[noreturn]] static void fail(const std::string& path, const std::string& what) {
    throw FormatError(fmt::format("{}: {}", path, what));
  }

  static std::string text(const Json& j, const std::string& path) {
    if (!j.is_string()) fail(path, "must be a text");
    return j.get<std::string>();
  }

  static PrimitiveType primitive(const Json& j, const std::string& path) {
    PrimitiveType p;
    if (!primitiveFromName(text(j, path), p)) fail(path, "is not a primitive type");
    return p;
  }

  // Checks the kind of the JSON value, not whether it fits the type. A Byte of 300 is accepted
  // here and refused by Sink::primitive when the tree is written; the same holds for a Char text
  // of more than one character.
  static Primitive primitiveValue(const Json& j, PrimitiveType type, const std::string& path) {
    Primitive p;
    p.type = type;
    switch (type) {
      case PrimitiveType::Boolean:
        if (!j.is_boolean()) fail(path, "must be true or false");
        p.value = j.get<bool>();
        break;
      case PrimitiveType::Char:
      case PrimitiveType::Decimal: p.value = text(j, path); break;
      case PrimitiveType::Single:
      case PrimitiveType::Double:
        if (j.is_string()) {
          std::string s = j.get<std::string>();
          if (s == "NaN") p.value = std::numeric_limits<double>::quiet_NaN();
          else if (s == "Infinity") p.value = std::numeric_limits<double>::infinity();
          else if (s == "-Infinity") p.value = -std::numeric_limits<double>::infinity();
          else fail(path, "must be a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
        } else if (j.is_number()) {
          p.value = j.get<double>();
        } else {
          fail(path, "must be a number");
        }
        break;
      default:
        // Unsigned must be tested first, because the JSON library also answers true to
        // is_number_integer for unsigned numbers. 18446744073709551615 would not survive a
        // conversion to int64.
        if (j.is_number_unsigned()) p.value = j.get<std::uint64_t>();
        else if (j.is_number_integer()) p.value = j.get<std::int64_t>();
        else fail(path, "must be a whole number");
    }
    return p;
  }

  // The inverse of typeJson. A class type without "library" gets an empty library name.
  static MemberType memberType(const Json& j, const std::string& path) {
    if (j.is_object()) {
      if (j.contains("system")) return MemberType::ofSystemClass(text(j["system"], path + ".system"));
      if (j.contains("class")) return MemberType::ofClass(text(j["class"], path + ".class"), text(j.value("library", Json("")), path + ".library"));
      fail(path, "a class type needs \"system\" or \"class\"");
    }
    std::string name = text(j, path);
    if (name == "String") return MemberType::ofString();
    if (name == "Object") return MemberType{};
    if (name == "ObjectArray") return {BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}};
    if (name == "StringArray") return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}};
    // The size test keeps a bare "[]" from counting as an array of a nameless type. For "Int32[]"
    // the name looked up is "Int32", and the type found is then turned into a primitive array with
    // the same primitive.
    bool array = name.size() > 2 && name.ends_with("[]");
    PrimitiveType p;
    if (!primitiveFromName(array ? name.substr(0, name.size() - 2) : name, p)) fail(path, "is not a member type");
    MemberType t = MemberType::ofPrimitive(p);
    if (array) t.binary = BinaryType::PrimitiveArray;
    return t;
  }

  // The declared type of a member whose JSON leaves it out.
  static MemberType inferredType(const Value& v) {
    if (v.text()) return MemberType::ofString();
    if (const ClassObject* o = v.object()) {
      return o->library.empty() ? MemberType::ofSystemClass(o->name) : MemberType::ofClass(o->name, o->library);
    }
    if (const ArrayObject* a = v.array()) {
      // Tested before the element type, since a String element matches none of the tests below and
      // would end as ObjectArray.
      if (a->shape == ArrayShape::SingleString) return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}};
      if (a->element.binary == BinaryType::Primitive) return {BinaryType::PrimitiveArray, a->element.primitive, {}, {}};
      // An array of a class is declared by the class name with "[]" added and the library of the
      // element: "Star" gives "Star[]".
      if (a->element.binary == BinaryType::Class) return MemberType::ofClass(a->element.className + "[]", a->element.library);
      if (a->element.binary == BinaryType::SystemClass) return MemberType::ofSystemClass(a->element.className + "[]");
      return {BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}};
    }
    return MemberType{};
  }

  // The counterpart of itemJson. A declared primitive must be bare here, without the wrapper, and
  // adds no depth because it cannot nest.
  Value item(const MemberType& type, const Json& j, const std::string& path, std::size_t depth) {
    if (type.binary == BinaryType::Primitive) return Value{primitiveValue(j, type.primitive, path)};
    return value(j, path, depth + 1);
  }

  Value classValue(const Json& j, const std::string& path, std::size_t depth) {
    auto o = std::make_shared<ClassObject>();
    o->name = text(j["class"], path + ".class");
    if (j.contains("library")) o->library = text(j["library"], path + ".library");
    // The library returns a copy, which this reference keeps alive until the method ends. Missing
    // members mean a class with none.
    const Json& members = j.value("members", Json::array());
    if (!members.is_array()) fail(path + ".members", "must be an array");
    for (std::size_t i = 0; i < members.size(); ++i) {
      std::string at = fmt::format("{}.members[{}]", path, i);
      const Json& m = members[i];
      if (!m.is_object()) fail(at, "must be a JSON object");
      Member member;
      member.name = text(m.value("name", Json()), at + ".name");
      const Json& v = m.value("value", Json());
      if (m.contains("type")) {
        member.type = memberType(m["type"], at + ".type");
        member.value = item(member.type, v, at + ".value", depth);
      } else {
        // Caught here to give a clearer message than value() would: 3 could be an Int16, an Int32
        // or a Double, and the binary form needs to know which.
        if (v.is_number() || v.is_boolean()) fail(at, "a primitive member needs its \"type\"");
        member.value = value(v, at + ".value", depth + 1);
        // Must follow the reading of the value, from which the type is derived.
        member.type = inferredType(member.value);
      }
      o->members.push_back(std::move(member));
    }
    return Value{std::move(o)};
  }

  Value arrayValue(const Json& j, const std::string& path, std::size_t depth) {
    auto a = std::make_shared<ArrayObject>();
    std::string shape = text(j["array"], path + ".array");
    bool known = false;
    for (const auto& [s, n] : kShapes) {
      if (shape == n) {
        a->shape = s;
        known = true;
      }
    }
    if (!known) fail(path + ".array", "is not an array kind");
    // The element type has to be settled before the items are read, because it decides whether
    // they are bare primitives. A shape other than the two named here keeps the default element
    // type.
    if (j.contains("element")) a->element = memberType(j["element"], path + ".element");
    else if (a->shape == ArrayShape::SingleString) a->element = MemberType::ofString();
    else if (a->shape == ArrayShape::SinglePrimitive) fail(path, "a primitive array needs its \"element\" type");
    const Json& items = j.value("items", Json::array());
    if (!items.is_array()) fail(path + ".items", "must be an array");
    for (std::size_t i = 0; i < items.size(); ++i) {
      a->items.push_back(item(a->element, items[i], fmt::format("{}.items[{}]", path, i), depth));
    }
    auto ints = [&](const char* key) {
      std::vector<std::int32_t> out;
      // Indexing a const JSON object requires the key to exist, so the calls below test contains
      // first.
      const Json& list = j[key];
      if (!list.is_array()) fail(path + "." + key, "must be an array");
      for (const Json& n : list) {
        // The parser stores whole numbers from 0 up as unsigned and negative ones as signed, so
        // each branch tests the one bound that can be crossed: 2147483648 fails the first and
        // -2147483649 the second. A fraction such as 1.5 fails both.
        bool fits = n.is_number_unsigned() ? n.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int32_t>::max())
                    : n.is_number_integer() && n.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min();
        if (!fits) {
          fail(path + "." + key, "must hold 32-bit whole numbers");
        }
        out.push_back(n.get<std::int32_t>());
      }
      return out;
    };
    if (j.contains("lengths")) a->lengths = ints("lengths");
    else a->lengths = {static_cast<std::int32_t>(a->items.size())};
    if (j.contains("lowerBounds")) a->lowerBounds = ints("lowerBounds");
    return Value{std::move(a)};
  }
};

}  // namespace

Json treeToJson(const Value& root) { return valueJson(root); }

TreeFromJson treeFromJson(const Json& json) {
  TreeFromJson result;
  try {
    // The root is assigned only after the whole tree has been read, so a fault leaves no partial
    // tree in the result. "$" starts the paths, as in "$.members[0].value".
    result.root = FromJson().value(json, "$", 0);
  } catch (const FormatError& e) {
    result.error = e.what();
  } catch (const nlohmann::json::exception& e) {
    result.error = e.what();
  }
  return result;
}

}  // namespace plat::nrbf
