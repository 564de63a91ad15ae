#pragma once
// The battle pass screen's task cell in four forms: a daily mission, a
// challenge task, an exchange-shop task, or a locked row that only shows a
// text. It fills the task cell's properties from its source, picks the
// button's text and colour by the source's state, and on a press jumps to the
// task's page, claims (asking first when a resource store is full, or after a
// ship choice for task type 6) or opens the exchange pop-up. Refreshed in
// place by the screen's lists. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commerce/activity/TaskItem.h"
#include "core/tables/rows/Progress.h"
#include "platform/bind/Property.h"
#include "proto/BattlePassClient.pb.h"

class QuestItem : public TaskItem, public std::enable_shared_from_this<QuestItem> {
 public:
  static constexpr std::int32_t Task_Fininsh = 0, Task_NotFinish = 1, Task_Recived = 2;
  // Where the finish effect plays in the cell's widget.
  static constexpr std::string_view kFinishEffectPath = "UnLock/Button/Receive";

  QuestItem(const Proto::BattlePassTask& task, std::string actName);
  QuestItem(const Proto::BattlePassExchangeTask& task, std::string actName);
  explicit QuestItem(std::shared_ptr<Mission> mission);
  QuestItem(bool isLock, std::string tip);

  void Refresh(const Proto::BattlePassTask& task, std::string actName);
  void Refresh(const Proto::BattlePassExchangeTask& task, std::string actName);
  void Refresh(std::shared_ptr<Mission> mission);
  void Refresh(bool isLock, std::string tip);

  // The main button: the exchange for an exchange cell, else the daily
  // mission's action and then the challenge task's (each only with its source).
  void Receive() override;
  // Asks the server to swap the daily mission for another; nothing without one.
  void RefreshClick();
  // Claims the daily mission (3016/1) and plays the finish effect.
  void SureGet();
  // At the widget's "UnLock/Button/Receive" child; nothing without a widget.
  void ShowFinishEffect();

  plat::bind::Property<bool> CanRefreshProperty{false};
  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<std::string> LockTipProperty;

  // The cell's source: at most one is set, none for a locked row. Copies of
  // what the pass state held when the cell was drawn.
  std::optional<Proto::BattlePassTask> battlePassTask;
  std::optional<Proto::BattlePassExchangeTask> battlePassExchangeTask;
  std::shared_ptr<Mission> dailyMission;

 private:
  void registerOwn();
  // A pass task or exchange task replaces whatever the cell showed.
  void becomePassEntry(std::string actName);
  void dailyAction();
  void challengeAction();
  void exchangeAction();
};
