#pragma once
// The formation screen's model (panel Formation): the fleet of the current mode
// (station, drill set, map fleet, solo, 3v3 war) track by track, the ship choice
// lists, the track building and its upgrade, the one-button fill, the presets and the
// share targets. It sends nothing itself: its commands go through the formation,
// map, shipyard and battle managers, whose replies come back as events.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/Messenger.h"
#include "fleet/formation/AtkFleetListItem.h"
#include "fleet/screen/FormationItems.h"
#include "fleet/screen/ShipListButton.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class Building;
class Formation;
class Formation_View;
class Ship;
namespace Proto {
class ATKFLEETINFO;
}

class Formation_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t kTracks = 6;
  static constexpr std::int32_t kPresetSlots = 6;
  static constexpr std::int8_t kFlagshipType = 61;
  // The new-player missions that open the ship box on its all tab.
  static constexpr std::int16_t kGuideMissions[] = {50, 200};
  static inline const std::string kNoShipIcon = "IC_chooseShip";
  static inline const std::string kGreyWrap = "[BCBCBC]{0}[-]";
  static inline const std::string kGreenWrap = "[3f9f4b]{0}[-]";

  explicit Formation_Model(plat::Ref<Formation_View> view);

  // ---- state (not bound)
  std::int32_t m_selectIndex = 0;
  bool CanChangeShip = true;
  std::int32_t slgFleetUid = -1;
  std::shared_ptr<Formation> currentFormation;
  std::int32_t cost = 0;
  plat::Ref<Formation_View> m_view;
  std::shared_ptr<ShipListButton> lastSelected;
  std::shared_ptr<Building> _mybuilding;
  std::shared_ptr<FormationListItem> m_lastSelectedFormation;
  std::shared_ptr<AtkFleetListItem> m_lastSelectedAtkFleet;
  std::int8_t lastSelectShipType = 0;

  std::int32_t SelectIndex() const { return m_selectIndex; }
  // Selects a track: the list mark, the preview, the label, the formation, the
  // building and the shown formation. -1 selects none.
  void SelectIndex(std::int32_t value);
  const std::shared_ptr<Building>& myBuilding() const { return _mybuilding; }
  void myBuilding(std::shared_ptr<Building> building);
  void LastSelectedFormation(std::shared_ptr<FormationListItem> item);
  const std::shared_ptr<AtkFleetListItem>& LastSelectedAtkFleet() const { return m_lastSelectedAtkFleet; }
  // Chooses a preset and applies it; none clears the choice.
  void LastSelectedAtkFleet(std::shared_ptr<AtkFleetListItem> slot);

  // ---- bound values
  plat::bind::Property<std::uint8_t> SelectShipTypeProperty{0};
  plat::bind::Property<std::int32_t> YardIndexProperty{0};
  plat::bind::Property<bool> ShowSelectShipProperty{false};
  plat::bind::Property<bool> ShipSelectedProperty{false};
  plat::bind::Property<bool> IsZeroProperty{false};
  plat::bind::Property<std::string> UseShipIconProperty;
  plat::bind::Property<std::string> UseShipNameProperty;
  plat::bind::Property<std::string> SkillIconProperty;
  plat::bind::Property<bool> ShowSkillIconProperty{false};
  plat::bind::Property<bool> hasShipProperty{false};
  plat::bind::Property<std::string> WeaponValueProperty;
  plat::bind::Property<std::string> WeaponIconProperty;
  plat::bind::Property<std::string> ArmorTypeProperty;
  plat::bind::Property<std::string> ArmorCountProperty;
  plat::bind::Property<float> ShipRangeProperty{0.0f};
  plat::bind::Property<float> ShipSpeedProperty{0.0f};
  plat::bind::Property<std::int32_t> ShipInCountProperty{0};
  plat::bind::Property<std::int32_t> NeedShipCountProperty{0};
  plat::bind::Property<std::string> PopNumInfoProperty;
  plat::bind::Property<std::string> HangarPopProperty;
  plat::bind::Property<bool> NeedBuildShipProperty{false};
  plat::bind::Property<std::int32_t> CanAddShipCountProperty{0};
  plat::bind::Property<bool> IsHangarFullProperty{false};
  plat::bind::Property<std::int32_t> BuildShipCostProperty{0};
  plat::bind::Property<bool> RestrictedShipNotFullProperty{false};
  plat::bind::Property<std::string> NeedWaringProperty;
  plat::bind::Property<bool> IsSoloProperty{false};
  plat::bind::Property<std::int32_t> NeedEnergyProperty{0};
  plat::bind::Property<std::int32_t> OneBtnCostProperty{0};
  plat::bind::Property<bool> ShowOneButtonFillProperty{false};
  plat::bind::Property<std::string> IndexLabelProperty;
  plat::bind::Property<bool> IsShowLeftProperty{false};
  plat::bind::Property<bool> IsShowRightProperty{false};
  plat::bind::Property<std::string> TransportTrackProperty;
  plat::bind::Property<std::string> UpgradeBtnTextProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<bool> IsUpGradingProperty{false};
  plat::bind::Property<std::string> RemainTimeProperty;
  plat::bind::Property<std::string> UpgradeCostProperty;
  plat::bind::Property<bool> IsMaxProperty{false};
  plat::bind::Property<bool> LackOfRankProperty{false};
  plat::bind::Property<std::string> PromptProperty;
  plat::bind::Property<std::string> UpgradeBtnColorProperty;
  plat::bind::Property<bool> ShowTipsProperty{false};
  plat::bind::Property<bool> IsSLGProperty{false};
  plat::bind::Property<std::string> SquadNameProperty;
  plat::bind::Property<std::string> ShowFleetNameProperty;
  plat::bind::Property<bool> ShowNameProperty{false};
  plat::bind::Property<bool> ShowFleetListProperty{false};
  plat::bind::Property<bool> ShowShareProperty{false};
  plat::bind::Property<std::string> LastedTimeProperty;
  plat::bind::Property<bool> ShowBattleTimerProperty{false};

  plat::bind::ObservableList<ShipListButton> AllButton;
  plat::bind::ObservableList<ShipListButton> SmallButton;
  plat::bind::ObservableList<ShipListButton> HeavyButton;
  plat::bind::ObservableList<IndexListItem> IndexList;
  plat::bind::ObservableList<FormationListItem> FormationList;
  plat::bind::ObservableList<AtkFleetListItem> AttackFleetList;
  plat::bind::ObservableList<ShareButton> ShareList;

  bool IsSLG() const { return IsSLGProperty.get(); }
  void SkillIcon(const std::string& icon);

  // ---- shown values (13.105)
  // Refreshes the shown formation; changes the display only for the selected track's.
  void RefreshFormation(const std::shared_ptr<Formation>& formation);
  void RefreshShipInfo(const std::shared_ptr<Ship>& ship);
  void RefreshBuildingInfo();
  void RefreshIndex(std::int32_t index);
  void InitIndexList(bool reset);
  // From the map, or without one from the war's ships (restricted ships without stock left out).
  void RefreshShipList(const std::shared_ptr<ShipFactoryManager::ShipMap>& ships = nullptr);
  void RefreshSingleShip(const std::shared_ptr<Ship>& ship);
  void RefreshToggle(const Ship* ship);

  // ---- commands (13.106)
  void leftFormation();
  void rightFormation();
  void FormationChange(std::int32_t index);
  void CheckArrow();
  void ShowSelectShipBox();
  void hideSelectShipBox() { ShowSelectShipProperty.set(false); }
  void ChooseYardZero();
  void ChooseYardOne();
  void ChooseYardTwo();
  void AddShipToFormation();
  void BuyShipNow();
  void BuyShipNowSolo();
  void OnebuttonFill();
  void ShowFleets() { ShowFleetListProperty.set(!ShowFleetListProperty.get()); }
  void SaveAttackFleet();
  void ShareAttackFleet();
  void CloseShareOrSave();
  void Upgrade();
  void OpenTipsPanel() { ShowTipsProperty.set(true); }
  void CloseTipsPanel() { ShowTipsProperty.set(false); }

  bool CheckUpgradable(bool warn);
  void RefreshTime();
  void CheckIsFull();
  void RefreshAtkFormationList();
  void RefreshAllNeedCoin();

  // ---- event handlers
  void OnShipSelected();
  void OnFormationTypeSelected();
  void OnAtkFleetSelected();
  void ChangeBuilding(const std::shared_ptr<Building>& building);
  void ChangeFormation_Rsp(bool success, std::int32_t fleetId, std::int32_t type);
  void STARTBATTLE_COUNTDOWN();
  void RefreshAtkFleetName(std::int32_t slot, const Proto::ATKFLEETINFO& preset);
  void Select_Formation_Tap(std::int32_t buildingType);
  void ShareAttackFleetToOther(std::int32_t chatType);
  void Refresh_TimeHourglass();

  // The formation type list selects the entry of that type (none when absent).
  void SelectFormationType(std::int32_t type);
  // The map fleet's current formation type; 0 without the fleet.
  std::int32_t MapFleetFormationType() const;

  void AddListener();
  void RemoveListener();
  // The small, heavy and track lists emptied.
  void ClearLists();

 private:
  // The map fleet's ship type of the track changed (nothing while a battle is ready).
  void changeMapShipType(std::int8_t track, std::int8_t shipType);
  void sendTrackShip(std::int8_t shipType);
  void finishTrackChange();
  void fillList(plat::bind::ObservableList<ShipListButton>& list, const std::vector<std::shared_ptr<Ship>>& rows);
  void finishEffect(bool oneButton);
  void resetScrollFirstTime(std::int32_t tab);
  std::shared_ptr<Formation> formationAt(std::int32_t index) const;

  std::vector<Messenger::Subscription> listeners_;
  std::vector<plat::bind::Subscription> selections_;
};
