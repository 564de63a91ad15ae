#pragma once
// The ship factory service: the player's owned ship stacks by ship type, the two
// shipyard queues, the yard lists the shipyard screen shows, the population in use,
// the build, cancel, unit-report and finish-now requests and the replies that answer
// them. Every reply is read whole before it is applied. Main thread only: the count
// changes assert that instead of taking a lock.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "base/shipyard/plans/ShipFactoryPrograms.h"
#include "base/shipyard/ShipFactoryPipeline.h"
#include "core/IManager.h"
#include "core/tables/rows/Units.h"

class Building;

namespace Corvane::Net {
class ByteBuffer;
}
namespace Proto {
class Ship;
}  // namespace Proto

class ShipFactoryManager : public IManager {
 public:
  using ShipMap = std::map<std::int8_t, std::shared_ptr<Ship>>;
  using ShipList = std::vector<std::shared_ptr<Ship>>;
  using PipelineMap = std::map<std::int8_t, std::shared_ptr<ShipFactoryPipeline>>;

  static constexpr std::int16_t SHIP_BUY_RSP = 1004, SHIP_BUILD_OVER_RSP = 1014, SHIP_FINISH_OVER_RSP = 1015,
                                SHIP_CANCEL_BUILD_RSP = 1021, PIPELINE_REFRESH_RSP = 1032,
                                SHIP_ALL_REFRESH_RSP = 1047, EQUIP_SHIP_WEAR_RSP = 1182;
  static constexpr std::int16_t SHIP_BUY_REQ = 3003, BUILD_ALL_REQ = 3009;
  static constexpr std::int8_t kSmallYard = 2, kHeavyYard = 3;

  enum class ShipProduceType : std::int32_t { NONE = 0, SMALL = 1, HUGE = 2 };

  ~ShipFactoryManager() override;

  void Initialize() override {}
  // Back at login: no owned ships, no queues, no pending buys, no equipment page to reopen, no plans.
  void UnInitialize() override;
  void RegistNetHandler() override;
  static const std::vector<std::int16_t>& HandledReplies();

  // ---- owned ships ----
  // The owned ships; replaced by a new map on every ship list.
  const std::shared_ptr<ShipMap>& Ships() const { return ships_; }
  // The ships in effect: the 3v3 loadout during a 3v3 map war (threeVsThreeShips,
  // installed by the matching features), otherwise Ships.
  std::shared_ptr<ShipMap> RealShips() const;
  static inline std::function<std::shared_ptr<ShipMap>()> threeVsThreeShips;
  // A ship list: int8 count, then (int16 row id, owned-stack record) entries, into a
  // new map that replaces Ships; then the yard lists are rebuilt and E_AllShipChange
  // goes out with the map. An unknown row logs "read ship Erro[<index>] Sid=<id>"
  // and its record is read into a scratch copy, so the entries after it stay aligned.
  // A record cut short throws EndOfDataError and leaves Ships as it was.
  void BytesReadShips(Corvane::Net::ByteBuffer& buffer, bool canAdd);
  // Replaces the owned ships by the map (a layout reply's remaining ships).
  void ReplaceShips(std::shared_ptr<ShipMap> ships);
  // Count changes of an owned type, each announced with E_SingleShipChange; nothing
  // for a type not owned. decrShip below 0 leaves the stack at 0 (the row's count
  // is never negative).
  void setShip(std::int8_t shipType, std::int16_t count);
  void incrShip(std::int8_t shipType);
  void decrShip(std::int8_t shipType);
  // A ship gained: its count adds to the stack of its type, or it becomes that stack.
  void gainShip(const std::shared_ptr<Ship>& ship);
  // The owned ship of the row's type becomes a copy of the row that takes over its
  // owned state; yard lists rebuilt; E_SingleShipChange. Nothing for an unknown row.
  void ShipUpgrade(std::int16_t sid);

  // ---- yard lists ----
  void RefreshShipCache();
  // 2: the small list; 3: the heavy list; otherwise none.
  const ShipList* GetShipsInFactory(std::int8_t buildingType) const;
  ShipList GetAllShip() const;
  std::shared_ptr<Ship> GetShipInShipFactoryByType(std::int8_t shipType) const;
  // An owned type: its entry in RealShips, or in Ships when the 3v3 loadout lacks
  // it; otherwise the yard list's ship.
  std::shared_ptr<Ship> GetShipByShipType(std::int8_t shipType) const;
  bool IsShipUnlock(const Ship* ship) const;
  static ShipProduceType GetProduceType(std::int8_t buildingType);
  // The yards that may be used: building type 2, then 3, each unless under its first construction.
  static void GetShipFactorys(std::vector<std::shared_ptr<Building>>& list);
  static void AddValidBuilding(std::int8_t buildingType, std::vector<std::shared_ptr<Building>>& list);
  const ShipList& smallShipsCache() const { return smallShips_; }
  const ShipList& heavyShipsCache() const { return heavyShips_; }
  const ShipList& restrictedShipsCache() const { return restrictedShips_; }
  const std::set<std::int8_t>& shipTypeSet() const { return shipTypes_; }
  // Every ship row by type, the last of a type in table order.
  const std::map<std::int8_t, std::shared_ptr<Ship>>& allShipDic() const { return allShips_; }

