#pragma once
// Battles on the strategic map: the ready reply 4010, the end replies 4011,
// 2010 and 2020, the map time reply 1312, the stations' life 3006/20 and the
// map replay request 3020/2. Replies 4010 and 4011 carry one message of the
// map schema as a sized part (int32 size s, then s bytes, 0 <= s <= the bytes
// left, else the read fails), decoded by MapWarSchema; their rules run on the
// decoded fields below. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"

class BattleReport;

// The fields of the map battle's ready message.
struct MapBattleReady {
  bool ok = true;
  std::string err_info;
  std::int32_t random_seed = 0;
  std::int32_t atk_fomation_type = 0;
  std::int32_t def_formation_type = 0;
  std::string def_role_name;
  std::string def_corps_id;
  std::int16_t rank_sid = 0;
  struct TakeOnAmmo {
    std::int32_t index = 0;
    std::int32_t count = 0;
    std::int32_t type = 0;
  };
  std::vector<TakeOnAmmo> ammo;
  std::int32_t mineral = 0;
  std::int32_t contribution = 0;
  std::int32_t upgrade_point = 0;
};

// The fields of a map battle's report.
struct SlgBattleReport {
  struct Loss {
    std::int16_t sid = 0;
    std::int32_t count = 0;
  };
  bool is_win = false;
  bool is_atk = false;
  // The battle's cell.
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::string atk_user_name;
  std::string def_user_name;
  std::string enemy_name;
  std::int32_t star = 0;
  std::vector<Loss> get_award;
  std::int32_t contribution = 0;
  std::int32_t mineral = 0;
  std::int32_t energy = 0;
  std::int32_t upgrade_point = 0;
  std::vector<Loss> atk_ship_loss;
  std::vector<Loss> def_ship_loss;
  std::vector<Loss> atk_fort_loss;
  std::vector<Loss> atk_star_loss;
};

// The fields of the map battle's end message: its report and the cell change.
struct MapBattleEnd {
  SlgBattleReport battleReport;
  // The cell that changed hands, when one did.
  struct Cell {
    std::int32_t x = 0;
    std::int32_t y = 0;
  };
  std::optional<Cell> grid_Attribution_change;
};

// What the map-war battles ask of features beside the battle session: the map
// model, the map schema, the side readers, the scene and the session's start
// and end. Sides are named by role (true: the attacker). Each hook is installed
// by its owner (InstallMapWarReplies fills the schema's and the session's own);
// an empty hook does nothing and answers "none" or "no".
struct MapWarServices {
  // Encoder of the battle request's message (formation_type, uid, x, y).
  std::function<std::string(std::int32_t type, std::int32_t uid, std::int32_t x, std::int32_t y)> encodeRequest;
  // Decoders of the sized parts; false for bytes that are no message (and for a
  // ready message without its status record). An empty decoder fails the reply.
  std::function<bool(std::span<const std::uint8_t>, MapBattleReady&)> decodeReady;
  std::function<bool(std::span<const std::uint8_t>, MapBattleEnd&)> decodeEnd;
  // A new, empty side replaces the session's one (4010 puts the old ones back when
  // its rest cannot be read whole).
  std::function<void(bool attacker)> newSide;
  // Fleet block F and station block S of a side from the raw rest (by default the
  // battle replies' readers into the session's side, the station with its uid).
  std::function<void(bool attacker, Corvane::Net::ByteBuffer& rest)> readFleetBlock;
  std::function<void(bool attacker, Corvane::Net::ByteBuffer& rest, std::int32_t stationState)> readStationBlock;
  // The side holds a colonize station; its formation type is set.
  std::function<bool(bool attacker)> hasStation;
  std::function<void(bool attacker, std::int8_t formationType)> setFormationType;
  // The defender's names and stakes (by default its resMetal, winHonor and winUpgradePoint).
  std::function<void(const std::string& corps)> setCorps;
  std::function<void(const std::string& roleName)> setRoleName;
  std::function<void(std::int16_t rankSid)> setRankSid;
  std::function<void(std::int32_t metal, std::int32_t honor, std::int32_t upgradePoint)> setStakes;
  // The map model: a map war / the solo war is played, the corps name of a
  // corps in the war (among Slg's AllCorpsInWar), the enemy's corps id and name.
  std::function<bool()> inSlg;
  std::function<bool()> inSoloWar;
  std::function<std::optional<std::string>(const std::string& corpsUid)> corpsNameInWar;
  std::function<std::string()> enemyCorpsID;
  std::function<std::string()> enemyName;
  // The 3v3 ammunition of the raw rest (Slg3v3Manager's reader), read whole before
  // it applies anything.
  std::function<void(Corvane::Net::ByteBuffer& rest)> BytesReadAmmos;
  // The map model's energy, and its battle ammunition: cleared, then each type the
  // player holds added with its slot and count (false: not held, skipped). By default
  // the map model's (Slg's EnergyCount and Ammos).
  std::function<void(std::int32_t energy)> setEnergy;
  std::function<void()> clearAmmos;
  std::function<bool(std::int32_t type, std::int32_t index, std::int32_t count)> addAmmo;
  // The map's status bar shown again; the warning of a refusal.
  std::function<void()> showStatusBar;
  // The driver prepares the scene; the session readies and ends a battle.
  std::function<void()> battleReady;
  std::function<void()> onBattleReady;
  std::function<void(std::shared_ptr<BattleReport> report)> onBattleEnd;
  // The map model keeps the report (in Slg's PersonalPeport); the cell changes hands
  // (the cell of GetGridInfo, its mark cancelled by SlgManager's CancelMark, redrawn).
  std::function<void(std::span<const std::uint8_t> reportMessage)> addPersonalReport;
  std::function<void(std::int32_t x, std::int32_t y)> takeGrid;
};

