#pragma once
// One fleet button of the in-battle display: a formation of the attacking side with its
// ship type, the ships left to throw in and still alive, master mode, the blueprint
// skill released once the formation is fully thrown in, and the icons of the buffs that
// work on its ships. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/timer/PendingDelay.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class BattleEffect;
class Formation;
class SampleFactory;

// The battle-effect table's first row (in table order) of each sort id, so that a
// buff-list refresh costs the same whatever the table's length. Holds the tables.
class BuffSortIndex {
 public:
  // Of the current tables; empty without them.
  static BuffSortIndex Build();
  // None for an id without a row.
  const BattleEffect* find(std::int8_t sortId) const { return rows_[std::size_t(sortId + 128)]; }

 private:
  std::shared_ptr<const SampleFactory> tables_;
  std::array<const BattleEffect*, 256> rows_{};
};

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
  static constexpr const char* kWhite = "ffffff";
  static constexpr const char* kDimmed = "FFFFFF6E";
  // The battle-effect type of the sphere ship, whose skill waits for its burst.
  static constexpr std::int32_t kSphereShipEffect = 38;
  // The trigger type of a blueprint skill the player releases.
  static constexpr std::int32_t kReleasedSkillTrigger = 3;
  // Seconds after a release until the skill button dims.
  static constexpr float kReleaseDimDelay = 0.5f;

  // Without the formation's ship type among the player's ships the button keeps its
  // default values (and so cannot be picked).
  explicit FleetButton(std::shared_ptr<Formation> formation);

  std::shared_ptr<Formation> m_fleet;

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
  // Nothing while the skill may not be released; records nothing in a replay.
  void ReleaseBlueMap();
  // The loss flash: the alpha tween of the widget's child "Animation", when it has one.
  void PlayTween();
  // Rebuilds BuffList from the buffs on the formation's ships, reusing its items.
  void RefreshBuff();
  // The same with the table index given (the view builds it once for its routine).
  void RefreshBuff(const BuffSortIndex& index);

 private:
  PendingDelay dimming_;
};
