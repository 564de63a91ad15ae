#pragma once
// The arena's rank page ("RankPanel" of the arena panel): one section's 51 rows, its
// name and icon, the season countdown and the bar with the player's own rank, shown
// while the player's row is out of view in the player's own section. Rows are refreshed
// in place by position; a section with no list yet shows an empty list. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Event.h"
#include "social/rankings/ChallengerRankItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace plat::ui {
class Grid;
class Panel;
class ScrollView;
}  // namespace plat::ui

class ChallengeRankPanel;

class ChallengeRankPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Section1 = 1, Section2 = 2, Section3 = 3, Section4 = 4;

  explicit ChallengeRankPanel_Model(plat::Ref<ChallengeRankPanel> view);
  ~ChallengeRankPanel_Model() override;

  plat::Ref<ChallengeRankPanel> m_view;
  std::int32_t rankIndex = 1;
  bool stopSeason = false;
  std::int32_t playerRankValue = 100;
  std::int32_t playerRankIndex = 0;

  plat::bind::Property<std::int32_t> RankIndex{0};
  plat::bind::Property<std::string> SectionName;
  plat::bind::Property<std::string> challengeRankIcon;
  plat::bind::Property<std::string> CountDown;
  plat::bind::Property<bool> ShowBottom{false};
  plat::bind::Property<bool> ShowYourRank{false};
  plat::bind::Property<std::string> MyRankValue;
  plat::bind::Property<std::string> militaryRankIcon;
  plat::bind::Property<std::string> MyColonizeName;
  plat::bind::Property<std::string> MyLevel;
  plat::bind::Property<std::string> PlayerIcon;
  plat::bind::Property<std::string> MyReward;
  plat::bind::ObservableList<ChallengerRankItem> RankList;

  // Shows the section and asks for its list (3043/11); the rows follow its reply.
  void ChooseIndex(std::int32_t section);
  void RefreshView();
  void RefreshRankList();
  void RefersBaseInfo();
  // The player's own profile.
  void GetPlayerInfo();

  void AddListener();
  void RemoveListener();

 private:
  std::vector<Messenger::Subscription> subscriptions_;
};

class ChallengeRankPanel : public UISubInterface {
 public:
  ChallengeRankPanel() = default;
  ChallengeRankPanel(const ChallengeRankPanel& other) : UISubInterface(other) {}

  std::shared_ptr<ChallengeRankPanel_Model> m_model;
  // The rank list's scroll view (child "RankList") and its grid (its child "Grid").
  plat::Ref<plat::ui::ScrollView> challengeView;
  plat::Ref<plat::ui::Grid> grid;
  plat::Ref<plat::ui::Panel> panel;
  plat::Vector3 lastPos;

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  // Only a hidden page shows: listens and opens the player's own section.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;
  void OnPlayerScoll() {}
  // When the list stops: the own-rank bar hides while the player's row is in view.
  void OnPlayerScollFinish();
  // Puts the list back at its start.
  void ResetList();

 private:
  plat::ui::Connection stopped_;
};
