// Marches of the player's own units: the march, check and recall requests and
// the two replies that time their legs (4009, 4025).
#include <cstdint>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "net/ProtoBody.h"
#include "player/map/FleetMarch.h"
#include "player/map/MapReplies.h"
#include "player/map/MapView.h"
#include "player/map/MarchLeg.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/map/SlgRequests.h"
#include "proto/SlgClient.pb.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::ProtoBody::readReply;
using map_replies::Call;

// x and y are the cell the march starts from, tarPosx and tarPosy its target. Nothing in the model
// moves here; the leg is timed when reply 4009 arrives.
void SlgManager::SendMarchReq(std::int32_t type, std::int32_t uid, std::int32_t x, std::int32_t y,
                              std::int32_t tarPosx, std::int32_t tarPosy, bool* playDown) {
  if (playDown) *playDown = false;
  Proto::CLIENT_LOGIC_SLG_MARCH message;
  message.set_x(x);
  message.set_y(y);
  message.set_endx(tarPosx);
  message.set_endy(tarPosy);
  message.set_uid(uid);
  message.set_formationtype(type);
  slg_requests::sendMessage(slg_requests::kFleetMain, 8, message);
}

void SlgManager::SendMarchCheckReq(std::int32_t type, std::int32_t uid) {
  Proto::CLIENT_LOGIC_GET_MARCH_STATE message;
  message.set_uid(uid);
  message.set_formation_type(type);
  slg_requests::sendMessage(slg_requests::kFleetMain, 9, message);
}

void SlgManager::SendMarchBackReq(std::int32_t type, std::int32_t uid) {
  Proto::CLIENT_LOGIC_MARCH_BACK message;
  message.set_uid(uid);
  message.set_formation_type(type);
  slg_requests::sendMessage(slg_requests::kFleetMain, 12, message, true);
}

// Three outcomes: a refusal broadcasts E_SetCurModeNONE with true, a timed leg broadcasts it with
// false, and a move_time of 0 goes to ScynFleet and returns without broadcasting the event here.
void SlgManager::SLG_GETMARCH_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_SLG_MARCH>(reply);
  if (!map_replies::Succeeded(message.resultinfo())) {
    Messenger::Broadcast(EGameEvent::E_SetCurModeNONE, true);
    return;
  }
  if (message.move_time() == 0) {
    if (ScynFleet(message)) return;
    if (MapView* view = mapView().For("PlaySound")) view->PlaySound("SE_Col_Grid");
    return;
  }
  if (const auto march = march_leg::OwnMarch(message.formation_type(), message.uid())) {
    // move_time is the leg's start relative to now: -move_time seconds have passed.
    const std::int64_t elapsed = -static_cast<std::int64_t>(message.move_time());
    // With move_time -30 and need_time 100, elapsed is 30 and the leg runs on with 30 of 100 done.
    // With need_time 30 nothing is left, and the march is only marked finished.
    if (message.need_time() > elapsed) {
      // Compared before the start cell is overwritten. On a new start the previous leg is finished
      // first, while the march still holds that leg's cells, and the finish flag is then cleared
      // again for the new leg.
      const bool newStart = march->starX != message.x() || march->starY != message.y();
      if (newStart) {
        march->finish() = true;
        march->OnFinish();
      }
      march->finish() = false;
      march->starX = message.x();
      march->starY = message.y();
      march->endX = message.endx();
      march->endY = message.endy();
      march->pastTime() = static_cast<float>(elapsed);
      march->totalTime() = message.need_time();
      // A leg under way ticks; one on a new start cell gets its line anew (its old one ended).
      march->curState(1);
      march->AddTimeHandler();
      MapView* view = newStart ? mapView().For("ChangeLine") : nullptr;
      if (view) view->ChangeLine(march->ftype(), march->uid());
    } else {
      march->finish() = true;
    }
    // Reached for a leg under way and for one already over, since both answer the check.
    march_leg::CheckAnswered(*march);
  }
  // Also sent when the reply names no march of the player.
  Messenger::Broadcast(EGameEvent::E_SetCurModeNONE, false);
}

// Brings a fleet in line with a reply that has no travel time. The light check and the sync happen
// whatever the result; only a jump with a march display present goes on to the effect and the
// camera move.
bool SlgManager::ScynFleet(const Proto::LOGIC_CLIENT_SLG_MARCH& reply) {
  if (MapView* view = mapView().For("CheckLight")) view->CheckLight(GridPostion::KeyOf(reply.x(), reply.y()));
  const auto march = march_leg::OwnMarch(reply.formation_type(), reply.uid());
  if (march) {
    march_leg::SycnFleet(march, reply);
    march->AddTimeHandler();
  }
  // Read after SycnFleet has been given the reply, so the test looks at the synced march.
  const bool instant = march && march->totalTime() == 0;
  MapView* view = mapView().For("MarchDisplayExists");
  const bool displayed = view && view->MarchDisplayExists();
  // Past this test both pointers are known to be set: instant implies a march and displayed
  // implies a view, which is why the lines below use them unchecked.
  if (!instant || !displayed || !(reply.is_star_moving() || reply.is_hole_moving())) {
    if (displayed) view->DrwaMarchLine(false);
    return false;
  }
  march->pastTime() = 0.0f;
  march->totalTime() = 0;
  view->PlayTransEffect(march, true);
  view->MoveCameraToCell(reply.endx(), reply.endy());
  return true;
}

// Restarts the march as a homeward leg. Unlike move_time in 4009, use_time is already the time
// spent: use_time 20 with total_time 60 leaves 40 to go. A refused recall or an unknown march
// changes nothing.
void SlgManager::SLG_GETMARCH_BACK_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_MARCH_BACK>(reply);
  if (!map_replies::Succeeded(message.result_info())) return;
  const auto march = march_leg::OwnMarch(message.formation_type(), message.uid());
  if (!march) return;
  // The outward leg may have set this flag, and the new leg must not begin as finished.
  march->finish() = false;
  march->pastTime() = static_cast<float>(message.use_time());
  march->totalTime() = message.total_time();
  march->starX = message.start_x();
  march->starY = message.start_y();
  march->endX = message.target_x();
  march->endY = message.target_y();
  // The way back is a new leg: its own check, and it keeps ticking.
  march_leg::CheckAnswered(*march);
  march->AddTimeHandler();
  if (MapView* view = mapView().For("ChangeLine")) view->ChangeLine(message.formation_type(), message.uid());
}
