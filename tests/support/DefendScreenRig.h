#pragma once
// The defence editor on the shell's rig: small tables (ship types 1 to 3 with needPop
// 1, 2 and 3, type 3 a corps ship; guard satellite 701; turret 801; refineries 1101
// and 1201; colonize station row 690 of type 3 with capacity 20), the player's station
// 42 defending home with both refineries unplaced, the layout and shipyard services
// registered, the stage building the station model from the package's "colonizeShip_1"
// and placed units from its "DefendUnit" (box colliders of explicit size), requests
// recorded, warnings and dialogs logged, and the editor's panel template. A rig made
// FromSnapshot gives the player no station: a snapshot gives it, then useStation().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/SampleFactory.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendEdit_View.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"

namespace fleet_testing {

class DefendScreenRig : public testing_support::UiRig {
 public:
  static constexpr std::int32_t kStation = 42;
  static constexpr std::int16_t kStationRow = 690;
  static constexpr std::int16_t kShip1 = 101, kShip2 = 201, kCorpsShip = 301, kGuard = 701, kFort = 801;
  static constexpr std::int16_t kCrystalRefinery = 1101, kMetalRefinery = 1201;

  enum class PlayerState { ByHand, FromSnapshot };
  explicit DefendScreenRig(PlayerState state = PlayerState::ByHand);
  ~DefendScreenRig();

  // Takes the player's station kStation as `station` and gives it the capacity 20, which
  // no station record carries. False when the player holds no such station.
  bool useStation();

  // The player owns that many ships of the row.
  void own(std::int16_t sid, std::int16_t count);
  // A guard satellite in the guard service's list.
  std::shared_ptr<OwnedGuard> ownGuard(std::int32_t uid, std::int32_t colonizeUid = kStation);
  // Opens the panel with the arguments and steps a frame.
  DefendEdit_View& open(const Corvane::UI::UIArgs& args = {});
  DefendEdit_View* view();
  DefendEditBehaviour* editor() const { return DefendEditBehaviour::Current(); }
  // A tap gesture on the station's defence range at the world point, as the tap
  // recogniser delivers it.
  void tap(const plat::Vector3& at);
  // Selects the first button of the model's ship list that holds the row id.
  bool selectShipButton(std::int16_t sid);
  bool selectRefineButton(std::int16_t sid);

  testing_support::RequestRecorder requests;
  std::shared_ptr<SampleFactory> tables;
  std::shared_ptr<ColonizeStation> station;
  ShipFactoryManager* yard = nullptr;
  plat::GameObject* stageRoot = nullptr;
  std::vector<std::string> shown;
  std::function<void()> confirm;

  static void reset();
};

}  // namespace fleet_testing
