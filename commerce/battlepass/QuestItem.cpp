/*
 * Draws a battle pass cell from one of several sources and acts on its button. Each constructor
 * registers the extra properties and then calls the matching Refresh, which the lists can call
 * again to reuse the cell for another source. Refresh stores the source along with the texts, and
 * Receive later branches on the type index and on which source is set. Claims and swaps are sent
 * through BattlePassManager and MissionManager, while ship choice, exchange and full-store
 * questions go through pop-ups. None of the claim paths changes the cell's state here; a new state
 * shows when Refresh is called again.
 */
#include "commerce/battlepass/QuestItem.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "commerce/battlepass/BattlePassManager.h"
#include "platform/ui/Localization.h"
#include "player/missions/MissionManager.h"
#include "player/missions/MissionReward.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

std::string passText(std::string_view key) { return plat::ui::Localization::Get(key); }

// Copies the message's repeated field into a vector, so the pop-up's arguments do not point into a
// task that this cell may replace.
template <class Icons>
std::vector<Proto::BattlePassPropsIcon> iconList(const Icons& icons) {
  return {icons.begin(), icons.end()};
}

// The daily reward's resource row: icon by the reward kind, metal and crystal
// scaled by the command centre's level L as floor(L^1.2 × amount), coin as it is.
constexpr MissionRewardScale kDailyScale{.exponent = 1.2f, .scaleCoin = false};

// Null means the mission has no resource reward to draw; the caller then skips that row.
const char* resourceIcon(std::int32_t resType) {
  switch (resType) {
    case 1: return "IC_mineral";
    case 2: return "IC_crystal_01";
    case 3: return "IC_Umoney_01";
    default: return nullptr;
  }
}

}  // namespace

