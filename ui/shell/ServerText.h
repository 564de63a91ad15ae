#pragma once
// Warnings carrying a server's text: a localisation key shows its text, any
// other text shows as it stands with its markup escaped.
#include <string>

void PopServerWarning(const std::string& text);
