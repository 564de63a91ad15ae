// The war seasons against the stand-in game server on loopback, on the hub as the game
// installs it: the campaign road (tools/warseason_demo_campaign.h) with its star's battle
// fought by auto-combat, then the camp war road (tools/warseason_demo_camp.h) and the
// map war road (tools/warseason_demo_war.h), each rig logged in first (3000 -> 1001: the
// player "pilot" of corps "A", whose corps record the war screens read). Every request
// is printed as "main/sub" with its bytes, every reply by its id with its bytes, every
// panel opened by its name, and the bound texts of the panels on the way. The timers run on the fake clock and the demo waits on
// applied answers, never on time: two runs print the same. Exits 0 when every step of
// the roads run was answered.
//
//   warseason_demo [--road campaign|camp|war] [--seconds S]
//     --road: only that road (default: all three, in that order)
//     S: the longest wait for one reply (default 10)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/ToolHelp.h"
#include "tools/warseason_demo_camp.h"
#include "tools/warseason_demo_campaign.h"
#include "tools/warseason_demo_rig.h"
#include "tools/warseason_demo_war.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: warseason_demo [--road campaign|camp|war] [--seconds S]\n");
  return 2;
}

// The campaign on its rig, then the wars on theirs, each rig logged in anew.
int runRoads(std::string_view only, std::chrono::milliseconds wait) {
  const auto runs = [only](std::string_view road) { return only.empty() || only == road; };
  if (runs("campaign")) {
    warseason_demo::CampaignRig rig(wait);
    if (!rig.login()) return rig.season().fail("the login was not applied");
    if (const int status = warseason_demo::RunCampaign(rig); status != 0) return status;
  }
  if (!runs("camp") && !runs("war")) return 0;
  warseason_demo::WarRig rig(wait);
  if (!rig.login()) return rig.season().fail("the login was not applied");
  if (runs("camp")) {
    if (const int status = warseason_demo::RunCampWar(rig); status != 0) return status;
  }
  return runs("war") ? warseason_demo::RunMapWar(rig) : 0;
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: warseason_demo [--road campaign|camp|war] [--seconds S]\n"
    "  --seconds S   the longest wait for one reply (default 10)\n"
    "The war seasons against the stand-in game server: the campaign's star battle, the camp\n"
    "war's sign-up and result, the map war's get-ready, end and award; without --road all three.\n"
    "The same on every run.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  std::string_view only;
  double seconds = 10;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) return usage();
    if (option == "--road") {
      only = argv[i + 1];
    } else if (option == "--seconds") {
      seconds = std::atof(argv[i + 1]);
    } else {
      return usage();
    }
  }
  // Lines out as they are printed, so that a failure's log follows what went before.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (!only.empty() && only != "campaign" && only != "camp" && only != "war") return usage();
  return runRoads(only, std::chrono::milliseconds(static_cast<long>(seconds > 0 ? seconds * 1000 : 10000)));
}
