#pragma once
// Object-file bytes for the tests: the hand-laid fixture files, a small
// builder of raw streams, for inputs no writer would make, and the sharing of
// a list's item among many places of a tree.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Wire.h"
#include "tests/support/HexBytes.h"

namespace testing_support {

// A fixture of hex pairs with "#" comments to the end of the line.
inline std::string nrbfHexFixture(const std::string& name) {
  std::ifstream in(std::string(CORVANE_TEST_DATA_DIR) + "/nrbf/" + name);
  std::string line, hex;
  while (std::getline(in, line)) hex += line.substr(0, line.find('#')) + " ";
  return bytesFromHex(hex);
}

inline std::string nrbfTextFixture(const std::string& name) {
  std::ifstream in(std::string(CORVANE_TEST_DATA_DIR) + "/nrbf/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class RawStream {
 public:
  RawStream() {
    sink.u8(0);
    sink.i32(1);
    sink.i32(-1);
    sink.i32(1);
    sink.i32(0);
  }
  RawStream& u8(std::uint8_t v) {
    sink.u8(v);
    return *this;
  }
  RawStream& i32(std::int32_t v) {
    sink.i32(v);
    return *this;
  }
  RawStream& text(std::string_view s) {
    sink.text(s);
    return *this;
  }
  // A class record of the platform's library, object `id`, with one Int32 member.
  RawStream& intHolder(std::int32_t id, std::int32_t value) {
    return u8(4).i32(id).text("Holder").i32(1).text("v").u8(0).u8(8).i32(value);
  }
  std::string end() {
    sink.u8(11);
    return sink.bytes;
  }
  std::string bytes() const { return sink.bytes; }

 private:
  plat::nrbf::Sink sink;
};

// The member of that name of a class record (throws when it has none).
inline plat::nrbf::Member& memberOf(const plat::nrbf::Value& object, const std::string& name) {
  for (plat::nrbf::Member& m : std::get<std::shared_ptr<plat::nrbf::ClassObject>>(object.data)->members) {
    if (m.name == name) return m;
  }
  throw std::out_of_range(name);
}

// The first item of a list record (the object form of a list) named `n` times over:
// the writer writes the item once and refers to it from every other place.
inline void nameFirstItem(const plat::nrbf::Value& list, std::size_t n) {
  plat::nrbf::ArrayObject& items = *std::get<std::shared_ptr<plat::nrbf::ArrayObject>>(memberOf(list, "_items").value.data);
  const plat::nrbf::Value item = items.items.at(0);
  items.items.assign(n, item);
  items.lengths = {static_cast<std::int32_t>(n)};
  const plat::nrbf::Value count{plat::nrbf::Primitive{plat::nrbf::PrimitiveType::Int32, static_cast<std::int64_t>(n)}};
  memberOf(list, "_size").value = count;
  memberOf(list, "_version").value = count;
}

// The list record's first item.
inline const plat::nrbf::Value& firstItem(const plat::nrbf::Value& list) {
  return memberOf(list, "_items").value.array()->items.at(0);
}

// Read options that admit every class, within the default limits.
inline plat::nrbf::ReadOptions anyClass() {
  return plat::nrbf::ReadOptions{plat::nrbf::ClassAllowList::any(), plat::nrbf::Limits{}};
}

}  // namespace testing_support
