#pragma once
// The star map root of the "universe" scene (scene reference "Starmap"): which of its
// two maps is shown, the stars of that map, choosing a star by row id, the camera's
// start on the player's frontier star and the star the screen's edge marker points at.
// Main thread only.
#include <cstdint>
#include <vector>

#include "core/PveType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class PanCamera;
}
class StarBehaviour;

class StarMapBehaviour : public plat::Behaviour {
 public:
  // The normal and the elite map; exactly the shown one is active.
  plat::Ref<plat::GameObject> Star1, Star2;
  // The pan camera's target for each map.
  plat::Ref<plat::GameObject> target1, target2;
  // The parents of each map's star objects.
  plat::Ref<plat::GameObject> stars1, stars2;
  plat::Ref<plat::PanCamera> panCamera;
  // The pan camera on the child "starMapCamera", found when the root wakes.
  static inline plat::Ref<plat::PanCamera> starmapCamera;
  static inline plat::Ref<StarMapBehaviour> instance;
  // The stars of the shown map, in hierarchy order (objects switched off in the map skipped).
  std::vector<plat::Ref<StarBehaviour>> m_allStars;
  PveType p = PveType::None;

  void Awake() override;
  void RemapReferences(const plat::CloneMap& map) override;
  // Both maps inactive.
  void HideStar();
  // Shows the map of the manager's CurPveType and flies the camera to the frontier star.
  void SetStar();
  // Chooses every star of the shown map with that row id.
  void SelectStar(std::int16_t sid);
  // The shown map's first star object with that row id; none without one.
  plat::GameObject* Getinfopos(std::int16_t sid) const;
  void resetCamera();
  // The star the edge marker points at; none when every star is settled.
  StarBehaviour* GetStarMaskPos() const;
};
