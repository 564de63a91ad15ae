#pragma once
// One row of the colonize factory's station list: icon, name, level, state,
// population and turrets of a station, the sign of the action its state offers
// (destroy, repair, finish now) with the running job's progress, and the arena
// flags; its commands operate on the station and enter or leave the arena.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/tables/rows/ColonizeStation.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class ColonizeShipButton : public plat::ui::ItemContext {
 public:
  using StationPtr = std::shared_ptr<ColonizeStation>;
  using StationAction = std::function<void(const StationPtr&)>;

  static constexpr const char* kFullColor = "dcdcdc";
  static constexpr const char* kShortColor = "F92A2A";

  ColonizeShipButton(const StationPtr& ship, StationAction callback, StationAction changeShip, bool isSLG,
                     bool isRank);

  StationPtr myShip;
  std::int32_t shipUID = 0;
  StationAction OperateCallback;
  StationAction changeRankShip;

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::int32_t> LevelProperty{0};
  plat::bind::Property<std::string> StateLabelProperty;
  plat::bind::Property<std::int32_t> PopulationProperty{0};
  plat::bind::Property<std::string> PopColorProperty;
  plat::bind::Property<std::int32_t> TurretProperty{0};
  plat::bind::Property<std::string> TurretColorProperty;
  plat::bind::Property<std::string> SignIconProperty;
  plat::bind::Property<std::string> InfoProperty;
  plat::bind::Property<std::string> StateColorProperty;
  plat::bind::Property<float> RepairPercentProperty{0.0f};
  plat::bind::Property<bool> NeedFixOtherProperty{false};
  plat::bind::Property<bool> InWorkingProperty{false};
  plat::bind::Property<bool> InRankingProperty{false};
  plat::bind::Property<bool> IsSLGProperty{false};
  plat::bind::Property<bool> CanReplaceProperty{false};
  plat::bind::Property<bool> CanSetProperty{false};
  plat::bind::Property<bool> ToggleProperty{false};

  // Nothing without a station; isRank is not read.
  void Refresh(const StationPtr& ship, bool isSlg, bool isRank = false);
  void ChangeColonizeFixState();
  void RefreshTurretPopulation();
  void SetSignIcon(bool isCancelUp);
  // After a job ended: level from the station, the sign, no progress.
  void Avaliable();
  // A repair started.
  void Fixing();
  // A repair cancelled: a repairing station turns broken again.
  void UnFixed();
  void Upgrading(bool cancelUp);
  // True when the station's job is over; refreshes the progress on the way.
  bool WorkingOver();

  void OperateClick();
  // Nothing for a station on the strategic map, not even the request.
  void SetRankShip();
  void ExitRank();

 private:
  void destroySign();
  void finishSign(float progress);
};
