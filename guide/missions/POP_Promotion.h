#pragma once
// The promotion pop-up (POP_Promotion, 59) celebrating the player's military rank.
// Kind 1, a promotion: the new rank's line and icon, and at the ranks of level 1,
// 5, 9 and 13 the material-shop goods of item quality 1 to 4 that it unlocks. Kind
// 2, a season's end: the ended season's rank and reward, then on the first close
// the new season's rank and description. The last close destroys the pop-up and
// lets the main screen's pop-up queue go on. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/rows/Items.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "social/matching/SeasonPagePopup.h"
#include "ui/shell/UIModel.h"

// One unlocked goods cell: its item's icon ("nuke_LV2" when it has none) and quality colour.
class Award_MilitaryRank : public plat::ui::ItemContext {
 public:
  Award_MilitaryRank(const MilitaryGoods& goods, const Props& item);

  plat::bind::Property<std::string> Icon;
  plat::bind::Property<std::string> Quality;
};

class POP_Promotion;

class POP_Promotion_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Type_Up = 1, Type_Season = 2;
  // The pages of `Group`.
  static constexpr std::int32_t Page_None = 0, Page_Promotion = 1, Page_OldSeason = 2, Page_NewSeason = 3;

  explicit POP_Promotion_Model(plat::Ref<POP_Promotion> view);

  plat::bind::Property<std::int32_t> GroupProperty{Page_None};
  plat::bind::Property<std::string> MilitaryRankProperty;
  plat::bind::Property<std::string> MilitaryRankOldProperty;
  plat::bind::Property<std::string> MilitaryRankNewProperty;
  plat::bind::Property<std::string> MilitaryRankIconProperty;
  plat::bind::Property<std::string> RewardUb;
  plat::bind::Property<std::string> RankExceptProperty;
  plat::bind::Property<std::string> CurrentUnlockTips;
  plat::bind::Property<bool> CurrentGroupBt{false};
  plat::bind::ObservableList<Award_MilitaryRank> UnlockList;

  // The promotion page from the player's rank.
  void RefreshPage();
  // The ended season's page from the record's numbers (old rank, reward count).
  void OldSeasonReward(const std::vector<std::int16_t>& list);
  // The new season's page from the record's new rank and its description key.
  void NewSeasonInfo(const std::vector<std::int16_t>& list, const std::string& info);
  // The goods that a rank of that level unlocks, if any.
  void RefreshIcon(std::int32_t level);
  // The goods of that item quality, in the goods cache's order; `isHas` has no effect.
  void RefreshUnlockList(bool isHas, std::int32_t quality);

 private:
  plat::Ref<POP_Promotion> m_view;
};

class POP_Promotion : public SeasonPagePopup {
 public:
  // The main hub's pop-up queue: marks its pop-up closed and shows the next one.
  static inline std::function<void()> closePopView;

  POP_Promotion() = default;
  POP_Promotion(const POP_Promotion& other) : SeasonPagePopup(other) {}

  std::shared_ptr<POP_Promotion_Model> m_model;
  bool bOpen = false;
  bool bNext = false;
  std::vector<std::int16_t> listInfo;
  std::string info;

  void Awake() override;
  // Kind 1 or 2 (the first argument, read as text); a second show acts as Exit.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override { Corvane::UI::UIInterface::hide(); }
  void back() override {}
  void Clear() override;
  // The new season's page when it waits; otherwise closes and destroys the pop-up.
  void Exit();
};
