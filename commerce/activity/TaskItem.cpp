/*
 * Drives one activity row that shows either a task or an exchange. Each Refresh stores its own
 * message, drops the other kind's, sets TypeIndex and then derives caption, colour and
 * pressability from the state. A press goes through Receive, which picks the action by TypeIndex;
 * the action checks the stored state again before it jumps to a page, claims, or opens a pop-up.
 */
#include "commerce/activity/TaskItem.h"

#include <fmt/format.h>

#include <functional>
#include <utility>
#include <vector>

#include "commerce/activity/FestivalActivityManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Localization.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace {

std::string rowCaption(std::string_view key) { return plat::ui::Localization::Get(key); }

}  // namespace

// Both public forms delegate here, so the bindings exist before Refresh sets the first value.
TaskItem::TaskItem() {
  registerProperty("ShowLeftCount", ShowLeftCountProperty);
  registerProperty("BtnColor", BtnColorProperty);
  registerProperty("Title", TitleProperty);
  registerProperty("LeftCount", LeftCountProperty);
  registerProperty("Des1", Des1Property);
  registerProperty("Des2", Des2Property);
  registerProperty("ButtonState", ButtonStateProperty);
  registerProperty("TypeIndex", TypeIndexProperty);
  registerProperty("CanReceive", CanReceiveProperty);
  registerCollection("AwardList", AwardList);
  registerCollection("ExchangeList", ExchangeList);
  // Dispatched at the press, so a derived row's own action runs.
  registerCommand("Receive", [this] { Receive(); });
}

TaskItem::TaskItem(const Proto::ActivityTask& task, std::string actName, bool isNovice, bool green) : TaskItem() {
  Refresh(task, std::move(actName), isNovice, green);
}

TaskItem::TaskItem(const Proto::ActExchangeTask& task, std::string actName) : TaskItem() {
  Refresh(task, std::move(actName));
}

void TaskItem::Refresh(const Proto::ActivityTask& task, std::string actName, bool isNovice, bool green) {
  // At most one of the two stored messages is set, so a reused row cannot act on the kind it
  // showed before.
  m_actExchangeTask.reset();
  m_actName = std::move(actName);
  m_activityTask = task;
  TypeIndexProperty.set(Type_Task);
  TitleProperty.set(task.title());
  Des1Property.set(task.des());
  // A progress of 3/5 shows as [3/5] here, and without brackets in the left count of a novice row.
  Des2Property.set(fmt::format("[{}]", task.progress()));
  ShowLeftCountProperty.set(isNovice);
  // Other rows keep the old text, which the flag above hides.
  if (isNovice) LeftCountProperty.set(task.progress());
  FillIcons(AwardList, task.award_prop());
  // A row that showed an exchange keeps none of its cost cells.
  FillIcons(ExchangeList, std::vector<Proto::Icon>{});

  ShowTaskButton(task.state(), !task.finish_task().empty(), green);
}

// A task that is not ready stays pressable when it names a page: the caption is then "go" and the
// press jumps there. Without a page it shows the claim caption and cannot be received.
void TaskItem::ShowTaskButton(std::int32_t state, bool hasPage, bool green) {
  // Only a ready task with green set gets the claimable colour; green has no effect in any other
  // state.
  BtnColorProperty.set(std::string(state == State_Ready && green ? kColorClaimable : kColorNormal));
  switch (state) {
    case State_Ready:
      CanReceiveProperty.set(true);
      ButtonStateProperty.set(rowCaption("MainScreen_get"));
      break;
    case State_NotReady:
      CanReceiveProperty.set(hasPage);
      ButtonStateProperty.set(rowCaption(hasPage ? "go" : "MainScreen_get"));
      break;
    case State_Done:
      CanReceiveProperty.set(false);
      ButtonStateProperty.set(rowCaption("Received"));
      break;
    // An unlisted state locks the button and leaves the caption as it was.
    default: CanReceiveProperty.set(false); break;
  }
}

