#pragma once
// The solo road's stage with the match store real: the package's pop-up with its
// view in place of the probe, opened from the matching screen. Main thread only.
#include <string>

#include "commerce/store/InstallMatchStore.h"
#include "commerce/store/POP_MatchStore_View.h"
#include "platform/core/Engine.h"
#include "platform/input/TouchInjector.h"
#include "tests/social/matching/SoloRoadRig.h"

namespace solo_road_testing {

class SoloStoreRoadRig : public SoloRoadRig {
 public:
  SoloStoreRoadRig() {
    InstallMatchStore();
    removeTemplate(kStore);
  }

  static constexpr const char* kStore = "POP_MatchStore_View";
  static std::string storePath(const std::string& child) {
    return std::string("UIRoot/") + kStore + "(Clone)/" + child;
  }

  // The match store's model while it is shown, or null.
  POP_MatchStore_Model* store() { return popupModel<POP_MatchStore_View>(kStore); }

  // Holds the touch on the child of the store for the frames, then lets go; false without the child.
  bool hold(const std::string& child, int frames) {
    plat::GameObject* button = h.engine().Find(storePath(child));
    if (!button) return false;
    plat::input::TouchInjector& touches = ui.runtime().touches();
    touches.Press(1, ui.screenPointOf(*button));
    for (int f = 0; f < frames; ++f) frame();
    touches.Release(1);
    frame();
    return true;
  }
};

}  // namespace solo_road_testing
