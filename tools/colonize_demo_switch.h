#pragma once
// The colonize demo's shape switch: the 3D ship "colonizeShip_1" of the test package,
// bound to station 41 in defence, switches to attack; every 0.02 s frame prints the body's
// slide, whether the switch is under way, the sounds played and the shape request 3012/26
// with its bytes in the frame it is sent. Then two switches 10 frames apart (to defence
// and back): only the last shape within half a second goes out.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/BattleComponents.h"
#include "battle/factories/UnitComponents.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "strategy/colonize/InstallColonize.h"
#include "tests/support/ColonizeShipTemplates.h"
#include "tests/support/Harness.h"
#include "tools/DemoGameClient.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/TemplateFiles.h"
#include "ui/services/sound/SoundKit.h"

namespace colonize_demo {

namespace shape_switch {

constexpr std::int32_t kStationUid = 41;
// Long enough for the switch's clip and the body's slide (168 frames).
constexpr int kSettleFrames = 220;

struct Printer {
  int frame = 0;
  std::vector<std::string> sounds;
  std::vector<std::string> pending;

  void flush(const ColonizeShipBehaviour& model) {
    const plat::GameObject* body = model.ShipBodyTrans.get();
    std::printf("frame %3d body z %.3f%s", frame, body ? body->transform().localPosition().z : 0.0f,
                BattleManager::isTranslating ? " switching" : "");
    for (const std::string& sound : sounds) std::printf("; sound %s", sound.c_str());
    for (const std::string& line : pending) std::printf("; %s", line.c_str());
    std::printf("\n");
    sounds.clear();
    pending.clear();
  }
};

}  // namespace shape_switch

inline int RunSwitch() {
  using namespace shape_switch;
  Printer out;
  int result = 0;
  {
    testing_support::Harness stage;
    RegisterServiceComponents();
    RegisterBattleComponents();
    RegisterUnitComponents();
    if (!plat::ui::TemplateRegistry::Has("ColonizeShipBehaviour")) {
      plat::ui::TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour");
    }
    testing_support::UseColonizeShipTemplates(out.sounds);
    InstallColonize();
    SetGameRequestSender([&out](Corvane::Net::ByteBuffer& b, std::int16_t, std::int32_t) {
      const auto& bytes = b.byteArry();
      const int main = bytes.size() > 1 ? bytes[0] | (bytes[1] << 8) : 0;
      out.pending.push_back("-> request " + std::to_string(main) + "/" + std::to_string(bytes.size() > 2 ? bytes[2] : 0) +
                            "  " + demo_support::DemoGameClient::hex(bytes));
    });

    auto station = std::make_shared<ColonizeStation>();
    station->uid = kStationUid;
    station->type = 1;
    plat::Ref<plat::GameObject> object = ResourcesLoader::loadInstance("colonizeShip_1");
    auto* model = object ? object->GetComponentIfAny<ColonizeShipBehaviour>() : nullptr;
    if (!model) {
      std::fprintf(stderr, "colonize_demo: switch: the package's colonizeShip_1 made no colonize ship\n");
      result = 1;
    } else {
      model->init(station, false);
      model->InitState();
      stage.frames(1);
      const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
          stage.frames(1);
          ++out.frame;
          out.flush(*model);
        }
      };
      std::printf("-- to attack\n");
      model->SetColnizeShipAnimator(false);
      out.flush(*model);
      run(kSettleFrames);
      std::printf("-- to defence, and back to attack 10 frames later\n");
      model->SetColnizeShipAnimator(false);
      out.flush(*model);
      run(10);
      model->SetColnizeShipAnimator(false);
      out.flush(*model);
      run(kSettleFrames);
      std::printf("station %d shape %d\n", station->uid, station->colonizeState);
      if (BattleManager::isTranslating) result = 1;
    }
    SetGameRequestSender({});
    ColonizeShipBehaviour::sendShipState = {};
    ColonizeShipBehaviour::current = {};
    if (plat::GameObject* live = object.get()) plat::DestroyImmediate(*live);
  }
  SoundKit::ResetForTests();
  GameComponent::ResetForTests();
  ResourcesLoader::ResetForTests();
  setProcessServices({});
  BattleManager::isTranslating = false;
  return result;
}

}  // namespace colonize_demo
