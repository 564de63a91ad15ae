#pragma once
// UTF-8 <-> UTF-16 conversion. Texts are stored as UTF-8; where the game
// counts characters it counts UTF-16 code units, as the original platform's
// strings did. Malformed input never fails: each maximal ill-formed
// subsequence of UTF-8, and each lone surrogate of UTF-16, becomes U+FFFD,
// the replacement that the original platform's encoder makes.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat::text {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at s[pos] and moves pos past it (past the maximal
// ill-formed subsequence, giving U+FFFD). pos must be < s.size().
char32_t DecodeUtf8(std::string_view s, std::size_t& pos);
// Appends the UTF-8 form; a surrogate or a value past U+10FFFF appends U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

bool IsValidUtf8(std::string_view bytes);
// The number of code points DecodeUtf8 reads from the text.
std::size_t CountCodePoints(std::string_view text);
// The bytes with every ill-formed sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);

// Number of UTF-16 code units that the code point takes (1 or 2).
constexpr int Utf16Units(char32_t codePoint) { return codePoint >= 0x10000 ? 2 : 1; }

}  // namespace plat::text
