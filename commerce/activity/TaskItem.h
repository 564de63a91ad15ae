#pragma once
// One row of an activity's task page (and of the novice activity): a task,
// claimed or followed to the page where it is done, or an exchange that trades
// listed items for a reward. Shows the row's texts, its reward and cost icons
// and one button whose caption, colour and activity follow the row's state;
// the button claims. A press changes nothing on the row: the claim's reply
// redraws it. Rows are refreshed in place by the screens; the battle pass's
// quest row derives from it (empty form, its own Receive). Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/Object.pb.h"
#include "ui/cells/ActivityAwardItem.h"

class TaskItem : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t Type_Task = 1, Type_Exchange = 2;
  // Row states: tasks 0 done and unclaimed, 1 not done, 2 claimed; exchanges
  // 0 exchangeable, 1 not now, 2 used up.
  static constexpr std::int32_t State_Ready = 0, State_NotReady = 1, State_Done = 2;
  // A task whose reward waits for a ship choice.
  static constexpr std::int32_t kChooseShipTaskType = 6;
  static constexpr std::string_view kColorNormal = "EAAB21", kColorClaimable = "3A8340";
  // Where the finish effect plays in the row's widget.
  static constexpr std::string_view kFinishEffectPath = "Button/Receive";

  // Every property and both lists, nothing filled.
  TaskItem();
  TaskItem(const Proto::ActivityTask& task, std::string actName, bool isNovice, bool green);
  TaskItem(const Proto::ActExchangeTask& task, std::string actName);
  ~TaskItem() override = default;
  TaskItem(const TaskItem&) = delete;
  TaskItem& operator=(const TaskItem&) = delete;

  // green: a claimable task's button turns green.
  void Refresh(const Proto::ActivityTask& task, std::string actName, bool isNovice, bool green);
  void Refresh(const Proto::ActExchangeTask& task, std::string actName);

  // The main button: follow, claim, choose a ship first, or exchange.
  virtual void Receive();

  // Follows a page link with history; an empty link does nothing. The link
  // reader takes only known pages and arguments in range.
  static void JumpToOtherPage(const std::string& path);

  // The cells of a list show the icons by position: kept cells refreshed, new
  // ones appended, the surplus removed from the end.
  template <class Icons>
  static void FillIcons(plat::bind::ObservableList<ActivityAwardItem>& list, const Icons& icons) {
    std::size_t i = 0;
    for (const auto& icon : icons) {
      if (auto cell = list.at(i)) {
        cell->Refresh(icon);
      } else {
        list.add(std::make_shared<ActivityAwardItem>(icon));
      }
      ++i;
    }
    while (list.size() > i) list.removeAt(list.size() - 1);
  }

  plat::bind::Property<bool> ShowLeftCountProperty{false};
  plat::bind::Property<std::string> BtnColorProperty;
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::string> LeftCountProperty;
  plat::bind::Property<std::string> Des1Property;
  plat::bind::Property<std::string> Des2Property;
  plat::bind::Property<std::string> ButtonStateProperty;
  plat::bind::Property<std::int32_t> TypeIndexProperty{0};
  plat::bind::Property<bool> CanReceiveProperty{false};
  // What the row gives, and what an exchange costs.
  plat::bind::ObservableList<ActivityAwardItem> AwardList;
  plat::bind::ObservableList<ActivityAwardItem> ExchangeList;
  // The activity named in claims.
  std::string m_actName;
  // The row shown, a copy of the entry's row at the refresh; one at most.
  std::optional<Proto::ActivityTask> m_activityTask;
  std::optional<Proto::ActExchangeTask> m_actExchangeTask;

 protected:
  // The finish effect at the widget's child at path; nothing off screen.
  void ShowFinishAt(std::string_view path) const;
  // The button of a task in the state (hasPage: it links to where it is done;
  // green: a claimable one turns green), and of an exchange; an unknown state
  // turns the button off and keeps the caption.
  void ShowTaskButton(std::int32_t state, bool hasPage, bool green);
  void ShowExchangeButton(std::int32_t state);

 private:
  void taskAction();
  void exchangeAction();
};
