// The station's dock of the free colony ship and its launch towards the planet.
#include "hub/scene/SpaceStationBehaviour.h"

#include "core/WiringInventory.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "player/Player.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

namespace {

// The ship lifts this far above its dock before it turns. The rise counts as done once 0.1 is
// left, because each step covers only a share of the remaining distance and would come ever closer
// without arriving. With a fixed step of 0.02 s that takes about 114 steps, or 2.3 s.
constexpr float kRise = 1.0f;
constexpr float kRiseDone = 0.1f;
// Multiplied by the fixed step to give the share of the remaining turn made per step: 0.4 * 0.02 =
// 0.008 at 50 steps a second.
constexpr float kTurnGain = 40.0f * 0.01f;
constexpr float kAlignedDegrees = 5.0f;
// Both thrusts are multiplied by the body's mass, so a heavy and a light ship accelerate alike.
constexpr float kTurnThrust = 0.5f;
constexpr float kJumpThrust = 100.0f;

plat::phys::Rigidbody* bodyOf(plat::GameObject& object) { return object.GetComponent<plat::phys::Rigidbody>(); }

}  // namespace

void SpaceStationBehaviour::refreshColonizeShipPort() {
  Player* player = Player::player.get();
  // A new ship is docked only when none is held and no station is in the CS_DEFEND_HOME state. A
  // ship already held skips this block and is just put back on the port below.
  if (player && !player->getColonizeStationByState(Player::CS_DEFEND_HOME) && !freeColonialShip) {
    auto station = player->getColonizeStationByState(Player::CS_FREE);
    if (!station) return;
    ColonizeShipBehaviour* ship = initColonizeShipPort(station);
    // initColonizeShipPort sets the parent itself only while a station defends home, which the
    // test above has ruled out.
    if (ship && colonizeShipPort) ship->gameObject().SetParent(colonizeShipPort.get());
  }
  ColonizeShipBehaviour* ship = freeColonialShip.get();
  if (!ship) return;
  ship->startThruster(false);
  if (plat::GameObject* port = colonizeShipPort.get()) {
    ship->transform().setPosition(port->transform().position());
    ship->transform().setRotation(port->transform().rotation());
  }
  // Freezes every axis so that physics can't push the ship off the port; sendColonizeShip lifts
  // this again.
  if (auto* body = bodyOf(ship->gameObject())) body->setConstraints(plat::phys::kFreezeAll);
}

// Returns the ship already held, whatever station is passed, so there is one docked ship at a
// time. Null means no station or no model for its path, and freeColonialShip then stays empty, so
// a later refresh tries again.
ColonizeShipBehaviour* SpaceStationBehaviour::initColonizeShipPort(const std::shared_ptr<ColonizeStation>& station) {
  if (freeColonialShip) return freeColonialShip.get();
  if (!station) return nullptr;
  plat::Ref<plat::GameObject> object = ResourcesLoader::rentObject(station->path, plat::Vector3::zero, plat::Quaternion::identity);
  if (!object) {
    plat::log::warning("no colony ship model \"" + station->path + "\"");
    return nullptr;
  }
  if (auto* body = bodyOf(*object)) body->setConstraints(plat::phys::kFreezeAll);
  if (Player::player && Player::player->getColonizeStationByState(Player::CS_DEFEND_HOME) && colonizeShipPort) {
    object->SetParent(colonizeShipPort.get());
  }
  auto* ship = object->GetComponent<ColonizeShipBehaviour>();
  if (!ship) ship = &object->AddComponent<ColonizeShipBehaviour>();
  ship->setColliderEnable(false);
  // Set before init, so code reached from init already finds this ship as the current one.
  ColonizeShipBehaviour::current = plat::Ref<ColonizeShipBehaviour>(ship);
  ship->init(station, false);
  freeColonialShip = plat::Ref<ColonizeShipBehaviour>(ship);
  return ship;
}

void SpaceStationBehaviour::sendColonizeShip() {
  ++colonizeShipsSent;
  ColonizeShipBehaviour* ship = freeColonialShip.get();
  // One launch at a time: a second routine would send a second launch request.
  if (!ship || launching()) return;
  if (auto* mesh = ship->gameObject().GetComponentInChildren<plat::phys::MeshCollider>(true)) mesh->setConvex(true);
  if (auto* body = bodyOf(ship->gameObject())) {
    // Kinematic while reayToJump moves the ship by hand during the rise. The constraints go now,
    // because the forces applied after the rise need free axes.
    body->setIsKinematic(true);
    body->setConstraints(plat::phys::kFreezeNone);
  }
  // launching() reads this handle, so it has to be stored for the guard above to refuse a second
  // launch.
  jump_ = StartRoutine("reayToJump", reayToJump());
}

