#pragma once
// The battle pass screen's model (panel tag BattlePass_View, 105): four side
// tabs (the pass, daily missions, challenge tasks, the exchange shop), a row
// of sub-tabs per page of the challenge or shop part, the level list, the
// three task lists refilled in place, the red dots, the purchase pop-ups and
// the local prices of the pass goods. It reads the pass manager's cached
// state and the mission manager's daily list; its listeners are on only while
// the screen is shown. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commerce/activity/BookmarkItem_BattlePass.h"
#include "commerce/activity/LevelListItem.h"
#include "commerce/battlepass/QuestItem.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/cells/PassCells.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class BattlePass_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t TabIndex_BattlePass = 0, TabIndex_DailyQuest = 1, TabIndex_ChanllengQuest = 2,
                                TabIndex_Exchange = 3;

  // What the model asks of its view: the list whose scroll goes back to its start
  // (a side tab's number), and the countdown's restart. Empty: nothing.
  struct ViewHooks {
    std::function<void(std::int32_t tab)> resetScroll;
    std::function<void()> startRefreshShow;
  };

  BattlePass_Model();
  ViewHooks viewHooks;

  plat::bind::Property<std::string> SeasonProperty;
  plat::bind::Property<std::string> SeasonDesProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<std::string> ExpProperty;
  plat::bind::Property<float> ExpPerProperty{0};
  plat::bind::Property<std::string> ExpTipProperty;
  plat::bind::Property<bool> ShowBuyBassProperty{false};
  plat::bind::Property<std::string> MissionRefreshTimeProperty;
  plat::bind::Property<std::int32_t> TabIndexProperty{0};
  plat::bind::Property<std::string> ExchangeTipProperty;
  plat::bind::Property<std::int32_t> TotalBattlePassCoinProperty{0};

  plat::bind::ObservableList<TabListItem> LeftTabList;
  plat::bind::ObservableList<BookmarkItem_BattlePass> TopTabList;
  plat::bind::ObservableList<LevelListItem> LevelList;
  plat::bind::ObservableList<QuestItem> DailyQuestList;
  plat::bind::ObservableList<QuestItem> TaskList;
  plat::bind::ObservableList<QuestItem> ExchangeList;

  std::int32_t curExp = 0, maxExp = 0, curLevel = 0, maxLevel = 0, levelUpCost = 0;
  // The purchase pop-ups once opened; checked before reuse.
  plat::Ref<Corvane::UI::UIInterface> buyPassView;
  plat::Ref<Corvane::UI::UIInterface> buyLevelView;
  std::shared_ptr<TabListItem> lastSelectedTabListItem;
  std::shared_ptr<BookmarkItem_BattlePass> lastSelectedTopTabListItem;

  std::int32_t TabIndex() const { return TabIndexProperty.get(); }

  // The side tabs, made only while there are none.
  void InitTabList();
  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }
  std::size_t listeners() const { return subscriptions_.size(); }

  void OnTabListSelectionChange();
  void OnTopTabListSelectionChange();
  // Draws side tab p; every tab but the daily one needs a cached pass state.
  void RefreshPage(std::int32_t p);
  void RefreshBattlePass();
  // Re-sorts the mission lists and draws the daily tab when it is shown.
  void RefreshDailyQuest();
  void RefreshDailyQuest(plat::bind::ObservableList<QuestItem>& list);
  void RefreshChanllengQuest();
  void RefreshExchange();
  // The redraw on a new pass state: the current tab, the sub-tab kept, the dots.
  void BattlePass_Refresh();

  void BuyPass();
  void BuyLevel();
  // The host's price list {"goods":[{"productId","price"}]} for the pass goods.
  static void SetGoodsPrice(const std::string& text);

 private:
  void RefreshTopTabList(bool challenge);
  const Proto::BattlePassLeftIndex* selectedPage(
      const google::protobuf::RepeatedPtrField<Proto::BattlePassLeftIndex>& pages) const;
  // The daily dot: whether a pass mission (type 2, sub-type 0) is finished;
  // none without such missions (the dot keeps its value).
  static std::optional<bool> dailyDot();
  static bool isPassMission(const Mission& m) { return m.type == 2 && m.subType == 0; }

  std::vector<Messenger::Subscription> subscriptions_;
  plat::bind::Subscription leftSelection_;
  plat::bind::Subscription topSelection_;
};
