#pragma once
// The battle session: modes, states and shapes, the manager's process-wide state (the
// entry levels and switches of the server settings, the PvP season countdown, the two
// sides, the clock, the selected fleet, the last report), the battle requests, the
// replies that ready, start and end a battle, and the kill and death reports the units
// send, kept in order.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/session/BattleState.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "core/IManager.h"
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
  REVENGE = 3,
  STUDY = 4,
  SLG = 5,
  SLG_ATTACK_FORMATION = 6,
  GUIDE_REPORT = 7,
  Drill = 8,
  RANK = 9,
  EVP = 11,
  AtkFleet_Drill = 12,
  GalaxyBattle = 13,
  RANK_COLONIZE_ATK_COLONIZE = 14,
  BOSS_BATTLE = 15,
};

// The mode's name as the logs write it ("PVP", "SLG_ATTACK_FORMATION", ...).
const char* BattleTypeName(BattleType type);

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

// One ship death as SendShipDie hands it over: the death head (the dead
// unit's side, attacker flag, form) and, for form 2, the colonize-fleet cell uid, for
// form 1, the formation cell with the ship's position relative to the battle scene.
struct ShipDieRecord {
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
class AtkFleet;
class Formation;
class BattleReport;
namespace Corvane::Net {
class ByteBuffer;
}

// Shape of a replayed map battle.
enum class SlgBattleType : std::int32_t { shipDouble = 0, colDouble = 1, shipAttack = 2, colAttaack = 3 };

// The one battle session: mode, state, the two sides, the colonize shape, the clock,
// the selected fleet and the last report; it builds the battle requests and answers
// the battle replies. Its state is process-wide (the units, buffs and screens read it
// directly); the registry's instance only answers the life-cycle calls.
class BattleManager : public IManager {
 public:
  // Seconds of one battle.
  static constexpr float BATTLE_TIME = 210.0f;

  // ---- fields, in declaration order ----
  static inline bool _needSHare = false;
  static inline bool canSetFire = false;
  // The shared colonize layout being shown, or none.
  static inline std::shared_ptr<ColonizeStation> shareColoMsg;
  // Seconds of the ready countdown before a map battle.
  static inline std::int32_t slgBattlePrepareTime = 5;
  static inline std::int32_t rankLimitLevel = 0;
  static inline std::int32_t slgLimitLevel = 0;
  static inline std::int32_t soloLimitLevel = 0;
  static inline std::int32_t mat3v3LimitLevel = 0;
  static inline std::string pvpLockedTips;
  static inline bool pvpIsOpen = false;
  static inline std::int32_t lastLV = 0;
  static inline std::shared_ptr<PvpCountDown> pvpCountDownEvent;
  static inline std::string pvpTips;
  static inline bool driveShipguide1 = false;
  static inline bool driveShipguide2 = false;
  static inline bool driveShipguide3 = false;
  static inline bool driveShipguide4 = false;
  // The session state.
  static inline BattleState sceneState = BattleState::BATTLE_END;
  // The colonize station the colony ship screens show or the battle fights with, or none.
  static inline std::shared_ptr<ColonizeStation> currentShip;
  static inline bool isChangeShip = false;
  static inline bool isTranslating = false;
  // The server's switch behind isOpenColoAttack().
  static inline bool m_isOpenColoAttack = false;
  static inline bool isShowColonMove = false;
  // Running number of destroyed-unit reports in the current battle.
  static inline std::int32_t boomIndex = 0;
  static inline BattleType battleMode = BattleType::NONE;
  static inline IManager* m_corpsManager = nullptr;
  static inline SlgBattleType slgType = SlgBattleType::shipDouble;
  // Seconds left on the battle clock.
  static inline float battleRemainTime = 0.0f;
  // The battle clock runs.
  static inline bool startRemainTime = false;
  static inline std::shared_ptr<AtkFleet> m_attacker;
  static inline std::shared_ptr<AtkFleet> m_defender;
  static inline std::int32_t m_selectFleetIndex = -1;
  static inline std::shared_ptr<BattleReport> m_BattleReport;
  // The ready countdown, made on first use by the battle timers.
  static inline std::shared_ptr<TimeEvent> _battleCountdown;
  static inline ColonizeAttackState colonizeState = ColonizeAttackState::None;
  static inline bool isColonizeAttack = false;
  static inline bool isSlg = false;
  static inline bool isSlginBattle = false;
  static inline bool isDrill = false;
  static inline bool isShowColoEditor = false;

