/*
 * Maps single code points by range tests and a small table of blocks, and maps whole UTF-8 texts
 * by running each code point through the same functions. ASCII bytes skip the decoder. A mapped
 * text can differ in byte length from its source.
 */
#include "platform/text/Case.h"

#include "platform/text/Utf.h"

namespace plat::text {
namespace {

// A block where upper and lower case alternate: the upper letter sits on
// even (upperEven) or odd code points from first to last.
struct AlternatingBlock {
  char32_t first;
  char32_t last;
  bool upperEven;
};

constexpr AlternatingBlock kBlocks[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x01A0, 0x01A1, true},  {0x01AF, 0x01B0, false}, {0x01CD, 0x01DC, false},
    {0x01DE, 0x01EF, true},  {0x01F8, 0x021F, true},  {0x0222, 0x0233, true},  {0x1E00, 0x1E95, true},
    {0x1EA0, 0x1EFF, true},
};

const AlternatingBlock* blockOf(char32_t c) {
  for (const AlternatingBlock& b : kBlocks) {
    if (c >= b.first && c <= b.last) return &b;
  }
  return nullptr;
}

// Only meaningful for a code point inside b. 0x0139 is odd in an odd-upper block, so it is upper
// and its lower partner is 0x013A.
bool isUpperIn(const AlternatingBlock& b, char32_t c) { return ((c & 1) == 0) == b.upperEven; }

template <typename Map>
std::string mapText(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  // The end of this loop depends on DecodeUtf8 moving pos forward.
  while (pos < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[pos]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(map(b)));
      ++pos;
    } else {
      AppendUtf8(out, map(DecodeUtf8(s, pos)));
    }
  }
  return out;
}

}  // namespace

char32_t ToUpperInvariant(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c < 0xB5) return c;
  if (c == 0xB5) return 0x039C;  // micro sign -> Greek capital mu
  // 0xF7 is the division sign; taking off 0x20 would turn it into the multiplication sign 0xD7.
  // Sharp s, 0xDF, lies below the range and stays as it is.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x0178;
  if (c == 0x017F) return U'S';  // long s
  if (const AlternatingBlock* b = blockOf(c); b != nullptr && !isUpperIn(*b, c)) return c - 1;
  return c;
}

char32_t ToLowerInvariant(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c < 0xC0) return c;
  if (c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x0178) return 0xFF;
  // One way only: upper-casing 0xDF does not lead back here.
  if (c == 0x1E9E) return 0xDF;  // capital sharp s
  if (const AlternatingBlock* b = blockOf(c); b != nullptr && isUpperIn(*b, c)) return c + 1;
  return c;
}

std::string ToUpperInvariant(std::string_view s) {
  return mapText(s, [](char32_t c) { return ToUpperInvariant(c); });
}

std::string ToLowerInvariant(std::string_view s) {
  return mapText(s, [](char32_t c) { return ToLowerInvariant(c); });
}

}  // namespace plat::text
