// The area push 4012 of the view window: cells, other players' marches, marks,
// main figures, radars, skills, cooldowns, speed and corps out of the war.
// How the marches move on screen belongs to the march display.
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "net/ProtoBody.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/map/MapReplies.h"
#include "player/map/Slg.h"
#include "player/map/MapView.h"
#include "player/map/SlgManager.h"
#include "proto/FiniteFloats.h"
#include "proto/SlgClient.pb.h"

using Corvane::Net::ByteBuffer;

namespace {

// Largest gap between a held and a pushed march's elapsed time that is left alone; applyMarches
// corrects only beyond it.
constexpr float kMarchDrift = 3.0f;
// Tolerance for the war's remaining time. With 100 held, a pushed 81 is ignored (gap 19) and a
// pushed 80 is taken (gap 20).
constexpr std::int64_t kLeftTimeDrift = 19;
constexpr std::int64_t kCooldownDrift = 3;
// A push number this far or further below the last one taken counts as a fresh numbering instead
// of a late push.
constexpr std::int64_t kRestartGap = 20;

// Strict comparison in both directions: with a limit of 3 and 100 held, 97 to 103 leave the held
// value alone, while 96 or 104 replace it. This keeps locally running countdowns from jumping at
// each push.
bool drifts(std::int64_t pushed, std::int64_t held, std::int64_t limit) { return std::llabs(pushed - held) > limit; }

// Outside the map nothing is accepted. A solo war takes only type 2 and a corps war only type 1;
// the other modes take whatever type arrives.
bool modeAccepts(const Slg& slg, std::int32_t warType) {
  if (!slg.InSlg()) return false;
  if (slg.InSoloWar()) return warType == 2;
  if (slg.InCorpsWar()) return warType == 1;
  return true;
}

// The model drops the cell's buildings; the views drop theirs.
void removeBuildings(Slg& slg, std::int32_t key, const std::shared_ptr<SlgGridInfo>& cell) {
  // Erasing a key that has no building does nothing, so this may run twice for one cell, as it
  // does when owner and type change in the same push.
  slg.slgFortress.erase(key);
  slg.slgStargate.erase(key);
  if (MapView* view = cell ? mapView().For("RemoveAllBuilding") : nullptr) view->RemoveAllBuilding(*cell);
}

// Brings one pushed cell into the model. A held cell is compared field by field before it is
// overwritten, because the old owner and type decide which buildings and marks must go.
void applyCell(Slg& slg, SlgManager& manager, const Proto::SlgGrid& pushed) {
  const std::int32_t key = SlgExtensions::GetKey(pushed);
  std::shared_ptr<SlgGridInfo> held = slg.GetGridInfo(key);
  if (!held) {
    // A cell seen for the first time has no earlier owner or buildings to clear, so a copy of the
    // record is stored and the rest is skipped.
    slg.SlgAllGrid.insert_or_assign(key, std::make_shared<SlgGridInfo>(std::make_shared<Proto::SlgGrid>(pushed)));
    return;
  }
  Proto::SlgGrid& record = *held->data;
  if (record.corps_id() != pushed.corps_id()) {
    // The new owner goes into the held record first, so the view and the checks that follow find
    // it there instead of the old one.
    record.set_corps_id(pushed.corps_id());
    if (MapView* view = mapView().For("ChangeOwnState")) view->ChangeOwnState(*held);
    removeBuildings(slg, key, held);
    if (slg.GridIsSelf(key)) manager.CancelMark(pushed.x(), pushed.y());
  }
  // Must stay ahead of the full overwrite below; after it both types would be equal and the old
  // buildings would stay.
  if (record.type() != pushed.type()) removeBuildings(slg, key, held);
  // The push carries every field of the record.
  record = pushed;
  // Only a gate already in the model gets the new time; none is created here. The check comes
  // after the overwrite, so it goes by the pushed type.
  if (record.type() == 4) {
    if (auto* gate = slg.slgStargate.find(key); gate && *gate) (*gate)->remainTime(static_cast<float>(record.remain_time()));
  }
}

// The user is the part before the first underscore: "u12_7" gives "u12". Without an underscore
// find returns npos and the whole id is returned.
std::string userOf(const std::string& marchId) { return marchId.substr(0, marchId.find('_')); }

// The foreign fleets and lines are redrawn after the loop, whatever it held.
void applyMarches(Slg& slg, const google::protobuf::RepeatedPtrField<Proto::SlgMarch>& marches) {
  const std::string& self = Player::player ? Player::player->UserId() : std::string();
  for (const Proto::SlgMarch& record : marches) {
    // The player's own marches are kept elsewhere and are skipped here. The empty test matters
    // when no player is loaded: self is then empty too, and a march without an id would otherwise
    // pass for the player's own.
    if (!record.march_id().empty() && userOf(record.march_id()) == self) continue;
    // A march is kept if at least one of its ends is on the board and visible. OnBoard is asked
    // first each time, so GridCanSee is not called with a cell off the board.
    if (!slg.OnBoard(record.start_x(), record.start_y()) || !slg.GridCanSee(record.start_x(), record.start_y())) {
      if (!slg.OnBoard(record.end_x(), record.end_y()) || !slg.GridCanSee(record.end_x(), record.end_y())) continue;
    }
    // Built from the record in any case, but it joins the list only when its name is new.
    // Otherwise it just carries the values to copy, and no time handler is registered for it.
    auto march = std::make_shared<FleetMarch>(record);
    const std::vector<OtherFleetList::Entry>* held = slg.OtherFleets.find(march->otherName);
    if (!held) {
      slg.OtherFleets.push_back(march);
      march->AddTimeHandler();
      continue;
    }
    // A copy: the march display may change the list while a turned march is redrawn.
    const std::vector<OtherFleetList::Entry> entries = *held;
    for (const OtherFleetList::Entry& listed : entries) {
      FleetMarch& entry = *listed;
      // Taken before the ends are overwritten, since the turn-back test below needs the start the
      // march had until now.
      const std::int32_t oldStartKey = entry.startKey();
      entry.starX = march->starX;
      entry.starY = march->starY;
      entry.endX = march->endX;
      entry.endY = march->endY;
      // Small gaps stay, so the march does not jerk: 10 held and 12 pushed keeps 10, while 13.5
      // pushed replaces it. The total time changes only together with the elapsed time.
      if (std::fabs(entry.pastTime() - march->pastTime()) > kMarchDrift) {
        entry.pastTime() = march->pastTime();
        entry.totalTime() = march->totalTime();
      }
      // A march turned back when its new end is its old start: held from A to B, pushed from B to
      // A. Only then is the line changed.
      if (oldStartKey != march->endKey()) continue;
      if (MapView* view = mapView().For("ChangeOtherLine")) view->ChangeOtherLine(listed);
    }
  }
  if (MapView* view = mapView().For("ShowOtherFleets")) view->ShowOtherFleets();
}

void applyRadars(Slg& slg, const google::protobuf::RepeatedPtrField<Proto::SlgRadar>& radars) {
  // A key's radar is updated in place, so whatever ticks it keeps its object.
  Slg::KeyMap<Radar> kept;
  for (const Proto::SlgRadar& record : radars) {
    if (drifts(record.radar_cd_time(), slg.UseRadarCD(), kCooldownDrift)) slg.UseRadarCD(record.radar_cd_time());
    const std::int32_t key = GridPostion::KeyOf(record.x(), record.y());
    std::shared_ptr<Radar> radar;
    if (auto* held = slg.SlgRadar.find(key); held && *held) {
      radar = *held;
      radar->remainTime = static_cast<float>(record.remain_time());
    } else if (auto* again = kept.find(key); again && *again) {
      radar = *again;
      radar->remainTime = static_cast<float>(record.remain_time());
    } else {
      radar = std::make_shared<Radar>(record);
    }
    radar->StartTicking();
    kept.insert_or_assign(key, radar);
    if (MapView* view = mapView().For("AddRadarEffect")) view->AddRadarEffect(key);
  }
  // Radars the push did not list are in no entry of the new map and drop out of the model here.
  slg.SlgRadar = std::move(kept);
}

void openWarEnd() {
  // Asked at the moment of the call, so the delayed call also notices a pop-up that opened in the
  // meantime.
  if (map_replies::CurrentTag() == Corvane::UI::UiTag::POP_SlgEnd) return;
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(Corvane::UI::UiTag::POP_SlgEnd);
}

// warEndOpenedFor: the war whose war-end pop-up a push has opened (once a war).
void applyOutCorps(Slg& slg, const Proto::OutCorps& out, std::string& warEndOpenedFor) {
  for (const OpponetCorp& corps : slg.AllCorpsInWar) {
    if (corps.uid != out.out_corps_id()) continue;
    const std::int32_t key = GridPostion::KeyOf(corps.baseX, corps.baseY);
    if (std::shared_ptr<SlgGridInfo> base = slg.GetGridInfo(key)) {
      // The cells of the same push were applied earlier, so this type stands over the one they
      // brought.
      base->data->set_type(3);
      slg.slgFortress.erase(key);
      slg.slgStargate.erase(key);
      if (MapView* view = mapView().For("RemoveCellBuildings")) view->RemoveCellBuildings(key);
    }
    break;
  }
  if (!slg.InCorpsWar() || out.out_corps_id() != slg.selfCorpsID) return;
  slg.SlgIndex = out.rank();
  // The rank above is still refreshed on a repeat; only the pop-up is held back. An empty war id
  // never counts as already shown.
  if (!slg.WarID.empty() && warEndOpenedFor == slg.WarID) return;
  warEndOpenedFor = slg.WarID;
  if (map_replies::CurrentTag() == Corvane::UI::UiTag::BattleReplay) {
    // A running replay is told to close first, and the pop-up follows half a second later.
    Messenger::Broadcast(EGameEvent::E_Close_BattleReplay);
    static const std::function<void()> cached = openWarEnd;
    TimeEventManager::Instance().DelyAction(0.5f, cached);
  } else {
    openWarEnd();
  }
}

}  // namespace

