/*
 * Fills the arena's records from reply values or wire bytes and turns them into display text,
 * icons and award ids. The ByteRead functions take fields strictly in wire order, while names,
 * levels and awards are looked up later, when a getter asks, and kept in the record. Those lookups
 * share the file-local helpers, which accept missing tables and ids out of range. That caching is
 * why several getters are not const.
 */
#include "strategy/rankings/ArenaRecords.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Progress.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "ui/shell/LocalizedFormat.h"

namespace {

// Row ids travel as int32; one outside the 16-bit range names no row.
bool asRowId(std::int32_t value, std::int16_t& sid) {
  // The check must come before the cast: 40000 would otherwise wrap to -25536 and could name a
  // wrong row. On false, sid is left as it was.
  if (value < INT16_MIN || value > INT16_MAX) return false;
  sid = static_cast<std::int16_t>(value);
  return true;
}

std::shared_ptr<const ColonizeStation> arenaStationRow(std::int32_t colonizeSid) {
  std::int16_t sid = 0;
  const std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  if (!tables || !asRowId(colonizeSid, sid)) return nullptr;
  return tables->colonizeStation.get(sid);
}

std::string arenaRankIcon(std::int32_t militaryRankSid) {
  std::int16_t sid = 0;
  // An id that does not fit becomes 0 here, so the icon lookup still gets a valid argument.
  return ResourceDefine::GetRankIconWithSid(asRowId(militaryRankSid, sid) ? sid : 0);
}

// The first award row of the section whose range holds the rank updates `award`.
std::int32_t arenaAward(std::int32_t section, std::int32_t rank, std::int32_t& award) {
  if (const std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables()) {
    for (const RankAward& row : tables->rankAward) {
      // Both bounds are inclusive, so a row for ranks 1 to 10 covers 10. Where ranges overlap,
      // table order decides, as the loop stops at the first match.
      if (row.season == section && row.minRankValue <= rank && rank <= row.maxRankValue) {
        award = row.award;
        break;
      }
    }
  }
  return award;
}

std::string arenaLevelText() { return localizedText("Level"); }

}  // namespace

// The zeros replace the in-class defaults such as rank 1001 and station 3, so a list too short to
// set a field leaves 0 there and not a default.
PlayerRankData::PlayerRankData(const std::vector<std::int32_t>& values)
    : rankValue(0), shipId(0), recoverTime(0), rankZone(0), rankId(0), stopRankTime(0) {
  Refresh(values);
}

void PlayerRankData::Refresh(const std::vector<std::int32_t>& values) {
  // The order of the pointers is the order of the values in the reply. Three values, for example,
  // set rank, wins and losses and leave the rest alone. The challenge count is an int16 and cannot
  // join this int32 array, so it is handled below.
  std::int32_t* const targets[] = {&rankValue, &winCount, &failCount, &shipId, &recoverTime};
  const std::size_t n = values.size();
  for (std::size_t i = 0; i < std::min<std::size_t>(n, 5); ++i) *targets[i] = values[i];
  if (n > 5) challengeCount = static_cast<std::int16_t>(values[5]);
  if (n > 6) rankZone = values[6];
}

std::shared_ptr<ColonizeStation> PlayerRankData::Colonize() const {
  if (!Player::player) return nullptr;
  for (const std::shared_ptr<ColonizeStation>& station : Player::player->ColonizeStationList()) {
    if (station && station->uid == shipId) return station;
  }
  return nullptr;
}

std::string PlayerRankData::RankTime() const {
  const std::int32_t s = std::max(stopRankTime, 0);
  // Each part is cut from the remainder of the larger unit: 1870309 s gives 21 days, 15 hours and
  // 31 minutes, and the 49 seconds over are dropped.
  return LocalizedFormat("RankChallengeTime", s / 86400, (s % 86400) / 3600, (s % 3600) / 60);
}

std::string PlayerRankData::GetCurrentTimes() const { return fmt::format("{}/{}", challengeCount, MaxChallengeCount); }

std::string PlayerRankData::GetRecoverTip() const {
  const std::int32_t r = std::max(recoverTime, 0);
  if (r < 60) return LocalizedFormat("RankRecoverTip", 0, r);
  // 125 s gives (2, 5). The limit itself still belongs here, so 3600 gives (60, 0) while 3601
  // falls through to (0, 0).
  if (r <= 3600) return LocalizedFormat("RankRecoverTip", r / 60, r % 60);
  return LocalizedFormat("RankRecoverTip", 0, 0);
}

