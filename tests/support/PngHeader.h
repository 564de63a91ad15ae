#pragma once
// The first bytes of a PNG file of a size: the signature and the header chunk,
// enough for a reader of picture sizes (nothing after it).
#include <cstdint>
#include <string>

namespace testing_support {

inline std::string pngHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (std::uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
  }
  return bytes + std::string("\x08\x02\x00\x00\x00", 5);
}

}  // namespace testing_support