// Checks mode, number and floats before touching the model. Cells and marches are then applied
// even without a loaded scene; marks, figures, radars, cooldowns and the rest need one.
void SlgManager::REFRESH_INFO_MARCH(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_AOI_INFO>(reply);
  Slg& slg = Slg::instance();
  if (!modeAccepts(slg, push.war_type())) return;
  const std::int64_t number = push.info_num();
  // Drops repeated and late pushes. After number 100, a push numbered 100 or 81 is ignored, 101 is
  // taken, and so is 80, because a gap of 20 reads as a restarted count.
  if (number <= Info_num && std::llabs(number - Info_num) < kRestartGap) return;
  // Refused before the number is stored, so a rejected push neither changes the model nor uses up
  // its number.
  if (const auto field = Proto::nonFiniteField(push)) {
    plat::log::warning("area push refused: " + *field + " is not finite");
    return;
  }
  Info_num = push.info_num();

  std::vector<std::int32_t> keys;
  keys.reserve(static_cast<std::size_t>(push.grid_info_size()));
  for (const Proto::SlgGrid& cell : push.grid_info()) {
    applyCell(slg, *this, cell);
    keys.push_back(SlgExtensions::GetKey(cell));
  }
  ViewSlot<MapView>& views = mapView();
  MapView* loaded = views.For("CellViewsExist");
  const bool sceneLoaded = loaded && loaded->CellViewsExist();
  // Called once the loop has stored all cells, so the redraw reads the new model. The loaded
  // pointer is not null here, since sceneLoaded implies it.
  if (sceneLoaded && !keys.empty()) loaded->RefreshMap(keys);

  applyMarches(slg, push.march_info());
  if (!sceneLoaded) return;

  // The pushed marks replace the whole set; a mark missing from the push is gone from the model.
  slg.slgMark.clear();
  for (const Proto::SlgMark& record : push.mark()) {
    auto mark = std::make_shared<SlgMark>();
    mark->x = record.x();
    mark->y = record.y();
    mark->markType = record.mark_type() == 3 ? SlgMark::MarkType::Fortress : SlgMark::MarkType::Normal;
    slg.slgMark.insert_or_assign(GridPostion::KeyOf(record.x(), record.y()), std::move(mark));
    if (MapView* view = views.For("RefreshInfo")) view->RefreshInfo(record.x(), record.y());
  }

  if (push.has_main_info()) {
    const Proto::SlgMainInfo& main = push.main_info();
    slg.Occupancy = main.occupancy();
    slg.ResScore = main.resources_score();
    // A held time of 0 takes the pushed value whatever the gap, so even a short remaining time is
    // accepted when nothing is running.
    if (slg.LeftTime() == 0 || drifts(main.remain_time(), slg.LeftTime(), kLeftTimeDrift)) {
      slg.LeftTime(main.remain_time());
    }
    slg.KillScore = main.kill_socre();
    slg.EnergyCount(main.energy());
    // Sent after all the figures are stored, so listeners that read the map state see one
    // consistent set.
    Messenger::Broadcast(EGameEvent::E_SLG_REFRESH_MAIN_INFO);
  }

  applyRadars(slg, push.radar());
  for (const Proto::SkillInfo& skill : push.skillinfo()) {
    if (MapView* view = views.For("PlaySkillAoi")) view->PlaySkillAoi(skill.type(), skill.x(), skill.y());
  }
  for (const Proto::CdInfo& cd : push.cd_info()) {
    // Type 2 carries the grid change cooldown and type 1 the space teleport one; entries of other
    // types are passed over.
    if (cd.type() == 2 && drifts(cd.time(), slg.ChangeGridCD(), kCooldownDrift)) slg.ChangeGridCD(cd.time());
    if (cd.type() == 1 && drifts(cd.time(), slg.SpaceTpCD(), kCooldownDrift)) slg.SpaceTpCD(cd.time());
  }
  slg.Speed = push.march_speed();
  for (const Proto::OutCorps& out : push.out_corps()) applyOutCorps(slg, out, warEndOpenedFor);
  if (MapView* view = views.For("AfterAreaPush")) view->AfterAreaPush();
}
