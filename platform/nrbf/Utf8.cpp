/*
 * Replaces malformed UTF-8 in a text and tells from a lead byte how long its sequence is.
 * Well-formed stretches are copied whole, and the copying stops only at a bad byte.
 */
#include "platform/nrbf/Utf8.h"

#include <cstdint>
#include <cstring>

namespace plat::nrbf {

// C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF, so they give 0
// just as continuation bytes do.
int utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

std::string sanitizeUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  std::size_t kept = 0;  // s[kept, i) is well formed and not yet copied
  while (i < s.size()) {
    // Eight plain ASCII bytes at a time, the common case.
    std::uint64_t word;
    while (i + sizeof word <= s.size()) {
      std::memcpy(&word, s.data() + i, sizeof word);
      if (word & 0x8080808080808080ull) break;
      i += sizeof word;
    }
    // The loop above may have consumed everything, and s[i] must not be read then.
    if (i == s.size()) break;
    auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int n = utf8SequenceLength(lead);
    // A sequence cut off by the end fails here, before its missing bytes are read.
    bool ok = n > 0 && i + n <= s.size();
    for (int k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (ok && n >= 3) {
      auto second = static_cast<unsigned char>(s[i + 1]);
      // No overlong forms, no surrogates, nothing past U+10FFFF.
      if (lead == 0xE0) ok = second >= 0xA0;
      else if (lead == 0xED) ok = second < 0xA0;
      else if (lead == 0xF0) ok = second >= 0x90;
      else if (lead == 0xF4) ok = second < 0x90;
    }
    if (ok) {
      i += static_cast<std::size_t>(n);
      continue;
    }
    out.append(s.substr(kept, i - kept));
    out.append("\xEF\xBF\xBD");
    kept = ++i;
  }
  out.append(s.substr(kept));
  return out;
}

}  // namespace plat::nrbf
