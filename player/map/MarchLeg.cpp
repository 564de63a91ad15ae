/*
 * Decides what a march does once its leg's time is up, and applies the reply that starts a new
 * leg. EndOfLeg runs on each step past the end and keeps its progress in the march itself, so it
 * needs no table of pending checks. CheckAnswered clears that progress, and SycnFleet calls it so
 * that a new leg starts with all its repeats.
 */
#include "player/map/MarchLeg.h"

#include <string>

#include "platform/log/Log.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "proto/SlgClient.pb.h"

namespace march_leg {

namespace {

// The model still holds this very march (a dropped one sends no check).
bool held(const FleetMarch& march) {
  // Compares addresses, not ids: a march replaced by another object under the same uid no longer
  // counts as held.
  const std::shared_ptr<FleetMarch> own = OwnMarch(march.ftype(), march.uid());
  return own.get() == &march;
}

void sendCheck(const FleetMarch& march) {
  if (FleetMarch::sendMarchCheck) FleetMarch::sendMarchCheck(march.ftype(), march.uid());
}

}  // namespace

std::shared_ptr<FleetMarch> OwnMarch(std::int32_t formationType, std::int32_t uid) {
  const Slg& slg = Slg::instance();
  return formationType == FleetMarch::kAttack ? slg.GetAtkFleetMarch(uid) : slg.GetColFleetMarch(uid);
}

LegTick EndOfLeg(FleetMarch& march) {
  if (march.finish()) return LegTick::Arrived;
  if (!held(march)) return LegTick::Waiting;
  if (!march.send) {
    sendCheck(march);
    march.send = true;
    march.checkWaitSteps = 0;
    return LegTick::Waiting;
  }
  // Traced with 250 steps and 3 repeats: the first check goes out at step 0, repeats at steps 250,
  // 500 and 750, and the warning comes at step 1000. After that checkGaveUp keeps the log quiet.
  if (++march.checkWaitSteps < kCheckRetrySteps) return LegTick::Waiting;
  march.checkWaitSteps = 0;
  if (march.checkRepeats < kCheckRetries) {
    ++march.checkRepeats;
    sendCheck(march);
  } else if (!march.checkGaveUp) {
    march.checkGaveUp = true;
    plat::log::warning("march " + std::to_string(march.uid()) + " (kind " + std::to_string(march.ftype()) +
                       "): no answer to its state check after " + std::to_string(kCheckRetries) +
                       " repeats; it waits at the end of its leg");
  }
  return LegTick::Waiting;
}

void CheckAnswered(FleetMarch& march) {
  march.send = false;
  march.checkWaitSteps = 0;
  march.checkRepeats = 0;
  march.checkGaveUp = false;
}

void SycnFleet(const std::shared_ptr<FleetMarch>& march, const Proto::LOGIC_CLIENT_SLG_MARCH& reply) {
  // OnFinish has to run before the cells below are overwritten, while the march still describes
  // the old leg. The march must not be null.
  if (march->starX != reply.x() || march->starY != reply.y()) march->OnFinish();
  march->starX = reply.x();
  march->starY = reply.y();
  march->endX = reply.endx();
  march->endY = reply.endy();
  march->pastTime() = static_cast<float>(reply.move_time());
  march->totalTime() = reply.need_time();
  march->finish() = false;
  CheckAnswered(*march);
  march->curState(1);
}

}  // namespace march_leg
