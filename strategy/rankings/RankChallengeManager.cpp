/*
 * Sends the arena's requests and applies the replies to static state that the screens read.
 * RegistNetHandler ties reply ids to handlers, which read into locals first, then store, and
 * broadcast last where there is an event, so listeners find the new state in place. The season
 * reply matters to the others: it sets StartSeason, which decides how a player reply without entry
 * is treated, and robortName, which names the computer rows of later rank lists. Requests return
 * nothing; their outcome arrives through the handlers.
 */
#include "strategy/rankings/RankChallengeManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "core/timer/TimeEventManager.h"
#include "core/tables/rows/ColonizeStation.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;
using Corvane::Net::SubProtocal;

namespace {

// A count from the wire: negatives are none; more records than the bytes left can
// hold fail the reply before anything is reserved.
std::int32_t checkedArenaCount(ByteBuffer& reply, std::int32_t leastBytes, const char* what) {
  const std::int32_t count = reply.readShort();
  if (count <= 0) return 0;
  // The product is taken in 64 bits and compared with the bytes left. At 31 bytes a rank row, 100
  // rows need at least 3100 bytes. This is a lower bound, so longer texts can still make a count
  // that passes here run out of bytes later.
  if (static_cast<std::int64_t>(count) * leastBytes > reply.remaining()) {
    throw Corvane::Net::BufferFormatError(
        fmt::format("{}: {} records cannot fit in the {} bytes left", what, count, reply.remaining()));
  }
  return count;
}

std::vector<std::shared_ptr<ChallengerData>> readChallengers(ByteBuffer& reply) {
  const std::int32_t count = checkedArenaCount(reply, ChallengerData::kLeastBytes, "arena challengers");
  std::vector<std::shared_ptr<ChallengerData>> list;
  list.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) list.push_back(std::make_shared<ChallengerData>(ChallengerData::ByteRead(reply)));
  return list;
}

// Stops the countdown a season reply replaces and starts a new one.
void restartSeasonTimer(std::shared_ptr<TimeEvent>& timer, std::int32_t seconds) {
  // The old countdown has to be removed before the next line overwrites the handle needed to
  // remove it.
  if (timer) TimeEventManager::Instance().removeTimeEvent(timer);
  timer = std::make_shared<TimeEvent>();
  timer->InitEvent(seconds, seconds);
}

// Shared by the requests under RANK_CHALLENGE; the default empty body stands for a request that is
// just its sub id. ChallengePlayer does not use it, as it goes out under the battle protocol.
void sendArena(std::uint8_t sub, std::function<void(ByteBuffer&)> body = {}) {
  SendGameRequest(RankChallengeManager::RANK_CHALLENGE, sub, false, body);
}

}  // namespace

std::int32_t RankChallengeManager::SecondsLeft(const std::shared_ptr<TimeEvent>& timer) {
  // A second begun counts as left, so a countdown read just after its start shows its
  // whole length and reaches 0 when the server's time runs out.
  return timer ? static_cast<std::int32_t>(std::ceil(timer->RemainTime())) : 0;
}

const RankChallengeManager::RankRowList* RankChallengeManager::RankList(std::int32_t section) {
  // The mask matches the one GetRankList_RSP stores under, so 260 finds section 4. The pointer
  // leads into rankDatas: look it up again after a new reply or UnInitialize instead of keeping
  // it.
  return rankDatas.find(static_cast<std::uint8_t>(section & 0xFF));
}

void RankChallengeManager::EnterSeason(std::int32_t uid) {
  sendArena(SUB_ENTER_SEASON, [uid](ByteBuffer& b) { b.writeInt(uid); });
}

void RankChallengeManager::BuyChallengeCount() {
  sendArena(SUB_BUY_COUNT, [](ByteBuffer& b) { b.writeInt(BuyCount); });
}

void RankChallengeManager::GetSeasonInfo() { sendArena(SUB_SEASON_INFO); }

void RankChallengeManager::GuideOver() { sendArena(SUB_GUIDE_OVER); }

void RankChallengeManager::GetPlayerInfo() {
  // Renewed before sending, so the reply to this request may retry once. The retry itself must not
  // pass through here.
  autoRetryAllowed_ = true;
  sendArena(static_cast<std::uint8_t>(SubProtocal::RankChanllenge_GetPlayerInfo));
}

void RankChallengeManager::ChangeChallenger() {
  sendArena(static_cast<std::uint8_t>(SubProtocal::RankChanllenge_Change_Enemy));
}

void RankChallengeManager::GetRankList(std::int32_t rankZone) {
  sendArena(static_cast<std::uint8_t>(SubProtocal::RankChanllenge_Get_RankList), [rankZone](ByteBuffer& b) {
    b.writeInt(rankZone);
    b.writeInt(RankRows);
    b.writeInt(1);
  });
}

