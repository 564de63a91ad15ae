#include "core/tables/TableScramble.h"

std::uint32_t tableKey(std::int32_t seed) {
  auto s = static_cast<std::uint32_t>(seed);
  return (s >> 24) | ((s >> 8) & 0x0000FF00u) | ((s << 8) & 0x00FF0000u) | (s << 24);
}

void scrambleInPlace(std::string& bytes, std::uint32_t key) {
  const unsigned char k[4] = {static_cast<unsigned char>(key), static_cast<unsigned char>(key >> 8),
                              static_cast<unsigned char>(key >> 16), static_cast<unsigned char>(key >> 24)};
  const std::size_t words = bytes.size() - bytes.size() % 4;
  for (std::size_t i = 0; i < words; ++i) {
    bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ k[i % 4]);
  }
}

std::string scramble(std::string_view bytes, std::uint32_t key) {
  std::string out(bytes);
  scrambleInPlace(out, key);
  return out;
}
