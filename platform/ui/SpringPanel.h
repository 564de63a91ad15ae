#pragma once
// SpringPanel: glides a panel to a target local position (a scroll view springing back,
// a list centring on an item), moving its clip offset with it, on the game clock.
#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Event.h"

namespace plat::ui {

class SpringPanel : public Behaviour {
 public:
  Vector3 target;
  float strength = 10.0f;
  // Raised once each glide arrives.
  Event<> onFinished;

  // Starts (or redirects) a glide of the panel on the object; adds the component when
  // it is missing.
  static SpringPanel& Begin(GameObject& panelObject, const Vector3& target, float strength);
  // Moves one step toward the target with the given seconds; true once it arrived.
  bool Advance(float seconds);

  void Update() override;
};

}  // namespace plat::ui
