#pragma once
// The system clipboard, headless: one text slot. Setting it logs a line (the
// desktop host's clipboard is the log); nothing leaves the process.
#include <string>
#include <string_view>

namespace plat {

class Clipboard {
 public:
  Clipboard() = delete;
  static void SetText(std::string_view text);
  static const std::string& Text();
  static void ResetForTests();
};

}  // namespace plat
