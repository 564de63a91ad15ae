#pragma once
// What the make, strengthen and components pop-ups share: the headline
// attribute line of an equipment row, its experience line, and the need lines
// (crystal, the first material, the station level) with the Upgradable flag.
// A configuration text that does not parse is logged and its line keeps its
// value; the rest is shown. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class EquipNeedsModel : public Corvane::UI::UIModel {
 public:
  EquipNeedsModel();

  plat::bind::Property<std::string> DescribeNameProperty;
  plat::bind::Property<std::string> RewardIconProperty;
  plat::bind::Property<std::string> ExpProperty;
  plat::bind::Property<bool> CrystalIsOkProperty{false};
  plat::bind::Property<std::string> CrystalValueProperty;
  plat::bind::Property<std::int32_t> CrystalCoinCostProperty{0};
  plat::bind::Property<std::string> NeedMaterialProperty;
  plat::bind::Property<bool> MaterialIsOkProperty{false};
  plat::bind::Property<std::string> MaterialValueProperty;
  plat::bind::Property<bool> LevelIsOkProperty{false};
  plat::bind::Property<std::string> ColonizeShipLevelProperty;
  plat::bind::Property<bool> UpgradableProperty{false};

  bool Upgradable() const { return UpgradableProperty.get(); }

  // The crystal, first-material and level lines of the row whose needs apply,
  // then Upgradable.
  void RefreshNeedList(const Equipment& needs);
  // RewardIcon, Exp (":+") and the description line of the row.
  void RefreshUnLockList(const Equipment& row);
  // RewardIcon and Exp ("EXP", the separator, GetExp of the row).
  void RefreshReward(const Equipment& row, std::string_view expSeparator);
  // The headline value: addValue in plain form when above percent, else
  // percent as "{0:P1}".
  static std::string HeadlineValue(const Equipment& row);
  // Kind 5: the third, second and first defence value times 100, the first
  // as "{0}%", each further one as "{0}/+{1}%".
  static std::string DefenceText(const Equipment& row);
  // "{0}: +{1}" of the localised tips2 and the headline value, or for kind 5
  // "{0}: {1}" of the localised "DefenseAttributes" and DefenceText.
  static std::string DescribeLine(const Equipment& row);

  // The make request of the warehouse service waits.
  static bool MakePending();
  // Makes the row when Upgradable holds, no make waits and its full needs
  // check passes (short crystal offers coin), then plays the finish effect at
  // the button; false when nothing was sent.
  bool MakeRow(const Equipment& row, const plat::Ref<plat::GameObject>& button);

  // Opens the coin offer of the crystal missing for the row.
  static void OfferCrystal(const Equipment& needs);
  // Opens the source guide for the first material of the needs text; false
  // (nothing opened) when the text names none.
  static bool ShowMaterialWays(const Equipment& needs);

 private:
  void refreshMaterial(const Equipment& needs);
};

// The player's crystal and best station level, 0 without a player.
std::int32_t PlayerCrystalNow();
std::int32_t PlayerBestStationLevel();
// A panel switch leaves the make and components pop-ups open when the panel
// left was the store, the expedition or the warehouse.
bool KeepsEquipPopupOpenOnSwitch();
