#pragma once
// A path line through a list of stars, drawn point by point when it starts: the first
// wait is `duration`, each later one `offset` shorter, never below `minDuration`.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace plat {
class LineRenderer;
}

class StarLink : public plat::Behaviour {
 public:
  std::vector<plat::Ref<plat::GameObject>> stars;
  plat::Ref<plat::LineRenderer> line;
  // The stars' world positions, taken when the component wakes.
  std::vector<plat::Vector3> poses;
  int count = 0;
  float duration = 1.0f;
  float offset = 0.2f;
  float minDuration = 0.2f;

  void Awake() override;
  void Start() override;
  void RemapReferences(const plat::CloneMap& map) override;

 private:
  plat::Routine drawLine();
};
