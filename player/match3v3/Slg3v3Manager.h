#pragma once
// The least of the 3v3 manager: the player's 3v3 ships by ship type, asked for with
// 5501/20, and whether the 3v3 card pop-up is due. The ships reply's reader belongs to
// the 3v3 match; it hands what it read to SetShips. It answers the mineral
// allocation and the camp commander hand-over (4533). Main thread only.
#include <cstdint>
#include <memory>

#include "core/IManager.h"
#include "core/tables/rows/Units.h"
#include "net/ByteBuffer.h"
#include "platform/containers/OrderedMap.h"

class Slg3v3Manager : public IManager {
 public:
  using ShipTable = plat::OrderedMap<std::int8_t, std::shared_ptr<Ship>>;

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // The 3v3 card pop-up is due: set when the room waits for the game to begin.
  static inline bool needExtract = false;

  // The player's 3v3 ships (with their fitted blueprints), in the order read.
  static const ShipTable& Ships() { return ships_; }
  // Replaces the table, then announces E_Refresh3V3Ships.
  static void SetShips(ShipTable ships);
  // Asks for the 3v3 ships: 5501/20, no body, no waiting screen.
  static void GetShips();

  // Reply 4533 (the whole reply, the id first): a refusal is a warning and
  // changes nothing. A hand-over (non-zero distribution type) moves the
  // commander flag to whichever of sender and target the player is and asks
  // for the ranking again; an allocation (type 0) sets the war's energy to
  // count. A success shows its text with the success toast.
  static void SendAllocate_Rsp(Corvane::Net::ByteBuffer& reply);

  static void ResetForTests();

 private:
  static inline ShipTable ships_;
};
