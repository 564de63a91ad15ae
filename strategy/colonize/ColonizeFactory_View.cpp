/*
 * Runs the colonize factory panel. Awake looks up the child widgets and creates the model, show
 * prepares the scene, cameras and listeners and fills the ship list, and a routine then has the
 * model refresh once a second until hide. The mode lives in the model's FactoryState, which back
 * and refreshViewPort read to decide what to close and where the stage camera's rectangle starts.
 * hide takes down what show started: the listeners, the routine, the delayed pop-up and the main
 * camera's offset. show, back and hide use the model unchecked, so Awake has to run first.
 */
#include "strategy/colonize/ColonizeFactory_View.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/colonize/ColonizeStageBehaviour.h"
#include "battle/session/BattleManager.h"
#include "core/scene/SceneReference.h"
#include "core/tools/HostTools.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/text/Parse.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "scene/camera/CameraEffect.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/services/widgets/LayoutAnchors.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::ArgAt;
using Corvane::UI::ArgText;
using Corvane::UI::UIArgs;
using Corvane::UI::UIManager;
using Corvane::UI::UiTag;

constexpr LayoutAnchors kShipGridAnchors{{0.0f, 667}, {0.0f, 767}, {0.0f, 325}, {1.0f, -325}};
constexpr LayoutAnchors kUpgradeGridAnchors{{0.0f, 667}, {0.0f, 767}, {1.0f, -425}, {1.0f, -325}};

// A boxed int32, or a text that reads whole as one; none otherwise.
std::optional<std::int32_t> intArg(const UIArgs& args, std::size_t index) {
  if (const auto* value = ArgAt<std::int32_t>(args, index)) return *value;
  // The index has to be checked before args[index] is read; a missing argument counts as no
  // number.
  if (index >= args.size()) return std::nullopt;
  const std::optional<std::string> text = ArgText(args[index]);
  return text ? plat::text::TryParse<std::int32_t>(*text) : std::nullopt;
}

bool textArgIs(const UIArgs& args, std::size_t index, std::string_view expected) {
  if (index >= args.size()) return false;
  const std::optional<std::string> text = ArgText(args[index]);
  return text && *text == expected;
}

// Only the first rectangle value varies: show and back pass 0.25, hide passes 0 to put the main
// camera back.
void setMainViewport(float x) {
  if (plat::Camera* camera = plat::Camera::main()) camera->setRect({x, 0.0f, 1.0f, 1.0f});
}

void setFactorySceneObject(std::string_view name, bool active) {
  SceneReference* scene = SceneReference::Instance();
  if (plat::GameObject* object = scene ? scene->FindReference(name) : nullptr) object->SetActive(active);
}

void playForward(const plat::Ref<plat::ui::PlayTween>& tween) {
  if (plat::ui::PlayTween* t = tween.get()) t->Play(true);
}

}  // namespace

void ColonizeFactory_View::Register() {
  // The check keeps a repeated call from registering the template twice.
  if (!plat::ui::TemplateRegistry::Has("ColonizeFactory_View"))
    plat::ui::TemplateRegistry::Register<ColonizeFactory_View>("ColonizeFactory_View");
}

void ColonizeFactory_View::Awake() {
  plat::GameObject& root = gameObject();
  layout = plat::Ref<plat::GameObject>(root.FindChild("Layout"));
  // Without this child upgradeView stays empty, and InitUpgradeView and PlayUpgradeTween return
  // early.
  if (plat::GameObject* upgradePanel = root.FindChild("Layout/UpgradePanel")) {
    upgradeView = ColonUpgrade_View::Embed(*upgradePanel);
  }
  upPanelLayout = plat::Ref<plat::GameObject>(root.FindChild("Layout/UpgradePanel/colonUpgrade_View/Layout"));
  finishProduceBtn = plat::Ref<plat::GameObject>(root.FindChild("Layout/ProducePanel/Bottom/Producing/FinishBtn"));
  mTween = plat::FindChildComponent<plat::ui::PlayTween>(root, "Layout/Bottom");
  produceTween = plat::FindChildComponent<plat::ui::PlayTween>(root, "Layout/ProducePanel");
  m_scrollview = plat::FindChildComponent<plat::ui::ScrollView>(root, "Layout/GameObject/fleetbg");
  colonizeListView = plat::FindChildComponent<plat::ui::ScrollView>(root, "Layout/ShipGridAnchors/ShipGrid/GridView");
  shipGridAnchors = plat::FindChildComponent<plat::ui::Widget>(root, "Layout/ShipGridAnchors");
  upgradeGridAnchors = plat::FindChildComponent<plat::ui::Widget>(
      root, "Layout/UpgradePanel/colonUpgrade_View/Layout/UpgradeGridAnchors");
  // Built after the lookups because the model is handed this view, whose references are filled by
  // now.
  model = std::make_shared<ColonizeFactory_Model>(plat::Ref<ColonizeFactory_View>(*this));
  initContext(model);
  SetAnchors();
}

