/*
 * Pairs plain structs with static tables of their fields, so that the reflection readers and
 * writers can reach the members by name. The structs build their table inside a fields() function
 * on the first call, and the enum does the same through a free function. Record joins its own
 * table to that of its base class and covers scalars, lists, a pointer, a map and nested objects.
 * fullRecord() then gives the tests a Record whose values sit at limits or need escaping, so that
 * a lossy conversion shows.
 */
#pragma once
// Small described classes shared by the reflection and object-file tests.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/refl/Fields.h"

namespace testing_support {

// The values leave a gap before 30, so a test can tell the stored number (30) from the position in
// the list (2).
enum class Shade : std::int32_t { Red = 1, Green = 2, Deep = 30 };

// Only the type of the argument matters, as it picks the overload; the value is ignored. Standing
// in the namespace of Shade lets argument-dependent lookup find it.
inline const plat::refl::EnumInfo& reflEnum(Shade) {
  static const plat::refl::EnumInfo info =
      plat::refl::describeEnum<Shade>("Corvane.Test.Shade", {{"Red", Shade::Red}, {"Green", Shade::Green}, {"Deep", Shade::Deep}});
  return info;
}

struct Star {
  std::string name;
  std::int16_t sid = 0;
  float x = 0, y = 0, z = 0;
  // The one number here that does not start at 0: a row without r must read back as 1, which the
  // XML cache test relies on.
  float r = 1;

  static const plat::refl::Fields<Star>& fields() {
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so callers may keep the reference.
    static const auto f = plat::refl::Fields<Star>("Star")
                              .field("name", &Star::name)
                              .field("sid", &Star::sid)
                              .field("x", &Star::x)
                              .field("y", &Star::y)
                              .field("z", &Star::z)
                              .field("r", &Star::r);
    return f;
  }
};

struct Point {
  float x = 0;
  float y = 0;

  static const plat::refl::Fields<Point>& fields() {
    static const auto f = plat::refl::Fields<Point>("Corvane.Test.Point").field("x", &Point::x).field("y", &Point::y);
    return f;
  }
};

struct BaseRecord {
  // Makes the class polymorphic, so the described members of Record are tested on an object that
  // is not a plain layout of fields.
  virtual ~BaseRecord() = default;
  std::int16_t id = 0;
  std::string label;

  static const plat::refl::Fields<BaseRecord>& fields() {
    // The label has two names: "label" in JSON and "title" as an XML attribute.
    static const auto f = plat::refl::Fields<BaseRecord>("BaseRecord")
                              .field("id", &BaseRecord::id)
                              .field("label", &BaseRecord::label, {.xml = "title"});
    return f;
  }
};

// Every kind of field, most with an XML name or role of their own.
struct Record : BaseRecord {
  bool flag = false;
  std::int8_t i8 = 0;
  std::uint8_t u8 = 0;
  std::int16_t i16 = 0;
  std::uint16_t u16 = 0;
  std::int32_t i32 = 0;
  std::uint32_t u32 = 0;
  std::int64_t i64 = 0;
  std::uint64_t u64 = 0;
  float f32 = 0;
  double f64 = 0;
  std::string text;
  Shade shade = Shade::Red;
  std::string note;  // a child element, not an attribute
  std::vector<std::int32_t> numbers;
  std::vector<Point> points;
  std::vector<std::string> words;
  Point origin;
  std::shared_ptr<Point> extra;
  std::map<std::string, Point> named;
  std::vector<std::uint8_t> blob;  // a plain array in object files
  // Left out of the table below, so a reader must leave it at 0 even when the input has an
  // attribute of this name.
  int runtimeOnly = 0;             // not described

  static const plat::refl::Fields<Record>& fields() {
    // The base comes first, and the JSON test expects its id as the first key. Options change only
    // how a field is named or stored: i32 is "count" in XML, note is a child element, and points
    // holds "pt" items, while numbers sets no item name and is read from "int" elements.
    static const auto f = plat::refl::Fields<Record>("Corvane.Test.Record")
                              .base<BaseRecord>()
                              .field("flag", &Record::flag)
                              .field("i8", &Record::i8)
                              .field("u8", &Record::u8)
                              .field("i16", &Record::i16)
                              .field("u16", &Record::u16)
                              .field("i32", &Record::i32, {.xml = "count"})
                              .field("u32", &Record::u32)
                              .field("i64", &Record::i64)
                              .field("u64", &Record::u64)
                              .field("f32", &Record::f32)
                              .field("f64", &Record::f64)
                              .field("text", &Record::text)
                              .field("shade", &Record::shade)
                              .field("note", &Record::note, {.role = plat::refl::Xml::Element})
                              .field("numbers", &Record::numbers)
                              .field("points", &Record::points, {.item = "pt"})
                              .field("words", &Record::words)
                              .field("origin", &Record::origin)
                              .field("extra", &Record::extra)
                              .field("named", &Record::named)
                              .field("blob", &Record::blob, {.array = true});
    return f;
  }
};

// A record with a value in every field.
inline Record fullRecord() {
  // The integers take the lowest value of the signed types and the highest of the unsigned ones,
  // so a step through a narrower or wrongly signed type would change them.
  Record r;
  r.id = -7;
  r.label = "first";
  r.flag = true;
  r.i8 = -128;
  r.u8 = 255;
  r.i16 = -32768;
  r.u16 = 65535;
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so negating that
  // literal would not be an int expression. The 64-bit value below does the same.
  r.i32 = -2147483647 - 1;
  r.u32 = 4294967295u;
  r.i64 = -9223372036854775807LL - 1;
  r.u64 = 18446744073709551615ULL;
  r.f32 = 0.1f;
  r.f64 = -1.0e-300;
  // Holds the characters XML must escape, a quote that JSON must escape as well, and a three-byte
  // UTF-8 character.
  r.text = "a <b> & \"c\" \xE6\x98\x9F";
  r.shade = Shade::Deep;
  r.note = "note text";
  r.numbers = {3, -1, 0};
  r.points = {{1.5f, 2}, {-3, 0.25f}};
  // The empty word in the middle must survive as an item of its own and not shorten the list.
  r.words = {"one", "", "three"};
  r.origin = {7, 8};
  r.extra = std::make_shared<Point>(Point{9, 10});
  // Given out of order; the map sorts its keys, so "a" comes before "b" when it is walked.
  r.named = {{"b", {1, 2}}, {"a", {3, 4}}};
  r.blob = {0, 1, 254, 255};
  return r;
}

}  // namespace testing_support
