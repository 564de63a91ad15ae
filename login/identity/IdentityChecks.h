#pragma once
// The identity pop-up's input checks.
#include <string_view>

// 15 digits, 18 digits, or 17 digits and a digit, "X" or "x", nothing around
// them; a digit is any Unicode decimal digit.
bool IsIdCardNumber(std::string_view text);
// At least one ideograph U+4E00 to U+9FBB anywhere in the text.
bool HasLegalNameCharacter(std::string_view text);
