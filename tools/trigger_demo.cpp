// The guide trigger engine on a headless "universe" on the fake clocks, reading the sample
// package's "triggers", for a player holding the guide missions 2001 and 2025: the load
// (mission 2001's live triggers with their events' numbers), then a fixed script of bus
// events (the main screen entered, the talk tapped away, a tap on the hand, building 1
// selected and built, a refresh of 2001, a delayed event and the removal it runs), each
// firing printed with its trigger, event, conditions' answers and actions, the requests
// as "MAIN/SUB", the panels switched and the overlay's changed values; then the same
// start with a damaged file. Two runs print the same. Exits 0 when the script ran.
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "tests/guide/GuideStepsRig.h"
#include "tools/GuideDemoTrace.h"
#include "tools/ToolHelp.h"

namespace {

using guide_steps::GuideStepsRig;
using guide_steps::kFirstMission;
using guide_steps::kNextMission;

class TriggerDemo {
 public:
  explicit TriggerDemo(const std::string& file) : rig_(file) {}

  bool run() {
    std::printf("== the load\n");
    rig_.startPanels();
    if (!rig_.engine->triggers) return fail("the package's triggers did not load");
    std::printf("   %zu triggers read\n", rig_.engine->triggers->size());
    trace_.install(*rig_.engine);
    guide_demo_support::GuideTrace::printLive(*rig_.engine, kFirstMission);
    guide_demo_support::GuideTrace::printLive(*rig_.engine, kNextMission);
    step("the main screen entered", [this] { rig_.openFirstPanel(); });
    step("the talk's first line tapped away", [this] { rig_.model().TapToContinue(); });
    step("the talk's last line tapped away", [this] { rig_.model().TapToContinue(); });
    step("a tap on the hand", [this] {
      rig_.model().TapClick();
      rig_.advance(0.5f);
    });
    step("building 1 selected", [] { Messenger::Broadcast(EGameEvent::E_buildSelectEvent, station()); });
    step("building 1 built", [] { Messenger::Broadcast(EGameEvent::E_BuildStart, station()); });
    step("a refresh of 2001, still under way", [this] {
      GuideStepsRig::refreshed(kFirstMission);
      guide_demo_support::GuideTrace::printLive(*rig_.engine, kFirstMission);
    });
    step("building 1 built again: one firing", [] { Messenger::Broadcast(EGameEvent::E_BuildStart, station()); });
    step("the map camera moved to 12,34", [] { Messenger::Broadcast(EGameEvent::E_SLG_MOVE_CAMERA, 12, 34); });
    step("past its 0.1 s delay: the delayed firing and the removal", [this] {
      rig_.advance(0.15f);
      guide_demo_support::GuideTrace::printLive(*rig_.engine, kFirstMission);
      std::printf("   mission 2001 %s\n", Player::player->Missions()->contains(kFirstMission) ? "held" : "no longer held");
    });
    step("the main screen entered again: nothing fires", [this] {
      rig_.manager->Enter(Corvane::UI::UiTag::MainScreen);
      rig_.advance(0.5f);
    });
    return true;
  }

 private:
  static std::shared_ptr<Building> station() {
    auto building = std::make_shared<Building>();
    building->type = 1;
    return building;
  }
  void step(const char* title, const std::function<void()>& action) {
    trace_.step(title, action, rig_.requests, rig_.manager);
  }
  static bool fail(const char* why) {
    std::fprintf(stderr, "trigger_demo: %s\n", why);
    return false;
  }

  GuideStepsRig rig_;
  guide_demo_support::GuideTrace trace_;
};

// The same start with the file cut short: rejected, and the panels still open.
bool damagedFile(const std::string& file) {
  std::printf("== a damaged file\n");
  GuideStepsRig rig(file.substr(0, file.size() / 2));
  rig.startPanels();
  for (const std::string& line : rig.log.starting(plat::LogLevel::Error, "triggers rejected: ")) {
    std::printf("   %s\n", line.c_str());
  }
  std::printf("   triggers %s\n", rig.engine->triggers ? "kept" : "none");
  rig.openFirstPanel();
  if (rig.manager->currentTag != Corvane::UI::UiTag::MainScreen) return false;
  std::printf("   InitUI ran: panel %s\n", Corvane::UI::UiTagName(rig.manager->currentTag).c_str());
  return true;
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: trigger_demo\n"
    "The guide trigger engine on the package's \"triggers\": the load, a fixed script of events\n"
    "with each firing's trigger, event, conditions and actions, then a damaged file rejected.\n"
    "The same on every run; ends \"trigger_demo: done\".\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const std::optional<std::string> file = guide_demo_support::packageTriggers();
  if (!file) {
    std::fprintf(stderr, "trigger_demo: the package has no \"triggers\"\n");
    return 1;
  }
  {
    TriggerDemo demo(*file);
    if (!demo.run()) return 1;
  }
  if (!damagedFile(*file)) {
    std::fprintf(stderr, "trigger_demo: the panels did not open after a damaged file\n");
    return 1;
  }
  std::printf("trigger_demo: done\n");
  return 0;
}
