/*
 * Drives the refinery panel from opening to closing. show prepares the stage, picks a station, has
 * its model built and lets the panel's model fill the cells from it; two routines then refresh
 * progress and open the optional pop-up. hide undoes the listeners, stage, routines and blur,
 * while the cells stay until Clear. The outside services are reached through RefineryScene's
 * hooks, each tested before use.
 */
#include "base/refinery/Refines_View.h"

#include <charconv>

#include "base/refinery/RefineryScene.h"
#include "core/scene/SceneReference.h"
#include "scene/camera/CameraEffect.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UIArgs;
using Corvane::UI::UiTag;

void setBlur(bool on) {
  if (CameraEffect* effect = CameraEffect::m_mainCameraEffect.get()) on ? effect->ShowBlur() : effect->HideBlur();
}

// The argument's text read whole as an integer; none otherwise.
std::optional<std::int32_t> buildingTypeArg(const UIArgs& args) {
  if (args.size() < 2) return std::nullopt;
  std::optional<std::string> text = Corvane::UI::ArgText(args[1]);
  if (!text) return std::nullopt;
  std::int32_t value = 0;
  const char* end = text->data() + text->size();
  auto [last, error] = std::from_chars(text->data(), end, value);
  // from_chars stops at the first character that is no digit, so "12" gives 12 while "12a" leaves
  // text over and gives none. A number too large for 32 bits sets the error.
  if (error != std::errc{} || last != end) return std::nullopt;
  return value;
}

}  // namespace

void Refines_View::Awake() {
  model = std::make_shared<Refines_Model>(plat::Ref<Refines_View>(*this));
  initContext(model);
  if (SceneReference* scene = SceneReference::Instance()) {
    if (plat::GameObject* camera = scene->FindReference("2dCamera")) uicamera = camera->GetComponent<plat::ui::UiCamera>();
  }
}

std::shared_ptr<ColonizeStation> Refines_View::chooseStation(const UIArgs& args) const {
  const auto& player = Player::player;
  // A uid argument settles the choice: whatever the lookup returns is the answer, and the cases
  // below are not tried.
  if (const auto* uid = Corvane::UI::ArgAt<std::int32_t>(args, 0)) return player ? player->getColonizeStationByUID(*uid) : nullptr;
  auto* panels = Corvane::UI::UIManager::Instance();
  RefineryScene& scene = RefineryScene::hooks();
  if (panels && panels->prevTag == UiTag::Store && scene.lastShownStation) return scene.lastShownStation();
  return player ? player->getColonizeStationByState(kDefendHome) : nullptr;
}

void Refines_View::show(const UIArgs& args) {
  RefineryScene& scene = RefineryScene::hooks();
  if (scene.showStage) scene.showStage(false);
  model->AddListener();
  std::shared_ptr<ColonizeStation> station = chooseStation(args);
  // Must come before RefreshRefineShips: the placed refineries and the station uid are read from
  // the colonize ship object that this makes current.
  if (scene.createForRefine) scene.createForRefine(station);
  // The light type is chosen before the cells are built because their cameras are set up with it.
  // With any other back panel it keeps its last value.
  if (defaultBackUI == UiTag::ColonizeShip) {
    model->m_lightType = SkyBoxBehaviour::MAIN_STATION;
  } else if (defaultBackUI == UiTag::ColonizeFactory) {
    CameraEffect::SetFlareOnMain(false);
    if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(SkyBoxBehaviour::STAGE);
    model->m_lightType = SkyBoxBehaviour::STAGE;
  }
  setBlur(true);
  // Showing again without a hide in between would otherwise leave two refresh loops running.
  StopRoutine(refresh_);
  refresh_ = StartRoutine(refreshLoop());
  model->RefreshRefineShips();
  if (std::optional<std::int32_t> type = buildingTypeArg(args)) {
    StopRoutine(upPanel_);
    // Started after the cells exist, since the pop-up is opened by searching them for this type.
    upPanel_ = StartRoutine(openUpPanel(*type));
  }
  UIInterface::show(args);
}

plat::Routine Refines_View::refreshLoop() {
  for (;;) {
    // The wait comes first, because show has just filled the cells.
    co_await plat::WaitForSeconds{kRefreshSeconds};
    model->RefreshUpProgress();
  }
}

// A routine of the view: it ends with the view, so the pop-up never opens for a view
// that has gone.
plat::Routine Refines_View::openUpPanel(std::int32_t buildingType) {
  co_await plat::WaitForSeconds{kUpPanelDelaySeconds};
  model->ShowRefineUpPanel(buildingType);
}

void Refines_View::hide() {
  model->RemoveListener();
  RefineryScene& scene = RefineryScene::hooks();
  if (scene.hideStage) scene.hideStage(false);
  StopRoutine(refresh_);
  // A pop-up still waiting out its delay is cancelled, so it cannot open over the next panel.
  StopRoutine(upPanel_);
  setBlur(false);
  UIInterface::hide();
}

void Refines_View::back() {
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Back();
}

void Refines_View::Clear() { model->ClearCache(); }
