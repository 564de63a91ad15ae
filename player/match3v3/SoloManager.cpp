/*
 * Runs the solo match flow as a state number moved by server replies. The senders change no state;
 * a handler parses its reply, updates the static fields, and in the match flow also broadcasts an
 * event to the screens. A normal run goes from 1 to 2 when a search is accepted, to 3 when an
 * opponent is found, to 4 or 5 as the sides confirm, and to 6 as the war is joined; a cancel, a
 * timeout or the war's end returns it to 1. A found match starts one shared countdown, whose end
 * calls MatchCountDownOver. Initialize must have run before replies can reach the handlers.
 */
#include "player/match3v3/SoloManager.h"

#include <memory>
#include <utility>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/UnitReaders.h"
#include "core/timer/TimeEventManager.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "player/Player.h"
#include "player/map/MapReplies.h"
#include "player/map/Slg.h"
#include "player/map/SlgRequests.h"
#include "player/match3v3/MatchView.h"
#include "proto/SlgClient.pb.h"
#include "proto/refreshPlayerAttributes.pb.h"
#include "proto/soloSlg.pb.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/UiTag.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;
using Corvane::Net::ProtoBody::readReply;
using Corvane::UI::UiTag;

namespace {

constexpr std::int16_t kMatchMain = 3050;  // SEND_MATCH
// Passed to DelyAction by SoloEndInfo when a war ends while Expedition_View is current; on other
// screens the pop-up is asked for at once.
constexpr float kEndDelayOnHub = 0.5f;

// True on success; a refusal shows the server's text as a warning.
template <class Result>
bool accepted(const Result& result) {
  // The handlers that call this do so before touching any state, so a refused reply leaves
  // curState, startTime and waitTimer as they were.
  if (result.is_success()) return true;
  PopServerWarning(result.err_info());
  return false;
}

// The match requests share one main id and differ only in the sub id and the body.
void sendMatch(std::uint8_t sub, const google::protobuf::MessageLite& message) {
  slg_requests::sendMessage(kMatchMain, sub, message, true);
}

// A segment id past the row id range names no row (0) rather than another row.
std::int16_t segmentId(std::int32_t sid) { return unitwire::rowId(sid).value_or(0); }

// Adapts a handler that takes only the buffer to the registry's callback. The id argument is
// dropped because each handler serves one id.
template <class Handler>
void registerReply(std::int16_t id, Handler handler) {
  GeneralManager::RegistProtocal(id, [handler](std::int16_t, ByteBuffer& reply) { handler(reply); });
}

}  // namespace

TimeEvent& SoloCountTime::InitEvent(std::int32_t timer, std::int32_t alltime) {
  // Set on every start and before the base call, so the completion is in place by the time the
  // countdown runs.
  timeOverAction = [] { SoloManager::MatchCountDownOver(); };
  return TimeEvent::InitEvent(timer, alltime);
}

void SoloManager::curState(std::int32_t value) {
  // A listener must not set the state from inside this broadcast: the outer call stores its own
  // value last and would overwrite it.
  Messenger::Broadcast(EGameEvent::E_Solo_State_Change, value);
  curState_ = value;
}

const std::shared_ptr<SoloCountTime>& SoloManager::m_soloCountTime() {
  if (!countTime_) countTime_ = std::make_shared<SoloCountTime>();
  return countTime_;
}

void SoloManager::Initialize() {
  registerReply(Protocol::START_MATCH_RSP, START_MATCH_RSP);
  registerReply(Protocol::CONFIRM_MATCH_RSP, CONFIRM_MATCH_RSP);
  registerReply(Protocol::CANCEL_MATCH_RSP, CANCEL_MATCH_RSP);
  registerReply(Protocol::MATCH_RESULT, MATCH_RESULT);
  registerReply(Protocol::OTHER_READY_STATE, OTHER_READY_STATE);
  registerReply(Protocol::ENTER_SOLO_SLG, ENTER_SOLO_SLG);
  registerReply(Protocol::E_SOLO_SOLO_STATE, SOLO_SOLO_STATE);
  registerReply(Protocol::E_SOLO_SOLO_NEW, NewSolo);
  registerReply(Protocol::E_SOLO_SOLO_END, SoloEndInfo);
  registerReply(Protocol::E_Match_Timeout, Match_Timeout);
  registerReply(Protocol::SLG_GETSOLO_ENERGY, SOLO_ENERGY);
  registerReply(Protocol::PLAYER_SOLO_INFO, PLAYER_SOLO_INFO);
  registerReply(Protocol::REFRESH_ENERGYPOINTS, REFRESH_ENERGYPOINTS);
}

void SoloManager::UnInitialize() {
  // A countdown still running does no harm after this: with the state at 1, MatchCountDownOver
  // sends nothing when it ends.
  curState(1);
  startTime = false;
  waitTimer = 0;
}

