#pragma once
// The byte buffer's field codecs: little-endian loads and stores of fixed-width
// integers, and the text of a read past the end. Shared by the buffer and by readers
// that walk a buffer's stored bytes in place.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace Corvane::Net {

// On a little-endian host a plain copy (one move); elsewhere byte by byte.
template <typename T>
void storeLe(std::uint8_t* out, T value) {
  using U = std::make_unsigned_t<T>;
  const auto u = static_cast<U>(value);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &u, sizeof(U));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<std::uint8_t>(u >> (8 * i));
  }
}

template <typename T>
T loadLe(const std::uint8_t* in) {
  using U = std::make_unsigned_t<T>;
  U u = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&u, in, sizeof(U));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) u = static_cast<U>(u | (static_cast<U>(in[i]) << (8 * i)));
  }
  return static_cast<T>(u);
}

// What an EndOfDataError says when `need` bytes are asked at `at` of `length`.
inline std::string describeShortRead(std::size_t need, std::size_t at, std::size_t length) {
  return "read past the end of the data: " + std::to_string(need) + " bytes at " + std::to_string(at) + " of " +
         std::to_string(length);
}

}  // namespace Corvane::Net
