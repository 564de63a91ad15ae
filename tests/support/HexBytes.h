#pragma once
// Byte strings written as hex in tests: "0A 03 61" <-> the three bytes.
#include <string>

namespace testing_support {

// Pairs of hex digits; anything else (spaces) is ignored.
inline std::string bytesFromHex(const std::string& hex) {
  std::string out;
  int high = -1;
  for (char c : hex) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else continue;
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<char>(high * 16 + v));
      high = -1;
    }
  }
  return out;
}

// Upper-case pairs separated by single spaces.
inline std::string hexOf(const std::string& raw) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : raw) {
    if (!out.empty()) out.push_back(' ');
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

}  // namespace testing_support
