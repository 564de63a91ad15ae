#pragma once
// A colonize station: one of the player's mobile stations carrying refineries,
// turrets, guard satellites, worn equipment and a defending fleet. A level row
// of the colonize station table, copied for the player and filled from the
// server's records. The rules here read only the station and the tables; those
// that need the player, the workers or the battle units are free functions of
// the same name in strategy/colonize/.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "core/timer/TimeEvent.h"
#include "platform/containers/OrderedMap.h"

class CombatUnit;
class RefineBuilding;

class ColonizeStation : public Row<ColonizeStation, Buildable> {
 public:
  static constexpr std::string_view kClassName = "ColonizeStation";

  // Station kinds (the row's type): 1 to 3 the player's ships, above 3 corps bosses.
  static constexpr std::int8_t ColonizeType_01 = 1, ColonizeType_02 = 2, ColonizeType_03 = 3,
                               ColonizeType_04 = 4, ColonizeType_05 = 5, ColonizeType_06 = 6;
  // The refinery-ship row whose proResource values a refinery's output.
  static constexpr std::int16_t REFINE_SHIP_INIT_SID = 23001;
  // The equipment position whose piece does not block a destroy.
  static constexpr std::uint8_t POS_4 = 4;

  // The state modulo 10 is the underlying state of a ranking station.
  enum State : std::int32_t {
    NONE = -1,
    FREE = 0,
    DEFEND_HOME = 1,
    SLGMAP = 2,
    BROKEN = 4,
    REPAIRING = 5,
    UPGRADING = 6,
    CANCELUPGRADE = 7,
    RANKING_Free = 10,
    RANKING_DH = 11,
  };

  // The shape in which a station is shown and kept.
  enum class ShipState : std::int32_t { Defend = 0, Attack = 15 };
  // The index of an attribute line of the upgrade panel.
  enum class AttributeEnum : std::int32_t { NONE = 0, CPU = 1, HANGAR = 2, RESOURCES = 3, LifeValue = 4, TURRET = 5 };
  // The skills a station's model uses in battle.
  enum class ColonizeSkill : std::int32_t {
    None = 0,
    Release_AddTurretHurt = 1,
    Release_AttackAdd = 3,
    Release_ESD = 4,
    Get_ESD = 5,
  };

  using BuildingMap = plat::OrderedMap<std::int8_t, std::shared_ptr<RefineBuilding>>;
  using FortMap = plat::OrderedMap<std::int8_t, std::shared_ptr<Fort>>;
  using EquipMap = plat::OrderedMap<std::uint8_t, std::shared_ptr<Equipment>>;

  // ---- level row ----
  std::int32_t level = 0;
  // Comma-separated turret slot indices open at this level.
  std::string unlockAmm;
  // Population capacity before equipment bonuses (read through popNum()).
  std::int32_t _popNum = 0;
  // Resource output rating in percent.
  std::int32_t resourceProduce = 0;
  // Comma-separated equipment positions open at this level.
  std::string unlockEquip;
  // Comma-separated building row ids of the refineries this level offers.
  std::string unlockRefineStr;
  // Comma-separated integers, parsed into unlockBlds on every copy.
  std::string unlockType;
  // Icon name suffix; also the suffix of the station's map model template.
  std::string icon;
  // This level's experience; the next row's is what an upgrade yields.
  std::int32_t exp = 0;
  std::int32_t fixCrystal = 0;
  // Repair time in seconds.
  std::int32_t fixTime = 0;
  // Crystal returned for the hull on destroy, and the experience returned.
  std::int32_t destroyCrystal = 0;
  std::int32_t totalexp = 0;
  // Total repair crystal, recomputed by GetFixCrystal.
  std::int32_t allFixCrystal = 0;

  // ---- instance ----
  std::int32_t uid = 0;
  // The name the player gave the station; empty when none.
  std::string m_customName;
  // Row id of the skin worn.
  std::int16_t m_skinSid = 0;
  State state = NONE;
  std::int32_t planetId = 0;
  // The kind of strategic-map use, as the server sends it.
  std::int32_t slgType = 0;
  // The shape: 0 defence, 1 attack.
  std::int32_t colonizeState = 0;
  // Refineries by building type, in wire order; at most one per type.
  BuildingMap buildings;
  // Turrets by slot index. Shared: the player's record of a station and the
  // station on the deployment stage may hold the same map.
  std::shared_ptr<FortMap> forts = std::make_shared<FortMap>();
  // Guard satellites in the order read.
  std::vector<std::shared_ptr<GuardSatellite>> guards;
  // Worn equipment by position (1 to 8), in wire order.
  EquipMap equipments;
  // The defending fleet, one cell per ship.
  std::vector<std::shared_ptr<CombatUnit>> fleets;
  // The running upgrade (a ColonizeShipUpgradeEvent), or none.
  std::shared_ptr<TimeEvent> colonizeUpgradeEvent;
  // The life kept by a deferred battle form.
  float curlife = 0.0f;
  // The buff-target kind in battle.
  std::int32_t entityType = 1;

  // ---- derived, filled on first use or by RefreshPopNum ----
  std::vector<std::int32_t> _unlockAmmList;
  std::vector<std::int32_t> _unlockEquipList;
  std::shared_ptr<const ColonizeStation> m_nextColonize;
  std::int32_t m_currentPopNum = 0;
  std::int32_t m_currentFortPopNum = 0;
  std::int32_t m_currentFleetPopNum = 0;
  std::int32_t m_currentGuardPopNum = 0;
  // The parsed unlockType.
  std::vector<std::int32_t> unlockBlds;