MapWarServices& mapWarServices();

class MapWarBattles {
 public:
  MapWarBattles() = delete;

  // The sized part at the position: its bytes, the position moved past them.
  // Throws a ByteBufferError when the size is below 0 or past the bytes left.
  static std::span<const std::uint8_t> ReadSizedPart(Corvane::Net::ByteBuffer& body,
                                                     std::vector<std::uint8_t>& storage);

  // 4010 after its message was decoded; rest holds the raw side blocks. Both blocks and
  // the 3v3 ammunition are read before anything is applied: a rest that cannot be read
  // whole throws with the session's sides put back, the battle unseeded and the map's
  // status bar shown again.
  static void ApplyReady(const MapBattleReady& ready, Corvane::Net::ByteBuffer& rest);
  // The session's report of a map battle's report (4011 after its message was decoded).
  static std::shared_ptr<BattleReport> EndReport(const SlgBattleReport& end);

  // 3006/27 (watched): the sized request message; not sent (logged) without an encoder.
  static void SlgRequest(std::int32_t type, std::int32_t uid, std::int32_t x, std::int32_t y);
  // 3006/20 (not watched): float currentHP, bool isAttack; nothing in a replay.
  static void SendSynColonizeHp(float currentHP, bool isAttack);
  // 3020/2 (not watched): int8 6 when the report names a defender (def_sid not 0), else 5; int64 its uid.
  static void SendSLGReplay(std::int32_t defSid, std::int64_t longUid);

  // Reply handlers, given the body after the reply id. A 4010 that is no message or has
  // no status record throws after showing the map's status bar, like a refusal.
  static void CORPS_WAR_MATCH_NPC(Corvane::Net::ByteBuffer& body);
  static void SLG_BATTLE_END(Corvane::Net::ByteBuffer& body);
  static void SLG_FIGHT_OVER_COMMAND(Corvane::Net::ByteBuffer& body);
  static void ATTACK_PK_ATTACK_FORMATION(Corvane::Net::ByteBuffer& body);
  static void SLG_STARTTIME_RSP(Corvane::Net::ByteBuffer& body);
};

// Registers 1312, 2010, 2020, 4010 and 4011.
void InstallMapWarReplies();