void RankChallengeManager::ChallengePlayer(std::int32_t rankValue) {
  SendGameRequest(Protocol::BATTLE_ALL, static_cast<std::uint8_t>(SubProtocal::Battle_Type_Rank), false,
                  [rankValue](ByteBuffer& b) { b.writeInt(rankValue); });
}

bool RankChallengeManager::InArenaGuide() {
  return Player::player && Player::player->ContainsMission(ArenaGuideMission);
}

void RankChallengeManager::RegistNetHandler() {
  const auto on = [](std::int16_t id, void (*handler)(ByteBuffer&)) {
    // The handlers are static functions, so the registered lambda holds a plain function pointer
    // and does not depend on a manager object. The protocol id is dropped because each handler
    // serves one id.
    GeneralManager::RegistProtocal(id, [handler](std::int16_t, ByteBuffer& reply) { handler(reply); });
  };
  on(Protocol::RANKCHALLENG_OPENVIEW, &GetPlayer_RSP);
  on(Protocol::RANKCHALLENG_GETRANKSEASON, &GetRankSeason_Rsp);
  on(Protocol::RANKCHALLENG_ENTERSEASON, &EnterSeason_RSP);
  on(Protocol::RANKCHALLENG_CHANGECHALLENGER, &ChangeChallenger_RSP);
  on(Protocol::RANKCHALLENG_BUYCHALLENGECOUNT, &BuyChallengeCount_RSP);
  on(Protocol::RANKCHALLENG_GETRANKLIST, &GetRankList_RSP);
  on(Protocol::RANKCHALLENG_CANSTARTBATTLE, &CanStartBattle_RSP);
}

// The season flags, both countdowns, the challenge count and the computer name are not touched.
// The record goes back to its in-class defaults, such as rank 1001.
void RankChallengeManager::UnInitialize() {
  challengers.clear();
  rankDatas = {};
  rankdata = PlayerRankData();
}

// The reply opens with one or two flags. Entered means the player's data follows. Not entered
// brings a second flag: true means data follows all the same, false means there is none, and
// during a running season that starts the single retry.
void RankChallengeManager::GetPlayer_RSP(ByteBuffer& reply) {
  const bool entered = reply.readBool();
  if (!entered) {
    const bool second = reply.readBool();
    // Cleared early just on the paths that read nothing more. When data follows, the flag waits
    // for the store below, so a cut reply leaves it unchanged.
    if (!second || !StartSeason) isEnterSeason = false;
    if (!second) {
      if (!StartSeason) return;
      // The exchange uses up the permission: the first such reply goes on to retry, a second one
      // logs and stops until GetPlayerInfo is called again.
      if (!std::exchange(autoRetryAllowed_, false)) {
        plat::log::warning("arena: the player reply came again without the player's data; not asking again");
        return;
      }
      if (Player::player) {
        // Without a station the entry request is skipped, but the two requests after it still go
        // out.
        if (const std::shared_ptr<ColonizeStation> station = Player::player->GetRankColonizeStation()) {
          EnterSeason(station->uid);
        }
      }
      GetSeasonInfo();
      // Sent directly and not through GetPlayerInfo, which would renew the permission and let the
      // retries repeat without end.
      sendArena(static_cast<std::uint8_t>(SubProtocal::RankChanllenge_GetPlayerInfo));
      return;
    }
    if (!StartSeason) return;
  }
  std::vector<std::int32_t> values;
  values.reserve(7);
  // The vector follows the order PlayerRankData::Refresh expects: rank, wins, losses and station
  // uid here, then recover time, challenges left and section. The last two are shorts on the wire.
  for (int i = 0; i < 4; ++i) values.push_back(reply.readInt());
  const std::int32_t recover = std::max(reply.readInt(), 0);
  values.push_back(recover);
  const std::int16_t left = reply.readShort();
  values.push_back(left);
  values.push_back(reply.readShort());
  std::vector<std::shared_ptr<ChallengerData>> offered = readChallengers(reply);

  // All reading is done at this point, so a reply that fails earlier leaves the stored state
  // whole.
  isEnterSeason = entered;
  ChallengeCount = left;
  rankdata.Refresh(values);
  challengers = std::move(offered);
  Messenger::Broadcast(EGameEvent::E_challenge_OpenMain, values);
  // The same event ChangeChallenger_RSP sends, so one listener can serve both ways new challengers
  // arrive.
  Messenger::Broadcast(EGameEvent::E_challenge_ChangeSuccess, left, recover);
}

void RankChallengeManager::GetRankSeason_Rsp(ByteBuffer& reply) {
  const std::int32_t id = reply.readInt();
  std::string robot = reply.readUTF();
  const bool running = reply.readBool();
  // Read for its place alone: it moves the buffer on to the seconds that follow.
  reply.readInt();
  const std::int32_t seconds = reply.readInt();
  robortName = std::move(robot);
  StartSeason = running;
  // The one seconds value has two meanings: time until the season ends while it runs, otherwise
  // time until the next one starts. The plain field of the other meaning is set to 0.
  if (running) {
    startNextRankTime = 0;
    stopRankTime = seconds;
    restartSeasonTimer(m_stopRankTime, seconds);
  } else {
    stopRankTime = 0;
    startNextRankTime = seconds;
    restartSeasonTimer(m_startNextRankTime, seconds);
  }
  Messenger::Broadcast(EGameEvent::E_challenge_GetRankSeason, id, running, seconds);
}

