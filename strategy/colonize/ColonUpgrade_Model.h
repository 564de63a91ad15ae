#pragma once
// The model of the colonize ship upgrade pop-up: what upgrading the station to
// its next level costs and brings, or, for a broken station, what its repair
// costs. Costs the player cannot pay are red. It sends nothing; the host
// screens hold the upgrade and repair buttons. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/ColonizeStation.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "strategy/colonize/ColonizeAttributeBar.h"
#include "ui/shell/UIModel.h"

class ColonUpgrade_Model : public Corvane::UI::UIModel {
 public:
  ColonUpgrade_Model();

  std::shared_ptr<ColonizeStation> myShip;

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::int32_t> LevelProperty{0};
  plat::bind::Property<std::string> NextLevelProperty;
  plat::bind::Property<std::string> CrystalProperty;
  plat::bind::Property<std::string> MetalProperty;
  plat::bind::Property<std::string> TimeProperty;
  plat::bind::Property<std::int32_t> ExpProperty{0};
  plat::bind::Property<bool> IsShowNeedProperty{false};
  plat::bind::Property<bool> IsRepairProperty{false};
  plat::bind::Property<std::int32_t> CrystalShipProperty{0};
  plat::bind::Property<std::int32_t> MetalShipProperty{0};
  plat::bind::Property<bool> IsShowUnlockProperty{false};
  plat::bind::Property<bool> IsShowCyProperty{false};
  plat::bind::ObservableList<ColonizeAttributeBar> AttributeList;

  const std::string& Name() const { return NameProperty.get(); }
  std::int32_t Level() const { return LevelProperty.get(); }
  const std::string& NextLevel() const { return NextLevelProperty.get(); }
  const std::string& Crystal() const { return CrystalProperty.get(); }
  const std::string& Metal() const { return MetalProperty.get(); }
  const std::string& Time() const { return TimeProperty.get(); }
  std::int32_t Exp() const { return ExpProperty.get(); }
  bool IsShowNeed() const { return IsShowNeedProperty.get(); }
  bool IsRepair() const { return IsRepairProperty.get(); }
  std::int32_t CrystalShip() const { return CrystalShipProperty.get(); }
  std::int32_t MetalShip() const { return MetalShipProperty.get(); }
  bool IsShowUnlock() const { return IsShowUnlockProperty.get(); }
  bool IsShowCy() const { return IsShowCyProperty.get(); }

  // Stores the station and refreshes; a null station clears the list only.
  void InitColonizeStation(std::shared_ptr<ColonizeStation> station);
  // Upgrade form, or the repair form for a BROKEN station.
  void Refresh();
  void RefreshRepair();
  // Command of the exit button: broadcasts E_ExitColonizeUpgrade.
  void UpgradeExit();
  // Empties the attribute list.
  void ClearCache();

 private:
  // The station's attribute bars but the resources one, in upgrade or repair form.
  void fillBars(bool repair);
};
