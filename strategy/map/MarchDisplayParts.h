#pragma once
// The small components of the march display's templates: the effects a moving model
// shows (PlayMarchEffect), the name label that follows a foreign arrow (AttackName),
// and the selection ring that follows a chosen fleet (circleMove).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Label;
}
class FleetMarch;

class PlayMarchEffect : public plat::Behaviour {
 public:
  // Set with the template.
  std::vector<plat::Ref<plat::GameObject>> effect;
  void ShowEfffect(bool show);
};

class AttackName : public plat::Behaviour {
 public:
  plat::Ref<plat::ui::Label> nameLabel;
  // The name shown as typed (another player's text: its markup is escaped); an empty
  // name leaves the label alone.
  void SetInfo(const std::string& name);
};

class circleMove : public plat::Behaviour {
 public:
  plat::Ref<plat::GameObject> Target;
  std::shared_ptr<FleetMarch> fleet;
  // Under an active target on the map plane, else over the fleet's start cell.
  void Update() override;
};
