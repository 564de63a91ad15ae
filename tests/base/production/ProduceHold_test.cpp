// The held-press machine of the production screens, on a screen of our own: the
// first delay, the repeat interval, one request per release, type change or flush,
// nothing under a dialog, and the cancel hold without a first delay.
#include "base/production/ProduceHold.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "tests/support/Harness.h"

namespace {

using Sent = std::vector<std::pair<int, int>>;  // (type, count)

// Frames count from 0, and the frame of the press adds no time, so frame n stands at n * 0.125 s.
// Units fall due past 0.7, 0.9 and 1.1 s, which is frames 6 (0.75), 8 (1.0) and 9 (1.125). The
// time left over from one interval counts toward the next; restarting from zero would never give
// units in two neighbouring frames.
constexpr float kDelay = 0.5f, kInterval = 0.2f, kDt = 0.125f;

// Plays the screen's part: the hooks read these fields at each call, so a script can change the
// type or empty the slot in the middle of a hold. The hooks capture this object, so it must
// outlive the hold and must not be moved.
struct HoldScreen {
  const plat::GameObject* cellObject = nullptr;
  const plat::GameObject* slotObject = nullptr;
  std::int8_t cellType = 4;
  std::int8_t slotType = 4;
  bool slotEmpty = false;
  bool refuse = false;
  int added = 0, removed = 0;
  Sent builds, cancels;

