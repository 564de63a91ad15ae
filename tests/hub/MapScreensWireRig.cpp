/*
 * Sets up a scripted corps war on the loopback rig and drives its map by touch. The constructor
 * puts the server script in first, then makes the player, the corps and the scene, and opens the
 * main screen last. The destructor hangs up, stops the rig and then resets the statics. statusBar
 * and hud look their objects up afresh on each call, so their results follow what the screens
 * currently show.
 */
#include "tests/hub/MapScreensWireRig.h"

#include <memory>
#include <string>

#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "fleet/formation/FormatManager.h"
#include "platform/input/TouchInjector.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRuntime.h"
#include "player/PlayerServices.h"
#include "player/corps/CorpsManager.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/UISelectUnit.h"
#include "tests/support/MapPanelScene.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

namespace hub_testing {

namespace {

using testing_support::MapWarScript;


// These statics outlive a rig; left set, they would hand the next one this rig's corps, sound
// switch and formation target.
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
  // The base class has already connected by now, so the script goes in before the setup below.
  war.install(server);
  plat::ui::Screen::setSize(960, 640);
  GameComponent::m_isFXSoundOpen = true;
  // The map's panels, HUD and march pieces from the package.
  testing_support::addMapPanelTemplates(*this);

  // Server texts are shown as they come, as the player's wiring has them.
  playerScreens.popWarning = [](const std::string& text) { Corvane::UI::UITopManager::popWarning(text, {}, true); };
  Player& player = makePlayer();
  player.UserId("pilot");
  // The managers start as the snapshot's reading starts them (the map's fleet models
  // send their marches from then on).
  GeneralManager::Initialize();
  // The corps war's own side is the player's corps.
  CorpsManager::myCorp = std::make_shared<Corps>();
  CorpsManager::myCorp->uid = MapWarScript::kSelf;

  const testing_support::MapPanelScene scene = testing_support::buildMapPanelScene(h.engine());
  map = scene.map;
  home = scene.home;
  map.camera->GetComponent<Orvelle::Dravicam>()->IsSmoothingEnabled = false;
  h.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
  openMain();
}

MapScreensWireRig::~MapScreensWireRig() {
  // war is destroyed before the base's server, so the connection must close while the script still
  // exists.
  hangUp();
  stop();
  resetMapStatics();
}

SLGStatusBar_View* MapScreensWireRig::statusBar() {
  return manager->GetView<SLGStatusBar_View>(Corvane::UI::UiTag::SLGStatusBar);
}

UISelectUnit* MapScreensWireRig::hud() {
  SlgGrid* board = SlgGrid::instance();
  SelectMapUnit* marker = board ? board->tar.get() : nullptr;
  // A missing grid, marker or HUD object each ends in null, so this can be called before a
  // selection.
  plat::GameObject* object = marker ? marker->uiobj.get() : nullptr;
  return object ? object->GetComponent<UISelectUnit>() : nullptr;
}

void MapScreensWireRig::tapCell(std::int32_t x, std::int32_t y) {
  const plat::Vector3 centre = SlgGrid::instance()->GetCellCenter(x, y);
  const plat::Vector3 onScreen = map.camera->GetComponent<plat::Camera>()->WorldToScreenPoint(centre);
  plat::input::TouchInjector& touches = ui.runtime().touches();
  // Each tap takes a new finger id, 1 then 2 and so on, so it can't be confused with an earlier
  // one.
  const int finger = nextFinger_++;
  touches.Press(finger, {onScreen.x, onScreen.y});
  // Press and release are both handed over before a frame runs; the loop below steps until the
  // injector has played them.
  touches.Release(finger);
  while (!touches.idle()) step();
  step();
}

}  // namespace hub_testing