  // ---- queues ----
  const PipelineMap& Pipelines() const { return pipelines_; }
  std::shared_ptr<ShipFactoryPipeline> Pipeline(std::int8_t buildingType) const;
  // A shipyard queue set (int8 count, then shipyard queue records), read whole; it
  // replaces Pipelines, the replaced queues stop and hand their yard building over.
  // Two queues of one building type throw BufferFormatError and change nothing.
  void bytesReadPipelines(Corvane::Net::ByteBuffer& buffer);
  void SetCurFactoryPiple(std::int8_t buildingType);
  const std::shared_ptr<ShipFactoryPipeline>& curFactoryPipeline() const { return current_; }

  // ---- population ----
  // needPop x count over the owned ships.
  std::int32_t GetAvaliableShipCap() const;
  // The population in use: the owned ships, what the formations take
  // (formationsPopulation), the home-defending station's fleet (stationFleetPopulation)
  // and the queued ships of both yards; summed in 64 bits, saturated.
  std::int32_t getCurrentShipCap() const;
  static inline std::function<std::int32_t()> formationsPopulation;
  static inline std::function<std::int32_t()> stationFleetPopulation;
  // The population one ship of that type needs: the first ship row of the type; 0 without one.
  static std::int32_t NeedPopOfType(std::int8_t shipType);

  // ---- requests ----
  // 3003/10: int8 queue index, int8 ship type, int32 count. The units are queued
  // locally before it goes; the buy is remembered until its reply.
  void SendBuildShip(std::int8_t index, std::int8_t shipType, std::int32_t count);
  // 3009/1: int8 queue index, int8 ship type, after counting the ship at once.
  static void sendShipBuildOver(std::int8_t shipType, std::int8_t index);
  // 3009/2, watched: int8 queue index. Its success empties that queue.
  void SendFinishNow(std::int8_t index);
  // 3009/48: int8 index of the current queue, int8 ship type, int32 count; nothing without a current queue.
  void SendCancelBuild(std::int8_t shipType, std::int32_t count);

  // ---- replies, public for tests ----
  void OnBuy(Corvane::Net::ByteBuffer& b);
  void OnCancel(Corvane::Net::ByteBuffer& b);
  void OnBuildOver(Corvane::Net::ByteBuffer& b);
  void OnFinishOver(Corvane::Net::ByteBuffer& b);
  void OnEquipWear(Corvane::Net::ByteBuffer& b);
  void OnPipelineRefresh(Corvane::Net::ByteBuffer& b);
  void OnAllRefresh(Corvane::Net::ByteBuffer& b);

  // ---- modification ----
  // The item's bonuses for the attribute (GetAddValueByType) as (flat, fraction): key 1
  // adds to the flat part, every other key to the fraction; (0, 0) for no item or no
  // values. The base value is not used.
  static std::array<float, 2> GetModificationAddArray(const Equipment* item, float base, EquipAtrType type);
  static float GetModificationAdd(const Equipment* item, float base, EquipAtrType type);

  // Set by the shipyard screen.
  std::int8_t selectedShipType = 0;
  std::int8_t selbuildingType = -1;
  std::int32_t selshipIndex = -1;

  // The registered manager, or none.
  static ShipFactoryManager* Find();

  // The build plans.
  ShipFactoryPrograms programs;

 private:
  struct PendingBuy {
    std::int8_t index = 0;
    std::int8_t shipType = 0;
    std::int32_t count = 0;
  };

  std::shared_ptr<ShipFactoryPipeline> pipelineByIndex(std::int8_t index) const;
  // Makes the map the queues, stopping the replaced ones.
  void replacePipelines(PipelineMap map);
  void replacePipeline(const std::shared_ptr<ShipFactoryPipeline>& queue);
  // The yard queue a bought entry of that type goes to.
  std::shared_ptr<ShipFactoryPipeline> yardFor(std::int8_t shipType) const;
  // A refused buy: its locally queued units leave, their metal comes back, the
  // server is asked for the resources again.
  void undoBuy(const PendingBuy& buy);
  void changeCount(std::int8_t shipType, int delta, bool absolute);

  std::shared_ptr<ShipMap> ships_ = std::make_shared<ShipMap>();
  ShipList smallShips_, heavyShips_, restrictedShips_;
  std::set<std::int8_t> shipTypes_;
  std::map<std::int8_t, std::shared_ptr<Ship>> allShips_;
  PipelineMap pipelines_;
  std::shared_ptr<ShipFactoryPipeline> current_;
  // Buys sent and not yet answered, in send order (the server answers in order).
  std::deque<PendingBuy> pendingBuys_;
  // Queue indices of finish-now requests not yet answered.
  std::deque<std::int8_t> pendingFinish_;
};

// Registers the manager's factory, its snapshot section readers and the unit rows'
// hooks (repair timers, workers, crystal, buildings, player buffs, localised texts).
// False when the registry was already filled.
bool InstallShipFactoryManager();

// A gained ship (reply 1313): the copy is filled from the record and joins the
// manager's ships (nothing without the manager).
void GainShipRecord(const std::shared_ptr<Ship>& copy, const Proto::Ship& record);
