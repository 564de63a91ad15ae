#pragma once
// What the battle session asks of the fleet records: the two sides are attack-fleet
// snapshots that the fleet feature owns and reads. The fleet wiring installs the hooks;
// with a hook empty the session reads no side (a reply carrying one fails its read).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Net {
class ByteBuffer;
}
class AtkFleet;
class Formation;
class ColonizeStation;
class Ship;

struct BattleSideServices {
  // The side layouts of the battle replies, by the fleet reader that reads each.
  enum class Layout : std::int32_t {
    Defend,                // defendBytesRead
    Pvp,                   // pvpBytesRead
    Attack,                // attackBytesRead
    ColonizeShip,          // colonizeShipBytesRead
    NewAttackFleet,        // newAttackFleetBytesRead: uid, formations with formation type
    FormationsWithType,    // AttackFleetBytesReadWithFormationType
    ShipsByType,           // bytesReadShips
    ShipsByKey,            // BytesReadShips
  };
  // Plain fields of a side; each one set is written.
  struct Head {
    std::optional<std::int32_t> uid;
    std::optional<std::string> roleName;
    std::optional<std::int16_t> rankSid;
    std::optional<std::int32_t> winHonor;
    std::optional<std::int32_t> loseHonor;
    std::optional<std::string> corps;
    std::optional<std::int8_t> formationType;
  };

  // A new empty side.
  std::function<std::shared_ptr<AtkFleet>()> make;
  // Reads the layout into the side; throws on a cut or bad layout.
  std::function<void(AtkFleet& side, Layout layout, Corvane::Net::ByteBuffer& buffer)> read;
  std::function<void(AtkFleet& side, const Head& head)> setHead;
  std::function<Head(const AtkFleet& side)> head;
  std::function<std::shared_ptr<ColonizeStation>(const AtkFleet& side)> guard;
  // A copy of the side's ship row under the key (getShip), or none.
  std::function<std::shared_ptr<Ship>(const AtkFleet& side, std::int8_t key)> ship;
  std::function<void(AtkFleet& side, std::shared_ptr<ColonizeStation> station)> setGuard;

  // The formation at the index of the side's formation array; none without the array
  // or past its end (entries may be missing).
  std::function<std::shared_ptr<Formation>(const AtkFleet& side, std::int32_t index)> formation;
  std::function<std::int32_t(const Formation& formation)> remainShips;
  std::function<void(Formation& formation, std::uint8_t count)> decreaseShip;
  std::function<bool(const Formation& formation)> masterMode;
  std::function<void(Formation& formation, bool on)> setMasterMode;
  // No formation of the side (its array, or without one its formations by building
  // type) has a ship left to send.
  std::function<bool(const AtkFleet& side)> sendOver;

  // The fleet manager: item (0 attacker, 1 defender) of its drill sets becomes the
  // side's formations by building type; whether any attack fleet holds a ship.
  std::function<void(std::int32_t item, const AtkFleet& side)> setDrillFleet;
  std::function<bool()> hasShipInFleet;
  // The defence manager: the stations of a colonize battle and its turret flag.
  std::function<void(std::shared_ptr<ColonizeStation> station)> setAttackStation;
  std::function<void(std::shared_ptr<ColonizeStation> station)> setDefendStation;
  std::function<bool()> isTurret;
  std::function<void()> clearTurret;
  // Reads a colonize station's fight block into the station; false when it fails.
  std::function<bool(Corvane::Net::ByteBuffer& buffer, ColonizeStation& station, bool immediate)> stationFight;
};

// The process's hooks.
BattleSideServices& battleSideServices();
