#include "core/tables/TableScramble.h"

#include <bit>
#include <cstring>

std::uint32_t tableKey(std::int32_t seed) {
  auto s = static_cast<std::uint32_t>(seed);
  return (s >> 24) | ((s >> 8) & 0x0000FF00u) | ((s << 8) & 0x00FF0000u) | (s << 24);
}

void scrambleInPlace(std::string& bytes, std::uint32_t key) {
  const std::size_t words = bytes.size() - bytes.size() % 4;
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Two words at a time: on a little-endian machine a loaded word is the file's word.
    const std::uint64_t key2 = (std::uint64_t{key} << 32) | key;
    for (; i + 8 <= words; i += 8) {
      std::uint64_t v;
      std::memcpy(&v, bytes.data() + i, 8);
      v ^= key2;
      std::memcpy(bytes.data() + i, &v, 8);
    }
  }
  for (; i < words; ++i) {
    bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ static_cast<unsigned char>(key >> (8 * (i % 4))));
  }
}

std::string scramble(std::string_view bytes, std::uint32_t key) {
  std::string out(bytes);
  scrambleInPlace(out, key);
  return out;
}