void ColonizeFactory_View::OnDestroy() {
  // The delayed call captures this, so it must not outlive the view. The model is null if Awake
  // never ran.
  stepUpLater_.cancel();
  if (model) model->RemoveListener();
}

void ColonizeFactory_View::SetAnchors() {
  if (!HostTools::JudgeNeedSetAnchor()) return;
  AnchorToLayout(shipGridAnchors.get(), layout, kShipGridAnchors);
  AnchorToLayout(upgradeGridAnchors.get(), upPanelLayout, kUpgradeGridAnchors);
}

void ColonizeFactory_View::refreshViewPort() {
  const std::int32_t state = model->FactoryState();
  // States 0 and 1 give 0.22, states 2 and 3 give 0. The value is stored even when the stage has
  // no camera to apply it to.
  stageViewportX = (state == ColonizeFactory_Model::STATE_NORMAL || state == ColonizeFactory_Model::STATE_UPGRADE)
                       ? kStageViewportX
                       : 0.0f;
  if (plat::Camera* camera = ColonizeStageBehaviour::camera1.get()) camera->setRect({stageViewportX, 0.0f, 1.0f, 1.0f});
}

void ColonizeFactory_View::show(const UIArgs& args) {
  ColonizeFactory_Model& m = *model;
  m.ShowChangeNameProperty.set(false);
  m.TurretNeedFixProperty.set(false);
  m.DefenseNeedFixProperty.set(false);
  m.CanShowCancelProperty.set(false);
  // Listeners are attached before the model's first refresh so that events it leads to are heard;
  // hide removes them.
  m.AddListener();
  m.RefreshSlgColon();
  Corvane::Effect::CameraFade::StartAlphaFade(plat::Color{0.0f, 0.0f, 0.0f, 1.0f}, true, 1.0f, 0.0f);
  refreshViewPort();
  SoundKit::playSound("SE_ad_colonizefactory");
  ColonizeStageBehaviour::ShowStage(false);
  ColonizeStageBehaviour::ChangeLight(false);
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(false);
  if (!UIManager::IsQuickNaviComeFromMainScene()) setFactorySceneObject("SlgMap", false);
  setFactorySceneObject("Main Camera", true);
  setFactorySceneObject("slgCamera", false);
  CameraEffect::SetFlareOnMain(false);
  m.FactoryState(ColonizeFactory_Model::STATE_NORMAL);
  playForward(mTween);
  curretUid = 0;
  m.IsSLGProperty.set(Slg::instance().CurSlgType != SlgType::None);
  UIManager* panels = UIManager::Instance();
  // True when RankChallenge is anywhere in the panel history, not just directly before this panel.
  m.canSelectRankShip = panels && std::find(panels->UIHistory.begin(), panels->UIHistory.end(), UiTag::RankChallenge) !=
                                      panels->UIHistory.end();
  // Only a single argument sets the uid: the text "12" gives 12, "abc" gives 0. A jump link has at
  // least three arguments and selects its station in openJumpLink.
  if (args.size() == 1) curretUid = intArg(args, 0).value_or(0);
  // Kept for hide, which passes it to setSkybox when the panel closes.
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) lightType = sky->curLightType;
  UIInterface::show({});
  m.BProduce(false);
  m.RefreshShipList();
  // Needs the filled list, because it searches the rows for a ranked station.
  SelRankColonize();
  // Stopping first leaves a single refresh loop when show runs again without a hide between.
  StopRoutine(refresh_);
  refresh_ = StartRoutine(RoutineProcessing());
  setMainViewport(kMainViewportX);
  // Placed after the rank selection so that a link's station is chosen later than the ranked one.
  openJumpLink(args);
  if (panels && panels->prevTag == UiTag::MatchingInterface) m.Produce();
  BattleManager::colonizeState = ColonizeAttackState::None;
  // Without a player or a building list the produce button stays hidden.
  m.ShowProduceProperty.set(Player::player && Player::player->Buildings() &&
                            Player::player->Buildings()->contains(ColonizeFactory_Model::BLD_COLONIZE_FACTORY));
}

