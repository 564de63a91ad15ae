#pragma once
// Object-file bytes for the tests: the hand-laid fixture files and a small
// builder of raw streams, for inputs no writer would make.
#include <cstdint>
#include <fstream>
#include <sstream>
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

// Read options that admit every class, within the default limits.
inline plat::nrbf::ReadOptions anyClass() {
  return plat::nrbf::ReadOptions{plat::nrbf::ClassAllowList::any(), plat::nrbf::Limits{}};
}

}  // namespace testing_support
