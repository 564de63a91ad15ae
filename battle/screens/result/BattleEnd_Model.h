#pragma once
// The result screen's model: what the battle report, the player record and the tables
// give the widgets, the award applied to the player, and the leaving commands. It keeps
// no report: each refresh reads the one it is handed. Main thread only.
#include <memory>
#include <string>

#include "battle/screens/result/BattleShipButton.h"
#include "battle/screens/result/DropPropButton.h"
#include "battle/screens/result/GetAwardButton.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class BattleEnd_View;
class BattleReport;

class BattleEnd_Model : public Corvane::UI::UIModel {
 public:
  static constexpr const char* kWinColour = "#FFFFFF";
  static constexpr const char* kLoseColour = "#FF6F00";
  static constexpr int kMaxStars = 3;
  // A unit of this kind is shown as restricted in the lost-unit list.
  static constexpr std::int32_t kRestrictedKind = 8;

  explicit BattleEnd_Model(plat::Ref<BattleEnd_View> view);

  plat::Ref<BattleEnd_View> m_view;

  plat::bind::Property<bool> slgProperty{false}, PVPProperty{false}, normalProperty{false};
  plat::bind::Property<bool> BeSoloProperty{false}, Be3v3Property{false};
  plat::bind::Property<int> IsWinProperty{0};
  // White until a refresh: an empty text is no colour to a colour binding.
  plat::bind::Property<std::string> BgColorProperty{kWinColour};
  plat::bind::Property<int> StarLevelProperty{0};
  plat::bind::Property<int> MetalTotalProperty{0}, CrystalTotalProperty{0};
  plat::bind::Property<int> UbTotalProperty{0};
  plat::bind::Property<bool> ShowUbProperty{false};
  plat::bind::Property<int> MetalRefineKillProperty{0}, CrystalRefineKillProperty{0};
  plat::bind::Property<int> MetalRefineAddProperty{0}, CrystalRefineAddProperty{0};
  plat::bind::Property<int> HonorMetalAddProperty{0}, HonorCrystalAddProperty{0}, ContributeAddProperty{0};
  plat::bind::Property<std::string> ScoreProperty;
  plat::bind::Property<std::string> MeritAddProperty;
  plat::bind::Property<int> UpgradePointProperty{0};
  plat::bind::Property<std::string> HonorIconProperty, ScoreTitleProperty, ScoreLevelProperty;
  plat::bind::Property<int> LevelUpScoreProperty{0}, TotalScoreProperty{0};
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> AwardTextProperty;
  plat::bind::Property<bool> ShowQQGroupProperty{false};
  plat::bind::Property<std::string> OfficialQQGroupProperty;
  plat::bind::Property<bool> ShowReplayProperty{false};
  plat::bind::ObservableList<BattleShipButton> DiedShips;
  plat::bind::ObservableList<GetAwardButton> GetMaterailList;
  plat::bind::ObservableList<DropPropButton> PropLst;

  // Fills the values from the report and applies its award to the player record.
  void refresh(const BattleReport& report);
  // Lights n stars (at most three) one after another.
  void PlayStarEffect(int stars);

  // Leaves, first offering to share the battle's screenshot when one was taken.
  void Close();
  // Leaves at once and zeroes the counted figures.
  void ExitPage();
  // Opens the official group's join page through HostTools::JoinOfficialGroup, which
  // refuses (and logs) a key that is empty, too long or not printable.
  void JoinQQGroup();

  // Clears ShowReplay and drops the share service's screenshot.
  void hide() override;

 private:
  void refreshLayout();
  void refreshResult(const BattleReport& report);
  void refreshRank(const BattleReport& report);
  void refreshAwardCells(const BattleReport& report);
  void refreshMerit(const BattleReport& report);
  void refreshLostUnits(const BattleReport& report);
};
