#pragma once
// A tool's "--help": its text on stdout and exit status 0, before its own
// arguments are read. The text says briefly what docs/tools.md says of the tool.
// Also the whole-file read the checking tools share.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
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

// The whole file as bytes; false when it cannot be opened or read.
inline bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return !in.bad();
}

}  // namespace tool_help
