#pragma once
// The map scene rig with the march display: the march templates of the test package
// ("SLG_CS_01", "Drawer", "SlgArrows", "mining", "MarchCircle", the markers and the
// effects; every other name is the scene rig's own), the map's clock on a boot object,
// the march display installed, a base cell and the player's corps.
#include <filesystem>
#include <memory>
#include <string>

#include "battle/effects/BattleComponents.h"
#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/FleetMarch.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "strategy/map/MapInstall.h"
#include "strategy/map/SlgArmyMarch.h"
#include "tests/support/MapSceneRig.h"
#include "ui/services/TemplateFiles.h"

namespace testing_support {

class MarchRig : public MapSceneRig {
 public:
  static constexpr const char* kCorps = "c1";

  MarchRig() {
    ProcessServices services;
    services.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
    setProcessServices(std::move(services));
    RegisterBattleComponents();
    RegisterMapComponents();
    ResourcesLoader::Hooks hooks;
    hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (auto found = LoadTemplateFromPackage(path)) return found;
      return sceneTemplate(path);
    };
    ResourcesLoader::SetHooks(std::move(hooks));
    InstallMap();
    listener = &h.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
    Slg& slg = Slg::instance();
    slg.selfCorpsID = kCorps;
    slg.basePosition = GridPostion(0, 0);
    h.frames(1);
  }
  ~MarchRig() {
    UninstallMap();
    FleetMarch::sendMarchCheck = {};
    setProcessServices({});
  }

  SlgArmyMarch& display() { return *map.marches->GetComponent<SlgArmyMarch>(); }
  std::size_t ticks() const { return listener->FleetDataUpdate.liveCount(); }

  // An own attack fleet (uid, name "0" + show) on a leg from (sx, sy) to (ex, ey).
  std::shared_ptr<FleetMarch> attack(std::int32_t uid, std::int32_t show, GridPostion from, GridPostion to,
                                     std::int32_t total, float past = 0.0f) {
    auto march = std::make_shared<FleetMarch>(std::make_shared<AtkFleet>(), uid, show);
    leg(*march, from, to, total, past);
    Slg::instance().slgAtkMarth.insert_or_assign(uid, march);
    return march;
  }
  static void leg(FleetMarch& march, GridPostion from, GridPostion to, std::int32_t total, float past) {
    march.starX = from.m_x;
    march.starY = from.m_y;
    march.endX = to.m_x;
    march.endY = to.m_y;
    march.totalTime() = total;
    march.pastTime() = past;
    march.state = past < static_cast<float>(total) ? 1 : 0;
  }

  Corvane::Net::NetEventListner* listener = nullptr;
};

}  // namespace testing_support
