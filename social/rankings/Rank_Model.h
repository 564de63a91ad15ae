#pragma once
// The leaderboard screen's model (panel "Rank"): nine tabs, the military ranks page
// first, then the player and corps honour lists (local and global), the map war, solo,
// corps boss and world map war lists. Each list tab asks the leaderboard manager for its
// list and shows the manager's rows, refreshed in place, only on its own tab (and on a
// drag start). The own places, the zone switch and the military page (integral, one
// banner per rank, the reward strip) live here too. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "social/rankings/HonorBanner.h"
#include "social/rankings/RankBanner.h"
#include "social/rankings/RewardListItem.h"
#include "ui/shell/UIModel.h"

class Rank_View;

namespace plat {
class GameObject;
}

class Rank_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t TAB_P_MILITARY = 1;
  static constexpr std::int32_t TAB_P_LOCAL = 2;
  static constexpr std::int32_t TAB_P_GLOBAL = 3;
  static constexpr std::int32_t TAB_C_LOCAL = 4;
  static constexpr std::int32_t TAB_C_GLOBAL = 5;
  static constexpr std::int32_t TAB_C_SLG = 6;
  static constexpr std::int32_t TAB_P_SOLO = 7;
  static constexpr std::int32_t TAB_C_BOSS = 8;
  static constexpr std::int32_t TAB_C_WORLD_SLG = 9;
  // The strip's sprite size while it is dragged.
  static constexpr int kDragItemSize = 128;

  // The status bar lives above this library: its rank-change flag and its rank tip.
  // Empty hooks: no flag, no tip.
  struct Hooks {
    std::function<bool()> rankChange;
    std::function<void(std::int32_t tag, std::int32_t number)> showRankTip;
  };
  static inline Hooks hooks;

  explicit Rank_Model(plat::Ref<Rank_View> view);

  plat::Ref<Rank_View> view;

  // ---- the lists ----
  plat::bind::Property<bool> IsOversea{false};
  plat::bind::Property<bool> IsConquer{true};
  plat::bind::Property<bool> ShowChangeZone{false};
  plat::bind::Property<std::string> ZoneName;
  plat::bind::Property<std::string> CenterText;
  plat::bind::Property<bool> HaveCorps{false};
  plat::bind::Property<std::string> RefreshTime;
  plat::bind::Property<std::string> PlayerRankIndex;
  plat::bind::Property<std::string> PlayerLocalLabel;
  plat::bind::Property<std::string> MyCorpsIcon;
  plat::bind::Property<std::string> MyCorpsColor;
  plat::bind::Property<std::string> CorpsRankIndex;
  plat::bind::Property<std::int32_t> RankIndex{0};
  plat::bind::ObservableList<RankBanner> RankList;
  // The own places of the last own-place reply, shown again on the local tabs.
  std::int32_t personGlobleRank = 0;
  std::int32_t corpsGlobleRank = 0;

  // ---- the military ranks page ----
  plat::bind::Property<std::string> RankCount;
  plat::bind::Property<std::string> RankTime;
  plat::bind::Property<bool> RankReward{false};
  plat::bind::Property<std::string> UbCount;
  plat::bind::Property<std::string> ScoreCount;
  plat::bind::Property<std::string> Military;
  plat::bind::ObservableList<HonorBanner> MilitaryList;
  plat::bind::ObservableList<RewardListItem> RewardList;
  // The strip position of the rank centred in the strip.
  std::int32_t CurIndex = 0;

  // Selects a tab by its TAB_ value; other values do nothing.
  void OnclickTap(std::int32_t tabIndex);
  void ClickMilitary();
  void ClickPersonLocal();
  void ClickPersonalGlobal();
  void ClickCorpsLocal();
  void ClickCorpsGlobal();
  void ClickStarField();
  void ClickSoloRank();
  void ClickCorpsBoss();
  void ClickWorldSLG();
  // Flips the zone and asks the tab's list again on tabs 2 to 7.
  void ChangeZone();
  // The tab and its heading.
  void SetRankIndex(std::int32_t tab);
  // The manager's rows into RankList in place; with reset the player list scrolls back.
  void RefreshRankList(bool reset);
  // The own place of a map war or corps boss list: the label, the countdown, the rows.
  void RefreshStarFieldView(std::int32_t place);
  // A place as shown: decimal, or the localised "Rank_norank" for 0.
  static std::string PlaceText(std::int32_t place);

  void AddListener();
  void RemoveListener();

  // ---- the military ranks page ----
  void InitMilitary();
  void AppointMilitary();
  // Player.Score plus the rank row's minScore; 0 without the row.
  static std::int32_t GetRankScoreWithSid(std::int16_t sid);
  // The rank row's level; 0 without the row.
  static std::int32_t GetRankLevelWithSid(std::int16_t sid);
  std::int32_t GetRankBarIndex() const;
  void InitIcon();
  void SetIconSelected(std::int32_t index);
  void OnIconSelected(plat::GameObject* widget);
  void SetCharacterInfo(std::int32_t index);
  // The strip position of num wrapped around the strip (a true modulo); 0 for an empty strip.
  std::int32_t GetIndex(std::int32_t num) const;
  void ShowRankReward();
  void OnBack() { RankReward.set(false); }
  void LeftClick();
  void RightClick();
  void OnDrag();

 private:
  void request(std::int32_t kind);
  void playTweens();
  void showCachedPlaces();
  void onListReply(std::int32_t subType, const std::string& label, const std::string& zone, std::int32_t ownTab,
                   std::int32_t localTab);
  void onOwnPlaces(std::int32_t own, std::int32_t corps, bool isMyRankIndex, std::int32_t offset);
  bool visible() const;

  std::vector<Messenger::Subscription> subscriptions_;
};
