/*
 * Converts battle actions to bytes and back. Reading goes through loadReAction: the type byte
 * picks the class in Create, then bytesRead fills the common head and hands over to the class's
 * bodyRead. Writing mirrors this through bytesWrite and bodyWrite, so the two field orders have to
 * change together.
 */
#include "battle/session/ReAction.h"

#include "battle/guards/GuardDestoryAction.h"
#include "battle/session/UnitActions.h"
#include "battle/session/record/RecordActions.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"

void ReAction::bytesWrite(Corvane::Net::ByteBuffer& buffer) const {
  buffer.writeByte_(type);
  buffer.writeFloat(timeOffset);
  buffer.writeInt(frame);
  bodyWrite(buffer);
}

bool ReAction::bytesRead(Corvane::Net::ByteBuffer& buffer) {
  timeOffset = buffer.readFloat();
  frame = buffer.readInt();
  return bodyRead(buffer);
}

// A class missing from this switch can still be written by bytesWrite, but its entry loads as
// none, so a new action type needs a case here.
std::shared_ptr<ReAction> ReAction::Create(std::uint8_t type) {
  switch (type) {
    case ReplayEnd::kType: return std::make_shared<ReplayEnd>();
    case FleetJumpReAction::kType: return std::make_shared<FleetJumpReAction>();
    case PointFireReAction::kType: return std::make_shared<PointFireReAction>();
    case FormationShipDestoryAction::kType: return std::make_shared<FormationShipDestoryAction>();
    case ShipDestoryAction::kType: return std::make_shared<ShipDestoryAction>();
    case BuildDestoryAction::kType: return std::make_shared<BuildDestoryAction>();
    case FortDestoryAction::kType: return std::make_shared<FortDestoryAction>();
    case ColDestoryAction::kType: return std::make_shared<ColDestoryAction>();
    case GuardDestoryAction::kType: return std::make_shared<GuardDestoryAction>();
    case UseAmmoAction::kType: return std::make_shared<UseAmmoAction>();
    case FormationTypeAction::kType: return std::make_shared<FormationTypeAction>();
    case ReleaseBlueMapAction::kType: return std::make_shared<ReleaseBlueMapAction>();
    default: return nullptr;
  }
}

std::shared_ptr<ReAction> ReAction::loadReAction(Corvane::Net::ByteBuffer& buffer) {
  std::shared_ptr<ReAction> action = Create(buffer.readByte_());
  // An entry carries no length of its own, so the body of an unknown type cannot be skipped from
  // here.
  if (!action) return nullptr;
  if (!action->bytesRead(buffer)) return nullptr;
  return action;
}
