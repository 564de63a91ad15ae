/*
 * Three small parts that march templates carry: one switches a model's effects, one fills a name
 * label, and one moves the selection ring each frame. They skip references to objects that are
 * gone.
 */
#include "strategy/map/MarchDisplayParts.h"

#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "player/map/FleetMarch.h"
#include "strategy/map/SlgArmyMarch.h"

void PlayMarchEffect::ShowEfffect(bool show) {
  for (const plat::Ref<plat::GameObject>& item : effect) {
    if (plat::GameObject* object = item.get()) object->SetActive(show);
  }
}

void AttackName::SetInfo(const std::string& name) {
  if (name.empty()) return;
  if (plat::ui::Label* label = nameLabel.get()) label->text = plat::ui::EscapeMarkup(name);
}

void circleMove::Update() {
  // An inactive target counts as none, so the ring goes back to the fleet's start cell while the
  // model is hidden. With neither target nor fleet it stays where it is.
  if (plat::GameObject* target = Target.get(); target && target->activeInHierarchy()) {
    const plat::Vector3 at = target->transform().position();
    // The target's height is dropped so that the ring stays on the plane under a model that is
    // still descending.
    transform().setPosition({at.x, 0.0f, at.z});
  } else if (fleet) {
    transform().setPosition(SlgArmyMarch::CellCenter(fleet->starX, fleet->starY));
  }
}
