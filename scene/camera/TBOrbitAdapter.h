#pragma once
// The orbit settings of one scene object: when the orbit camera takes the object as its
// target, the adapter sets the camera's distance, angle and gesture limits and chooses
// the starting view (a stored viewpoint, the view the camera had when it last left the
// object, or one derived from the current view), through the camera's clamping setters.
#include <functional>
#include <vector>

#include "scene/camera/TBOrbitData.h"
#include "scene/camera/TBOrbitTuning.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "ui/shell/UiTag.h"

class TBOrbit;

namespace Corvane::Camera {

class TBOrbitAdapter : public plat::Behaviour, public TBOrbitTuning {
 public:
  // Panels during which the pitch limits come from the settings object.
  static inline std::vector<UI::UiTag> tagList{UI::UiTag::DefendEdit};
  // The battle manager's InBattleScene (empty: false).
  static inline std::function<bool()> inBattleScene;

  TBOrbitAdapter();

  TBOrbitState state;
  ViewMode initViewMode = ViewMode::NONE;
  bool useLastView = false;
  bool usePersetView = false;

  void init(TBOrbit& camera);
  void saveState(const TBOrbit& camera);
  void recoverState(TBOrbit& camera) const;
  static void recoverView(TBOrbit& camera, const TBOrbitData& view);
  plat::Quaternion getRotation() const;
  plat::Vector3 getPosition() const { return state.position; }

 private:
  bool pitchFromSettings() const;
};

}  // namespace Corvane::Camera
