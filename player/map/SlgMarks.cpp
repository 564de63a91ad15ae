// Marks, radars, corps fortresses, star gates and weapon skills on single
// cells: their requests and replies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "net/ProtoBody.h"
#include "player/map/MapReplies.h"
#include "player/map/MapView.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/map/SlgRequests.h"
#include "proto/SlgClient.pb.h"
#include "proto/SlgObjProto.pb.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::ProtoBody::readReply;
using map_replies::Call;

namespace {

// A reply's mark type 3 becomes MarkType::Fortress; every other value, unknown ones included,
// becomes Normal.
constexpr std::int32_t kFortressMark = 3;
// Cell types written into the grid record when a fortress is built, here for a corps war and next
// for a drill war.
constexpr std::int32_t kCorpsFortressCell = 2;
constexpr std::int32_t kDrillFortressCell = 7;
// The type a cell is given when its star gate makes way for a newer one.
constexpr std::int32_t kFormerStarGateCell = 3;
constexpr std::int32_t kStarGateCell = 4;
// Arms types that USE_SKILL_RSP acts on: 1 moves one fleet to the target cell, 2 hands the target
// cell to the player's corps.
constexpr std::int32_t kSpaceTeleport = 1;
constexpr std::int32_t kTakeCell = 2;

// Cells of these requests travel as signed 8-bit values (boards hold at most 100 rows).
std::int32_t cellByte(std::int32_t v) { return static_cast<std::int8_t>(v); }

// Works for any message with set_x and set_y. Values up to 127 pass unchanged, so 99 stays 99,
// whereas 200 would wrap to -56.
template <class Message>
Message cellMessage(std::int32_t x, std::int32_t y) {
  Message message;
  message.set_x(cellByte(x));
  message.set_y(cellByte(y));
  return message;
}

// A building request, watched, with the sub id of the corps war or of a drill war.
template <class Message>
void sendBuilding(std::uint8_t corpsSub, std::uint8_t drillSub, std::int32_t x, std::int32_t y) {
  // Unlike cellMessage, this sets the coordinates as given, without narrowing them.
  Message message;
  message.set_x(x);
  message.set_y(y);
  slg_requests::sendMessage(slg_requests::kBuildingMain, Slg::instance().InDrillWar() ? drillSub : corpsSub, message,
                            true);
}

void playSound(const char* id) {
  if (MapView* view = mapView().For("PlaySound")) view->PlaySound(id);
}

}  // namespace

// Serves both adding and removing. The model is left alone until the server confirms through
// SLG_MARK_RSP.
void SlgManager::MarkUnit(std::int32_t x, std::int32_t y, bool add, std::int32_t type) {
  auto message = cellMessage<Proto::CLIENT_LOGIC_MARK>(x, y);
  message.set_is_add(add);
  message.set_type(type);
  slg_requests::sendMessage(slg_requests::kBuildingMain, 3, message);
}

void SlgManager::UseRader(std::int32_t x, std::int32_t y) {
  auto message = cellMessage<Proto::CLIENT_LOGIC_SLG_USE_RADAR>(x, y);
  message.set_slg_type(Slg::instance().InDrillWar() ? 2 : 1);
  slg_requests::sendMessage(slg_requests::kBuildingMain, 4, message);
}

void SlgManager::CreatFortress(std::int32_t x, std::int32_t y) {
  sendBuilding<Proto::CLIENT_LOGIC_CREATE_CORPS_FORTRESS>(1, 5, x, y);
}

void SlgManager::CreatStarGate(std::int32_t x, std::int32_t y) {
  sendBuilding<Proto::CLIENT_LOGIC_CREATE_CORPS_STARGATE>(2, 6, x, y);
}

void SlgManager::SoloUseSkill(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t uid) {
  Proto::CLIENT_LOGIC_USE_ARMS message;
  message.set_arms_type(type);
  message.set_x(x);
  message.set_y(y);
  message.set_uid(uid);
  slg_requests::sendMessage(slg_requests::kSkillMain, 2, message);
}

// Applies a confirmed mark or removal to the model first and to the views after it, since they are
// asked to redraw from what has changed.
void SlgManager::SLG_MARK_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_MARK>(reply);
  if (!map_replies::Succeeded(message.result_info())) return;
  Slg& slg = Slg::instance();
  const std::int32_t key = GridPostion::KeyOf(message.x(), message.y());
  if (message.is_add()) {
    // A cell that is already marked keeps its mark object, type included; only the views are
    // refreshed.
    if (!slg.slgMark.contains(key)) {
      auto mark = std::make_shared<SlgMark>();
      mark->x = message.x();
      mark->y = message.y();
      mark->markType = message.type() == kFortressMark ? SlgMark::MarkType::Fortress : SlgMark::MarkType::Normal;
      slg.slgMark.insert_or_assign(key, mark);
    }
    // A cell whose unit info is not yet shown gets a map refresh of its own, provided the model
    // knows the cell. The second test of view is needed because shown is also false when there is
    // no view.
    MapView* view = mapView().For("HasUnitInfo");
    const bool shown = view && view->HasUnitInfo(key);
    if (!shown && view && slg.GetGridInfo(key)) view->RefreshMap({key});
    if (MapView* view = mapView().For("RefreshAllInfo")) view->RefreshAllInfo();
  } else {
    // Erased before the refresh, so that the refresh no longer finds the mark in the model.
    slg.slgMark.erase(key);
    if (MapView* view = mapView().For("RefreshAllInfo")) view->RefreshAllInfo();
    if (MapView* view = mapView().For("RemoveInfo")) view->RemoveInfo(key);
  }
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESH_UIMARK);
}

