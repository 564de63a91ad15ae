#pragma once
// White space and trimming with the original platform's rules: white space is
// the Unicode White_Space set (tab to carriage return, space, U+0085, U+00A0,
// U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and the ideographic
// space U+3000); the zero-width space U+200B and U+FEFF are not white space.
#include <optional>
#include <string>
#include <string_view>

namespace plat::text {

bool IsWhiteSpace(char32_t c);
// Space, tab, carriage return or line feed: the blanks hand-written ids and
// encoded texts may carry.
bool IsAsciiBlank(char c);

std::string Trim(std::string_view s);
std::string TrimStart(std::string_view s);
std::string TrimEnd(std::string_view s);
// Trims the characters of the set (UTF-8, each code point one member); an
// empty set trims white space.
std::string Trim(std::string_view s, std::string_view characters);
std::string TrimStart(std::string_view s, std::string_view characters);
std::string TrimEnd(std::string_view s, std::string_view characters);

// Texts that may be absent: a null pointer or an empty optional counts as null.
bool IsNullOrEmpty(const char* s);
bool IsNullOrEmpty(std::string_view s);
bool IsNullOrEmpty(const std::string& s);
bool IsNullOrEmpty(const std::optional<std::string>& s);
bool IsNullOrWhiteSpace(const char* s);
bool IsNullOrWhiteSpace(std::string_view s);
bool IsNullOrWhiteSpace(const std::string& s);
bool IsNullOrWhiteSpace(const std::optional<std::string>& s);

}  // namespace plat::text
