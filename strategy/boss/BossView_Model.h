#pragma once
// The boss raid screen's model (panel BossView, 108): the boss list with its
// selection and scroll targets, the selected boss's information and awards, the
// main button (choose the boss or enter its map) and the links to the monster
// list, the rankings, the best corps's explanation and the boss store.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "strategy/boss/BossListItem.h"
#include "ui/shell/UIModel.h"

class BossView_View;

class BossView_Model : public Corvane::UI::UIModel {
 public:
  static constexpr const char* kActiveColor = "#dcb016";
  static constexpr const char* kInactiveColor = "#434343";
  // The leaderboard's corps boss tab and the match store's boss store.
  static constexpr int kCorpsBossRankTab = 8;
  static constexpr int kBossStore = 4;
  // Rows the list shows without scrolling.
  static constexpr std::size_t kVisibleRows = 7;

  explicit BossView_Model(plat::Ref<BossView_View> view);
  ~BossView_Model() override;

  // Target scroll values for rows past the visible ones: (i + 1) / (count - 7).
  std::vector<float> offset;

  plat::bind::Property<std::string> BgProperty, RemainTimeProperty, BossTipsProperty, BossNameProperty,
      BestCorpsProperty, ChangeCountProperty, AtkBtnTextProperty, AtkBtnColorProperty{kActiveColor};
  plat::bind::Property<std::int32_t> ShowRemainTimeProperty{0}, FleetCountProperty{0}, ContributionProperty{0};
  // False while no boss is selected (an empty list).
  plat::bind::Property<bool> ShowInfoProperty{false};
  plat::bind::ObservableList<BossListItem> BossList;
  plat::bind::ObservableList<BossPropItem> Awardlist;

  const std::shared_ptr<BossListItem>& LastBoss() const { return lastBoss_; }
  // Moves the selection mark and refreshes the boss information.
  void LastBoss(std::shared_ptr<BossListItem> item);

  // The scroll target of row k among n rows.
  static float ScrollTarget(std::size_t k, std::size_t n, const std::vector<float>& offset);

  void RefreshPage();
  void RebuildBossList();
  // The first boss not in State_None; else the one before a locked row; else the last.
  void SelectBoss();
  void OnBossState(std::int32_t bossSid);

  void EnterBoss();
  void Details();
  void ContributionRank();
  void CorpsRank();
  void CorpsDetails();
  void OnClickBossStore();

  void AddListener();
  void RemoveListener() { listeners_.clear(); }

 private:
  void OnSelectionChanged();
  void RefreshBossInfo();
  void RefreshAwards();

  plat::Ref<BossView_View> view_;
  std::shared_ptr<BossListItem> lastBoss_;
  std::vector<Messenger::Subscription> listeners_;
  std::vector<plat::bind::Subscription> selections_;
};
