// Builds the home scene headless from the sample package for a player holding one
// free colonize station, plays a gesture script through the touch injector printing
// the orbit camera after each gesture, then taps the planet and prints the launch of
// the docked colony ship per physics step and the launch request's bytes.
//   home_scene_demo [--steps S]   (physics steps to print after the tap; default 600)
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "core/boot/ProcessServices.h"
#include "app/HubWiring.h"
#include "hub/SceneWiring.h"
#include "scene/camera/TBOrbit.h"
#include "hub/scene/PlanetBehaviour.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "login/LoginManager.h"
#include "platform/render/MaterialFile.h"
#include "platform/res/Package.h"
#include "player/Player.h"
#include "tests/support/GestureDriver.h"
#include "tests/support/Harness.h"
#include "tools/ToolHelp.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/TemplateFiles.h"

namespace {

constexpr long kMaxSteps = 100'000;
int printed = 0;

void printOrbit() {
  ++printed;
  const TBOrbit* orbit = TBOrbit::mainOrbit.get();
  if (!orbit) {
    std::printf("step %d no orbit camera\n", printed);
    return;
  }
  std::printf("step %d yaw %.3f pitch %.3f distance %.3f\n", printed, orbit->yaw, orbit->pitch, orbit->distance);
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: home_scene_demo [--steps S]\n"
    "The home scene from the sample package: a gesture script printing the orbit camera after\n"
    "each gesture, then a planet tap printing the colony ship's launch per physics step (S,\n"
    "default 600) and the launch request's bytes.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  long steps = 600;
  if (argc == 3 && std::string_view(argv[1]) == "--steps") {
    char* end = nullptr;
    steps = std::strtol(argv[2], &end, 10);
    if (!end || *end != '\0' || steps < 1 || steps > kMaxSteps) steps = 0;
  } else if (argc != 1) {
    steps = 0;
  }
  if (steps == 0) {
    std::fprintf(stderr, "usage: home_scene_demo [--steps S]\n");
    return 2;
  }

  testing_support::Harness h;
  testing_support::GestureDriver fingers(h);
  ProcessServices services;
  services.package = std::make_shared<plat::Package>(std::string(CORVANE_TEST_DATA_DIR) + "/package");
  // The package's materials, as the client's road adds them.
  plat::AddPackageMaterials(*services.package);
  setProcessServices(std::move(services));
  RegisterServiceComponents();
  InstallHub();
  ResourcesLoader::Hooks hooks;
  hooks.source = LoadTemplateFromPackage;
  ResourcesLoader::SetHooks(std::move(hooks));

  Player::player = std::make_shared<Player>();
  auto station = std::make_shared<ColonizeStation>();
  station->uid = 101;
  station->state = Player::CS_FREE;
  station->path = "colonizeShip_1";
  Player::player->addColonizeStation(station);

  LoginServices login;
  login.send = [](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
    std::printf("sent");
    for (std::uint8_t b : payload.byteArry()) std::printf(" %02x", b);
    std::printf("\n");
  };
  LoginManager manager(login);
  SpaceStationBehaviour::sendMission = [&manager](std::int32_t uid) { manager.ColonizeSendMission(uid); };

  if (!BuildHomeScene()) return 1;
  h.frames(2);
  // The main screen points the camera at the home planet once it shows; the demo has no main screen.
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) {
    if (PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get()) orbit->Target(&planet->gameObject());
  }
  // Gestures wait until the camera has glided to its new target.
  h.frames(300);
  printOrbit();
  fingers.drag({480, 320}, {640, 320}, 8);
  printOrbit();
  fingers.drag({480, 320}, {480, 420}, 8);
  printOrbit();
  fingers.pinch({480, 320}, 100, 300, 6);
  printOrbit();
  fingers.pinch({480, 320}, 300, 120, 6);
  printOrbit();

  PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get();
  SpaceStationBehaviour* home = SpaceStationBehaviour::playerStation.get();
  if (!planet || !home || !home->freeColonialShip) {
    std::fprintf(stderr, "the home scene has no planet, station or docked ship\n");
    return 1;
  }
  std::printf("tap planet\n");
  planet->OnTapPlanet(false, false);
  for (long i = 1; i <= steps; ++i) {
    h.fixedSteps(1);
    ColonizeShipBehaviour* ship = home->freeColonialShip.get();
    if (!ship) break;
    const plat::Vector3 p = ship->transform().position();
    std::printf("launch %ld position %.3f %.3f %.3f\n", i, p.x, p.y, p.z);
  }
  SpaceStationBehaviour::sendMission = {};
  return 0;
}