void QuestItem::registerOwn() {
  registerProperty("CanRefresh", CanRefreshProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("LockTip", LockTipProperty);
  registerCommand("RefreshClick", [this] { RefreshClick(); });
}

QuestItem::QuestItem(const Proto::BattlePassTask& task, std::string actName) {
  registerOwn();
  Refresh(task, std::move(actName));
}

QuestItem::QuestItem(const Proto::BattlePassExchangeTask& task, std::string actName) {
  registerOwn();
  Refresh(task, std::move(actName));
}

QuestItem::QuestItem(std::shared_ptr<Mission> mission) {
  registerOwn();
  Refresh(std::move(mission));
}

QuestItem::QuestItem(bool isLock, std::string tip) {
  registerOwn();
  Refresh(isLock, std::move(tip));
}

// Clears all three sources before the caller sets its own, because Receive acts on whichever is
// present and a leftover one would be claimed from a reused cell.
void QuestItem::becomePassEntry(std::string actName) {
  CanRefreshProperty.set(false);
  IsLockProperty.set(false);
  battlePassTask.reset();
  battlePassExchangeTask.reset();
  dailyMission.reset();
  m_actName = std::move(actName);
}

// The task passed in must not be the cell's own battlePassTask: becomePassEntry resets that member
// before the copy on the next line is made.
void QuestItem::Refresh(const Proto::BattlePassTask& task, std::string actName) {
  becomePassEntry(std::move(actName));
  battlePassTask = task;

  // The type index also steers Receive, so it has to agree with the source stored above.
  TypeIndexProperty.set(Type_Task);
  TitleProperty.set(task.title());
  Des1Property.set(task.des());
  Des2Property.set(fmt::format("[{}]", task.progress()));
  ShowLeftCountProperty.set(false);
  FillIcons(AwardList, task.award_propicon());
  // A claimable pass task is always green.
  ShowTaskButton(task.state(), !task.finish_task().empty(), true);
}

void QuestItem::Refresh(const Proto::BattlePassExchangeTask& task, std::string actName) {
  becomePassEntry(std::move(actName));
  battlePassExchangeTask = task;

  TypeIndexProperty.set(Type_Exchange);
  TitleProperty.set(task.title());
  // An empty exchange_times text hides the count altogether.
  ShowLeftCountProperty.set(!task.exchange_times().empty());
  LeftCountProperty.set(task.exchange_times());
  FillIcons(ExchangeList, task.need_propicon());
  FillIcons(AwardList, task.award_propicon());

  ShowExchangeButton(task.state());
}

// The mission is shared, not copied like the pass tasks, so a later press reads its state at that
// moment rather than the one drawn. A null mission clears the sources and the refresh button, and
// leaves the remaining texts as they were.
void QuestItem::Refresh(std::shared_ptr<Mission> mission) {
  IsLockProperty.set(false);
  battlePassTask.reset();
  battlePassExchangeTask.reset();
  dailyMission = std::move(mission);
  const Mission* m = dailyMission.get();
  CanRefreshProperty.set(m && m->canRefresh);
  if (!m) return;

  TypeIndexProperty.set(Type_Task);
  TitleProperty.set(passText(m->name));
  Des1Property.set(passText(m->info));
  Des2Property.set(fmt::format("[{}/{}]", m->value, m->needValue));

  AwardList.clear();
  if (const char* icon = resourceIcon(m->resType)) {
    // No amount means no row. By the scale above, 100 metal at command centre level 10 shows
    // floor(10^1.2 × 100) = 1584, while 100 coin stays 100.
    if (const auto amount = MissionRewardAmount(*m, kDailyScale)) {
      AwardList.add(std::make_shared<ActivityAwardItem>(icon, *amount));
    }
  }
  if (m->battlePassCoin > 0) AwardList.add(std::make_shared<ActivityAwardItem>("IC_BattlePassCoin", m->battlePassCoin));
  if (m->battlePassExp > 0) AwardList.add(std::make_shared<ActivityAwardItem>("BattlePass_exp", m->battlePassExp));

  // The defaults are a disabled button in the normal colour; the cases below change just what
  // differs, so gotAward needs to set only its text.
  CanReceiveProperty.set(false);
  BtnColorProperty.set(std::string(kColorNormal));
  switch (m->State()) {
    case Mission::MissionState::notFinish:
      // An unfinished mission can be pressed only if it names a page to jump to. With one the
      // button reads "go"; without one it shows the claim text but stays disabled.
      CanReceiveProperty.set(!m->finishTask.empty());
      ButtonStateProperty.set(passText(m->finishTask.empty() ? "MainScreen_get" : "go"));
      break;
    case Mission::MissionState::finished:
      CanReceiveProperty.set(true);
      BtnColorProperty.set(std::string(kColorClaimable));
      ButtonStateProperty.set(passText("MainScreen_get"));
      break;
    case Mission::MissionState::gotAward: ButtonStateProperty.set(passText("Received")); break;
    default: break;
  }
}

void QuestItem::Refresh(bool isLock, std::string tip) {
  IsLockProperty.set(isLock);
  LockTipProperty.set(std::move(tip));
  CanRefreshProperty.set(false);
}

void QuestItem::Receive() {
  if (TypeIndexProperty.get() != Type_Task) {
    exchangeAction();
    return;
  }
  // Both are called without a check here because each returns at once when its own source is not
  // set.
  dailyAction();
  challengeAction();
}

// An unfinished mission jumps to its page and stops, a finished one is claimed, and one already
// claimed does nothing.
void QuestItem::dailyAction() {
  if (!dailyMission) return;
  const Mission::MissionState state = dailyMission->State();
  if (state == Mission::MissionState::notFinish) JumpToOtherPage(dailyMission->finishTask);
  if (state != Mission::MissionState::finished) return;
  // 0 means no store is in the way and the claim goes out at once; other values choose which
  // warning the dialog shows.
  const std::int32_t full = FullRewardStore(*dailyMission);
  if (full == 0) {
    SureGet();
    return;
  }
  // The claim goes ahead once confirmed, on this cell while it is still alive.
  std::weak_ptr<QuestItem> self = weak_from_this();
  Corvane::UI::UITopManager::popDialog(full == 2 ? "GetRewardFull1" : "GetRewardFull2", {}, [self] {
    // The cell must be owned by a shared_ptr, otherwise weak_from_this is empty and confirming
    // does nothing.
    if (auto alive = self.lock()) alive->SureGet();
  });
}

void QuestItem::challengeAction() {
  if (!battlePassTask) return;
  const Proto::BattlePassTask& task = *battlePassTask;
  if (task.state() == Task_NotFinish) JumpToOtherPage(task.finish_task());
  if (task.state() != Task_Fininsh) return;
  // Copied out of the task because the claim below can run long after this cell was refreshed or
  // destroyed; for that reason the lambda captures the sid and not the cell.
  const std::int32_t sid = task.sid();
  if (task.task_type() != kChooseShipTaskType) {
    BattlePassManager::SendGetAwards(sid, 1);
    ShowFinishEffect();
    return;
  }
  // The claim is handed to the ship pop-up as its third argument, so nothing is sent from here and
  // no finish effect plays yet.
  if (auto* ui = Corvane::UI::UIManager::Instance()) {
    const std::function<void()> claim = [sid] { BattlePassManager::SendGetAwards(sid, 1); };
    ui->LoadOtherViewNamed("POP_ChooseShip", {sid, std::string("battlePass"), claim});
  }
}

void QuestItem::exchangeAction() {
  if (!battlePassExchangeTask) return;
  const Proto::BattlePassExchangeTask& task = *battlePassExchangeTask;
  const BattlePassManager* pass = BattlePassManager::Find();
  // Before any pass state has arrived the pop-up is given 0 coins.
  const std::int32_t coins =
      pass && pass->cachBattlePassData ? pass->cachBattlePassData->battlepasscoin() : 0;
  if (auto* ui = Corvane::UI::UIManager::Instance()) {
    ui->LoadOtherViewNamed("POP_Exchange", {iconList(task.need_propicon()), iconList(task.award_propicon()),
                                            task.exchange_times(), m_actName, task.sid(),
                                            Corvane::UI::UiTag::BattlePass_View, coins});
  }
  ShowFinishEffect();
}

void QuestItem::RefreshClick() {
  if (dailyMission) MissionManager::RefreshOneMission(dailyMission->sid);
}

void QuestItem::SureGet() {
  // Checked again because a confirmed dialog arrives later, when the cell may have been given
  // another source.
  if (!dailyMission) return;
  MissionManager::GetAward(dailyMission->sid);
  ShowFinishEffect();
}

void QuestItem::ShowFinishEffect() { ShowFinishAt(kFinishEffectPath); }