// ---- requests ----

void SoloManager::SendStartMatch() { sendMatch(1, Proto::CLIENT_LOGIC_START_MATCH{}); }

// Accepting or declining changes nothing locally; CONFIRM_MATCH_RSP moves the state when the
// answer arrives.
void SoloManager::SendReadyMatch(bool isAccept) {
  Proto::CLIENT_LOGIC_CONFIRM_MATCH message;
  message.set_accept(isAccept);
  sendMatch(2, message);
}

void SoloManager::SendCancelMatch() { sendMatch(3, Proto::CLIENT_LOGIC_CANCEL_MATCH{}); }

void SoloManager::MatchCountDownOver() {
  // In 3 the player has not confirmed yet and in 4 the other side is still awaited. From 5 on both
  // are settled, so a late end of the countdown has nothing to report.
  if (curState_ == 3 || curState_ == 4) sendMatch(4, Proto::CLIENT_LOGIC_SOLO_SLG_COUNTDOWN_OVER{});
}

void SoloManager::SendGetSoloState() { slg_requests::sendBare(slg_requests::kMapMain, 13); }

void SoloManager::JoinSolo() { slg_requests::sendBare(slg_requests::kMapMain, 11); }

// ---- the end pop-up ----

void SoloManager::soloend() {
  // Cleared before the view is looked up, so the war kind is reset even when no view takes the
  // pop-up.
  Slg::instance().CurSlgType = SlgType::None;
  if (MatchView* view = matchView().For("ShowSoloEnd")) view->ShowSoloEnd();
}

// ---- replies ----

void SoloManager::START_MATCH_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_START_MATCH>(reply);
  if (!accepted(message.resultinfo())) return;
  // The wait is restarted before the state is announced, so a listener of the state change already
  // reads a count of 0.
  startTime = true;
  waitTimer = 0;
  curState(2);
  Messenger::Broadcast(EGameEvent::E_Start_Match_RSP, message.estimate_time());
}

void SoloManager::CANCEL_MATCH_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_CANCEL_MATCH>(reply);
  if (!accepted(message.resultinfo())) return;
  startTime = false;
  waitTimer = 0;
  curState(1);
  Messenger::Broadcast(EGameEvent::E_Cancel_Match_RSP);
}

void SoloManager::MATCH_RESULT(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_MATCH_RESULT>(reply);
  if (!accepted(message.resultinfo())) return;
  // No opponent listed: an empty record, never the opponent of an earlier match.
  matchResult = message.persons_size() > 0 ? message.persons(0) : Proto::MatchResult{};
  // A countdown still listed from an earlier match would fire a second time.
  const std::shared_ptr<SoloCountTime>& countdown = m_soloCountTime();
  TimeEventManager::Instance().removeTimeEvent(countdown);
  countdown->InitEvent(message.countdown(), message.countdown());
  // The search is over, so the seconds stop here. The opponent and the countdown are already set,
  // which lets listeners of both broadcasts below read the new match.
  startTime = false;
  waitTimer = 0;
  curState(3);
  Messenger::Broadcast(EGameEvent::E_Macth_Success, message.countdown(), message.position(), message.score());
}

void SoloManager::CONFIRM_MATCH_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_CONFIRM_MATCH>(reply);
  if (!accepted(message.resultinfo())) return;
  // A rematch is tested first and wins over a confirm flag in the same reply. Otherwise a confirm
  // gives 4 while the other side is awaited and 5 when it is not. With neither flag the state
  // stays, but the event still goes out.
  if (message.rematch()) {
    curState(2);
  } else if (message.confirm()) {
    curState(message.waitotherconfirm() ? 4 : 5);
  }
  Messenger::Broadcast(EGameEvent::E_Ready_Match_RSP, message.confirm(), message.waitotherconfirm(),
                       message.rematch());
}

void SoloManager::OTHER_READY_STATE(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_MODIFY_READY_STATE>(reply);
  // Only a player who has already confirmed moves on. News from the other side in state 3 leaves
  // the state alone, and CONFIRM_MATCH_RSP then picks 4 or 5.
  if (curState_ == 4) curState(5);
  Messenger::Broadcast(EGameEvent::E_Other_Change_State, message.username(), message.ready());
}

void SoloManager::ENTER_SOLO_SLG(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_ENTER_SOLO_SLG>(reply);
  const bool success = message.resultinfo().is_success();
  if (success) {
    curState(5);
  } else {
    // A failed entry either ends the match or returns to the search. With cancel_match set the
    // counting stops and the state is 1; without it the counting runs again from 0 in state 2.
    startTime = !message.cancel_match();
    waitTimer = 0;
    curState(message.cancel_match() ? 1 : 2);
  }
  Messenger::Broadcast(EGameEvent::E_Join_Solo_Game, success, message.cancel_match());
}

