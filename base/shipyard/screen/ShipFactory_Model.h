#pragma once
// The model of the shipyard screen (panel Shipyard, 3): the yards as tabs, the ship
// types of the yard shown as cells, its production queue as five slots, the local
// costs of queued units, the build, cancel and finish-now requests (through the ship
// factory service), and the selected ship's details, equipment page and modification
// page. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/production/ProduceHold.h"
#include "base/shipyard/screen/ShipEquipCells.h"
#include "base/shipyard/screen/ShipFactoryCells.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/InfoListButton.h"
#include "ui/shell/UIModel.h"

class Building;
class Equipment;
class Ship;
class ShipFactoryPipeline;
class ShipFactory_View;

class ShipFactory_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int8_t kNoType = -1;

  explicit ShipFactory_Model(plat::Ref<ShipFactory_View> view);
  ~ShipFactory_Model() override;

  std::int8_t m_BuildType = 0;
  plat::Ref<ShipFactory_View> m_view;
  std::vector<std::shared_ptr<Building>> shipYardList;
  // Seconds of every unit in the slots, at the rows' buffed per-unit seconds.
  std::int32_t allTime = 0;
  std::shared_ptr<ShipEquipButton> curEquipButton;

  plat::bind::Property<std::int32_t> YardIndexProperty{1};
  plat::bind::Property<bool> HasTwoYardProperty{false};
  plat::bind::Property<std::int32_t> MaxShipCapProperty{0};
  plat::bind::Property<std::int32_t> ShipCapProperty{0};
  plat::bind::Property<std::string> ShipCapLabelProperty;
  plat::bind::Property<std::string> TotalTimeProperty;
  plat::bind::Property<std::int32_t> TotalRMBProperty{0};
  plat::bind::Property<float> CurrentbuildPercentProperty{0.0f};
  plat::bind::Property<bool> ShowProduceButtonProperty{false};
  plat::bind::Property<bool> ShowFinishButtonProperty{false};
  plat::bind::ObservableList<ShipButton> buttons;
  plat::bind::ObservableList<ShipBuildButton> Buildbuttons;

  // ---- details, equipment and modification pages ----
  plat::bind::Property<bool> ShowShipInfoProperty{false};
  plat::bind::Property<std::string> ShipLevelProperty, ShipNameProperty, ShipInfoProperty, TimeCostProperty;
  plat::bind::Property<std::int32_t> ShipUnitProperty{0};
  plat::bind::Property<float> ShipRangeProperty{0.0f}, ShipSpeedProperty{0.0f}, WeaponValueProperty{0.0f},
      ArmorCountProperty{0.0f};
  plat::bind::Property<std::string> ArmorTypeProperty, ArmorNameProperty, WeaponIconProperty, WeaponTipProperty,
      DefendTipProperty, RangeTipProperty, SpeedTipProperty;
  plat::bind::Property<bool> EquipBlueMapProperty{false}, IsGoldMapProperty{false}, HasSkillProperty{false},
      NotHasBuildingProperty{false};
  plat::bind::Property<std::string> ColorBlueMapProperty, SkillIconProperty, SkillNameProperty;
  plat::bind::ObservableList<InfoListButton> InfoList;
  plat::bind::ObservableList<ShipEquipButton> EquipList;
  plat::bind::Property<std::string> EquipLevelProperty;
  plat::bind::Property<std::int32_t> LeftStarProperty{1}, RightStarProperty{2};
  plat::bind::Property<std::string> StageNameProperty, StageNextNameProperty;
  plat::bind::Property<bool> ShowModificationProperty{false};
  plat::bind::ObservableList<ShipAttributeItem> AttributeList, NextAttributeList;
  plat::bind::ObservableList<SEMaterialButton> ModificationNeedList;
  // Shown with the values every instance shares (Shared below).
  plat::bind::Property<bool> ShowEquipInfoProperty{false}, ShowModificationPageProperty{false},
      CanModificationProperty{false}, StarsEnoughProperty{false}, ShipEquipIsMaxProperty{false},
      FactoryEnoughProperty{false};
  plat::bind::Property<std::int32_t> ModificationLevelProperty{0};
  plat::bind::Property<std::string> ConditionOneProperty, ConditionTwoProperty;

  // The page flags and modification conditions one process shares across the screen's instances.
  struct Shared {
    bool showEquipInfo = false, showModificationPage = false, canModification = false, starsEnough = false,
         shipEquipIsMax = false, factoryEnough = false;
    std::int32_t modificationLevel = 0;
    std::string conditionOne, conditionTwo;
  };
  static Shared& shared();

  const std::shared_ptr<ShipButton>& lastSelected() const { return lastSelected_; }
  // Moves the selected look to the cell (none: off the old cell only) and tells the service its type.
  void lastSelected(const std::shared_ptr<ShipButton>& cell);
  void ShipCap(std::int32_t value);
  void MaxShipCap(std::int32_t value);
  std::int32_t ShipCap() const { return ShipCapProperty.get(); }
  std::int32_t MaxShipCap() const { return MaxShipCapProperty.get(); }
  bool ShowShipInfo() const { return ShowShipInfoProperty.get(); }
  bool ShowEquipInfo() const { return ShowEquipInfoProperty.get(); }
  void ShowEquipInfo(bool on);
  bool ShowModificationPage() const { return ShowModificationPageProperty.get(); }
  void ShowModificationPage(bool on);

  // ---- yards, cells, slots ----
  void initAllShipyads();
  void SetShipYad(std::int8_t buildingType);
  void SetYardSelected(int position);
  void ChooseYardOne();
  // Nothing while one yard is listed.
  void ChooseYardTwo();
  void RefreshYard();
  void RefreshShipButton();
  void SetButtonSelected(int index);
  void RefreshBuildButton(std::int8_t lineIndex);
  void InitBuildButton();
  void BuildButtonClear();
  void GetAllTime();
  void SetEquipPage(std::int8_t buildingType, std::int32_t shipIndex, bool showEquip);

  // ---- production ----
  bool buildShipPre();
  void buildShip(std::int8_t shipType, std::int32_t count);
  bool CheckBuildList(std::int8_t shipType) const;
  bool CancelBuildPre(std::int8_t shipType);
  void CancelBuild(std::int8_t shipType, std::int32_t count);
  // One unit of the cell's type joins the current queue here, before the server answers.
  void AddUnitLocally(const ShipButton& cell);
  void refreshBuildTimeAndCost();
  void FinishNow();
  void QuickProduce();

  // ---- details (the selected cell's row) ----
  void ShowShip();
  void refreshShipInfo(Ship& ship);
  void GetCurrentWeapon(Ship& ship);
  void PopShipInfo();
  void CloseShipInfo() { ShowShipInfoProperty.set(false); }
  void ClickEquip();
  void CloseEquip();
  void RefreshEquipList();
  void SetEquipShipModel();
  void ShowModificationBtn();
  void RefreshModification();
  void CloseModification();
  void ModificationBtn();
  void GetMap();
  void OnUpgradeEquip(const std::shared_ptr<ShipEquipButton>& cell) { curEquipButton = cell; }
  void EQUIP_SHIP_WEAR_RSP(const std::shared_ptr<Equipment>& equipment, std::uint8_t modelLevel);
  void OnMetalChange(std::int32_t metal);
  void RefrshModificationCondition(Ship& ship, const Equipment& equipment);
  bool RefreshModificationNeedList(const Equipment& equipment);

  void AddListener();
  void RemoveListener() { listeners_.clear(); }

  // The held presses on the selected cell and slot; the view steps them every frame
  // while shown. The release of a hold past its first delay, or of one that cancelled,
  // is no tap, so one hold makes one request.
  ProduceHold hold{holdHooks()};

 private:
  ProduceHold::Hooks holdHooks();
  void selectShipEvent();
  void OnBuildButtonChange();
  void OnShipProduced(const std::shared_ptr<PipelineData>& entry);
  void refreshCellsOfType(std::int8_t type, const std::shared_ptr<Ship>& row, bool firstOnly);
  // The row the model prices and populates a type with: the owned row, else none.
  std::shared_ptr<Ship> ownedRow(std::int8_t shipType) const;
  std::shared_ptr<ShipFactoryPipeline> currentQueue() const;
  // Gives back the metal and population of units queued here that a send could not carry.
  void undoLocalUnits(std::int8_t shipType, std::int32_t count);
  void RefreshNowAttributes(const Equipment& equipment);
  void RefreshNextAttributes(const Equipment& equipment);
  std::string stageModelName(const Ship& ship, std::int32_t star) const;

  std::shared_ptr<ShipButton> lastSelected_;
  std::vector<plat::bind::Subscription> selections_;
  std::vector<Messenger::Subscription> listeners_;
};
