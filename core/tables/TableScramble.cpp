#include "core/tables/TableScramble.h"

std::uint32_t tableKey(std::int32_t seed) {
  auto s = static_cast<std::uint32_t>(seed);
  return (s >> 24) | ((s >> 8) & 0x0000FF00u) | ((s << 8) & 0x00FF0000u) | (s << 24);
}

void scrambleInPlace(std::string& bytes, std::uint32_t key) {
  const std::size_t words = bytes.size() - bytes.size() % 4;
  const unsigned char k0 = key & 0xFF, k1 = (key >> 8) & 0xFF, k2 = (key >> 16) & 0xFF, k3 = key >> 24;
  auto* p = reinterpret_cast<unsigned char*>(bytes.data());
  // Byte by byte in groups of four, a loop the compiler turns into vector code.
  for (std::size_t i = 0; i < words; i += 4) {
    p[i] ^= k0;
    p[i + 1] ^= k1;
    p[i + 2] ^= k2;
    p[i + 3] ^= k3;
  }
}

std::string scramble(std::string_view bytes, std::uint32_t key) {
  std::string out(bytes);
  scrambleInPlace(out, key);
  return out;
}
