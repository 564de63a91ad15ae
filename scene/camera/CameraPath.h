#pragma once
// Drives the camera along a smooth path of points while it looks at a point moving along
// a second path; the orbit camera is off while the path is open.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class TBOrbit;

// The paths of one camera move: the points the camera passes and the points it looks at.
class CameraPathData : public plat::Behaviour {
 public:
  plat::Ref<plat::GameObject> followTarget;
  std::vector<plat::Ref<plat::GameObject>> movePath;
  std::vector<plat::Ref<plat::GameObject>> lookPath;
};

class CameraPath : public plat::Behaviour {
 public:
  bool debug = false;
  plat::Ref<CameraPathData> pathData;
  plat::Ref<plat::GameObject> followTarget;
  std::vector<plat::Ref<plat::GameObject>> movePath;
  std::vector<plat::Ref<plat::GameObject>> lookPath;
  // Position along the paths, 0 to 1.
  float percentage = 0.0f;
  plat::Ref<TBOrbit> orbit;
  bool open = false;

  CameraPathData* PathData() const { return pathData.get(); }
  // Copies the data's paths and follow target.
  void PathData(CameraPathData* data);
  bool Open() const { return open; }
  // Opening needs path data; it switches the orbit camera off, closing switches it on.
  void Open(bool value);
  // Eases percentage to the goal over whole seconds (in-out cubic), ending other tweens
  // of this object first.
  void MoveTo(float goal, int seconds);
  void Move(float value) { percentage = value; }

  void Start() override;
  void Update() override;
};
