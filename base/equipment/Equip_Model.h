#pragma once
// The station equipment screen's model (panel Equipment): the eight slot cells
// of one colonize station (1–4 left, 5–8 right; 4 is the special slot), the
// player's list of equipment not worn, the information panel of the selected
// item with its install-or-remove command, the make and strengthen pop-ups,
// the station arrows, the special slot's panel (EquipFourthSlot.cpp) and the
// attribute summary (EquipSummary.cpp). The server decides every change: the
// screen moves an item only when the equipment service announces its reply,
// and applies it to the station and item the reply's request named. Main
// thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/equipment/EquipCells.h"
#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class Equip_View;
namespace plat {
class GameObject;
}

class Equip_Model : public Corvane::UI::UIModel {
 public:
  // Station level that opens the special slot.
  static constexpr std::int32_t lockLevel = 10;
  // First-level special rows by station type 3, 2, 1.
  static constexpr std::int16_t shipKeyOne = 10701, shipKeytwo = 10801, shipKeythree = 10901;
  // Index of the shown station in the colonize factory's list; the factory sets it, and the
  // screen puts it right by the station it shows.
  static inline std::int32_t shipIndex = 0;
  // The colonize factory's station list (the colonize manager's, installed with it);
  // empty or answering none: the arrows step nowhere.
  static inline std::function<std::shared_ptr<std::vector<std::shared_ptr<ColonizeStation>>>()>
      colonizeFactoryStations;

  explicit Equip_Model(plat::Ref<Equip_View> view);

  plat::Ref<Equip_View> view;
  std::shared_ptr<ColonizeStation> targetStation;
  std::shared_ptr<ColonizeStation> nextStation;
  std::shared_ptr<EquipButton> lastEquipSelected;
  std::shared_ptr<EquipContainerButton> lastInstalledSelected;
  std::shared_ptr<Equipment> nowEquipment;
  // The last wear and remove sent.
  std::uint8_t curPos = 0;
  std::shared_ptr<Equipment> curEquipment;
  std::uint8_t DePos = 0;

  plat::bind::Property<std::string> ColonizeNameProperty;
  plat::bind::Property<std::int32_t> LevelProperty{0};
  plat::bind::Property<bool> ShowArrowProperty{false};
  plat::bind::ObservableList<EquipButton> EquipList;
  plat::bind::ObservableList<EquipContainerButton> ContainerLeftList;
  plat::bind::ObservableList<EquipContainerButton> ContainerRightList;
  plat::bind::Property<bool> HasEquipProperty{false};
  plat::bind::Property<bool> IsShowInfoProperty{false};
  plat::bind::Property<bool> IsMaxProperty{false};
  plat::bind::Property<std::string> EquipIconProperty;
  plat::bind::Property<std::string> EquipNameProperty;
  plat::bind::Property<std::string> EquipValProperty;
  plat::bind::Property<std::string> OperateTypeProperty;
  plat::bind::Property<std::string> OperateColorProperty;

  // Special slot.
  std::shared_ptr<Equipment> currentEquipment;
  std::shared_ptr<Equipment> nextEquipment;
  bool isZero = false;
  plat::bind::Property<bool> SpcUpUpProperty{false};
  plat::bind::Property<bool> SpcIsShowInfoProperty{true};
  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<bool> SpcIsLockProperty{false};
  plat::bind::Property<std::string> SpcTitleProperty, SpcSmallTitleProperty, SpcIconProperty, EquipmentIconProperty;
  plat::bind::Property<std::string> SpcTipsoneProperty, SpcTipstwoAProperty, SpcTipstwoBProperty, SpcTipstwoCProperty,
      SpcTipstwoDProperty;
  plat::bind::Property<std::int32_t> ShowTipsTwoProperty{0};
  plat::bind::Property<std::string> SpcAtkAdditionProperty, SpcBloodAdditionProperty, NextAtkProperty, NextBloodProperty;
  plat::bind::Property<std::string> SpcTipsthreeProperty, SmaterialIconProperty, SmaterialNumProperty;
  plat::bind::Property<bool> MEnoughProperty{false};
  plat::bind::Property<std::string> CrystalSmaterialNumProperty;
  plat::bind::Property<bool> CrystalMEnoughProperty{false};