void SpaceStationBehaviour::sendLaunch(const ColonizeShipBehaviour& ship) {
  if (!ship.colonizeStation) return;
  const std::int32_t uid = ship.colonizeStation->uid;
  // A set hook replaces the login manager entirely. The uid is copied first, so the lambda further
  // down keeps no reference to the ship.
  if (sendMission) {
    sendMission(uid);
    return;
  }
  withLoginManager([uid](LoginManager& login) { login.ColonizeSendMission(uid); });
}

// Runs the launch in three phases: a rise by hand, a slow turn under light thrust, then the jump
// with full thrust. The ship may vanish during any wait, so it is checked again after each one.
// The launch request goes out between turn and jump, so a routine that ends earlier sends nothing.
plat::Routine SpaceStationBehaviour::reayToJump() {
  const plat::Ref<ColonizeShipBehaviour> shipRef = freeColonialShip;
  if (!shipRef) co_return;
  const float step = plat::Engine::current().time().fixedDeltaTime();
  float countdown = kJumpCountdown;
  const plat::Vector3 target = shipRef->transform().position() + plat::Vector3{0.0f, kRise, 0.0f};
  while (shipRef && target.y - shipRef->transform().position().y > kRiseDone) {
    plat::Transform& t = shipRef->transform();
    t.setPosition(plat::Vector3::Lerp(t.position(), target, step));
    // The countdown runs through both rise and turn. If the rise takes 2.3 s, the turn lasts at
    // least the remaining 7.7 s, even when the ship is aligned sooner.
    countdown -= step;
    co_await plat::WaitForFixedStep{};
  }
  if (!shipRef) co_return;
  plat::phys::Rigidbody* body = bodyOf(shipRef->gameObject());
  if (!body) co_return;
  float thrust = body->mass() * kTurnThrust;
  // Forces have no effect on a kinematic body, so this must come before the first AddForce.
  body->setIsKinematic(false);
  const plat::Vector3 aim = colonizePoint ? colonizePoint->transform().position() : target;
  // Worked out once, from the place reached after the rise; the drift during the turn doesn't
  // change it.
  const plat::Quaternion wanted = plat::Quaternion::LookRotation(aim - shipRef->transform().position(), plat::Vector3::up);
  while (true) {
    if (!shipRef || !(body = bodyOf(shipRef->gameObject()))) co_return;
    plat::Transform& t = shipRef->transform();
    t.setRotation(plat::Quaternion::Slerp(t.rotation(), wanted, step * kTurnGain));
    body->AddForce(t.forward() * thrust);
    // The ship turns towards wanted but is measured against the rotation of colonizePoint itself.
    // The scene must therefore rotate that point to within five degrees of the direction from the
    // raised ship to it.
    const plat::Quaternion pointRotation = colonizePoint ? colonizePoint->transform().rotation() : wanted;
    const float angle = plat::Quaternion::Angle(t.rotation(), pointRotation);
    if (angle < kAlignedDegrees && angle != 0.0f && countdown <= 0.0f) break;
    countdown -= step;
    co_await plat::WaitForFixedStep{};
  }
  SoundKit::playSound(shipRef->transform().position(), "SE_effect_colonizeShip_jump");
  shipRef->startThruster(true);
  thrust = body->mass() * kJumpThrust;
  // Sent before the flight, so a ship that disappears on the way has still been launched.
  sendLaunch(*shipRef);
  countdown = kFlyOffSeconds;
  body->AddForce(shipRef->transform().forward() * thrust);
  countdown -= step;
  co_await plat::WaitForFixedStep{};
  while (countdown > 0.0f) {
    if (!shipRef || !(body = bodyOf(shipRef->gameObject()))) co_return;
    body->AddForce(shipRef->transform().forward() * thrust);
    countdown -= step;
    co_await plat::WaitForFixedStep{};
  }
}

CORVANE_HOOK_SLOT("SpaceStationBehaviour", sendMission, SpaceStationBehaviour::sendMission);