std::string PlayerRankData::GetmilitaryRankIcon() const {
  return arenaRankIcon(Player::player ? Player::player->HonorSid() : 0);
}

std::int32_t PlayerRankData::GetAward() { return arenaAward(rankZone, rankValue, award); }

ChallengerData ChallengerData::ByteRead(Corvane::Net::ByteBuffer& buffer) {
  ChallengerData data;
  data.rankValue = buffer.readInt();
  data.isPlayer = buffer.readBool();
  // A computer-held rank ends after the flag. Reading on would consume the bytes of the next
  // record.
  if (!data.isPlayer) return data;
  data.userName = buffer.readUTF();
  data.colonizeSid = buffer.readInt();
  data.playerIconId = buffer.readInt();
  data.m_customName = buffer.readUTF();
  data.m_UserId = buffer.readUTF();
  return data;
}

std::string ChallengerData::GetColonizeNameAndLevel() {
  if (const std::shared_ptr<const ColonizeStation> row = arenaStationRow(colonizeSid)) {
    // The name is stored raw and escaped when the text is built, so repeated calls do not escape
    // it twice. Without a station row, both fields keep what they held.
    colonizeName = m_customName.empty() ? row->GetName() : m_customName;
    colonizeLevel = row->level;
  }
  return fmt::format("{} {} {}", plat::ui::EscapeMarkup(colonizeName), arenaLevelText(), colonizeLevel);
}

std::string ChallengerData::GetRankValue() const { return LocalizedFormat("RankValue", rankValue); }

ChallengerRankData ChallengerRankData::ByteRead(Corvane::Net::ByteBuffer& buffer) {
  ChallengerRankData row;
  row.rankValue = buffer.readInt();
  row.userName = buffer.readUTF();
  row.colonizeSid = buffer.readInt();
  row.colonizeUid = buffer.readInt();
  row.wincount = buffer.readInt();
  row.failcount = buffer.readInt();
  row.militaryRankSid = buffer.readInt();
  row.m_customName = buffer.readUTF();
  row.m_UserId = buffer.readUTF();
  row.m_head = buffer.readInt();
  // The row carries no player flag on the wire; a row that was sent counts as a player's. Its
  // rankZone stays 0 until the caller sets it, which GetAward depends on.
  row.isPlayer = true;
  return row;
}

ChallengerRankData ChallengerRankData::Computer(std::int32_t rank, std::int32_t section, std::string name) {
  ChallengerRankData row;
  row.rankValue = rank;
  row.rankZone = section;
  row.userName = std::move(name);
  row.colonizeSid = ComputerStation;
  row.militaryRankSid = 1;
  return row;
}

std::string ChallengerRankData::GetMilitaryRankIcon() const { return arenaRankIcon(militaryRankSid); }

std::string ChallengerRankData::GetColonizeName() {
  if (!m_customName.empty()) return m_customName;
  if (!colonizeName.empty()) return colonizeName;
  std::int16_t sid = 0;
  const std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  if (!tables || !asRowId(colonizeSid, sid)) return {};
  // A station that can be changed is needed here, since its uid is filled in before its name is
  // asked for.
  const std::shared_ptr<ColonizeStation> copy = tables->colonizeStation.getInstance(sid);
  if (!copy) return {};
  if (copy->uid == 0) copy->uid = colonizeUid;
  colonizeName = copy->GetName();
  return colonizeName;
}

void ChallengerRankData::GetColonizeLevel() {
  // Level 0 doubles as "not looked up yet", so a failed lookup is tried again on the next call.
  if (colonizeLevel != 0) return;
  if (colonizeSid == 0) colonizeSid = ComputerStation;
  const std::shared_ptr<const ColonizeStation> row = arenaStationRow(colonizeSid);
  colonizeLevel = row ? row->level : 0;
}

std::string ChallengerRankData::GetColonizeNameAndLevel() {
  // The level comes first because GetColonizeLevel replaces a station id of 0 with
  // ComputerStation; the name lookup that follows then uses the same station.
  if (colonizeLevel == 0) GetColonizeLevel();
  return fmt::format("{} {}-{}", plat::ui::EscapeMarkup(GetColonizeName()), arenaLevelText(), colonizeLevel);
}

std::int32_t ChallengerRankData::GetAward() { return arenaAward(rankZone, rankValue, award); }