  // The row's fields, then fresh empty containers and unlockBlds parsed from unlockType.
  std::shared_ptr<Sample> Clone() const override;

  // ---- population ----
  // _popNum plus the whole part of addValue of every worn type-6 piece.
  std::int32_t popNum() const;
  // The same over the next row's _popNum (this row's at the top level).
  std::int32_t nextPopNum() const;
  std::int32_t currentPopNum() const { return m_currentPopNum; }
  std::int32_t currentFortPopNum() const { return m_currentFortPopNum; }
  std::int32_t currentFleetPopNum() const { return m_currentFleetPopNum; }
  std::int32_t currentGuardPopNum() const { return m_currentGuardPopNum; }
  // The population need of one fleet cell: the player's ship row of its type;
  // installed above core (the shipyard's rows); 0 for every cell until then.
  static inline std::function<std::int32_t(const CombatUnit&)> fleetCellPop;
  // Recounts the four counters: fleet cells, turrets, guard satellites.
  void RefreshPopNum();
  bool IsPopAvaliable(std::int32_t needPop) const { return popNum() >= needPop + m_currentPopNum; }
  bool IsPopAvaliable() const { return m_currentPopNum < popNum(); }
  std::int32_t getTurretPop() const;

  // ---- levels and unlocks ----
  // The shared next row, fetched once; none at the top level.
  std::shared_ptr<const ColonizeStation> nextColonize();
  std::int32_t GetExp();
  const std::vector<std::int32_t>& unlockAmmList();
  const std::vector<std::int32_t>& unlockEquipList();
  bool CheckEquipUnlock(std::int32_t index) { return contains(unlockEquipList(), index); }
  bool checkTurretUnlock(std::int32_t index) { return contains(unlockAmmList(), index); }

  // ---- repair and destroy ----
  std::int32_t GetTurretFixCry() const;
  std::int32_t GetRefineAndGuardFixCry() const;
  std::int32_t GetFixCrystal();
  std::int32_t GetFixTime() const { return fixTime; }
  void FixTurretOver();
  void FixRefineAndGuardOver();
  std::int32_t GetDestroyCrystal() const;
  std::int32_t GetDestroyMetal() const;
  // Empty when the station may be destroyed, else the localisation key of the reason.
  std::string CanDelete() const;

  // ---- turrets, guards, refineries ----
  // Puts the turret into the slot of the turret with its uid; no recount, no event.
  bool ReplaceTurret(const std::shared_ptr<Fort>& fort);
  // Removes the guard with its uid and appends it at the end; nothing when none has it.
  bool ReplaceGuard(const std::shared_ptr<GuardSatellite>& guard);
  // Removes the first guard of the uid and recounts.
  bool RemoveGuard(std::int32_t uid);
  // The slot of the first turret with the uid, or none.
  const std::int8_t* slotOf(std::int32_t fortUid) const;
  // Adds the refinery, or puts it in place of the one of its type, whose upgrade
  // timer leaves the timer service.
  void replaceBuilding(const std::shared_ptr<RefineBuilding>& refinery);
  bool checkBuild(std::int8_t type) const { return buildings.contains(type); }
  std::shared_ptr<RefineBuilding> GetRefineByType(std::int32_t type) const;
  // Fresh copies of the refinery rows of unlockRefineStr; unknown ids logged and skipped.
  std::vector<std::shared_ptr<RefineBuilding>> GetRefineBuilding() const;
  std::int32_t GetResCount() const;
  // The refineries' shipCount sum times proResource of REFINE_SHIP_INIT_SID.
  static std::int32_t GetRefineResource(const std::vector<std::shared_ptr<RefineBuilding>>& refineList);
  std::int32_t GetCertainRefineResource(std::int32_t resourceType) const;
  bool HasDeployedBuilding() const;

  // ---- state ----
  bool InWorking() const { return state == REPAIRING || colonizeUpgradeEvent != nullptr; }
  bool InRanking() const { return state == RANKING_Free || state == RANKING_DH; }
  bool InDefendHome() const { return state == DEFEND_HOME || state == RANKING_DH; }
  void UseColonizeShipDefendHome(bool use);
  void UseColonizeShipRank(bool use);

  // ---- names, labels, icons ----
  // The custom name, else "{0}-H{1}", "{0}-R{1}" or "{0}-K{1}" with the localised
  // kind name and uid for kinds 1 to 3; empty for other kinds.
  std::string GetName() const;
  // The custom name, else "H ", "R " or "K " and the uid for kinds 1 to 3.
  std::string GetSlgName() const;
  std::string GetTypeName() const;
  std::string GetStateLable() const;
  std::string GetIcon() const;
  std::string GetBg() const;

  static const plat::refl::Fields<ColonizeStation>& fields();

 private:
  static bool contains(const std::vector<std::int32_t>& list, std::int32_t value);
};

// The turret changes that broadcast the station with the slot and the turret.
// Adds the turret under the slot and recounts (E_OnInstallTurret); an occupied
// slot or a missing turret is an error: logged, false, nothing changed.
bool installTurret(const std::shared_ptr<ColonizeStation>& station, std::int8_t index, const std::shared_ptr<Fort>& fort);
// Removes and returns the slot's turret, recounts (E_OnUninstallTurret); none for an empty slot.
std::shared_ptr<Fort> unInstallTurret(const std::shared_ptr<ColonizeStation>& station, std::int8_t index);
// Removes the first turret of the uid, recounts (E_OnDestroy_Colonize_Turret); false when none has it.
bool RemoveTurret(const std::shared_ptr<ColonizeStation>& station, std::int32_t uid);