  // ---- IManager ----
  void Initialize() override {}
  // Forgets the chosen station; mode NONE, state BATTLE_END, automatic combat off.
  void UnInitialize() override;
  void RegistNetHandler() override;

  // ---- queries ----
  static const std::shared_ptr<AtkFleet>& attacker() { return m_attacker; }
  static void attacker(std::shared_ptr<AtkFleet> side) { m_attacker = std::move(side); }
  static const std::shared_ptr<AtkFleet>& defender() { return m_defender; }
  static void defender(std::shared_ptr<AtkFleet> side) { m_defender = std::move(side); }
  static std::int32_t SelectFleetIndex() { return m_selectFleetIndex; }
  // Stores the index and broadcasts E_OnSelectFleet with it, also when unchanged.
  static void SelectFleetIndex(std::int32_t index);
  static const std::shared_ptr<BattleReport>& battleReport() { return m_BattleReport; }
  static void battleReport(std::shared_ptr<BattleReport> report) { m_BattleReport = std::move(report); }
  // The cached corps manager, looked up in the registry on first read.
  static IManager* corpsManager();
  static bool pveNeedShare() { return _needSHare; }
  // Kept only on the Qlm account channel, else false.
  static void pveNeedShare(bool value);
  // At player level 15 and above with the server's switch on.
  static bool isOpenColoAttack();
  static void isOpenColoAttack(bool value) { m_isOpenColoAttack = value; }
  static bool InSlg();
  static bool InDrill();
  static bool InPve();
  static bool InStudy();
  static bool InAtkFleet();
  // HP bars may be shown: the map model says a map war is being played.
  static bool CanShowHp();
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
  // A ship's death, form 1 (formation cell) or 2 (colonize-fleet cell uid), reported
  // through the fight log (3006/37); nothing in a replay.
  static void SendShipDie(const ShipBehaviour& ship, bool attacker, std::int32_t form);

  // Restarts the countdown with the seconds as both its time left and its whole.
  static void RestartPvpCountDown(std::int32_t seconds);

  // ---- selected formation (attacker's formations) ----
  // The formation at SelectFleetIndex, or none (no attacker, no formations, index out of range).
  static std::shared_ptr<Formation> GetSelFormation();
  static std::int32_t GetSelFormationShipRemain();
  // Remaining ships of the attacker's formation; 0 when it is not there.
  static std::int32_t GetFormationShipRemain(std::int32_t fleetIndex);
  static void SetFormationMasterMode(std::int32_t fleetIndex, bool isMasterMode);
  static bool GetSelFormationMasterMode();
  // No formation of the attacker has a ship left to send (false without an attacker).
  static bool CheckFleetSendOver();

  // ---- other operations ----
  static void ResetBattleTime() { battleRemainTime = BATTLE_TIME; }
  static void ResetDriveShipGuide(bool rest);
  // Seeds RandomNew and the battle-only engine generator with the battle seed and
  // makes that generator the running one.
  static void SeedBattle(std::int32_t seed);
  // The point lies in front of the main camera and inside its viewport.
  static bool ObjIsInView(const plat::Vector3& position);
  // A deep copy of the object, typed: its own copy made through its copy constructor
  // (no byte-level reading back of arbitrary types); none for none.
  template <class T>
  static std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& object) {
    static_assert(std::is_copy_constructible_v<T>, "DeepCopy copies through the type's own copy");
    return object ? std::make_shared<T>(*object) : nullptr;
  }
  // Mode set, the star-map panel opened with the star row id.
  static void SwitchToPVE(BattleType type, std::int16_t sid);