void RankChallengeManager::EnterSeason_RSP(ByteBuffer& reply) {
  const bool entered = reply.readBool();
  // The text is on the wire only for a refusal, so it is read only then.
  std::string refusal = entered ? std::string() : reply.readUTF();
  isEnterSeason = entered;
  if (!entered) PopServerWarning(refusal);
}

void RankChallengeManager::ChangeChallenger_RSP(ByteBuffer& reply) {
  if (!reply.readBool()) {
    PopServerWarning(reply.readUTF());
    return;
  }
  // Here the count comes before the recover time, the reverse of the player reply.
  const std::int16_t left = reply.readShort();
  const std::int32_t recover = std::max(reply.readInt(), 0);
  std::vector<std::shared_ptr<ChallengerData>> offered = readChallengers(reply);
  ChallengeCount = left;
  challengers = std::move(offered);
  Messenger::Broadcast(EGameEvent::E_challenge_ChangeSuccess, left, recover);
}

void RankChallengeManager::BuyChallengeCount_RSP(ByteBuffer& reply) {
  if (!reply.readBool()) {
    PopServerWarning(reply.readUTF());
    return;
  }
  const std::int32_t coins = reply.readInt();
  const std::int16_t left = reply.readShort();
  if (Player::player) Player::player->Coin(coins);
  // The count the server reports, not the number bought: they differ when the
  // player had challenges left.
  ChallengeCount = left;
  Messenger::Broadcast(EGameEvent::E_challenge_BuyChallengeCountSuccess, left);
}

void RankChallengeManager::GetRankList_RSP(ByteBuffer& reply) {
  // Masked at once so that the rows' rankZone and the map key agree.
  const std::int32_t section = reply.readInt() & 0xFF;
  reply.readInt();
  reply.readInt();
  const std::int32_t count = checkedArenaCount(reply, ChallengerRankData::kLeastBytes, "arena rank list");
  // Only the first row of each rank 1 to 51 is kept; others are read and dropped.
  std::array<std::optional<ChallengerRankData>, RankRows> byRank;
  for (std::int32_t i = 0; i < count; ++i) {
    ChallengerRankData row = ChallengerRankData::ByteRead(reply);
    // The row has already been read in full, so skipping it keeps the buffer at the start of the
    // next one. Rank 1 uses slot 0 and rank 51 slot 50.
    if (row.rankValue < 1 || row.rankValue > RankRows) continue;
    std::optional<ChallengerRankData>& slot = byRank[static_cast<std::size_t>(row.rankValue - 1)];
    if (slot) continue;
    row.rankZone = section;
    slot = std::move(row);
  }
  // The name is localised now and copied into the rows, so a later season reply does not rename
  // lists already stored.
  const std::string computerName = localizedText(robortName);
  RankRowList list;
  list.reserve(RankRows);
  for (std::int32_t rank = 1; rank <= RankRows; ++rank) {
    std::optional<ChallengerRankData>& slot = byRank[static_cast<std::size_t>(rank - 1)];
    // Gaps become computer rows, which keeps the list at exactly RankRows entries with rank r at
    // index r - 1.
    list.push_back(std::make_shared<ChallengerRankData>(slot ? std::move(*slot)
                                                             : ChallengerRankData::Computer(rank, section, computerName)));
  }
  rankDatas.insert_or_assign(static_cast<std::uint8_t>(section), std::move(list));
  Messenger::Broadcast(EGameEvent::E_challenge_GetRankList);
}

void RankChallengeManager::CanStartBattle_RSP(ByteBuffer& reply) {
  // Permission needs no action here. A refusal shows the text, brings the status bar back if that
  // service is set, and leaves the current panel if there is a UI manager.
  if (reply.readBool()) return;
  PopServerWarning(reply.readUTF());
  if (const auto& showStatusBar = Corvane::UI::shellServices().showStatusBar) showStatusBar();
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Back();
}

// These values repeat the in-class initialisers, so a changed default must be changed here too.
// recoverTime is left out because nothing here writes it.
void RankChallengeManager::ResetForTests() {
  isEnterSeason = true;
  StartSeason = false;
  stopRankTime = 10000;
  startNextRankTime = 0;
  ChallengeCount = 0;
  robortName.clear();
  challengers.clear();
  rankDatas = {};
  rankdata = PlayerRankData();
  m_stopRankTime.reset();
  m_startNextRankTime.reset();
  autoRetryAllowed_ = true;
}

bool InstallRankChallengeManager() {
  return GeneralManager::SetFactory("RankChallengeManager", [] { return std::make_unique<RankChallengeManager>(); });
}
