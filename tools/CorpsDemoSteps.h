#pragma once
// The corps demos' steps on the corps road rig: each step runs its action, settles
// and prints every request with its ids and bytes, every reply by its id and each
// panel as it becomes current; a step whose wait ran out is named on stderr.
#include <cstdint>
#include <cstdio>
#include <functional>

#include "tests/social/corps/CorpsJoinRoadRig.h"

namespace demo_support {

class CorpsDemoSteps {
 public:
  CorpsDemoSteps(const char* demo, testing_support::CorpsJoinRoadRig& rig) : demo_(demo), rig_(rig) {}

  // Names the step that did not finish; always false.
  bool fail(const char* step) const {
    std::fprintf(stderr, "%s: %s did not finish\n", demo_, step);
    return false;
  }

  // Logs in and prints the traffic; false when the login failed.
  bool login() {
    std::printf("== login\n");
    if (!rig_.login()) return fail("the login");
    printTraffic();
    return true;
  }

  // Runs the action, settles and prints what went and came; false when the wait ran out.
  bool step(const char* title, const std::function<void()>& action) {
    std::printf("== %s\n", title);
    action();
    if (!rig_.settle()) return fail(title);
    printTraffic();
    return true;
  }

  // A step that prints the dialog shown and confirms it.
  bool confirm(const char* title) {
    return step(title, [] {
      std::printf("   dialog \"%s\"\n", testing_support::CorpsJoinRoadRig::dialogText(true).c_str());
    });
  }

  void printTraffic() {
    for (const auto& r : rig_.sent) std::printf("-> request %s  %s\n", r.ids.c_str(), r.hex.c_str());
    rig_.sent.clear();
    for (const std::int16_t id : rig_.takeReplies()) std::printf("<- reply %d\n", id);
    const Corvane::UI::UiTag current = rig_.manager->currentTag;
    if (current != shown_) {
      shown_ = current;
      std::printf("   panel %s\n", Corvane::UI::UiTagName(current).c_str());
    }
  }

 private:
  const char* demo_;
  testing_support::CorpsJoinRoadRig& rig_;
  Corvane::UI::UiTag shown_ = Corvane::UI::UiTag::MainScreen;
};

}  // namespace demo_support
