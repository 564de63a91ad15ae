/*
 * Picks one of three icons from the model's mark on a cell and shows it by scale. SetInfo chooses
 * and SetScale applies, hiding the other icons in the same pass.
 */
#include "strategy/map/Mark.h"

#include "platform/core/GameObject.h"
#include "player/map/Slg.h"

void Mark::SetInfo(std::int32_t key) {
  const Slg& model = Slg::instance();
  const std::shared_ptr<SlgMark>* mark = model.slgMark.find(key);
  if (!mark || !*mark) {
    SetScale(nullptr);
  } else if ((*mark)->markType == SlgMark::MarkType::Fortress) {
    SetScale(fortress.get());
  } else {
    SetScale(model.GridIsSelf(key) ? def.get() : atk.get());
  }
}

void Mark::SetScale(const plat::GameObject* shown) {
  for (plat::GameObject* icon : {atk.get(), def.get(), fortress.get()}) {
    // Missing icons are skipped, so a null shown matches none and hides them all. Scaling leaves
    // the icon objects' active state untouched.
    if (icon) icon->transform().setLocalScale(icon == shown ? plat::Vector3::one : plat::Vector3::zero);
  }
}
