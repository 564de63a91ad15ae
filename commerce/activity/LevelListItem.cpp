/*
 * Fills one battle pass row from a level entry and claims its rewards. Refresh() picks one free
 * and one paid reward and passes each to show() or clear() through a Kind, a bundle of references
 * to the row's own fields, so both sorts share the same code. A tap ends in claim(), which works
 * from the stored reward and either sends the claim or opens the ship choice with a callback that
 * sends it.
 */
#include "commerce/activity/LevelListItem.h"

#include <functional>

#include <fmt/format.h>

#include "commerce/battlepass/BattlePassManager.h"
#include "commerce/battlepass/QuestItem.h"
#include "platform/ui/Localization.h"
#include "ui/services/widgets/BMTip.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIManager.h"

LevelListItem::LevelListItem(const Proto::BattlePassLevelExchangeTaskIndex& entry) {
  registerProperty("NormalTip", NormalTipProperty);
  registerProperty("PassTip", PassTipProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("Achieve", AchieveProperty);
  registerProperty("ExpPer", ExpPerProperty);
  registerProperty("HaveNormalAward", HaveNormalAwardProperty);
  registerProperty("NormalIcon", NormalIconProperty);
  registerProperty("NormalCount", NormalCountProperty);
  registerProperty("NormalState", NormalStateProperty);
  registerProperty("HavePasslAward", HavePasslAwardProperty);
  registerProperty("PassIcon", PassIconProperty);
  registerProperty("PassCount", PassCountProperty);
  registerProperty("PassState", PassStateProperty);
  registerCommand("OnClickNormalAward", [this] { OnClickNormalAward(); });
  registerCommand("OnClickPassAward", [this] { OnClickPassAward(); });
  Refresh(entry);
}

void LevelListItem::Refresh(const Proto::BattlePassLevelExchangeTaskIndex& entry) {
  level = entry.level();
  LevelProperty.set(fmt::format("{}{}", plat::ui::Localization::Get("Level"), level));
  const BattlePassManager* pass = BattlePassManager::Find();
  // Without a manager the player counts as level 0, so rows from level 1 up show as not reached.
  const std::int32_t reached = pass ? pass->curLevel : 0;
  AchieveProperty.set(reached >= level);
  // With level 5 reached, row 4 is full at 1, row 5 takes the manager's fraction and row 6 stays
  // at 0.
  ExpPerProperty.set(level < reached ? 1.0f : level == reached && pass ? pass->curLevelExpPer : 0.0f);
  const Proto::BattlePassLevelExchangeLockTaskMessage* free = nullptr;
  const Proto::BattlePassLevelExchangeLockTaskMessage* senior = nullptr;
  // A later reward of a kind replaces an earlier one; one without an icon is skipped.
  for (const auto& reward : entry.tasksmessage()) {
    // show() reads icon 0 unchecked, so a reward without one must not get past this line.
    if (reward.task().award_propicon().empty()) continue;
    (reward.issenior() ? senior : free) = &reward;
  }
  free ? show(normal(), *free) : clear(normal());
  senior ? show(paid(), *senior) : clear(paid());
  setTooltip();
}

void LevelListItem::show(Kind kind, const Proto::BattlePassLevelExchangeLockTaskMessage& reward) {
  const Proto::BattlePassPropsIcon& icon = reward.task().award_propicon(0);
  kind.have.set(true);
  kind.award = reward;
  kind.icon.set(icon.path());
  kind.tip.set(icon.tip());
  kind.count.set(icon.count());
  // A locked reward shows State_NotFinish whatever its task says. claim() tests this shown state,
  // not the task's, so the lock also blocks the claim.
  kind.state.set(reward.isunlock() ? reward.task().state() : State_NotFinish);
}

void LevelListItem::clear(Kind kind) {
  kind.have.set(false);
  kind.award.Clear();
  kind.icon.set(std::string());
  kind.tip.set(std::string());
  kind.count.set(std::string());
  kind.state.set(State_NotFinish);
}

void LevelListItem::ItemObjectInit(plat::GameObject& object) {
  plat::ui::ItemContext::ItemObjectInit(object);
  // A Refresh() that ran before the row had a widget could not attach the tooltip, so it is done
  // again here.
  setTooltip();
}

void LevelListItem::setTooltip() {
  plat::GameObject* widget = itemObject.get();
  if (!widget) return;
  const bool free = HaveNormalAwardProperty.get();
  if (!free && !HavePasslAwardProperty.get()) return;
  HandTipToIcon(widget, free ? kNormalIconPath : kPassIconPath,
                free ? NormalTipProperty.get() : PassTipProperty.get());
}

void LevelListItem::OnClickNormalAward() { claim(normal()); }

void LevelListItem::OnClickPassAward() { claim(paid()); }

void LevelListItem::claim(Kind kind) {
  if (!kind.have.get() || kind.state.get() != State_Finish) return;
  const Proto::BattlePassTask& task = kind.award.task();
  // The row id of the reward tapped: the row may show another level by the time the ship is chosen.
  const std::int32_t sid = task.sid();
  if (task.task_type() != QuestItem::kChooseShipTaskType) {
    BattlePassManager::SendGetAwards(sid, 1);
    return;
  }
  if (auto* ui = Corvane::UI::UIManager::Instance()) {
    const std::function<void()> send = [sid] { BattlePassManager::SendGetAwards(sid, 1); };
    // Nothing is sent at this point: the claim goes out when the pop-up runs the callback, which
    // carries the id by value and does not need this row any more.
    ui->LoadOtherViewNamed("POP_ChooseShip", {sid, std::string("battlePass"), send});
  }
}
