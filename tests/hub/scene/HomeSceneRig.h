#pragma once
// The hub rig with a home station: centre models "Hatchery_core_1" to "_12" (each
// with an "upgrade" child whose renderer has two materials, and the shield objects of
// levels 10 to 12), a colony ship template with a body, a station object with
// "Hatchery_core", a port and a colonize point, and launch requests encoded by a
// login manager of its own.
#include <memory>
#include <vector>

#include "hub/scene/SpaceStationBehaviour.h"
#include "login/LoginManager.h"
#include "platform/render/Material.h"
#include "tests/hub/HubRig.h"
#include "tests/support/PackageMaterials.h"

namespace hub_testing {

// Gives the renderer of its object the materials "a", "b".
class TwoMaterials : public plat::Behaviour {
 public:
  void Awake() override;
};

class HomeSceneRig : public HubRig {
 public:
  HomeSceneRig();
  ~HomeSceneRig();

  // Owned buildings and colonize stations of the rig's player.
  std::shared_ptr<Building> ownCenter(std::int32_t level, bool upgrading);
  std::shared_ptr<ColonizeStation> ownStation(std::int32_t uid, std::int8_t state);
  // The station object with its children; its behaviour wakes at once.
  SpaceStationBehaviour& makeStation();

  // The package's materials; the station's hologram is the package's.
  testing_support::PackageMaterials materials;
  std::shared_ptr<plat::Material> holo = plat::MaterialLibrary::Load("holo");
  std::unique_ptr<LoginManager> login;
  std::vector<std::vector<std::uint8_t>> launches;  // every 3002/4 payload, ids first
  plat::GameObject* stationObject = nullptr;
};

}  // namespace hub_testing