void TaskItem::Refresh(const Proto::ActExchangeTask& task, std::string actName) {
  m_activityTask.reset();
  m_actName = std::move(actName);
  m_actExchangeTask = task;
  TypeIndexProperty.set(Type_Exchange);
  TitleProperty.set(task.title());
  // A row that showed a task keeps none of its texts.
  Des1Property.set({});
  Des2Property.set({});
  // An empty times text hides the count.
  ShowLeftCountProperty.set(!task.exchange_times().empty());
  LeftCountProperty.set(task.exchange_times());
  FillIcons(ExchangeList, task.need_prop());
  FillIcons(AwardList, task.award_prop());

  ShowExchangeButton(task.state());
}

void TaskItem::ShowExchangeButton(std::int32_t state) {
  BtnColorProperty.set(std::string(kColorNormal));
  CanReceiveProperty.set(state == State_Ready);
  switch (state) {
    // Both states share one caption; only CanReceive tells them apart.
    case State_Ready:
    case State_NotReady: ButtonStateProperty.set(rowCaption("Conversion")); break;
    case State_Done: ButtonStateProperty.set(rowCaption("Conversed")); break;
    default: break;
  }
}

void TaskItem::Receive() {
  if (TypeIndexProperty.get() == Type_Task) {
    taskAction();
  } else {
    exchangeAction();
  }
}

void TaskItem::taskAction() {
  // Empty until a task has been shown, and again after the row turned into an exchange.
  if (!m_activityTask) return;
  const Proto::ActivityTask& task = *m_activityTask;
  if (task.state() == State_NotReady) {
    JumpToOtherPage(task.finish_task());
    return;
  }
  // Past this point only a ready task goes on, so a done or unlisted state sends nothing.
  if (task.state() != State_Ready) return;
  // Copied out of the row because the claim below may run after the row was refreshed or
  // destroyed; the lambda captures these values and not this.
  const std::int32_t sid = task.sid();
  const std::string actName = m_actName;
  if (task.task_type() != kChooseShipTaskType) {
    // An ordinary task plays its finish effect on the row and sends the claim at once.
    ShowFinishAt(kFinishEffectPath);
    FestivalActivityManager::Send_Get_Award(actName, sid, 1);
    return;
  }
  // The claim waits for the ship choice; the pop-up runs it after its confirm.
  if (auto* ui = Corvane::UI::UIManager::Instance()) {
    const std::function<void()> claim = [actName, sid] { FestivalActivityManager::Send_Get_Award(actName, sid, 1); };
    // The claim is passed as a std::function, third after sid and name; nothing is sent from here.
    ui->LoadOtherViewNamed("POP_ChooseShip", {sid, actName, claim});
  }
}

void TaskItem::exchangeAction() {
  // Unlike a task, an exchange that is not ready has no page to jump to, so the press does
  // nothing.
  if (!m_actExchangeTask || m_actExchangeTask->state() != State_Ready) return;
  const Proto::ActExchangeTask& task = *m_actExchangeTask;
  if (auto* ui = Corvane::UI::UIManager::Instance()) {
    // Opening the pop-up sends nothing yet. The order is the one its Open expects: needed items,
    // awards, times left, activity name, sid, opener tag. The repeated fields are copied into
    // plain vectors of Icon, so the pop-up does not depend on this row's message.
    ui->LoadOtherViewNamed(
        "POP_Exchange",
        {std::vector<Proto::Icon>(task.need_prop().begin(), task.need_prop().end()),
         std::vector<Proto::Icon>(task.award_prop().begin(), task.award_prop().end()), task.exchange_times(), m_actName,
         task.sid(), Corvane::UI::UiTag::FestivalActivity});
  }
}

void TaskItem::JumpToOtherPage(const std::string& path) {
  // A task without a page ends here, so the press has no effect.
  if (path.empty()) return;
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->JumpToOtherPage(path, true);
}

void TaskItem::ShowFinishAt(std::string_view path) const {
  plat::GameObject* widget = itemObject.get();
  // The row's widget may be gone or lack the child; the effect call then receives null.
  UIEffectManager::ShowFinishNowAt(widget ? widget->FindChild(path) : nullptr);
}
