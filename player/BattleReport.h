#pragma once
// The record of one finished battle: who fought and won, the stars, what was won
// and lost, and the type and uid that name the battle for its replay. Read in the
// full form (station battle's end), the map form (map battle's end) and the short
// form of a report-list entry. Lost ships name rows of the ship table; a row id
// the table lacks is skipped with a warning and the rest still reads.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/ByteBuffer.h"
#include "player/Award.h"
#include "proto/Object.pb.h"

class Ship;
class Fort;
class GuardSatellite;

// One kind of ship lost in a battle: int16 ship row id, int8 count.
struct LostShip {
  std::int16_t sid = 0;
  std::int16_t count = 0;
};

// One dropped item: its row id and how many.
struct DropProp {
  std::int16_t sid = 0;
  std::int16_t count = 0;
};

class BattleReport {
 public:
  static constexpr std::uint8_t ReportType_Pvp = 1;
  static constexpr std::uint8_t ReportType_OldRank = 9;
  static constexpr std::uint8_t ReportType_NewRank = 14;

  bool isMax = false;
  std::uint8_t type = 0;
  std::int64_t uid = 0;
  bool isAttack = false;
  bool canRevenge = false;
  bool canShare = false;
  bool isRank = false;
  bool isWin = false;
  std::int8_t starLevel = 0;
  std::string attackerName;
  std::string defenderName;
  std::int32_t leftTime = 0;
  std::uint8_t iconIndex = 0;
  std::int16_t rankSid = 0;
  std::int32_t crystalRefineKill = 0;
  std::int32_t metalRefineKill = 0;
  std::int32_t CrystalRefineAdd = 0;
  std::int32_t MetalRefineAdd = 0;
  std::int32_t HonorCrystalAdd = 0;
  std::int32_t HonorMetalAdd = 0;
  std::int32_t corpsMeritAdd = 0;
  std::int32_t contributeAdd = 0;
  std::int32_t mineralAdd = 0;
  std::int32_t energyAdd = 0;
  std::int32_t upgradePoint = 0;
  std::vector<DropProp> props;
  std::vector<DropProp> materials;
  // Ship row id -> a copy of the row whose count is the number lost.
  std::map<std::int16_t, std::shared_ptr<Ship>> ships;
  std::map<std::int16_t, std::shared_ptr<Fort>> lostfort;
  std::map<std::int16_t, std::shared_ptr<GuardSatellite>> loststar;
  // None when the award block's type mask is 0.
  std::optional<Award> award;
  std::int32_t addScore = 0;
  std::int32_t shareCD = 0;
  std::int16_t addRanking = 0;
  std::int16_t m_HeadIconBoxSid = 0;
  std::vector<Proto::Icon> icons;
  std::string atk_user_name;
  std::string def_user_name;
  // The lost ships as read, in wire order, row or no row.
  std::vector<LostShip> lostShips;

  // The full form of a station battle's end. Its icon block is an int32 size s
  // and s bytes of one message; a size below 0 or past the bytes left fails
  // the read. The read position stays before those bytes.
  static std::shared_ptr<BattleReport> bytesRead(Corvane::Net::ByteBuffer& buffer);
  // The map form of a map battle's end.
  static std::shared_ptr<BattleReport> SlgBytesRead(Corvane::Net::ByteBuffer& buffer);
  // The short form of a report-list entry.
  static std::shared_ptr<BattleReport> bytesReadShowReport(Corvane::Net::ByteBuffer& buffer);

  // -1 when this report's leftTime is smaller than the other's, else 1.
  int CompareTo(const BattleReport& other) const { return leftTime < other.leftTime ? -1 : 1; }
  // Report order: smaller leftTime first; ties keep their order (stable sort).
  static bool Before(const std::shared_ptr<BattleReport>& a, const std::shared_ptr<BattleReport>& b) {
    return a->CompareTo(*b) < 0;
  }

  // Stores a copy of the ship row under its id with the count; a missing row
  // is logged "--->> erro shipSid = <id>" and skipped. Whether it was stored.
  bool AddLostShip(std::int16_t sid, std::int32_t count);
  // The same for turret and guard-satellite rows, skipped unlogged.
  bool AddLostFort(std::int16_t sid, std::int32_t count);
  bool AddLostStar(std::int16_t sid, std::int32_t count);

 private:
  void readLostShips(Corvane::Net::ByteBuffer& buffer);
  // Each drop's row id and the player's held number after the battle.
  using HeldNumbers = std::vector<std::pair<std::int16_t, std::int16_t>>;
  // Emptied first; returns each entry's third int16, the held number, which the form's
  // reader sets on the player once its whole report is read.
  static HeldNumbers readDrops(Corvane::Net::ByteBuffer& buffer, std::vector<DropProp>& into);
  static void setHeldNumbers(const HeldNumbers& held);
  // type, uid, isAttack, canRevenge: the opening of the map and short forms.
  void readHead(Corvane::Net::ByteBuffer& buffer);
  // leftTime … award, shared by every form.
  void readSides(Corvane::Net::ByteBuffer& buffer);
  // The refinery and honour block of the full and map forms, up to addScore.
  void readGains(Corvane::Net::ByteBuffer& buffer);
};
