#include "tests/hub/MapScreensWireRig.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "core/scene/SceneReference.h"
#include "fleet/formation/FormatManager.h"
#include "platform/input/TouchInjector.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRuntime.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "player/PlayerServices.h"
#include "player/corps/Corps_Model.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/UISelectUnit.h"
#include "tests/support/MapSceneRig.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

namespace hub_testing {

namespace {

using testing_support::MapWarScript;


void resetMapStatics() {
  Slg_Model::ResetForTests();
  SoundKit::ResetForTests();
  GameComponent::m_isFXSoundOpen = false;
  CorpsManager::myCorp.reset();
  FormationEditTarget::ifslg = false;
  FormationEditTarget::slgFleetUID = 0;
}

}  // namespace

MapScreensWireRig::MapScreensWireRig() {
  war.install(server);
  plat::ui::Screen::setSize(960, 640);
  GameComponent::m_isFXSoundOpen = true;
  for (const char* sound : {"SE_Button", "SE_Cancel"}) {
    addTemplate(sound, plat::ui::TemplateBuilder(sound).component("AudioAdapter"));
  }
  addTemplate("selectFleetCircle", plat::ui::TemplateBuilder("selectFleetCircle").component("circleMove"));
  // The book first, then the package (the map's panels, HUD and march pieces), then
  // the map scene's stand-ins for its cell views.
  ResourcesLoader::Hooks hooks;
  hooks.source = [this](std::string_view path) -> ResourcesLoader::TemplatePtr {
    if (auto found = fromBook(path)) return found;
    if (auto packaged = LoadTemplateFromPackage(path)) return packaged;
    return testing_support::MapSceneRig::sceneTemplate(path);
  };
  ResourcesLoader::SetHooks(std::move(hooks));

  // Server texts are shown as they come, as the player's wiring has them.
  playerServices().popWarning = [](const std::string& text) { Corvane::UI::UITopManager::popWarning(text, {}, true); };
  Player& player = makePlayer();
  player.UserId("pilot");
  // The managers start as the snapshot's reading starts them (the map's fleet models
  // send their marches from then on).
  GeneralManager::Initialize();
  // The corps war's own side is the player's corps.
  CorpsManager::myCorp = std::make_shared<Corps>();
  CorpsManager::myCorp->uid = MapWarScript::kSelf;

  plat::Engine& e = h.engine();
  map = BuildSlgMap(e);
  map.camera->GetComponent<Orvelle::Dravicam>()->IsSmoothingEnabled = false;
  home = &e.CreateObject("HomeScene");
  plat::GameObject& references = e.CreateObject("SceneReference");
  references.SetActive(false);
  auto& refs = references.AddComponent<SceneReference>();
  refs.references.emplace_back(*map.root);
  refs.references.emplace_back(*map.camera);
  refs.references.emplace_back(*home);
  references.SetActive(true);
  e.CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
  openMain();
}

MapScreensWireRig::~MapScreensWireRig() {
  stop();
  resetMapStatics();
}

SLGStatusBar_View* MapScreensWireRig::statusBar() {
  return manager->GetView<SLGStatusBar_View>(Corvane::UI::UiTag::SLGStatusBar);
}

UISelectUnit* MapScreensWireRig::hud() {
  SlgGrid* board = SlgGrid::instance();
  SelectMapUnit* marker = board ? board->tar.get() : nullptr;
  plat::GameObject* object = marker ? marker->uiobj.get() : nullptr;
  return object ? object->GetComponent<UISelectUnit>() : nullptr;
}

void MapScreensWireRig::tapCell(std::int32_t x, std::int32_t y) {
  const plat::Vector3 centre = SlgGrid::instance()->GetCellCenter(x, y);
  const plat::Vector3 onScreen = map.camera->GetComponent<plat::Camera>()->WorldToScreenPoint(centre);
  plat::input::TouchInjector& touches = ui.runtime().touches();
  const int finger = nextFinger_++;
  touches.Press(finger, {onScreen.x, onScreen.y});
  touches.Release(finger);
  while (!touches.idle()) step();
  step();
}

void MapScreensWireRig::step() {
  frame();
  wire.pump();
}

void MapScreensWireRig::stepFor(float seconds) {
  const int frames = static_cast<int>(seconds / h.frameSeconds() + 0.5f);
  for (int i = 0; i < frames; ++i) step();
}

}  // namespace hub_testing
