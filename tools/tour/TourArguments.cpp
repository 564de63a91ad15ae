/*
 * Each taker scans argv once, moves the arguments it does not want down over those it took and
 * lowers argc to match. The takers can therefore run one after another on the same array; argv[0]
 * is left alone.
 */
#include "tools/tour/TourArguments.h"

namespace client_road {

std::string TakeFileOption(int& argc, char** argv, std::string_view option) {
  std::string file;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    // An option standing last has no value to take, so it stays among the arguments.
    if (file.empty() && std::string_view(argv[i]) == option && i + 1 < argc) {
      file = argv[++i];
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return file;
}

bool TakeFlag(int& argc, char** argv, std::string_view flag) {
  bool found = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (!found && std::string_view(argv[i]) == flag) {
      found = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return found;
}

std::string TakeCensusFile(int& argc, char** argv) { return TakeFileOption(argc, argv, "--census"); }

std::string TakeWalk(int& argc, char** argv) {
  std::string walk;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The first of the three wins and loses its dashes, "--every-panel" giving "every-panel"; a
    // second one stays in argv.
    if (walk.empty() && (arg == "--every-panel" || arg == "--every-button" || arg == "--every-command")) {
      walk = arg.substr(2);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return walk;
}

}  // namespace client_road
