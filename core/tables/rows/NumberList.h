#pragma once
// The comma-separated number lists of row attributes (armour divisors, weapon values).
#include <span>
#include <string_view>

// Fills out from the text, zeros where it gives no number; an empty text gives zeros.
// Throws std::invalid_argument naming the attribute for more numbers than out holds
// or a piece that is no number.
void ParseNumberList(std::string_view attribute, std::string_view text, std::span<float> out);
