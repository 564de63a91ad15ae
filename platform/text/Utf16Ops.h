#pragma once
// Length, indexing and slicing of UTF-8 texts in UTF-16 code units, the unit
// the game counts in (an emoji outside the Basic Multilingual Plane counts 2,
// a CJK ideograph 1). Searches are ordinal (code unit by code unit).
//
// A slice that cuts a surrogate pair in two gives U+FFFD for the lost half,
// as re-encoding such a string to UTF-8 did on the original platform; the
// result is always valid UTF-8. Indices outside the text throw ArgumentError
// (TextErrors.h), as the original throws its argument-out-of-range error.
#include <string>
#include <string_view>

namespace plat::text {

int Utf16Length(std::string_view s);
// The code unit at index (a surrogate half for characters past U+FFFF).
char16_t CharAt(std::string_view s, int index);

std::string Substring(std::string_view s, int start);
std::string Substring(std::string_view s, int start, int length);

// UTF-16 index of the first match at or after start, or -1. An empty value
// is found at start.
int IndexOf(std::string_view s, std::string_view value, int start = 0);
int IndexOf(std::string_view s, char32_t value, int start = 0);
// UTF-16 index of the last match, or -1; an empty value is found at the end.
int LastIndexOf(std::string_view s, std::string_view value);
int LastIndexOf(std::string_view s, char32_t value);

std::string Insert(std::string_view s, int index, std::string_view value);
// Removes from start to the end, or count units from start.
std::string Remove(std::string_view s, int start);
std::string Remove(std::string_view s, int start, int count);

// Pads to totalWidth UTF-16 units; a text already as long is returned as it is.
std::string PadLeft(std::string_view s, int totalWidth, char32_t padding = U' ');
std::string PadRight(std::string_view s, int totalWidth, char32_t padding = U' ');

}  // namespace plat::text