void SlgManager::SLG_CREATMARKPOINT_RSP(ByteBuffer& reply) {
  if (!reply.readBool()) Corvane::UI::UITopManager::popWarning(reply.readUTF());
}

// A successful scan only shows the effect; SlgRadar is not changed here.
void SlgManager::SLG_SCAN_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_SLG_USE_RADAR>(reply);
  if (!map_replies::Succeeded(message.result_info())) return;
  if (MapView* view = mapView().For("ShowRaderEffect")) view->ShowRaderEffect(message.x(), message.y());
}

void SlgManager::SLG_CREATFORTRESS_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_CREATE_CORPS_FORTRESS>(reply);
  if (!map_replies::Succeeded(message.result_info())) return;
  Slg& slg = Slg::instance();
  const std::int32_t key = GridPostion::KeyOf(message.x(), message.y());
  if (const std::shared_ptr<Proto::SlgGrid> record = slg.GetGridData(key)) {
    // The fortress takes the cell as it was, before its type changes.
    auto fortress = std::make_shared<Fortress>(*record);
    record->set_type(slg.InDrillWar() ? kDrillFortressCell : kCorpsFortressCell);
    slg.slgFortress.insert_or_assign(key, fortress);
    if (MapView* view = mapView().For("RefreshCell")) view->RefreshCell(*slg.GetGridInfo(key));
  }
  // Plays on every success, even when the model has no record of the cell and so no fortress was
  // stored.
  playSound("SE_Finish_Fortress");
}

void SlgManager::SLG_CREATSTARGATE_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_CREATE_CORPS_STARGATE>(reply);
  if (!map_replies::Succeeded(message.result_info())) return;
  Slg& slg = Slg::instance();
  const std::int32_t key = GridPostion::KeyOf(message.x(), message.y());
  const std::shared_ptr<SlgGridInfo> cell = slg.GetGridInfo(key);
  // The gate takes its position and corps from this cell's record, so without the cell nothing is
  // stored, shown or played.
  if (!cell) return;
  auto gate = std::make_shared<StarGate>(message);
  // The player's side keeps one star gate: the last own one found gives way.
  std::int32_t former = -1;
  for (const std::int32_t held : slg.slgStargate.keys()) {
    // Ownership is judged by the cell's present owner, not by the corps id stored in the gate.
    if (slg.GridIsSelf(held)) former = held;
  }
  // The former gate must go before the new one is stored. If both share key 1203, the record
  // becomes type 3 and then type 4, and the new gate stays; in the other order the erase would
  // remove the new gate.
  if (former >= 0) {
    if (const std::shared_ptr<Proto::SlgGrid> record = slg.GetGridData(former)) record->set_type(kFormerStarGateCell);
    slg.slgStargate.erase(former);
    if (MapView* view = mapView().For("RemoveStarGateView")) view->RemoveStarGateView(former);
  }
  slg.slgStargate.insert_or_assign(key, gate);
  // Counts down from the reply's time; with none left it finishes at the next step.
  gate->Subscribe();
  cell->data->set_type(kStarGateCell);
  playSound("SE_Finish_StarGate");
  // Comes last, so that the view is handed a cell that already has its new type and its gate.
  if (MapView* view = mapView().For("RefreshCell")) view->RefreshCell(*cell);
}

void SlgManager::USE_SKILL_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_SOLO_USE_ARMS>(reply);
  if (!map_replies::Succeeded(message.result_info())) return;
  Slg& slg = Slg::instance();
  // Taken from every successful reply, including arms types that have no further effect below.
  slg.EnergyCount(message.energy());
  if (message.arms_type() == kTakeCell) {
    if (const std::shared_ptr<SlgGridInfo> cell = slg.GetGridInfo(message.x(), message.y())) {
      // The owner change runs as a push's would (the next push finds the record
      // already changed): the old owner's buildings go, the cell's mark is cancelled.
      if (cell->data->corps_id() != slg.selfCorpsID) {
        const std::int32_t key = GridPostion::KeyOf(message.x(), message.y());
        // Set before ChangeOwnState, which is handed the cell with its new owner. A cell the corps
        // already holds skips this whole block and keeps its buildings.
        cell->data->set_corps_id(slg.selfCorpsID);
        if (MapView* view = mapView().For("ChangeOwnState")) view->ChangeOwnState(*cell);
        slg.slgFortress.erase(key);
        slg.slgStargate.erase(key);
        if (MapView* view = mapView().For("RemoveAllBuilding")) view->RemoveAllBuilding(*cell);
        // This sends a request only when the cell is marked; the mark itself leaves the model with
        // the reply.
        CancelMark(message.x(), message.y());
      }
      if (MapView* view = mapView().For("RefreshCell")) view->RefreshCell(*cell);
    }
    // Shown even if the model does not know the cell.
    if (MapView* view = mapView().For("PlaySkillAoi")) view->PlaySkillAoi(kTakeCell, message.x(), message.y());
  } else if (message.arms_type() == kSpaceTeleport) {
    // An unknown fleet uid is ignored, and no effect is played for it.
    if (const std::shared_ptr<FleetMarch> march = slg.GetAtkFleetMarch(message.uid())) {
      // Start and end become the same cell and the times drop to zero, so the fleet stands there
      // with no leg to run. A teleport to 12/30 leaves both ends at 12/30.
      march->starX = march->endX = message.x();
      march->starY = march->endY = message.y();
      march->totalTime() = 0;
      march->pastTime() = 0.0f;
      march->speed = 0.0f;
      if (MapView* view = mapView().For("PlayTransEffect")) view->PlayTransEffect(march, false);
    }
  }
}
