#pragma once
// The package's ship stage "SceneObj/CorpsShipStage" with ship
// models, and corps colony ships with a production queue made in place.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/behaviours/Kestrion_Thruster.h"
#include "core/scene/SceneHooks.h"
#include "core/scene/SceneLoader.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Units.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "scene/camera/SpinTarget.h"
#include "social/corps/CorpsShipStageBehavior.h"
#include "tests/support/UiRig.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"

namespace corps_screen_tests {

inline constexpr const char* kShipStagePath = "SceneObj/CorpsShipStage";

// The ship models by path: one whose digits pick each scale, one holding both
// "2" and "1", and one whose flame burns until the stage switches it off.
inline constexpr const char* kModelOne = "Ship/corps_a1";
inline constexpr const char* kModelTwo = "Ship/corps_b2";
inline constexpr const char* kModelThree = "Ship/corps_c3";
inline constexpr const char* kModelTwoOne = "Ship/corps_d2x1";

inline plat::ui::TemplateBuilder shipModelTemplate(const std::string& name, bool withFlame) {
  using plat::ui::TemplateBuilder;
  TemplateBuilder model(name.substr(name.rfind('/') + 1));
  model.child(TemplateBuilder("hull"));
  if (withFlame) model.component("Kestrion_Thruster").child(TemplateBuilder("effect"));
  return model;
}

// The "universe" scene's part of the stage: the package's ship stage, the model
// templates, the spin target, and a scene loader whose template loader knows only the
// ship stage, so the loader makes it and parks it.
class ShipStageScene {
 public:
  explicit ShipStageScene(testing_support::UiRig& rig) {
    // The stage's camera viewport is one of the components the client registers for every template.
    RegisterServiceComponents();
    RegisterCorpsShipStage();
    if (!plat::ui::TemplateRegistry::Has("Kestrion_Thruster")) {
      plat::ui::TemplateRegistry::Register<Kestrion_Thruster>("Kestrion_Thruster");
    }
    for (const char* path : {kModelOne, kModelTwo, kModelThree}) rig.addTemplate(path, shipModelTemplate(path, false));
    rig.addTemplate(kModelTwoOne, shipModelTemplate(kModelTwoOne, true));
    spin = &rig.h.engine().CreateObject("SpinReconginizer").AddComponent<SpinTarget>();
    SceneHooks hooks;
    hooks.loadInstance = [](std::string_view path) -> plat::GameObject* {
      return path == kShipStagePath ? ResourcesLoader::loadInstance(path).get() : nullptr;
    };
    setSceneHooks(std::move(hooks));
    loader = &rig.h.engine().CreateObject("SceneLoader").AddComponent<SceneLoader>();
  }
  ~ShipStageScene() { setSceneHooks({}); }
  ShipStageScene(const ShipStageScene&) = delete;
  ShipStageScene& operator=(const ShipStageScene&) = delete;

  CorpsShipStageBehavior* stage() const { return CorpsShipStageBehavior::Instance(); }
  std::string shown() const {
    const CorpsShipStageBehavior* s = stage();
    return s && s->shownModel() ? s->shownModel()->name() : std::string();
  }

  SpinTarget* spin = nullptr;
  SceneLoader* loader = nullptr;
};

// A colony ship type of the corps' ship table.
struct ShipValues {
  std::int8_t type;
  const char* path;
  const char* icon;
  std::int32_t dps;
  float speed;
  float life;
  std::int16_t count;
};

inline std::shared_ptr<CorpsShip> corpsShip(const ShipValues& values) {
  auto ship = std::make_shared<CorpsShip>();
  ship->type = values.type;
  ship->kind = Ship::KIND_CORPSHIP;
  ship->name = "corps_ship_" + std::to_string(values.type);
  ship->path = values.path;
  ship->level = 3;
  ship->dps = values.dps;
  ship->speed = values.speed;
  ship->life = values.life;
  ship->needCorpsCoin = 1000;
  ship->needMetal = 3000;
  ship->needCorpsCrystal = 3000;
  ship->buildTime = 3600;
  ship->buildIconPath(values.icon);
  ship->Count(values.count);
  return ship;
}

// Four types in this order, the third without a build icon.
inline void addCorpsShips(Corps& corps) {
  const ShipValues shipValues[] = {{5, kModelOne, "icon_a", 12345, 7.2f, 45000.0f, 2},
                            {6, kModelTwo, "icon_b", 5000, 3.6f, 22500.0f, 0},
                            {-2, kModelThree, "", 2250, 1.8f, 9000.0f, 1},
                            {7, kModelTwoOne, "icon_d", 250, 0.0f, 0.0f, 4}};
  for (const ShipValues& values : shipValues) corps.CorpShips.insert_or_assign(values.type, corpsShip(values));
}

// Queues a copy of the type's entry, entered at the time; the first queued one is
// in production with the remaining and total seconds.
inline std::shared_ptr<CorpsShip> queueShip(Corps& corps, std::int8_t type, std::int32_t enterTime,
                                            std::int32_t remain = 0, std::int32_t total = 0) {
  const std::shared_ptr<CorpsShip>* stock = corps.CorpShips.find(type);
  auto entry = std::make_shared<CorpsShip>(**stock);
  entry->enterTime = enterTime;
  if (corps.produceColonShip.empty()) {
    auto timer = std::make_shared<CorpsColonProduceEvent>();
    timer->InitEvent(remain, total);
    entry->ProduceEvent(timer);
    corps.producingShip = entry;
  }
  corps.produceColonShip.push_back(entry);
  return entry;
}

}  // namespace corps_screen_tests
