// Colonize stations in three parts, each also alone; without a mode all three run in turn.
//   jobs    production, upgrade and repair against the stand-in game server on its fake
//           clock: requests and replies with their bytes, the frame each timer expires
//           at, the stations, workers and resources after each step
//   battle  a station fights another station ("frontier") or a fleet ("raiders") for the
//           steps asked: hash and digest every 100 steps, the final digest, then the
//           replay of the uploaded record compared step by step
//   switch  the 3D ship's shape switch frame by frame with the shape requests' bytes
// Two runs print the same bytes. Exits 0 when every part did what it shows.
//
//   colonize_demo [jobs|battle|switch] [--seed S] [--steps N] [--against frontier|raiders] [--seconds S]
//   (battle: seed 7, 300 steps and "frontier" by default; S seconds: the longest wait for one reply)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/ToolHelp.h"
#include "tools/colonize_demo_battle.h"
#include "tools/colonize_demo_jobs.h"
#include "tools/colonize_demo_switch.h"

namespace {

constexpr long kMaxSteps = 10000;

bool readNumber(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end && end != text && *end == '\0' && value >= low && value <= high;
}

int usage() {
  std::fprintf(stderr,
               "usage: colonize_demo [jobs|battle|switch] [--seed S] [--steps N] [--against frontier|raiders] "
               "[--seconds S]   (N from 100 to %ld)\n",
               kMaxSteps);
  return 2;
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: colonize_demo [jobs|battle|switch] [--seed S] [--steps N] [--against frontier|raiders] [--seconds S]\n"
    "jobs: stations produced, upgraded and repaired against the stand-in game server.\n"
    "battle: two stations (or the fleet \"raiders\") fight N steps (100 to 10000, default 300,\n"
    "seed 7), then the replay of the record (\"replay: identical\").\n"
    "switch: the colonize ship's shape switch frame by frame. No mode runs all three.\n"
    "S: the longest wait for one reply (1 to 600, default 10).\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  std::string mode;
  long seed = 7;
  long steps = 300;
  long seconds = 10;
  const colonize_demo::battle::Opponent* against = colonize_demo::battle::opponentNamed("frontier");
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "jobs" || arg == "battle" || arg == "switch") {
      if (!mode.empty()) return usage();
      mode = arg;
      continue;
    }
    if (i + 1 >= argc) return usage();
    const char* value = argv[++i];
    bool read = false;
    if (arg == "--seed") read = readNumber(value, 0, 2147483646, seed);
    if (arg == "--steps") read = readNumber(value, 100, kMaxSteps, steps);
    if (arg == "--seconds") read = readNumber(value, 1, 600, seconds);
    if (arg == "--against") read = (against = colonize_demo::battle::opponentNamed(value)) != nullptr;
    if (!read) return usage();
  }
  int status = 0;
  if (mode.empty() || mode == "jobs") {
    std::printf("=== jobs\n");
    status |= colonize_demo::RunJobs(std::chrono::seconds(seconds));
  }
  if (mode.empty() || mode == "battle") {
    std::printf("=== battle\n");
    status |= colonize_demo::RunBattle(CORVANE_TOOL_PACKAGE_DIR, *against, std::uint32_t(seed), steps);
  }
  if (mode.empty() || mode == "switch") {
    std::printf("=== switch\n");
    status |= colonize_demo::RunSwitch();
  }
  std::printf(status == 0 ? "colonize_demo: ok\n" : "colonize_demo: failed\n");
  return status;
}
