/*
 * Gives the rank and season pop-ups their common animation, effect and closing steps. A derived
 * page calls findPageParts before PlayPageEffect, since the latter uses the references found
 * there. The page animation reaches UpdateFillAmount by name through ReceiveMessage, and that
 * starts the wing's fill routine.
 */
#include "social/matching/SeasonPagePopup.h"

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/MessageTable.h"
#include "platform/core/Engine.h"
#include "platform/ui/Sprite.h"
#include "player/Player.h"
#include "ui/services/effects/UIEffectManager.h"

namespace {

constexpr const char* kSeasonPageEffect = "UI_Eff_ POP_Upgrade";
constexpr const char* kSeasonWingFill = "ChangeFillAmount";

}  // namespace

void SeasonPagePopup::findPageParts() {
  m_Ani = plat::Ref<plat::Animator>(gameObject().GetComponent<plat::Animator>());
  m_center = plat::Ref<plat::GameObject>(gameObject().FindChild("Middle/Sk_MilitaryRank_Icon"));
}

void SeasonPagePopup::PlayPageEffect() {
  if (plat::Animator* animator = m_Ani.get()) animator->SetTrigger("Play");
  UIEffectManager::ShowTemporaryEffectAt(kSeasonPageEffect, m_center.get());
}

void SeasonPagePopup::closeAndDestroy(const std::function<void()>& closePopView) {
  StopAllRoutines();
  hide();
  const Player* player = Player::player.get();
  if (player && player->Missions() && !player->Missions()->empty()) Messenger::Broadcast(EGameEvent::E_SCV_OPEN);
  plat::Destroy(gameObject());
  if (closePopView) closePopView();
  Messenger::Broadcast(EGameEvent::E_Close_SeasonInfo);
}

bool SeasonPagePopup::ReceiveMessage(std::string_view method, const std::string& text) {
  static const plat::MessageTable<SeasonPagePopup> table{{"UpdateFillAmount", &SeasonPagePopup::UpdateFillAmount}};
  // Names missing from the table go on to the base class.
  return table.Invoke(*this, method, text) || UIInterface::ReceiveMessage(method, text);
}

void SeasonPagePopup::UpdateFillAmount() {
  // A second event restarts the fill; two routines together would fill the wing at double speed.
  StopRoutine(kSeasonWingFill);
  StartRoutine(kSeasonWingFill, ChangeFillAmount());
}

plat::Routine SeasonPagePopup::ChangeFillAmount() {
  plat::ui::Sprite* wing = plat::FindChildComponent<plat::ui::Sprite>(gameObject(), "Middle/SK_upgrade_wing_07");
  if (!wing) co_return;
  // The sprite may be destroyed between frames, so it is looked up again through this reference on
  // each pass.
  const plat::Ref<plat::ui::Sprite> held(wing);
  wing->setFillAmount(0.0f);
  for (;;) {
    plat::ui::Sprite* sprite = held.get();
    if (!sprite || sprite->fillAmount >= 1.0f) co_return;
    // Adds elapsed seconds as a fraction: frames of 0.25 s give 0.25, 0.5, 0.75 and 1, and the
    // next pass ends the routine.
    sprite->setFillAmount(sprite->fillAmount + engine().time().deltaTime());
    co_await plat::NextFrame{};
  }
}
