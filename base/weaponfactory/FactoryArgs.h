#pragma once
// The weapon factory's screen arguments read as numbers.
#include <any>
#include <cstdint>
#include <optional>

// A whole decimal number within 32 bits (an integer value or its text); nothing for
// anything else, a number past 32 bits included.
std::optional<std::int32_t> FactoryArgInt(const std::any& value);
