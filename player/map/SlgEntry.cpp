// Entering the map war: the war state (4023) and the entry reply (4001) with
// its plain tail of attack fleets and colonize stations.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "net/ProtoBody.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/SnapshotSections.h"
#include "player/corps/CorpsManager.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/MapReplies.h"
#include "player/map/MapView.h"
#include "player/map/MapTails.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/match3v3/MatchView.h"
#include "player/match3v3/SoloManager.h"
#include "proto/FiniteFloats.h"
#include "proto/SlgClient.pb.h"
#include "ui/shell/UIManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::UI::UiTag;

namespace {

void resetBattleMode() {
  if (MapView* view = mapView().For("ResetBattleMode")) view->ResetBattleMode();
}

void openPanel(UiTag tag, const Corvane::UI::UIArgs& args = {}) {
  // Does nothing when there is no panel manager.
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(tag, args);
}

void broadcastApply(const Proto::LOGIC_CLIENT_LOGIN_SLG_WAR& state) {
  Messenger::Broadcast(EGameEvent::E_SLG_APPLY, state.apply(), state.all_count(), state.apply_count());
}

// With need_play the war-end pop-up opens unless it is the current panel;
// otherwise the ready screen opens, also unless the pop-up is current.
void showOutcome(bool needPlay) {
  // Going by the current panel keeps a repeated state reply from opening a second pop-up or
  // covering it with the ready screen.
  if (map_replies::CurrentTag() == UiTag::POP_SlgEnd) return;
  openPanel(needPlay ? UiTag::POP_SlgEnd : UiTag::SlgGetReady);
}

}  // namespace

// Stores the war state and opens the panel that fits it. A failed reply changes nothing. On
// success the status and apply figures are stored for every return type, before the type is looked
// at.
void SlgManager::SLG_STATE_RSP(ByteBuffer& reply) {
  const auto state = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_LOGIN_SLG_WAR>(reply);
  if (!map_replies::Succeeded(state.result_info())) return;
  Slg& slg = Slg::instance();
  slg.CurStatus = static_cast<SlgStatus>(state.return_type());
  slg.IsApply = state.apply();
  slg.allCount = state.all_count();
  slg.applyCount = state.apply_count();
  switch (state.return_type()) {
    case 0: {
      const auto& notBegun = state.not_beginning_result();
      // The times are stored before the panel opens and the broadcast goes out, so both can read
      // them from the map state. Both begin times take the same value.
      slg.Begintime = notBegun.slg_open_time();
      slg.PushBegintime = notBegun.slg_open_time();
      slg.NextTimeStr = notBegun.slg_next_open_time_notice();
      openPanel(UiTag::SlgGetReady, {false});
      broadcastApply(state);
      break;
    }
    case 1:
      SlgInfo(slg.isWorldSLG);
      break;
    case 2:
      // Own corps is out while the war goes on: time left and rank are set before the outcome
      // panel opens, which may show them.
      slg.LeftTime(state.corp_out_result().slg_last_time());
      slg.SlgIndex = state.corp_out_result().corpsrank();
      showOutcome(state.need_play());
      break;
    case 3: {
      const auto& settled = state.settlement_result();
      slg.Begintime = settled.slg_open_time();
      slg.PushBegintime = settled.slg_open_time();
      slg.SlgIndex = settled.corpsrank();
      slg.NextTimeStr = settled.slg_next_open_time_notice();
      // Called before the outcome panel is chosen, and regardless of whether one opens.
      GetSlgEndInfo(slg.isWorldSLG);
      showOutcome(state.need_play());
      broadcastApply(state);
      break;
    }
    default:
      // An unknown type has already been stored as the status; the only reaction here is to reset
      // the battle mode.
      resetBattleMode();
      break;
  }
}

// The plain tail of 4001: one fleet per slg_formation entry, then one station
// per colonize_station entry.
struct SlgManager::EnterTail {
  // Entry i belongs to slg_formation(i) of the message, and the stations pair with
  // colonize_station(i) in the same way. Detail indexes both by position, so neither may be
  // reordered or filtered.
  std::vector<std::shared_ptr<AtkFleet>> fleets;
  std::vector<std::shared_ptr<ColonizeStation>> stations;
};

namespace {

// Throws (a ByteBufferError) when the tail is cut short or names an unknown row.
void readTail(ByteBuffer& reply, std::int32_t formations, std::int32_t stations,
              std::vector<std::shared_ptr<AtkFleet>>& fleetsOut,
              std::vector<std::shared_ptr<ColonizeStation>>& stationsOut) {
  // The tail holds no counts of its own; both come from the message. All fleets lie before the
  // first station, so the loops cannot change places.
  for (std::int32_t i = 0; i < formations; ++i) fleetsOut.push_back(map_tails::ReadAtkFleet(reply));
  for (std::int32_t i = 0; i < stations; ++i) {
    std::int16_t sid = 0;
    std::shared_ptr<ColonizeStation> station = map_tails::ReadColonizeStation(reply, sid);
    // Entries have no skippable length here, so one unreadable station ends the whole read instead
    // of being left out.
    if (!station) throw Corvane::Net::BufferFormatError("ColonizeStation sid Erro:" + std::to_string(sid));
    stationsOut.push_back(std::move(station));
  }
}

}  // namespace