  ProduceHold::Hooks hooks() {
    ProduceHold::Hooks h;
    h.cell = [this] { return ProduceHold::Target{true, cellObject, cellType, false}; };
    h.slot = [this] { return ProduceHold::Target{true, slotObject, slotType, slotEmpty}; };
    // A refusal returns before the increment, so added counts only accepted units. After an
    // increment the comparison is true, which reports success.
    h.addUnit = [this] { return !refuse && ++added > 0; };
    h.sendBuild = [this](std::int8_t type, std::int32_t count) { builds.emplace_back(type, count); };
    // A type the slot no longer shows is refused and nothing is counted.
    h.removeUnit = [this](std::int8_t type) { return type == slotType && ++removed > 0; };
    h.sendCancel = [this](std::int8_t type, std::int32_t count) { cancels.emplace_back(type, count); };
    return h;
  }
};

// One step of a script: frames of a press resting on an object, or a change.
struct Act {
  // The first four kinds are presses that last for the given frames. Release is one step, Flush is
  // a call without a step, and the last three change the screen between steps without passing
  // time.
  enum Kind { Cell, Slot, Elsewhere, OffUi, Release, Flush, CellType, SlotType, SlotEmpty } kind;
  int frames = 1;
  bool dialog = false;
  // Read only by CellType and SlotType.
  std::int8_t type = 0;
};

// Expected lists hold one pair per request, in sending order. Ten frames on the cell are frames 0
// to 9 and give one build of 3. The second Release in that script shows that nothing is sent
// twice.
TEST(ProduceHold, ScriptsOfPresses) {
  struct Case {
    const char* name;
    std::vector<Act> script;
    Sent builds, cancels;
    bool refuse = false;
  };
  // At 0.125 s frames the delay is exceeded in frame 5, units follow in frames 6, 8 and 9;
  // a held slot cancels in frames 2, 4 and 5.
  const std::vector<Case> cases = {
      {"shorter than the delay and an interval", {{Act::Cell, 6}, {Act::Release}}, {}, {}},
      {"delay + 3 intervals + a little: one build of 3",
       {{Act::Cell, 10}, {Act::Release}, {Act::Release}}, {{4, 3}}, {}},
      {"under a dialog nothing is added", {{Act::Cell, 10, true}, {Act::Release}}, {}, {}},
      {"off the cell counting stops and the count waits for the release",
       {{Act::Cell, 9}, {Act::Elsewhere, 5}, {Act::Release}}, {{4, 2}}, {}},
      {"off the UI ends the hold", {{Act::Cell, 9}, {Act::OffUi}}, {{4, 2}}, {}},
      {"a refused unit is not counted", {{Act::Cell, 10}, {Act::Release}}, {}, {}, true},
      {"units of a cell that lost the selection keep their type",
       {{Act::Cell, 8}, {Act::CellType, 1, false, 3}, {Act::Cell, 1}, {Act::Release}}, {{4, 1}, {3, 1}}, {}},
      {"the screen hides during a hold", {{Act::Cell, 9}, {Act::Flush}, {Act::Release}}, {{4, 2}}, {}},
      {"a held slot cancels each interval from the press", {{Act::Slot, 3}, {Act::Release}}, {}, {{4, 1}}},
      {"the slot comes to show another type",
       {{Act::Slot, 3}, {Act::SlotType, 1, false, 3}, {Act::Slot, 2}, {Act::Release}}, {}, {{4, 1}, {3, 1}}},
      {"the slot empties: its count goes and nothing more is removed",
       {{Act::Slot, 3}, {Act::SlotEmpty}, {Act::Slot, 6}, {Act::Release}}, {}, {{4, 1}}},
      {"off the slot counting stops until the release",
       {{Act::Slot, 6}, {Act::Elsewhere, 6}, {Act::Release}}, {}, {{4, 3}}},
      {"a cancel hold flushed on hide", {{Act::Slot, 6}, {Act::Flush}, {Act::Release}}, {}, {{4, 3}}},
  };
  testing_support::Harness h;
  plat::GameObject& cell = h.engine().CreateObject("cell");
  plat::GameObject& slot = h.engine().CreateObject("slot");
  plat::GameObject& other = h.engine().CreateObject("other");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Screen and hold are new for each case, while the three objects are shared because they serve
    // only as identities to compare.
    HoldScreen screen;
    screen.cellObject = &cell;
    screen.slotObject = &slot;
    screen.refuse = c.refuse;
    ProduceHold hold(screen.hooks());
    hold.Start(kDelay, kInterval);
    for (const Act& act : c.script) {
      const auto press = [&](const plat::GameObject* on, bool overUi) {
        for (int i = 0; i < act.frames; ++i) hold.Step({true, overUi, on, act.dialog, kDt});
      };
      switch (act.kind) {
        case Act::Cell: press(&cell, true); break;
        case Act::Slot: press(&slot, true); break;
        case Act::Elsewhere: press(&other, true); break;
        // The button is still down here, only off the UI. That sends the count at once, unlike
        // Elsewhere, where it waits for the release.
        case Act::OffUi: press(nullptr, false); break;
        case Act::Release: hold.Step({false, false, nullptr, false, kDt}); break;
        case Act::Flush: hold.Flush(); break;
        case Act::CellType: screen.cellType = act.type; break;
        case Act::SlotType: screen.slotType = act.type; break;
        // The type goes to 0 along with the flag, so a late removal of type 4 would be refused by
        // the screen too.
        case Act::SlotEmpty: screen.slotEmpty = true, screen.slotType = 0; break;
      }
    }
    EXPECT_EQ(screen.builds, c.builds);
    EXPECT_EQ(screen.cancels, c.cancels);
    EXPECT_EQ(hold.buildCount() + hold.cancelCount(), 0) << "idle after the release";
  }
}

TEST(ProduceHold, TheReleaseOfAHoldPastItsDelayIsNoTap) {
  testing_support::Harness h;
  plat::GameObject& cell = h.engine().CreateObject("cell");
  HoldScreen screen;
  screen.cellObject = &cell;
  ProduceHold hold(screen.hooks());
  hold.Start(kDelay, kInterval);
  // The first step only starts the press, and the other four add 4 * 0.125 = 0.5 s. These values
  // are exact in binary, so the comparison with the delay does not depend on rounding.
  for (int i = 0; i < 5; ++i) hold.Step({true, true, &cell, false, kDt});
  EXPECT_FALSE(hold.buildPastDelay()) << "0.5 s is not past the delay";
  hold.Step({true, true, &cell, false, kDt});
  EXPECT_TRUE(hold.buildPastDelay());
  // The flag falls within the release step itself, so a screen that tells a tap from a hold has to
  // read it before passing the release on.
  hold.Step({false, false, nullptr, false, kDt});
  EXPECT_FALSE(hold.buildPastDelay());
}

}  // namespace
