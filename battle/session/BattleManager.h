#pragma once
// The least of the battle manager that the main hub and the battle units read and write
// until the battle session lands: the entry levels and switches of the server settings,
// the PvP season countdown, the two mode flags the main screen clears, the battle's mode,
// state and clock, and the kill reports the units send, kept in order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleState.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "core/timer/TimeEvent.h"
#include "platform/math/Vector3.h"

// The PvP season countdown; it ends without an action.
class PvpCountDown : public TimeEvent {
 public:
  TimeEvent& InitEvent(std::int32_t timer, std::int32_t alltime) override;
};

enum class BattleType : std::int32_t {
  NONE = 0,
  PVP = 1,
  PVE = 2,
  STUDY = 4,
  SLG = 5,
  SLG_ATTACK_FORMATION = 6,
  Drill = 8,
  RANK = 9,
  EVP = 11,
  AtkFleet_Drill = 12,
  RANK_COLONIZE_ATK_COLONIZE = 14,
  BOSS_BATTLE = 15,
};

enum class ColonizeAttackState : std::int32_t { None = 0, ColonizeAttack = 1, DoubleColonizeAttack = 2, ColonizeDefend = 3 };

// One kill-log record as the units hand it over: a kill between two units, a kill by a
// tactical weapon (atkKind 7, with its weapon) or a self-destruction.
struct BattleDataRecord {
  enum class Form { Kill, TacticsKill, SelfDestruct };
  Form form = Form::Kill;
  std::int32_t atkKind = 0;
  std::shared_ptr<Ship> atkShip;
  std::shared_ptr<Weapon> weapon;
  std::int32_t defKind = 0;
  std::shared_ptr<Fightable> defRecord;
  // Kill: whether the attacker-side unit died; self-destruction: whether the unit attacks.
  bool atkDie = false;
};

// One ship death as SendShipDie hands it over: the death head (running index, the dead
// unit's side, attacker flag, form) and, for form 2, the colonize-fleet cell uid, for
// form 1, the formation cell with the ship's position relative to the battle scene.
struct ShipDieRecord {
  std::int32_t index = 0;
  std::int32_t camp = 0;
  bool attacker = false;
  std::int32_t form = 0;
  std::int32_t formationUid = 0;
  std::int8_t bldType = 0;
  std::int8_t h = 0;
  std::int8_t l = 0;
  std::int8_t w = 0;
  std::int8_t shipType = 0;
  plat::Vector3 position;
};

class ShipBehaviour;

class BattleManager {
 public:
  BattleManager() = delete;

  static inline std::int32_t slgLimitLevel = 0;
  static inline std::int32_t rankLimitLevel = 0;
  static inline std::int32_t soloLimitLevel = 0;
  static inline bool isOpenColoAttack = false;
  static inline std::int32_t slgBattlePrepareTime = 0;
  static inline std::string pvpTips;
  // PvP open, and why not (reply 1346).
  static inline bool pvpIsOpen = false;
  static inline std::string pvpLockedTips;
  static inline std::shared_ptr<PvpCountDown> pvpCountDownEvent;
  static inline bool isSlg = false;
  static inline bool isDrill = false;
  // A map-war battle was readied (4010).
  static inline bool isSlginBattle = false;
  // The colonize station the colony ship screens show or the battle fights with, or none.
  static inline std::shared_ptr<ColonizeStation> currentShip;
  // The session state.
  static inline BattleState sceneState = BattleState::BATTLE_END;
  static inline BattleType battleMode = BattleType::NONE;
  static inline ColonizeAttackState colonizeState = ColonizeAttackState::None;
  // Seconds left on the battle clock.
  static inline float battleRemainTime = 0.0f;
  // HP bars may be shown (a map war is under way).
  static inline bool CanShowHp = false;
  static inline bool canSetFire = false;
  static inline bool isTranslating = false;
  // The kill-log records sent, in order.
  static inline std::vector<BattleDataRecord> battleData;
  // The ship deaths reported, in order.
  static inline std::vector<ShipDieRecord> shipDeaths;
  // The shared colonize layout being shown, or none.
  static inline std::shared_ptr<ColonizeStation> shareColoMsg;

  static bool InStudy();
  static bool InAtkFleet();
  static bool InBattle() { return sceneState == BattleState::BATTLE_IN_BATTLE; }
  static bool InBattleScene() { return sceneState != BattleState::BATTLE_END; }
  // The point moved along z by the colonize-ship start distance, by the colonize state and side.
  static plat::Vector3 GetColonizeShipPos(bool attacks, const plat::Vector3& point);

  // A kill between two units.
  static void SendBattleData(std::int32_t atkKind, std::shared_ptr<Ship> atkShip, std::int32_t defKind,
                             std::shared_ptr<Fightable> defRecord, bool atkDie);
  // A kill by a tactical weapon (atkKind 7).
  static void SendBattleData(std::int32_t atkKind, std::shared_ptr<Weapon> weapon, std::int32_t defKind,
                             std::shared_ptr<Fightable> defRecord);
  // A self-destruction of a unit of that kind.
  static void SendBattleData(std::int32_t kind, std::shared_ptr<Ship> ship, bool attacks);
  // The fight log's lone opening head, sent 0.1 s after the fight start 3006/2.
  static void SendBattleData();
  // A tactical-weapon shot that hit nothing yet (atkKind 7).
  static void SendBattleData(std::int32_t atkKind, std::shared_ptr<Weapon> weapon);
  // Running number of the destroyed-ship reports of the battle; the first carries 1.
  static inline std::int32_t boomIndex = 0;
  // Plain destroyed-unit reports, none of them sent in a replay: an own or an enemy
  // ship by its cell (3006/3, 3006/22), a defending ship by its formation uid
  // (3006/4), a colonize station (3006/13, with the battle seed and boomIndex).
  static void sendAttackShipDie(std::int8_t bldType, std::int8_t h, std::int8_t l, std::int8_t w,
                                std::int16_t shipType, const plat::Vector3& localPosition);
  static void sendEnemyShipDie(std::int8_t bldType, std::int8_t h, std::int8_t l, std::int8_t w,
                               std::int16_t shipType, const plat::Vector3& localPosition);
  static void sendDefendShipDie(std::int32_t formationUid);
  static void sendColonizeShipDie(std::int8_t colonizeType, bool attacks);

  // Death requests, none of them sent in a replay: the flagship (3006/12, no body), a
  // turret by its mount's slot (3006/9: the index as a byte, the side flag), a guard
  // satellite (3006/25: uid, side flag).
  static void sendFlagshipDie();
  static void sendTurretDie(std::int32_t index, bool attacks);
  static void sendGuardDie(std::int32_t uid, bool attacks);
  // A ship's death, form 1 (formation cell) or 2 (colonize-fleet cell uid), kept in
  // shipDeaths; nothing in a replay.
  static void SendShipDie(const ShipBehaviour& ship, bool attacker, std::int32_t form);

  // Restarts the countdown with the seconds as both its time left and its whole.
  static void RestartPvpCountDown(std::int32_t seconds);
  static void ResetForTests();
};
