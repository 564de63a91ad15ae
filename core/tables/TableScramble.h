#pragma once
// The scrambling of configuration-table files: each whole 32-bit little-endian
// word is combined by exclusive-or with the key; the last one to three bytes
// that fill no word stay as they are. Applying it twice gives the input back.
#include <cstdint>
#include <string>
#include <string_view>

// The key is the stored seed with its byte order reversed.
std::uint32_t tableKey(std::int32_t seed);

void scrambleInPlace(std::string& bytes, std::uint32_t key);
std::string scramble(std::string_view bytes, std::uint32_t key);
