#pragma once
// A tool's "--help": its text on stdout and exit status 0, before its own
// arguments are read. The text says briefly what docs/tools.md says of the tool.
#include <cstdio>
#include <string_view>

namespace tool_help {

// True, after the text is printed on stdout, when an argument is "--help".
inline bool Asked(int argc, char** argv, const char* text) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      std::fputs(text, stdout);
      return true;
    }
  }
  return false;
}

}  // namespace tool_help