// Validates the reply and reads its tail whole before the map state is touched. The detail is
// applied at once, or after a short delay when a different war is still held.
void SlgManager::SLG_ENTER_INFO_RSP(ByteBuffer& reply) {
  // Shared ownership, because the delayed detail runs after this handler has returned.
  auto message = std::make_shared<Proto::LOGIC_CLIENT_PLAYER_ENTER_SLG>(
      Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_PLAYER_ENTER_SLG>(reply));
  if (!map_replies::Succeeded(message->result_info())) {
    const UiTag tag = map_replies::CurrentTag();
    // A failed entry closes a matching screen if one is current; any other panel stays open.
    if (tag == UiTag::MatchingInterface || tag == UiTag::Matching3V3_View) {
      if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Back();
    }
    resetBattleMode();
    return;
  }
  if (const auto field = Proto::nonFiniteField(*message)) {
    plat::log::warning("map entry refused: " + *field + " is not finite");
    return;
  }
  auto tail = std::make_shared<EnterTail>();
  // A throw from here leaves the map state as it was, since nothing has been written yet.
  readTail(reply, message->slg_formation_size(), message->colonize_station_size(), tail->fleets, tail->stations);

  Slg& slg = Slg::instance();
  // Stored ahead of the mode questions below, so that they are asked about the war being entered.
  slg.CurSlgType = static_cast<SlgType>(message->slg_wartype());
  if (slg.In3V3()) {
    if (MatchView* view = matchView().For("RoomInGame")) view->RoomInGame();
  }
  if (slg.InSoloWar()) SoloManager::curState(6);
  // Only a change of war cleans up. An empty held id, or "w1" followed by "w1", goes straight to
  // the detail; "w1" followed by "w2" clears everything and waits half a second.
  if (!slg.WarID.empty() && slg.WarID != message->slg_warid()) {
    slg.CleanAll();
    // The frame read above is kept whole for the delayed detail.
    TimeEventManager::Instance().DelyAction(0.5f, [message, tail] {
      // The manager is looked up when the delay ends instead of being captured, so the detail is
      // skipped if it no longer exists by then.
      if (SlgManager* self = SlgManager::Find()) self->Detail(*message, *tail);
    });
    return;
  }
  Detail(*message, *tail);
}

