#pragma once
// One cell of the station screen's building list: a building kind with its
// name, icon, level, state, progress of a running job and, for a finished
// building, the mark that tells whether it can be upgraded now. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Buildings.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "ui/services/widgets/Animations.h"

class BuildingListButton : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t STATE_LOCKED = 1, STATE_CANBUILD = 2, STATE_INBUILD = 3, STATE_BUILDED = 4,
                                STATE_UPGRADING = 5;
  static constexpr std::int32_t T_NONE = 0, T_LEVEL_OK = 1, T_CAN_UPGRADE = 2;

  explicit BuildingListButton(const std::shared_ptr<Building>& building = nullptr);

  std::shared_ptr<Building> m_building;
  // The cell's upgrading animation, found when its widget is made; may be missing.
  plat::Ref<PLEXOSpriteAnimate> m_upgradeAnim;

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> InfoProperty;
  plat::bind::Property<std::string> BuildingIconProperty;
  plat::bind::Property<bool> IsMaxProperty{false};
  plat::bind::Property<std::int32_t> StateProperty{0};
  plat::bind::Property<std::string> UnlockDesProperty;
  plat::bind::Property<std::int32_t> LevelProperty{0};
  plat::bind::Property<std::string> LvTextProperty;
  plat::bind::Property<std::int32_t> BuildCountProperty{1};
  plat::bind::Property<std::int32_t> UpgradeTypeProperty{T_NONE};
  plat::bind::Property<float> PercentProperty{0.0f};
  plat::bind::Property<std::string> RemainTimeProperty;
  plat::bind::Property<bool> ToggleProperty{false};

  // The state of a building kind for the player (the centre decides locks).
  static std::int32_t getBuildingState(const Building& building);
  // Whether the building's job runs (also when its time is up but the reply is pending).
  static bool HasJob(const Building& building) { return building.upgradeEvent != nullptr; }
  static bool IsBorn(const Building& building);

  // Refills the cell from the building (null changes nothing).
  void Refresh(const std::shared_ptr<Building>& building);
  void RefreshRedPoint();
  // Sets the state and drives the upgrading animation.
  void State(std::int32_t state);
  // The running job's progress and time, once a second; a job that is over keeps its values.
  void RefreshTime();

  // Commands: broadcast the cell (a pointer valid for the broadcast).
  void Enter();
  void EnterDetail();

  void ItemObjectInit(plat::GameObject& object) override;
};
