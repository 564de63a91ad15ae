#pragma once
// The formation screen on the shell's rig: small tables (ship types 1 to 8, small
// yard 1 to 4 and heavy 5 to 8, type 5 a corps ship, type 8 restricted; the six
// tracks at levels 1 and 10 with popNum 100; a hangar; preview points for 1 to 9
// ships), a player owning the tracks and a level-3 hangar, the shipyard and the
// formation manager registered, requests recorded, the screen's components, the stage
// of the test package's home scene and the panel templates. A rig made FromSnapshot
// leaves the player's buildings empty for a snapshot to give them.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/SampleFactory.h"
#include "fleet/formation/FormatManager.h"
#include "fleet/screen/FormationRoot.h"
#include "fleet/screen/Formation_View.h"
#include "player/fleets/Formation.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"

namespace fleet_testing {

using Sent = testing_support::RecordedRequest;

class FormationScreenRig : public testing_support::UiRig {
 public:
  enum class PlayerState { ByHand, FromSnapshot };
  explicit FormationScreenRig(PlayerState state = PlayerState::ByHand);
  ~FormationScreenRig();

  // The row ids of the buildings the player owns: the six tracks at level 1, then the
  // level-3 hangar.
  static std::vector<std::int16_t> ownedBuildingSids();

  // The row id of a ship type: type * 100 + 1.
  static constexpr std::int16_t shipSid(std::int8_t type) { return static_cast<std::int16_t>(type * 100 + 1); }
  // The player owns a copy of the type's row with that stock.
  std::shared_ptr<Ship> own(std::int8_t shipType, std::int16_t count);
  // A formation of the track position with the ship type and that many ships in the
  // first cells, held by the formation manager's normal set.
  std::shared_ptr<Formation> place(std::int32_t position, std::int8_t shipType, std::int32_t ships);
  // The player's track building of the position at a level (1 or 10).
  std::shared_ptr<Building> track(std::int32_t position, std::int32_t level = 1);
  // The stage from the package, woken and parked inactive.
  FormationRoot& stage();
  // Opens the panel with the arguments and steps a frame.
  Formation_Model& open(const Corvane::UI::UIArgs& args = {});
  Formation_Model& model();

  std::size_t count(std::int16_t mainId, std::uint8_t subId) const { return requests.count(mainId, subId); }
  const Sent* last(std::int16_t mainId, std::uint8_t subId) const { return requests.last(mainId, subId); }

  testing_support::RequestRecorder requests;
  std::shared_ptr<SampleFactory> tables;
  FormatManager* formats = nullptr;
  ShipFactoryManager* yard = nullptr;
  plat::Ref<FormationRoot> root;

  static void reset();
};

}  // namespace fleet_testing