// Replaces the held war with the reply: own and enemy side, cells, corps, then both kinds of
// marches. It expects finite floats and a tail with one entry per formation and station, both
// ensured by SLG_ENTER_INFO_RSP.
void SlgManager::Detail(const Proto::LOGIC_CLIENT_PLAYER_ENTER_SLG& m, const EnterTail& tail) {
  Slg& slg = Slg::instance();
  slg.MaxX(m.max_x());
  slg.MaxY = m.max_y();
  slg.LeftTime(m.left_time());
  slg.UseRadarCD(m.radar_left_time());
  slg.ShowHelp = m.show_help_picture();
  slg.WarID = m.slg_warid();
  slg.enemyCorpsID.clear();
  slg.selfCorpsID.clear();
  // A player list without the player leaves none of the last war's own values.
  slg.selfName.clear();
  slg.isCommander = false;
  slg.isAlreadyAddColonize = false;

  const std::string& self = Player::player ? Player::player->UserId() : std::string();
  for (const Proto::SlgPlayer& player : m.player()) {
    if (player.user_name() != self) continue;
    slg.selfCorpsID = player.corps_id();
    slg.selfName = player.role_name();
    slg.isCommander = player.position() > 0;
    slg.isAlreadyAddColonize = player.isalreadyaddcolonize();
    break;
  }
  // The first player of another corps supplies the enemy's id and name. This compares with the
  // corps id from the player list, before a corps war may replace it below.
  for (const Proto::SlgPlayer& player : m.player()) {
    if (player.corps_id() == slg.selfCorpsID) continue;
    slg.enemyCorpsID = player.corps_id();
    slg.enemyName = player.role_name();
    break;
  }
  if (slg.InCorpsWar()) {
    if (CorpsManager::myCorp) {
      // In a corps war the player's loaded corps decides the own side, over whatever the player
      // list said.
      slg.selfCorpsID = CorpsManager::myCorp->uid;
    } else {
      slg.selfCorpsID.clear();
      plat::log::warning("map entry: a corps war without the player's corps; own side left empty");
    }
  }

  std::vector<std::int32_t> listed;
  listed.reserve(static_cast<std::size_t>(m.grid_size()));
  for (const Proto::SlgGrid& cell : m.grid()) {
    const std::int32_t key = SlgExtensions::GetKey(cell);
    listed.push_back(key);
    // A held cell is overwritten in place, so everything that shares its object sees the new
    // record.
    if (std::shared_ptr<SlgGridInfo> held = slg.GetGridInfo(key)) {
      *held->data = cell;
      if (MapView* view = mapView().For("RefreshCell")) view->RefreshCell(*held);
    } else {
      slg.SlgAllGrid.insert_or_assign(key, std::make_shared<SlgGridInfo>(std::make_shared<Proto::SlgGrid>(cell)));
    }
  }
  // binary_search below needs sorted keys; a key listed twice does no harm.
  std::sort(listed.begin(), listed.end());
  std::vector<std::int32_t> dropped;
  for (const std::int32_t key : slg.SlgAllGrid.keys()) {
    // Held cells 5, 8 and 9 with 9 and 5 listed leave 8 to be dropped. Keys are collected first
    // and erased afterwards, so the map is not changed during the walk.
    if (!std::binary_search(listed.begin(), listed.end(), key)) dropped.push_back(key);
  }
  for (const std::int32_t key : dropped) slg.SlgAllGrid.erase(key);

  slg.basePosition.m_x = m.born_x();
  slg.basePosition.m_y = m.born_y();
  slg.MaxAttackFleet = m.formation_max_count();
  slg.MaxColonFleet = m.colonize_max_count();

  slg.AllCorpsInWar.clear();
  for (const Proto::SlgCorps& corps : m.corps()) slg.AllCorpsInWar.emplace_back(corps);
  // Holds the keys of base cells, not corps ids, and each key once. It needs AllCorpsInWar filled
  // first; an id with no corps there is passed over.
  slg.CorpCanSee.clear();
  for (const std::string& id : m.fing_corps_id()) {
    for (const OpponetCorp& corps : slg.AllCorpsInWar) {
      if (corps.uid != id) continue;
      const std::int32_t key = GridPostion::KeyOf(corps.baseX, corps.baseY);
      if (std::find(slg.CorpCanSee.begin(), slg.CorpCanSee.end(), key) == slg.CorpCanSee.end()) {
        slg.CorpCanSee.push_back(key);
      }
      break;
    }
  }

  // Ticks stop before the marches leave the map; clearing alone would not unregister their time
  // handlers.
  Slg::StopTicks(slg.slgAtkMarth);
  slg.slgAtkMarth.clear();
  for (int i = 0; i < m.slg_formation_size(); ++i) {
    const Proto::SlgFormation& record = m.slg_formation(i);
    const std::shared_ptr<AtkFleet>& fleet = tail.fleets[static_cast<std::size_t>(i)];
    const std::int32_t uid = fleet->uid;
    auto march = std::make_shared<FleetMarch>(fleet, uid, 0);
    march->corpsID = record.corps_id();
    if (const auto* earlier = slg.slgAtkMarth.find(uid)) {
      plat::log::warning("map entry: attack fleet " + std::to_string(uid) + " listed twice; the later one kept");
      // The earlier march is about to be replaced under the same uid, so its handlers go first;
      // otherwise it could keep ticking outside the map.
      if (*earlier) (*earlier)->RemoveTimeHandlers();
    }
    slg.slgAtkMarth.insert_or_assign(uid, march);
    march->ReadProtoFormation(record);
    // Registered last, so the first tick already finds the values of the record.
    march->AddTimeHandler();
  }

  Slg::StopTicks(slg.slgColonMarth);
  slg.slgColonMarth.clear();
  for (int i = 0; i < m.colonize_station_size(); ++i) {
    const Proto::SlgColonizeStation& record = m.colonize_station(i);
    auto colon = std::make_shared<FleetColon>(tail.stations[static_cast<std::size_t>(i)], Player::CS_SLGMAP);
    // The station from the tail is shared with the march, while the show id comes from the message
    // entry at the same position.
    auto march = std::make_shared<FleetMarch>(colon, record.show_id());
    march->ReadProtoColon(record);
    const std::int32_t uid = march->uid();
    if (const auto* earlier = slg.slgColonMarth.find(uid)) {
      plat::log::warning("map entry: colonize ship " + std::to_string(uid) + " listed twice; the later one kept");
      if (*earlier) (*earlier)->RemoveTimeHandlers();
    }
    slg.slgColonMarth.insert_or_assign(uid, march);
    // Registered whatever the attack models hold: the replaced record's ticks are gone.
    march->AddTimeHandler();
  }

  const UiTag tag = map_replies::CurrentTag();
  // In a 3v3 or camp battle the broadcast goes out whatever panel is current; otherwise only from
  // the three screens named. From the victory screen the map panel opens directly, and from other
  // panels neither happens.
  if (slg.In3V3() || slg.InCampBattle() || tag == UiTag::Expedition_View || tag == UiTag::SlgGetReady ||
      tag == UiTag::MatchingInterface) {
    Messenger::Broadcast(EGameEvent::E_INTO_SLG);
  } else if (tag == UiTag::SlgVictory) {
    openPanel(UiTag::SLG);
  }
  // Comes last, when both march maps are complete.
  if (MapView* view = mapView().For("ShowFleetModel")) view->ShowFleetModel();
}
