#pragma once
// The least of the shipyard manager: the player's owned ship stacks by ship type,
// read whole from every ship list, and the count changes that battles and gains
// make. The yard lists, queues and build requests come with the shipyard feature.
// Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "base/shipyard/plans/ShipFactoryPrograms.h"
#include "core/IManager.h"
#include "core/tables/rows/Units.h"

namespace Corvane::Net {
class ByteBuffer;
}

class ShipFactoryManager : public IManager {
 public:
  using ShipMap = std::map<std::int8_t, std::shared_ptr<Ship>>;

  void Initialize() override {}
  // Back at login: no owned ships, no plans.
  void UnInitialize() override;
  void RegistNetHandler() override { ShipFactoryPrograms::RegistNetHandler(); }

  // The owned ships; replaced by a new map on every ship list.
  const std::shared_ptr<ShipMap>& Ships() const { return ships_; }
  // The ships of the war being fought: the owned ships until the 3v3 war brings its own.
  const std::shared_ptr<ShipMap>& RealShips() const { return ships_; }
  // The owned count of that ship type, when the player owns a record of it.
  void setShip(std::int8_t shipType, std::int16_t count);
  // The population in use: every owned ship's need times its count, and what the
  // formations take (formationsPopulation, installed by the fleet features).
  std::int32_t getCurrentShipCap() const;
  static inline std::function<std::int32_t()> formationsPopulation;
  // The population one ship of that type needs: the first ship row of the type; 0 without one.
  static std::int32_t NeedPopOfType(std::int8_t shipType);

  // A ship list: int8 count, then (int16 row id, owned-stack record) entries, into a
  // new map that replaces Ships; then E_AllShipChange with the map. An unknown row
  // logs "read ship Erro[<index>] Sid=<id>" and its record is read into a scratch
  // copy, so the entries after it stay aligned. A record cut short throws
  // EndOfDataError and leaves Ships as it was.
  void BytesReadShips(Corvane::Net::ByteBuffer& buffer, bool canAdd);
  // Replaces the owned ships by the map (a layout reply's remaining ships).
  void ReplaceShips(std::shared_ptr<ShipMap> ships) { ships_ = ships ? std::move(ships) : std::make_shared<ShipMap>(); }
  // The owned stack of that type one less, then E_SingleShipChange; nothing when not owned.
  void decrShip(std::int8_t shipType);
  // A ship gained: its count adds to the stack of its type, or it becomes that stack.
  void gainShip(const std::shared_ptr<Ship>& ship);

  // The item's bonus for the attribute as (flat, fraction); (0, 0) until equipment
  // carries per-attribute bonus values.
  static std::array<float, 2> GetModificationAddArray(const Equipment* item, float base, EquipAtrType type);

  // The registered manager, or none.
  static ShipFactoryManager* Find();

  // The build plans.
  ShipFactoryPrograms programs;

 private:
  std::shared_ptr<ShipMap> ships_ = std::make_shared<ShipMap>();
};

// Registers the manager's factory, its snapshot section reader, the gained-ship hook
// and the unit rows' hooks (repair timers, workers, crystal, buildings, player buffs,
// localised texts).
// False when the registry was already filled.
bool InstallShipFactoryManager();
