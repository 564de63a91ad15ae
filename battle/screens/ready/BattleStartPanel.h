#pragma once
// The ready panel (sub-panel "Layout/Start" of the battle screen): the opponent and
// what is at stake, the formation type, the fleet alert, three ammunition slots with
// their choice, the countdown to the automatic start (kept by the battle manager, so a
// trip to the formation screen or the defence editor resumes it), start, leave, the
// edit buttons and another opponent; also the share view of a posted defence layout.
// The weapon factory screen holds a second instance for its ammunition slots only.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "strategy/campaign/StarMap_Recomand.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class AmmoSelectButton;
class AmmoSelectPanel;
class BattleStartPanel;
namespace plat::ui {
class Grid;
}

// One of the three formation types (0 to 2).
class FormationTypeItem : public plat::bind::Context {
 public:
  explicit FormationTypeItem(std::int32_t type);
  std::int32_t type = 0;
  plat::bind::Property<std::int32_t> TypeProperty{0};
  plat::bind::Property<bool> BeSelectedProperty{false};
};

class BattleStartPanel_Model : public Corvane::UI::UIModel {
 public:
  // The stored setting that lets a battle be recorded as a computer opponent.
  static constexpr const char* kRecordSetting = "Developer_RecordComputerBattle";
  static constexpr std::int16_t kNoCountdownMission = 2016;
  static constexpr std::int16_t kMapDebuff = 11;
  static constexpr std::int32_t kDefaultCountdown = 60;

  explicit BattleStartPanel_Model(plat::Ref<BattleStartPanel> view);

  plat::Ref<BattleStartPanel> m_view;

  plat::bind::Property<bool> ShowShareReadyProperty{false};
  plat::bind::Property<std::string> corpsNameProperty, playerNameProperty, rankProperty;
  plat::bind::Property<bool> ShowFormationProperty{false};
  // Share view: the five saved colonize layout slots (ColFormationListItem).
  plat::bind::ObservableList<plat::bind::Context> ColFormationList;
  plat::bind::Property<bool> Be3v3Property{false}, BeSoloProperty{false};
  plat::bind::Property<bool> ShowRecommentsProperty{false}, ShowMayPilotProperty{false};
  // The recommended gear of the campaign star.
  plat::bind::ObservableList<StarMap_Recomand> RecommendList;
  plat::bind::Property<std::string> EVPNameProperty;
  plat::bind::ObservableList<FormationTypeItem> FormationList;
  plat::bind::Property<std::string> FormationTipProperty;
  plat::bind::Property<bool> IsAtkProperty{false}, ShowAmmosProperty{false}, IsAtkFleetDrillProperty{false};
  plat::bind::Property<bool> IsDrillProperty{false}, InStudyProperty{false}, IfSlgProperty{false}, IsPveProperty{false};
  plat::bind::Property<bool> FleetsAlertProperty{false};
  plat::bind::ObservableList<AmmoSelectButton> ammos;
  plat::bind::Property<bool> ShowLastedTimeProperty{false};
  plat::bind::Property<std::string> LastedTimeProperty;
  plat::bind::Property<std::string> DefendNameProperty, CorpsProperty, IconProperty, RankIconProperty, HeadIconProperty;
  plat::bind::Property<std::int32_t> ResMetalProperty{0}, ResCrystalProperty{0}, WinUpgradePointProperty{0};
  plat::bind::Property<std::string> WinHonorProperty, LoseHonorProperty;
  plat::bind::Property<std::int32_t> ColonizeTypeProperty{0};
  plat::bind::Property<std::string> ColonizeLevelProperty;
  plat::bind::Property<std::int32_t> BattleModeProperty{0};
  plat::bind::Property<bool> ShowNextProperty{false};
  plat::bind::Property<std::int32_t> PVPCostProperty{0};
  plat::bind::Property<bool> ShowColonozeShipProperty{false}, HasSelFirstProperty{false};
  plat::bind::Property<std::int32_t> NeedEnergyProperty{0};

  const std::shared_ptr<FormationTypeItem>& LastSelectedFormation() const { return m_lastSelectedFormation; }
  void LastSelectedFormation(const std::shared_ptr<FormationTypeItem>& item);

  // Listeners of the battle instance; the weapon factory's adds only the two ammunition ones.
  void AddListener();
  void AddListenerAmmos();
  void RemoveListener();

  void SetLayoutFlags();
  void InitScene();
  void Refresh();
  void RefreshBattleInfo(std::int32_t colonizeType, std::int32_t colonizeLevel);
  // The campaign star's recommended gear and whether its flagship may be piloted; the
  // star is looked up among the player's stars, then in the star table.
  void RefreshRecommentList();
  // The share view: the sharer's corps, name and rank, and the five layout slots. A
  // view without a shared layout logs a warning and shows no sharer.
  void RefreshShareMsg();
  void CheckFleetsAlert();
  void RefreshAmmos();
  void refreshPVPCost();
  void JudgeBeginCountdown();
  void StartBattleCountdown(std::int32_t seconds);
  void StopBattleCountdown();
  void OnReceiveCommand();
  void STARTBATTLE_COUNTDOWN();
  void ChangeFormation_Rsp(bool success, std::int32_t uid, std::int32_t type);
  void OnFormationListChange();
  // The three formation type items 0, 1, 2 (once, when the model is made).
  void InitFormationList();
  void OnSelectAmmos();

  // Commands.
  void StartBattle();
  void startfight();
  void StartRecordEVPInfo();
  void endBattle();
  void EditFleet();
  void EditFleet1();
  void EditFleet2();
  void editFleet(std::int32_t index);
  void NextClick();
  void pvpBattle();
  void SwitchShowDefendInfo();

 private:
  std::shared_ptr<FormationTypeItem> m_lastSelectedFormation;
  std::vector<Messenger::Subscription> listeners_;
  plat::bind::Subscription formationSelection_, ammoSelection_;
};

class BattleStartPanel : public UISubInterface {
 public:
  BattleStartPanel() = default;
  BattleStartPanel(const BattleStartPanel& other) : UISubInterface(other) {}

  std::shared_ptr<BattleStartPanel_Model> m_model;
  // Set on every show; cleared once the first formation type choice placed the fleet.
  bool FirstIn = false;
  // The share view of a posted defence layout; set by the battle screen.
  bool isShare = false;
  plat::Ref<AmmoSelectPanel> m_ammoSelectedPanel;
  plat::Ref<plat::GameObject> prepareTween;
  std::vector<plat::Ref<plat::GameObject>> ammoPoses;
  // The recommendation block, the piloting hint and the grid of the campaign blocks;
  // each may be absent.
  plat::Ref<plat::GameObject> recomment, mayPilot;
  plat::Ref<plat::ui::Grid> pveGrid;

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  // No argument: the battle; one argument: the weapon factory's slots.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;
  // Restarts the countdown text, once a second while time is left.
  void RestartCountdownText();
  void StopCountdownText();

  static void Register();
};
