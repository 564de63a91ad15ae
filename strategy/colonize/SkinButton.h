#pragma once
// One row of a colonize ship skin list (the ship screen's and the factory's
// skin panel): the skin's name, icon and free count, whether the ship shown
// wears it and whether this row is the selected one. A row refers to its list
// through SkinListHost, which both screen models implement. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Progress.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class SkinButton;

// The screen model that holds a skin list.
class SkinListHost {
 public:
  virtual ~SkinListHost() = default;
  // The station whose worn skin the rows compare with: the ship screen's shown
  // model's station, the factory's last selected own ship. Null: none.
  virtual std::shared_ptr<ColonizeStation> SkinStation() const = 0;
  // The rows of this screen's skin list.
  virtual plat::bind::ObservableList<SkinButton>& SkinRows() = 0;
};

class SkinButton : public plat::ui::ItemContext {
 public:
  static constexpr const char* kSelectedColor = "#000000";
  static constexpr const char* kUnselectedColor = "#dcdccd";

  // Not selected, then refreshed. The host is held weakly: a row kept after its
  // screen went compares with no station and selects alone.
  SkinButton(std::shared_ptr<Skin> skin, std::weak_ptr<SkinListHost> host);

  std::shared_ptr<Skin> skin;

  plat::bind::Property<std::int32_t> LeftCountProperty{0};
  plat::bind::Property<std::string> ColonizeSkinNameProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> BeSelectProperty{false};
  plat::bind::Property<std::string> selectColorProperty;
  plat::bind::Property<bool> IsEquipProperty{false};
  plat::bind::Property<bool> ShowCountProperty{false};

  bool BeSelect() const { return BeSelectProperty.get(); }
  // Sets BeSelect and selectColor together.
  void BeSelect(bool selected);
  bool IsEquip() const { return IsEquipProperty.get(); }
  bool ShowCount() const { return ShowCountProperty.get(); }

  // Counts, name, icon, IsEquip and ShowCount from the skin; nothing without one.
  void Refresh();
  // Commands of the ship screen's and the factory's rows: select this row,
  // clear every row of the same list whose skin has another sid, and broadcast
  // E_colonizeStationSkinListChange with this row's skin.
  void OnSelectSkin();
  void OnSelectFacSkin() { OnSelectSkin(); }

 private:
  std::weak_ptr<SkinListHost> host_;
};
