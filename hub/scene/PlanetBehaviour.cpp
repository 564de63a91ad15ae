/*
 * Runs the home planet's two states: turning and open to taps, or still with a colony ship in
 * orbit. A tap goes through MainScreen_Model, while OnTapPlanet either sends the docked ship or
 * fades to black and then logs in to the orbiting one. loginColonialShip and logoutColonialShip
 * are the two ends of that visit: they switch isRotate, the collider and the planet's asteroid
 * field in opposite directions, so a change to one usually needs its counterpart in the other.
 */
#include "hub/scene/PlanetBehaviour.h"

#include "battle/session/BattleManager.h"
#include "hub/main/MainScreen_Model.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "hub/scene/VisualScripts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/phys/Collider.h"
#include "player/Player.h"
#include "base/colonize/ColonizeBehaviorFactory.h"
#include "base/colonize/ColonizeStageBehaviour.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/shell/UIManager.h"

namespace {

std::shared_ptr<ColonizeStation> defendingStation() {
  return Player::player ? Player::player->getColonizeStationByState(Player::CS_DEFEND_HOME) : nullptr;
}

void showPlanetField(bool shown) {
  if (plat::GameObject* field = AsteroidFieldInstance::planetAsteroidField.get()) field->SetActive(shown);
}

}  // namespace

// A later planet's Awake takes over this shared reference, which SetMyShipVisible then follows.
void PlanetBehaviour::Awake() { selectedPlanet = plat::Ref<PlanetBehaviour>(this); }

void PlanetBehaviour::Start() { showPlanetField(false); }

void PlanetBehaviour::Update() {
  if (!isRotate) return;
  // Scaling by the frame time keeps the speed independent of frame rate: 10 degrees per second
  // over a 0.5 s frame turns 5 degrees.
  transform().Rotate(planetRotation * plat::Engine::current().time().deltaTime());
}

bool PlanetBehaviour::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  if (method == "OnTap") {
    OnTap(gesture);
    return true;
  }
  return Behaviour::ReceiveGesture(method, gesture);
}

bool PlanetBehaviour::OnDUIBind(std::string_view method, DUIAdapter& adapter) {
  // False tells the caller that the name was not handled here.
  if (method != "bindPlanetTag") return false;
  bindPlanetTag(adapter);
  return true;
}

void PlanetBehaviour::bindPlanetTag(DUIAdapter& adapter) {
  nameTag = plat::Ref<DUIAdapter>(&adapter);
  adapter.IsVisiable(true);
}

void PlanetBehaviour::OnTap(const plat::Gesture&) { MainScreen_Model::GoToPlanet(false, false); }

void PlanetBehaviour::OnTapPlanet(bool upgrade, bool showUpPanel) {
  // No station defending home means the ship is still to be sent, so there is no fade and no
  // panel.
  if (!defendingStation()) {
    if (SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get()) station->sendColonizeShip();
    return;
  }
  // The callback runs after the fade, when the planet may be gone; the reference is checked then,
  // where a raw this could dangle.
  const plat::Ref<PlanetBehaviour> self(this);
  Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, false, kFadeOutSeconds, 0.0f,
                                              [self, upgrade, showUpPanel] {
                                                if (PlanetBehaviour* planet = self.get()) {
                                                  planet->loginColonialShip(upgrade, showUpPanel);
                                                }
                                              });
}

void PlanetBehaviour::loginColonialShip(bool upgrade, bool showUpPanel) {
  orbitColonialShip();
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) {
    ui->Enter(Corvane::UI::UiTag::ColonizeShip, {upgrade, showUpPanel});
  }
  // Runs even without a UI manager, since the screen is black by now and has to be faded back in.
  Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, true, kFadeInSeconds, 0.0f);
}

void PlanetBehaviour::orbitColonialShip() {
  // A station chosen earlier takes precedence; the defending one fills an empty slot and stays
  // stored there.
  if (!BattleManager::currentShip) BattleManager::currentShip = defendingStation();
  const std::shared_ptr<ColonizeStation> station = BattleManager::currentShip;
  ColonizeShipBehaviour* ship = playerColonialShip.get();
  // A ship is reused just when it and the wanted station carry the same uid; a missing ship or
  // station on either side leads to a new one.
  if (!ship || !ship->colonizeStation || !station || ship->colonizeStation->uid != station->uid) {
    ship = ColonizeBehaviorFactory::CreatePlanetColonize(station, nullptr);
    if (ship) {
      playerColonialShip = plat::Ref<ColonizeShipBehaviour>(ship);
      ship->transform().setPosition(kOrbitPoint);
    }
  } else {
    // The same uid can come with a newer record object, so the ship is pointed at the current one.
    ship->colonizeStation = station;
  }
  setCollider(false);
  // Has to follow the ship's placement, because the field is moved to the ship's position.
  resetAsteroidField();
  isRotate = false;
}

void PlanetBehaviour::resetAsteroidField() {
  plat::GameObject* field = AsteroidFieldInstance::planetAsteroidField.get();
  ColonizeShipBehaviour* ship = playerColonialShip.get();
  if (!field || !ship) return;
  field->transform().setPosition(ship->transform().position());
  field->SetActive(true);
}

ColonizeShipBehaviour* PlanetBehaviour::ReplaceColonialShip(const std::shared_ptr<ColonizeStation>& station) {
  // With no ship in orbit there is no model to swap, so one is created; the result is returned but
  // not stored in playerColonialShip.
  if (!playerColonialShip) return ColonizeBehaviorFactory::CreatePlanetColonize(station, nullptr);
  return ColonizeStageBehaviour::changePlanetModel(plat::Ref<plat::GameObject>(&playerColonialShip->gameObject()), station);
}

void PlanetBehaviour::SetMyShipVisible(bool visible) {
  PlanetBehaviour* planet = selectedPlanet.get();
  if (!planet) return;
  if (ColonizeShipBehaviour* ship = planet->playerColonialShip.get()) ship->gameObject().SetActive(visible);
}

void PlanetBehaviour::logoutColonialShip() {
  isRotate = true;
  if (ColonizeShipBehaviour* ship = playerColonialShip.get()) ship->gameObject().SetActive(false);
  setCollider(true);
  showPlanetField(false);
  // Drops the shared current ship reference, while playerColonialShip is kept for the next login
  // to compare.
  ColonizeShipBehaviour::current.reset();
}

void PlanetBehaviour::setCollider(bool on) {
  if (auto* collider = gameObject().GetComponent<plat::phys::Collider>()) collider->setEnabled(on);
}
