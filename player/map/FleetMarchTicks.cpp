// FleetMarch on the map's per-step ticker: the leg, the retreat countdown, the
// end of a leg.
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/map/FleetMarch.h"
#include "player/map/MapView.h"
#include "player/map/MarchLeg.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"

namespace {

using Corvane::Net::NetEventListner;

}  // namespace

void FleetMarch::AddTimeHandler() {
  if (haveHandel || state != 1) return;
  NetEventListner* listener = NetEventListner::Instance();
  // The lock is null while no shared_ptr owns the record; nothing is listed then, and the flag
  // stays false so that a later call can try again.
  const std::shared_ptr<FleetMarch> self = weak_from_this().lock();
  if (!listener || !self) return;
  listener->FleetDataUpdate.AddLeg(self);
  haveHandel = true;
}

void FleetMarch::AddRepreatTimeHandler(bool isColonize) {
  if (haveHandel2 || (state != 3 && !isColonize)) return;
  NetEventListner* listener = NetEventListner::Instance();
  const std::shared_ptr<FleetMarch> self = weak_from_this().lock();
  if (!listener || !self) return;
  listener->FleetDataUpdate.AddCountdown(self);
  haveHandel2 = true;
}

void FleetMarch::RemoveTimeHandlers() {
  if (NetEventListner* listener = NetEventListner::Instance()) {
    listener->FleetDataUpdate.RemoveLeg(this);
    listener->FleetDataUpdate.RemoveCountdown(this);
  }
  // Cleared even without a listener; a flag left true would make the Add methods return early.
  haveHandel = false;
  haveHandel2 = false;
}

void FleetMarch::OnUpdate(float step) {
  // The tick list takes the same two steps itself, advancing the clock and then calling OnLegEnd.
  if (march_leg::AdvanceLeg(*clock_, step)) OnLegEnd();
}

void FleetMarch::OnLegEnd() {
  if (march_leg::EndOfLeg(*this) != march_leg::LegTick::Arrived) return;
  OnFinish();
  // Touches no member, because OnFinish may have let go of the last reference to this march.
  Messenger::Broadcast(EGameEvent::E_SlgFleet_Arrive);
}

void FleetMarch::OnRepreatTimeUpdate(float step) {
  repreatTime -= step;
  // With 1.0 left and steps of 0.4, the third step brings it below zero and ends the countdown.
  if (repreatTime > 0.0f) return;
  // The stand-by broadcast may drop the record.
  const std::shared_ptr<FleetMarch> self = weak_from_this().lock();
  // The entry and the flag go before the state changes, so code run by that change can list a new
  // countdown.
  if (NetEventListner* listener = NetEventListner::Instance()) {
    listener->FleetDataUpdate.RemoveCountdown(this);
  }
  haveHandel2 = false;
  curState(0);
}

std::int32_t FleetMarch::colonizeArrivalState() const {
  const Slg& slg = Slg::instance();
  const std::int32_t key = endKey();
  // State 2 needs a cell of the player's own, away from the base, without a fortress and with
  // stored mineral of at least 1; a cell with no data gives 0.
  if (!slg.OnBoard(endX, endY) || !slg.GridIsSelf(endX, endY)) return 0;
  if (endX == slg.basePosition.m_x && endY == slg.basePosition.m_y) return 0;
  if (slg.slgFortress.contains(key)) return 0;
  const std::shared_ptr<Proto::SlgGrid> cell = slg.GetGridData(key);
  return cell && cell->mineral() >= 1 ? 2 : 0;
}

void FleetMarch::OnFinish() {
  // The state's broadcast and the display may drop the record (a foreign march): keep it
  // alive to the end.
  const std::shared_ptr<FleetMarch> self = weak_from_this().lock();
  starX = endX;
  starY = endY;
  pastTime() = static_cast<float>(totalTime());
  // The board is checked first because a key alone cannot tell cells apart off it: (3, 105) and
  // (4, 5) both give 405.
  if (Slg::instance().OnBoard(endX, endY)) {
    if (MapView* view = mapView().For("CheckLight")) view->CheckLight(endKey());
  }
  // Taken off before curState below, since AddTimeHandler refuses a march whose haveHandel is
  // still set.
  if (NetEventListner* listener = NetEventListner::Instance()) {
    listener->FleetDataUpdate.RemoveLeg(this);
  }
  haveHandel = false;
  if (ftype() == kAttack) {
    curState(0);
  } else if (ftype() == kColonize) {
    curState(colonizeArrivalState());
  }
  // Comes last, so the display reads the march with its start cell, clock and state already
  // settled.
  if (MapView* view = mapView().For("FinishMarch")) view->FinishMarch(*this);
}