  // ---- requests ----
  static void pvpRequest();                                    // 3006/1
  static void StartFightBattle();                              // 3006/2 (+ the fight-log opening 0.1 s later)
  static void quitBattle(bool timeOver);                       // 3006/5
  static void pveRequest(std::int16_t fieldStarSid);           // 3006/6
  static void pveStartBattle(std::int16_t fieldStarSid);       // 3006/7
  static void sendJumpFlagship();                              // 3006/11
  static void sendFleetJumpToServer(std::uint8_t count);       // 3006/14 (selected formation)
  static void sendFleetJump(std::int8_t index);                // 3006/14
  static void SendFleetJumpToServer(bool isMaster);
  static void SendBuyBuff(std::uint8_t buffIndex, std::int16_t buffSid, std::uint8_t type);  // 3006/16
  static void sendRevenge(std::int64_t reportUid);             // 3006/17
  static void sendCorpsFight(const std::string& userID, BattleType type);  // 3006/18
  static void Back();                                          // 3006/28
  static void SendBattleSerializeErr();                        // 3006/31
  static void AtkFleetDrill_Req();                             // 3006/33
  static void EVP_Req(std::int16_t fieldStarSid);              // 3006/35
  static void EVPStartBattle(std::int16_t fieldStarSid);       // 3006/36
  static void sendColonizeAtttackDouble();                     // 3006/38
  static void sendColonizeAttack();                            // 3006/40
  static void SendGetSlgAndSoloTime();                         // 3048/1

  // ---- start and end ----
  // The ready panel's confirmation or countdown: countdown removed, boomIndex 0, then
  // the start request of the mode (or the warning "no_battle_fleets").
  static void StartBattle();
  // Run by every reply that readied a battle, after the sides were read and spawned.
  static void OnBattleReady();
  // The battle screen opened: music and sky box of the mode.
  static void InitBattleScene();
  static void OnBattleEnd(std::shared_ptr<BattleReport> report);
  static void EndBattle();
  static void QuitBattleScreen();
  static void ExitBattleUI();

  // ---- set-up, start and end replies (bodies after the reply id) ----
  static void BATTLE_READY_OVER(Corvane::Net::ByteBuffer& b);                         // 1545
  static void GET_COLONIZE_ATTACKDOUBLE_BACK(Corvane::Net::ByteBuffer& b);            // 1541
  static void GET_COLONIZE_ATTACK_BACK(Corvane::Net::ByteBuffer& b);                  // 1543
  static void Get_FormationBack(Corvane::Net::ByteBuffer& b);                         // 1542
  static void GET_REVENGE_PLAYER_RECV_COMMAND(Corvane::Net::ByteBuffer& b);           // 1147
  static void GET_STUDYFIGHT_PLAYER_RECV_COMMAND(Corvane::Net::ByteBuffer& b);        // 1148
  static void GET_FIELD_FIGHT_INFO(Corvane::Net::ByteBuffer& b);                      // 1024
  static void GET_RANDOM_PLAYER_RECV_COMMAND(Corvane::Net::ByteBuffer& b);            // 1007
  static void AtkFleetDrill_Rsp(Corvane::Net::ByteBuffer& b);                         // 1360
  static void ViewEVP_Rsp(Corvane::Net::ByteBuffer& b);                               // 4521
  static void GET_OTHER_PLAYER_COLONIZESHIP_INFO_RSP(Corvane::Net::ByteBuffer& b);    // 1299
  static void EVPBattle_Rsp(Corvane::Net::ByteBuffer& b);                             // 3210
  static void FIGHT_RECV_COMMAND(Corvane::Net::ByteBuffer& b);                        // 1008
  static void FIGHT_OVER_RECV_COMMAND(Corvane::Net::ByteBuffer& b);                   // 1012
  static void FIGHT_ROLLBACK_RECV_COMMAND(Corvane::Net::ByteBuffer& b);               // 1009

  // A reply another part of the battle answers, bound with the session's replies.
  static void RegistReply(std::int16_t replyId, std::function<void(Corvane::Net::ByteBuffer&)> handler);

  static void ResetForTests();

 private:
  static inline std::vector<std::pair<std::int16_t, std::function<void(Corvane::Net::ByteBuffer&)>>> extraReplies_;
};