void ColonizeFactory_View::openJumpLink(const UIArgs& args) {
  if (args.size() < 3 || !textArgIs(args, 2, "jump")) return;
  const std::optional<std::int32_t> uid = intArg(args, 0);
  const std::optional<std::int32_t> n = intArg(args, 1);
  if (!uid || !n) return;  // junk opens nothing
  model->SetOwnSelected(*uid);
  if (*n == 0) {
    stepUpLater_.start(kStepUpDelaySeconds, [this] { model->StepUpProduction(); });
    return;
  }
  UIManager* panels = UIManager::Instance();
  if (!panels) return;
  // The number of arguments decides, not the fourth one's text: [7, 3, "jump"] enters Refines with
  // {7, 3}, and a fourth argument makes it a Jump with the same pair.
  if (args.size() >= 4) {
    panels->Jump(UiTag::Refines, {*uid, *n});
  } else {
    panels->Enter(UiTag::Refines, {*uid, *n});
  }
}

plat::Routine ColonizeFactory_View::RoutineProcessing() {
  // The loop has no exit of its own; show and hide end it through refresh_. It refreshes before
  // its first wait.
  for (;;) {
    model->RefreshProcessing();
    co_await plat::WaitForSeconds{kRefreshSeconds};
  }
}

void ColonizeFactory_View::back() {
  ColonizeFactory_Model& m = *model;
  UIManager* panels = UIManager::Instance();
  const std::int32_t state = m.FactoryState();
  // When the panel was reached from MatchingInterface, show went straight to produce mode, so back
  // closes the panel from any state instead of stopping at state 0.
  if (state == ColonizeFactory_Model::STATE_NORMAL || (panels && panels->prevTag == UiTag::MatchingInterface)) {
    if (panels) panels->Back();
    m.canSelectRankShip = false;
    return;
  }
  // State 1 skips this block and only falls back to state 0 below; leaving produce mode also has
  // to restore the light, the time bar and the ship list.
  if (state == ColonizeFactory_Model::STATE_PRODUCE || state == ColonizeFactory_Model::STATE_PRODUCING) {
    playForward(mTween);
    m.BProduce(false);
    ColonizeStageBehaviour::ChangeLight(false);
    m.TimePercentProperty.set(0.0f);
    m.RefreshShipList();
  }
  m.FactoryState(ColonizeFactory_Model::STATE_NORMAL);
  setMainViewport(kMainViewportX);
}

void ColonizeFactory_View::hide() {
  ColonizeFactory_Model& m = *model;
  m.RemoveListener();
  m.ShowSkinProperty.set(false);
  ColonizeStageBehaviour::HideStage(false);
  m.curStation(nullptr);
  StopRoutine(refresh_);
  stepUpLater_.cancel();
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->allowMotion = true;
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(lightType);
  setMainViewport(0.0f);
  UIInterface::hide();
  Clear();
}

void ColonizeFactory_View::Clear() {
  model->IsSLGProperty.set(false);
  model->ClearCache();
  model->ColonShipList.clear();
}

void ColonizeFactory_View::SelRankColonize() {
  // The first ranked row wins and rows without a station are passed over. If none is ranked, the
  // selection stays as it was.
  if (!model->canSelectRankShip) return;
  for (std::size_t i = 0; i < model->ColonShipList.size(); ++i) {
    const auto row = model->ColonShipList.at(i);
    if (row->myShip && row->myShip->InRanking()) {
      model->ColonShipList.SelectItem(static_cast<int>(i));
      return;
    }
  }
}

void ColonizeFactory_View::InitUpgradeView(const std::shared_ptr<ColonizeStation>& station) {
  ColonUpgrade_View* upgrade = upgradeView.get();
  if (!upgrade) return;
  if (station) {
    upgrade->InitUpgradeModel(station);
    return;
  }
  upgrade->Clear();
  // hide is called only on a view that is showing, so emptying an already closed one does not
  // close it again.
  if (upgrade->model && upgrade->model->UIState()) upgrade->hide();
}

void ColonizeFactory_View::PlayUpgradeTween(bool entering) {
  // Counted before the view is checked, so the number rises even when no upgrade view is embedded.
  ++upgradeTweenPlays_;
  ColonUpgrade_View* upgrade = upgradeView.get();
  if (!upgrade) return;
  upgrade->TweenPlay();
  if (entering) {
    upgrade->show({});
  } else if (upgrade->model && upgrade->model->UIState()) {
    upgrade->hide();
  }
}