  // Summary.
  plat::bind::Property<bool> ShowInfoProperty{false};
  plat::bind::Property<std::string> ColLifeValProperty, RefineValProperty, attackValProperty, TurBloodValProperty,
      HangarValProperty, DefenseAttributesProperty, CPUCapProperty;

  // The slot cell of a position (1–8), or none.
  std::shared_ptr<EquipContainerButton> SlotCell(std::int32_t pos) const;
  bool Unlocked(std::int32_t pos) const;

  void InitColonizeStation(const std::shared_ptr<ColonizeStation>& station);
  // shipIndex set to the shown station's place in the arrows' list, when it is there.
  void alignShipIndex();
  void RefreshEquipContainer();
  void RefreshEquipList();
  void SelectEquip(std::size_t index);
  // A tap on a slot cell of a column.
  void SelectContainer(bool right, std::size_t index);
  // The same from code; index 3 (positions 4 and 8) is refused.
  void SelectSlotByIndex(bool right, std::size_t index);
  void ClearListSelection();
  void RefreshSelEquipInfo(const std::shared_ptr<Equipment>& item, bool inSlot);
  // The attribute value of the information panel.
  static std::string EquipValText(const Equipment& item);

  // Commands.
  void Operating();
  void GoToEquip();
  void Upgrade() { Upgrade(UpgradeArgs()); }
  // The strengthen pop-up's arguments for the item shown and the slot selected (none
  // without an item), and the pop-up opened with arguments taken earlier.
  Corvane::UI::UIArgs UpgradeArgs() const;
  void Upgrade(const Corvane::UI::UIArgs& args);
  void ShipLeftClick();
  void ShipRightClick();
  void InitNextStation() { InitColonizeStation(nextStation); }
  // A list cell dropped on a surface (its tag "ELBASE" or "ERBASE", named by the
  // digit 0–3, under "Right" for the right column).
  void OnDrop(std::int32_t index, plat::GameObject* surface);

  // The replies, as the equipment and warehouse services announce them.
  void OnWear(std::int32_t stationUid, std::int32_t itemUid, std::uint8_t pos);
  void OnRemove(std::int32_t stationUid, std::int32_t itemUid, std::uint8_t pos);
  void OnStrengthen(std::int32_t uid, std::int8_t pos);
  void OnMake();

  // Special slot (EquipFourthSlot.cpp).
  void RefreshSpecialCell();
  void OpenSpecialPanel();
  void ShowSpecialItem(const std::shared_ptr<Equipment>& item, bool owned);
  void OnClick_Show();
  void OnClick_Back();
  void OnClick_Close() { SpcUpUpProperty.set(false); }
  void OnClick_UpLevel();
  void OnShipUplevel(std::int16_t sid, std::int32_t pos, std::int32_t stationUid);
  void RefreshCrystalLine(std::int32_t crystal);
  // The bonus of a special item: the second number of the first group of addValueStr.
  static float SpecialBonus(const Equipment& item);

  // Summary (EquipSummary.cpp).
  void InfoClick();
  void CloseInfo() { ShowInfoProperty.set(false); }

  void AddListener();
  void RemoveListener() { listeners_.clear(); }

 private:
  bool sendWear(const std::shared_ptr<Equipment>& item, std::uint8_t pos);
  void bonusTexts(bool withNext);
  void strengthenPage();
  void materialLine();
  void registerSpecialSlot();
  void registerSummary();

  // A tap on a row of the list or of a slot column.
  void onListTap();
  void onSlotTap(bool right);

  std::vector<Messenger::Subscription> listeners_;
  std::vector<plat::bind::Subscription> taps_;
};
