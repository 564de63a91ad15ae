/*
 * Switches the fortress between its looks and routes a change of holder to them.
 * SetCommonFortressCorps picks the look and calls Change, which stores it in color and shows the
 * changing look; a delayed call to Color then shows the part that matches color.
 */
#include "strategy/map/FortressScale.h"

#include "core/timer/TimeEventManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "player/map/Slg.h"
#include "ui/services/sound/SoundKit.h"

namespace {

constexpr float kCorpsWarScale = 5.0f;
constexpr float kDrillWarScale = 3.0f;

void show(const plat::Ref<plat::GameObject>& part, bool shown) {
  if (plat::GameObject* object = part.get()) object->SetActive(shown);
}

}  // namespace

void FortressScale::Start() {
  const float size = Slg::instance().InDrillWar() ? kDrillWarScale : kCorpsWarScale;
  if (plat::GameObject* part = trf.get()) part->transform().setLocalScale({size, 0.0f, size});
}

void FortressScale::Change(std::int32_t type, bool playSound) {
  // Neutral leaves before color is written, so the look on show stays.
  if (type == kNeutral) return;
  color = type;
  if (!self) return;
  show(self, false);
  show(enermy, false);
  show(common, false);
  show(change, true);
  if (plat::Animator* animator = ani.get()) {
    animator->setEnabled(true);
    animator->Play("none");
    animator->Update(0.0f);
    animator->Play("1");
  }
  plat::Ref<FortressScale> held = *this;
  // Color reads the field when the delay ends, so a later change within that second is what
  // appears; held is checked because the component may be gone by then.
  TimeEventManager::Instance().DelyAction(kChangeSeconds, [held] {
    if (FortressScale* scale = held.get()) scale->Color();
  });
  if (playSound) SoundKit::playSound(transform().position(), "bld_boom");
}

void FortressScale::Color() {
  show(change, false);
  show(self, color == kOwn);
  show(enermy, color == kOther);
  show(common, color == kNeutral);
  if (plat::Animator* animator = ani.get()) animator->setEnabled(false);
}

void SetCommonFortressCorps(CommonFortress& fortress, const std::string& corpsId) {
  if (corpsId == fortress.corpsID) return;
  plat::GameObject* view = fortress.fortress.get();
  if (FortressScale* scale = view ? view->GetComponentInChildren<FortressScale>(true) : nullptr) {
    const Slg& model = Slg::instance();
    const std::int32_t look = corpsId == model.selfCorpsID ? FortressScale::kOwn
                              : corpsId == "NPC"           ? FortressScale::kNeutral
                                                           : FortressScale::kOther;
    scale->Change(look, !fortress.corpsID.empty());
  }
  // The early return and the sound flag both need the former holder, so corpsID is overwritten
  // last, even when there is no view to change.
  fortress.corpsID = corpsId;
}
