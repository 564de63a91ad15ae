/*
 * Shows the outcome of a boss fight and leads on to the raid screen. show keeps the end-page
 * message in the view and fills the bound properties, the corps label and, after a victory, the
 * award cells from it. It also starts the timer that sets canHide, which Exit consults. The close
 * command runs through the model, which takes the boss id from the stored message before it calls
 * Exit.
 */
#include "strategy/boss/POP_BossBattleEnd_View.h"

#include <utility>

#include "battle/raid/CorpsBossManager.h"
#include "core/WiringInventory.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerGuard.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "player/corps/CorpsManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

POP_BossBattleEnd_Model::POP_BossBattleEnd_Model(plat::Ref<POP_BossBattleEnd_View> view) : view_(std::move(view)) {
  registerProperty("Title", TitleProperty);
  registerProperty("IsWin", IsWinProperty);
  registerCollection("Awardlist", Awardlist);
  registerCommand("Close", [this] { Close(); });
}

void POP_BossBattleEnd_Model::Close() {
  POP_BossBattleEnd_View* view = view_.get();
  if (!view) return;
  // The boss id is read from the view's own message, so this comes before Exit, which may destroy
  // that view.
  CorpsBossManager::GetPersonContributionRank(view->msg.bosssid());
  view->Exit();
}

void POP_BossBattleEnd_Model::RefreshAwards(const google::protobuf::RepeatedPtrField<Proto::Icon>& icons) {
  Awardlist.clear();
  if (!hooks.awardItem) return;
  for (const Proto::Icon& icon : icons) {
    // An icon for which the hook returns no cell is left out, so the list can be shorter than the
    // icons.
    if (auto item = hooks.awardItem(icon)) Awardlist.add(std::move(item));
  }
}

void POP_BossBattleEnd_View::Awake() {
  if (plat::GameObject* label = gameObject().FindChild(kCorpsLabelPath))
    corpslabel = plat::Ref<plat::ui::Label>(label->GetComponent<plat::ui::Label>());
  model = std::make_shared<POP_BossBattleEnd_Model>(plat::Ref<POP_BossBattleEnd_View>(this));
  initContext(model);
}

void POP_BossBattleEnd_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  if (const auto* page = Corvane::UI::ArgAt<LOGIC_CLIENT_SEND_BOSS_END_PAGE>(args, 0)) msg = *page;
  canHide = false;
  model->IsWinProperty.set(msg.win());
  model->TitleProperty.set(FormatOrText("{0}{1}", plat::ui::Localization::Get("Corps_Boss"),
                                        plat::ui::Localization::Get(msg.win() ? "Victory" : "Defeat")));
  // The callback captures this, so WhileAlive ties it to the view in case the pop-up is gone
  // before the time is up.
  TimeEventManager::Instance().DelyAction(
      kLockSeconds, WhileAlive(plat::Ref<POP_BossBattleEnd_View>(this), [this] { canHide = true; }));
  if (plat::ui::Label* label = corpslabel.get())
    label->text = CorpsManager::myCorp ? plat::ui::EscapeMarkup(CorpsManager::myCorp->corpsName) : std::string{};
  if (msg.win()) model->RefreshAwards(msg.icons());
}

void POP_BossBattleEnd_View::hide() {
  UIInterface::hide();
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Jump(Corvane::UI::UiTag::BossView);
  // A pop-up beside the panels closes for good; the next end page makes a new one.
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}

void POP_BossBattleEnd_View::Exit() {
  // The lock is checked here and not in hide, so a direct call of hide closes the pop-up at any
  // time.
  if (canHide) hide();
}

CORVANE_HOOK_TABLE(POP_BossBattleEnd_Model::Hooks, "POP_BossBattleEnd_Model::hooks", POP_BossBattleEnd_Model::hooks, awardItem);
