#pragma once
// The agreement address the server sends to the guest and policy pop-ups.
#include <string>

// On a refusal shows the server's text as a warning. Otherwise opens the
// address in the browser and keeps it in `kept`; an address that is not a
// web page is refused with a warning and not kept, so the next tap asks again.
void ShowServerPage(bool success, const std::string& text, std::string& kept);