void SoloManager::SOLO_SOLO_STATE(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_GET_SOLO_STATE>(reply);
  // Refused silently: no server text is shown and no event is sent, unlike the handlers that go
  // through accepted().
  if (!message.result().is_success()) return;
  const UiTag current = map_replies::CurrentTag();
  if (message.state() == 1 && (current == UiTag::Expedition_View || current == UiTag::MatchingInterface)) {
    curState(6);
    JoinSolo();
  }
  Messenger::Broadcast(EGameEvent::E_Get_Solo_State_RSP, message.state());
}

void SoloManager::NewSolo(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_SEND_NEW_SOLO_END_INFO>(reply);
  // Built aside and moved in at the end, so a failure while copying leaves the old history whole.
  // With [B, A] held and C reported, the result is [C, B, A].
  std::vector<Proto::ClientSoloEndInfo> history;
  history.reserve(soloHistoryList.size() + 1);
  history.push_back(message.client_solo_info());
  history.insert(history.end(), soloHistoryList.begin(), soloHistoryList.end());
  soloHistoryList = std::move(history);
  if (Player::player) Player::player->SoloScore(message.score());
  soloRank = message.rank();
  solo_join_count = message.join_count();
  win_count = message.win_count();
  // Narrowed through segmentId, so an id outside the row range sets 0. Without a player only the
  // static standing fields are updated.
  if (Player::player) Player::player->SoloSegmentSid(segmentId(message.segment_sid()));
}

void SoloManager::SoloEndInfo(ByteBuffer& reply) {
  Messenger::Broadcast(EGameEvent::E_Close_BattleReplay);
  auto message = std::make_shared<Proto::LOGIC_CLIENT_SOLO_ENDINFO>(readReply<Proto::LOGIC_CLIENT_SOLO_ENDINFO>(reply));
  // Stored before soloend can run, now or after the delay, so the war's result is in place when
  // the pop-up is asked for.
  Slg::instance().soloEndInfo = std::move(message);
  curState(1);
  if (map_replies::CurrentTag() == UiTag::Expedition_View) {
    TimeEventManager::Instance().DelyAction(kEndDelayOnHub, [] { soloend(); });
  } else {
    soloend();
  }
}

void SoloManager::Match_Timeout(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_MATCH_TIMEOUT>(reply);
  curState(1);
  Messenger::Broadcast(EGameEvent::E_Match_Timeout, message.notice());
}

void SoloManager::SOLO_ENERGY(ByteBuffer& reply) {
  // Held by shared pointer to const, so listeners can keep the message after this handler returns
  // but cannot alter it for one another.
  auto message = std::make_shared<const Proto::LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO>(
      readReply<Proto::LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO>(reply));
  if (!message->result_info().is_success()) return;
  Messenger::Broadcast(EGameEvent::E_Solo_Energy_Refresh, std::move(message));
}

void SoloManager::PLAYER_SOLO_INFO(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_REFRESH_PROPERTIES>(reply);
  corpsName = message.corps_name();
  // Only the player's own fields depend on this pointer. The corps name, rank, counts and history
  // are taken even when there is no player.
  Player* player = Player::player.get();
  if (player) {
    player->SoloSegmentSid(segmentId(message.solo_segment_sid()));
    player->SoloScore(message.solo_score());
  }
  soloRank = message.solo_rank();
  solo_join_count = message.solo_join_count();
  win_count = message.win_count();
  // Replaces the whole history in the order received, while NewSolo puts a single war in front of
  // it.
  soloHistoryList.assign(message.client_solo_info().begin(), message.client_solo_info().end());
  if (player) {
    player->Blueprintboxpropsnum(message.blueprint_box_props_num());
    player->BlueprintDisplaceCoin(message.blueprint_displace_coin());
    player->BlueprintSkillDisplaceCoin(message.blueprint_effct_reset_coin());
    player->BlueprintAttrDisplaceCoin(message.blueprint_attr_reset_coin());
  }
}

void SoloManager::REFRESH_ENERGYPOINTS(ByteBuffer& reply) {
  // This body is a plain integer, not a protobuf message, so the two-byte protocol id at the front
  // is stepped over by hand.
  reply.setPosition(2);
  Slg::instance().EnergyCount(reply.readInt());
}

void SoloManager::ResetForTests() {
  // Taken off the event manager before the pointer is dropped; otherwise a listed countdown could
  // still fire after the reset.
  if (countTime_) TimeEventManager::Instance().removeTimeEvent(countTime_);
  countTime_.reset();
  // Written directly and not through the setter, so a reset broadcasts nothing.
  curState_ = 1;
  matchResult = {};
  corpsName.clear();
  startTime = false;
  waitTimer = 0;
  soloRank = 0;
  solo_join_count = 0;
  win_count = 0;
  soloHistoryList.clear();
}
