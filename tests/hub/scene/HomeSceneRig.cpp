/*
 * Sets up a home station for tests on top of the hub rig. The constructor adds the model and ship
 * templates, gives the rig a login manager whose sender only records payloads, and routes the
 * station's launch requests to it before making the player. A test then gives that player
 * buildings and stations and calls makeStation for the object tree. The station hook and several
 * current-object references are static, so the destructor clears them for the next rig.
 */
#include "tests/hub/scene/HomeSceneRig.h"

#include "hub/scene/PlanetBehaviour.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/PlayerTimers.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "tests/support/PackageTemplates.h"
#include "ui/services/ServiceComponents.h"

namespace hub_testing {

using plat::ui::TemplateBuilder;

// Makes new materials for each object, so two models share the names but not the material objects.
// An object without a renderer is left as it is.
void TwoMaterials::Awake() {
  if (auto* r = gameObject().GetComponent<plat::Renderer>()) {
    r->setSharedMaterials({std::make_shared<plat::Material>("a"), std::make_shared<plat::Material>("b")});
  }
}

HomeSceneRig::HomeSceneRig() {
  RegisterServiceComponents();
  // The name must match the "type" pushed into each hull's components below, since that text is
  // how a template reaches this test type.
  plat::ui::TemplateRegistry::Register<TwoMaterials>("TwoMaterials");
  // The package's centre models, their hulls given two materials for the hologram to swap.
  for (int level = 1; level <= 12; ++level) {
    addPackageVariant("Hatchery_core_" + std::to_string(level), [](nlohmann::json& model) {
      testing_support::TemplateNodeAt(model, "upgrade/hull")["components"].push_back({{"type", "TwoMaterials"}});
    });
  }
  addTemplate("colony_1", TemplateBuilder("colony_1")
                              .component("ColonizeShipBehaviour")
                              .component("Rigidbody", {{"useGravity", false}})
                              .component("MeshCollider"));
  LoginServices services;
  // Only the payload bytes are kept, in sending order; the two numeric arguments are dropped.
  services.send = [this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
    launches.push_back(payload.byteArry());
  };
  login = std::make_unique<LoginManager>(services);
  // The hook is static but captures this rig, and it looks up login when called, not when
  // installed.
  SpaceStationBehaviour::sendMission = [this](std::int32_t uid) { login->ColonizeSendMission(uid); };
  makePlayer();
}

HomeSceneRig::~HomeSceneRig() {
  // Left in place, the hook would call into a destroyed rig. This body runs before the rig's
  // members are destroyed.
  SpaceStationBehaviour::sendMission = {};
  SpaceStationBehaviour::playerStation.reset();
  PlanetBehaviour::selectedPlanet.reset();
  ColonizeShipBehaviour::current.reset();
}

std::shared_ptr<Building> HomeSceneRig::ownCenter(std::int32_t level, bool upgrading) {
  auto center = std::make_shared<Building>();
  center->type = 1;
  center->level = level;
  if (upgrading) {
    auto event = std::make_shared<BuildingEvent>();
    event->InitEvent(100, 100);
    center->upgradeEvent = event;
  }
  // Reuses the map the player already has, so buildings of other kinds stay. The centre sits under
  // key 1, its type, so a second call replaces the first centre.
  auto map = Player::player->Buildings() ? Player::player->Buildings() : std::make_shared<Player::BuildingMap>();
  (*map)[1] = center;
  Player::player->Buildings(map);
  return center;
}

std::shared_ptr<ColonizeStation> HomeSceneRig::ownStation(std::int32_t uid, std::int8_t state) {
  auto station = std::make_shared<ColonizeStation>();
  station->uid = uid;
  station->state = static_cast<ColonizeStation::State>(state);
  // Names the template added in the constructor; stations made here all share this one model path.
  station->path = "colony_1";
  Player::player->addColonizeStation(station);
  return station;
}

SpaceStationBehaviour& HomeSceneRig::makeStation() {
  plat::GameObject& station = h.engine().CreateObject("spacestation");
  // Kept inactive until the children, references and hologram are set, so that the behaviour wakes
  // with them in place.
  station.SetActive(false);
  h.engine().CreateObject("Hatchery_core", &station);
  plat::GameObject& port = h.engine().CreateObject("port", &station);
  port.transform().setPosition({0, 0, 0});
  plat::GameObject& point = h.engine().CreateObject("colonizePoint", &station);
  point.transform().setPosition({0, 1, 100});
  auto& behaviour = station.AddComponent<SpaceStationBehaviour>();
  behaviour.colonizeShipPort = plat::Ref<plat::GameObject>(&port);
  behaviour.colonizePoint = plat::Ref<plat::GameObject>(&point);
  behaviour.holo = holo;
  stationObject = &station;
  station.SetActive(true);
  return behaviour;
}

}  // namespace hub_testing
