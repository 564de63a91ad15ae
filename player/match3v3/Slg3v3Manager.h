#pragma once
// The 3v3 war's loadout as the server assigns it: its ships, portal buildings and
// tactical weapons (with the ones in launch slots) and the unspent upgrade points,
// each entry the manager's own copy of its row. While the map's war is a 3v3 war the
// shared accessors (RealShips, RealBuildings, RealAmmos, RealBattleAmmo) answer with
// these. It sends the loadout's requests (ships, buildings, a ship upgrade, a mineral
// hand-over) and applies their replies 4530 to 4533. State lives in the class for the
// process. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Combat.h"
#include "core/tables/rows/Units.h"
#include "net/ByteBuffer.h"
#include "platform/containers/OrderedMap.h"

class SampleFactory;

class Slg3v3Manager : public IManager {
 public:
  using ShipTable = plat::OrderedMap<std::int8_t, std::shared_ptr<Ship>>;
  using BuildingTable = plat::OrderedMap<std::int8_t, std::shared_ptr<Building>>;
  using AmmoTable = plat::OrderedMap<std::int8_t, std::shared_ptr<Ammo>>;
  // The by-type views the shared accessors hand out (the same row copies).
  using ShipsByType = std::map<std::int8_t, std::shared_ptr<Ship>>;
  using BuildingsByType = std::map<std::int8_t, std::shared_ptr<Building>>;

  // Every player snapshot: the four tables empty.
  void Initialize() override { Clear(); }
  // The way back to login: the four tables empty, the points and the card flag reset.
  void UnInitialize() override;
  // 4530, 4531, 4532, 4533.
  void RegistNetHandler() override;

  // The 3v3 card pop-up is due: set when the room waits for the game to begin.
  static inline bool needExtract = false;

  // The 3v3 ships (with their fitted blueprints), in the order the server listed them.
  static const ShipTable& Ships() { return ships_; }
  // The portal buildings of the war.
  static const BuildingTable& Buildings() { return buildings_; }
  // Every 3v3 tactical weapon, by ascending sortId (arrival order among equals).
  static const AmmoTable& Ammos() { return ammos_; }
  // The weapons that sit in a launch slot, in arrival order.
  static const AmmoTable& BattleAmmo() { return battleAmmo_; }
  // The unspent upgrade points of the last successful 4530.
  static std::int32_t TotalUpgradePoint() { return totalUpgradePoint_; }

  // The by-type views for the accessors; never null. The ships' view is built on the
  // first ask after the ships change and then handed out until the next change.
  static std::shared_ptr<ShipsByType> ShipsView();
  static std::shared_ptr<BuildingsByType> BuildingsView() { return buildingsView_; }
  // The weapons for the battle code, whose uses and slots change the rows' state.
  static AmmoTable& WarAmmos() { return ammos_; }

  // Replaces the ships, then announces E_Refresh3V3Ships.
  static void SetShips(ShipTable ships);

  // ---- requests (unwatched, no waiting screen) ----
  // 5501/20, no body.
  static void GetShips();
  // 5501/21, no body.
  static void GetBuildings();
  // 5504/5: the sized upgrade message {ship_type, ship_level}; sent whatever the points.
  static void UpgradeShip(std::int8_t shipType, std::int32_t level);
  // 5504/4: the sized mineral message {send_user_name, target_user_name, count}.
  static void SendAllocate(const std::string& userId, const std::string& tarUserId, std::int32_t count);

  // ---- replies (the whole reply, the id first) ----
  // 4530: the message {result, upgrade_point}, then the ship block to the frame's end:
  // int8 n (below 1: none), n × (int16 ship row id, ship record). Read whole into fresh
  // tables; a refusal empties the ships without an announcement and is a warning (the
  // points stay). An unknown row logs
  // "read ship Erro[<index>] Sid=<row id>" and ends the block (its record's length is
  // the row's to know), keeping the ships before it; a second entry of a type replaces
  // the first in its place. Applied: ships and points replaced, E_Refresh3V3Ships. A
  // body cut short throws and changes nothing.
  static void RefreshShipsIn3v3(Corvane::Net::ByteBuffer& reply);
  // 4531: int16 count (negative: none), then that many int16 building row ids; the
  // portal rows replace the buildings, any other row is skipped. Cut short: throws,
  // nothing changed.
  static void RefreshBuildingsIn3v3(Corvane::Net::ByteBuffer& reply);
  // 4532: a refusal is a warning; a success changes nothing (the next 4530 shows it).
  static void UpgradeShip_Rsp(Corvane::Net::ByteBuffer& reply);
  // 4533: a refusal is a warning and changes nothing. A hand-over (non-zero
  // distribution type) moves the commander flag to whichever of sender and target the
  // player is and asks for the ranking again; an allocation (type 0) sets the war's
  // energy to count. A success shows its text with the success toast.
  static void SendAllocate_Rsp(Corvane::Net::ByteBuffer& reply);

  // An ammo block at the buffer's position: int8 n (below 1: none), n × (int16 ammo row
  // id, int32 count, bool equipped, int8 slot). Read whole, then Ammos (by sortId) and
  // BattleAmmo (slot other than 0, arrival order) replaced; unknown rows skipped. Cut
  // short: throws, nothing changed.
  static void BytesReadAmmos(Corvane::Net::ByteBuffer& buffer);

  static void ResetForTests();

 private:
  static void Clear();
  static void Reset();
  static void ReplaceShips(ShipTable ships);
  // A copy of the ship row with that id, or none: a spare ship of the same class that
  // nobody else holds is overwritten with the row (its items and blueprint put among
  // the read's spare parts), else the row is cloned.
  static std::shared_ptr<Ship> ShipCopy(const SampleFactory& tables, std::int16_t sid);
  static void ReplaceBuildings(BuildingTable buildings);

  static inline ShipTable ships_;
  static inline BuildingTable buildings_;
  static inline AmmoTable ammos_;
  static inline AmmoTable battleAmmo_;
  static inline std::int32_t totalUpgradePoint_ = 0;
  // Null until asked for after a change.
  static inline std::shared_ptr<ShipsByType> shipsView_;
  // The ships the last replacement let go, kept as storage for the next read's copies.
  static inline std::vector<std::shared_ptr<Ship>> spareShips_;
  // The replaced table, emptied: its slots and index buckets serve the next read.
  static inline ShipTable spareTable_;
  // During a read, the items and blueprints of the spares being rewritten.
  static inline Ship::SpareParts spareParts_;
  static inline std::shared_ptr<BuildingsByType> buildingsView_ = std::make_shared<BuildingsByType>();
};
