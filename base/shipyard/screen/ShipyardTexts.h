#pragma once
// Localised texts of the shipyard screen. A text's "{0}" is replaced by the value as
// plain text: a text is never read as a format, so braces of its own stay as they are.
#include <cstdint>
#include <string>
#include <string_view>

std::string ShipyardText(std::string_view key);
// The localised text of the key with every "{0}" replaced by the number.
std::string ShipyardArgText(std::string_view key, std::int64_t value);
// Every "{0}" of the text replaced by the value.
std::string ReplaceFirstArgument(std::string text, std::string_view value);
