#pragma once
// One fleet button of the in-battle display: a formation of the attacking side with its
// ship type, the ships left to throw in and still alive, master mode, the blueprint
// skill released once the formation is fully thrown in, and the icons of the buffs that
// work on its ships. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class BattleFormationView;

// One buff icon in a fleet button's buff list.
class BuffItem : public plat::ui::ItemContext {
 public:
  explicit BuffItem(const std::string& icon);
  void Refresh(const std::string& icon);
  plat::bind::Property<std::string> IconProperty;
};

class FleetButton : public plat::ui::ItemContext {
 public:
  static constexpr const char* kSelectedColor = "#dcb016";
  static constexpr const char* kIdleColor = "#434343";

  explicit FleetButton(std::shared_ptr<BattleFormationView> formation);

  std::shared_ptr<BattleFormationView> m_fleet;

  plat::bind::Property<std::string> NameProperty, ShipIconProperty;
  plat::bind::Property<std::int32_t> FleetCountProperty{0}, MaxFleetCountProperty{0};
  plat::bind::Property<float> FleetCurCountProperty{0.0f}, HPPercentProperty{0.0f};
  plat::bind::Property<bool> IsMasterModeProperty{false}, ToggleProperty{false};
  plat::bind::Property<std::string> ColorProperty, ShipDiedProperty;
  plat::bind::Property<bool> DeathProperty{false}, NoneShipProperty{false}, ShowBlueMapProperty{false};
  plat::bind::Property<bool> HasBlueMapProperty{false}, CanUseBlueMapProperty{false};
  plat::bind::Property<std::string> UseBlueMapProperty;
  plat::bind::Property<bool> ShowEffectProperty{false};
  plat::bind::Property<std::string> BlueMapIconProperty, BlueMapNameProperty;
  plat::bind::ObservableList<BuffItem> BuffList;

  // Also sets the formation's master mode through the battle manager.
  void IsMasterMode(bool value);
  // Sets NoneShip and ShowBlueMap with it.
  void FleetCount(std::int32_t value);

  void SetReadyBattle(bool ready);
  void setState(bool disabled);
  void ReleaseBlueMap();
  void PlayTween();
  void RefreshBuff();
};
