/*
 * Gives the record's actions their effect and their wire form. The end marker and the fleet jump
 * act directly through the replay hooks, while the other actions hand themselves to the
 * dispatcher, which sorts them by type. A body holds bare values without names or tags, so each
 * bodyRead must take the fields in the order and widths its bodyWrite put them.
 */
#include "battle/session/record/RecordActions.h"

#include "battle/session/BattleEndDigest.h"
#include "battle/session/BattleManager.h"
#include "battle/session/record/ActionDispatcher.h"
#include "battle/session/record/ReplayServices.h"
#include "core/WiringInventory.h"
#include "net/ByteBuffer.h"

using Corvane::Net::ByteBuffer;

ReplayServices& replayServices() {
  // Built on the first call, so hooks can be installed even from another file's static
  // initialiser.
  static ReplayServices services;
  return services;
}

void ReplayEnd::replayAction() {
  // The digest is closed with the marker's frame before the screen is left, by whichever of the
  // two ways below.
  BattleEndDigest::Close(BattleEndPath::ReplayMarker, nullptr, BattleEndDigest::RecordedLastStep(frame));
  // An installed hook replaces the manager's own exit; the two never both run.
  if (replayServices().quitBattleScreen) {
    replayServices().quitBattleScreen();
  } else {
    BattleManager::QuitBattleScreen();
  }
}

FleetJumpReAction::FleetJumpReAction(std::int32_t index, bool master, const plat::Vector3& point)
    : ReAction(kType), fleetIndex(index), isMaster(master) {
  jumpPosition(point);
}

void FleetJumpReAction::jumpPosition(const plat::Vector3& point) {
  x = point.x;
  y = point.y;
  z = point.z;
}

void FleetJumpReAction::replayAction() {
  if (replayServices().initAttack) replayServices().initAttack(fleetIndex, jumpPosition(), isMaster);
}

void FleetJumpReAction::bodyWrite(ByteBuffer& buffer) const {
  buffer.writeBool(isMaster);
  // The index travels in one unsigned byte and has to lie in 0 to 255; 256 would go out as 0.
  buffer.writeByte_(std::uint8_t(fleetIndex));
  buffer.writeFloat(x);
  buffer.writeFloat(y);
  buffer.writeFloat(z);
}

bool FleetJumpReAction::bodyRead(ByteBuffer& buffer) {
  isMaster = buffer.readBool();
  fleetIndex = buffer.readByte_();
  const auto point = buffer.readFiniteVector3<plat::Vector3>();
  // The side flag and the index have been overwritten by now, so an action whose read returned
  // false is only half filled.
  if (!point) return false;
  jumpPosition(*point);
  return true;
}

void DestoryAction::replayAction() { ActionDispatcher::destoryRecord(*this); }

void DestoryAction::bodyWrite(ByteBuffer& buffer) const {
  // The track and cell numbers go out as signed bytes, which limits them to -128 to 127: 200 would
  // go out as -56. The ship type has 16 bits.
  buffer.writeByte(std::int8_t(buildingType));
  buffer.writeByte(std::int8_t(H));
  buffer.writeByte(std::int8_t(L));
  buffer.writeByte(std::int8_t(W));
  buffer.writeShort(std::int16_t(shipType));
  buffer.writeBool(isAttacker);
}

bool DestoryAction::bodyRead(ByteBuffer& buffer) {
  buildingType = buffer.readByte();
  H = buffer.readByte();
  L = buffer.readByte();
  W = buffer.readByte();
  shipType = buffer.readShort();
  isAttacker = buffer.readBool();
  return true;
}

void NormalDestoryAction::replayAction() { ActionDispatcher::destoryRecord(*this); }

// The body is the same for every station death; what the uid counts follows from the type byte,
// which is not written here.
void NormalDestoryAction::bodyWrite(ByteBuffer& buffer) const {
  buffer.writeInt(uid);
  buffer.writeBool(isAttacker);
}

bool NormalDestoryAction::bodyRead(ByteBuffer& buffer) {
  uid = buffer.readInt();
  isAttacker = buffer.readBool();
  return true;
}

void UseAmmoAction::replayAction() { ActionDispatcher::destoryRecord(*this); }

void UseAmmoAction::bodyWrite(ByteBuffer& buffer) const {
  buffer.writeShort(weaponSid);
  buffer.writeVector3(origin);
  buffer.writeVector3(dir);
  buffer.writeVector3(up);
}

bool UseAmmoAction::bodyRead(ByteBuffer& buffer) {
  weaponSid = buffer.readShort();
  const auto from = buffer.readFiniteVector3<plat::Vector3>();
  const auto direction = buffer.readFiniteVector3<plat::Vector3>();
  // Read without the finite check, since no replay step uses it, but it must be read to get past
  // its bytes.
  up = buffer.readVector3<plat::Vector3>();
  // Tested only after all three vectors are read. On failure origin and dir keep their old values,
  // while weaponSid and up are already replaced.
  if (!from || !direction) return false;
  origin = *from;
  dir = *direction;
  return true;
}

void FormationTypeAction::replayAction() { ActionDispatcher::destoryRecord(*this); }

void FormationTypeAction::bodyWrite(ByteBuffer& buffer) const {
  buffer.writeByte(m_defend);
  buffer.writeByte(m_attacker);
}

bool FormationTypeAction::bodyRead(ByteBuffer& buffer) {
  m_defend = buffer.readByte();
  m_attacker = buffer.readByte();
  return true;
}

void ReleaseBlueMapAction::replayAction() { ActionDispatcher::destoryRecord(*this); }

void ReleaseBlueMapAction::bodyWrite(ByteBuffer& buffer) const { buffer.writeInt(m_bindBldType); }

bool ReleaseBlueMapAction::bodyRead(ByteBuffer& buffer) {
  m_bindBldType = buffer.readInt();
  return true;
}

// The arguments stand in another order than the constructor's: side, point, index here, but index,
// side, point there.
std::shared_ptr<FleetJumpReAction> ReactionFactory::Create(bool IsMasterMode, const plat::Vector3& jumpPoint,
                                                           std::int32_t fleetIndex) {
  return std::make_shared<FleetJumpReAction>(fleetIndex, IsMasterMode, jumpPoint);
}

// Lists the struct's hooks by field name; a hook added to ReplayServices has to be added here to
// be listed.
CORVANE_HOOK_TABLE(ReplayServices, "ReplayServices", replayServices(), initAttack, sendBattleUseAmo, battleUseAmmo, useAmmo, quitBattleScreen);
