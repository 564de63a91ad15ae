/*
 * Runs the turret factory panel from the widget lookup to its closing. Awake finds the widgets and
 * creates the model, which the later methods use without a null check, so it has to come first.
 * show puts the stage in place of the home scene, refreshes the model's lists, starts the polling
 * routine and then applies the caller's arguments; hide stops the routine, removes the listeners
 * and gives the sky box back. The stage is reached through the hooks of TurretFactoryStage, each
 * tested before its call, so the panel also runs where no stage has been connected.
 */
#include "base/turrets/factory/TurretFactory_View.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/factory/FactoryStage.h"
#include "core/scene/SceneReference.h"
#include "core/tools/HostTools.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerGuard.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/Tweener.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/services/widgets/LayoutAnchors.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UIArgs;

// An integer by the rules of the original's Int32.TryParse: blanks around, an
// optional sign, decimal digits within 32 bits; nothing for anything else.
std::optional<std::int32_t> ParseInt(const std::any& value) {
  std::optional<std::string> text = Corvane::UI::ArgText(value);
  if (!text) return std::nullopt;
  // The view points into text, so that local has to stay alive until the parsing ends.
  std::string_view s = *text;
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so a single plus is removed by hand.
  const bool plus = !s.empty() && s.front() == '+';
  if (plus) s.remove_prefix(1);
  // Without the last test "+-5" would reach from_chars as "-5" and pass. Blank text and a lone "+"
  // end here as well.
  if (s.empty() || s.front() == '+' || (plus && s.front() == '-')) return std::nullopt;
  std::int32_t n = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  // Both tests are needed: from_chars stops at the first non-digit without an error, so "12a"
  // gives 12 with end short of the text, while "2147483648" is reported as out of range.
  if (error != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return n;
}

// An index outside the list leaves the selection alone, so callers may pass an unchecked position:
// with three entries 0 to 2 select, -1 and 3 do nothing.
template <class List>
void SelectAt(List& list, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < list.size()) list.SelectItem(index);
}

void PlayForward(const plat::Ref<plat::ui::Tweener>& tween) {
  if (plat::ui::Tweener* t = tween.get()) t->PlayForward();
}

}  // namespace

void TurretFactory_View::Register() {
  plat::ui::TemplateRegistry::Register<TurretFactory_View>("TurretFactory_View");
}

void TurretFactory_View::Awake() {
  plat::GameObject& root = gameObject();
  layout = plat::Ref<plat::GameObject>(root.FindChild("Layout"));
  m_finishBtn = plat::Ref<plat::GameObject>(root.FindChild("Layout/Produce/Bottom/Processing/FinishButton"));
  m_turretScroll = plat::Ref<plat::GameObject>(root.FindChild("Layout/TurretStore/TurretStore"));
  m_factoryTween = plat::FindChildComponent<plat::ui::Tweener>(root, "Layout/Produce");
  m_sideTween = plat::FindChildComponent<plat::ui::Tweener>(root, "Layout/TurretStore");
  m_infoTween = plat::FindChildComponent<plat::ui::Tweener>(root, "Layout/Info/BG");
  m_weaponIcon = plat::Ref<plat::GameObject>(root.FindChild("Layout/Produce/leftAnchors/leftAnimation/atrsGrid/Weapon"));
  grid = plat::FindChildComponent<plat::ui::Grid>(root, "Layout/Produce/leftAnchors/leftAnimation/atrsGrid");
  tipsLable = plat::FindChildComponent<plat::ui::Label>(root, "Layout/Tips");
  // The model is made after the lookups, so the view it receives already has its widgets. The view
  // owns the model; the model gets a Ref back, not a shared pointer, so the two do not keep each
  // other alive.
  m_model = std::make_shared<TurretFactory_Model>(plat::Ref<TurretFactory_View>(*this));
  initContext(m_model);
  // Needs layout and tipsLable, hence after the lookups.
  SetAnchors();
}

void TurretFactory_View::SetAnchors() {
  static constexpr LayoutAnchors kTipsAnchors{{0.0f, 67}, {0.0f, 571}, {0.5f, -46}, {1.0f, -158}};
  if (!HostTools::JudgeNeedSetAnchor() || !tipsLable) return;
  AnchorToLayout(tipsLable.get(), layout, kTipsAnchors);
}

// The two directions are not mirror images: true just makes the main scene visible, while false
// also switches the cameras and may turn off the map. References the scene lacks are skipped.
void TurretFactory_View::setScene(bool showHome) {
  SceneReference* scene = SceneReference::Instance();
  if (!scene) return;
  if (showHome) {
    scene->SetMainSceneVisible(true);
    return;
  }
  if (plat::GameObject* camera = scene->FindReference("Main Camera")) camera->SetActive(true);
  if (plat::GameObject* slg = scene->FindReference("slgCamera")) slg->SetActive(false);
  // After quick navigation from the main scene the map object is left as it is.
  if (!Corvane::UI::UIManager::IsQuickNaviComeFromMainScene()) {
    if (plat::GameObject* map = scene->FindReference("SlgMap")) map->SetActive(false);
  }
  scene->SetMainSceneVisible(false);
}

void TurretFactory_View::show(const UIArgs& args) {
  SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance();
  // Remembered before this screen changes the sky box, because hide sets this value again.
  lightType = sky ? sky->curLightType : SkyBoxBehaviour::MAIN_STATION;
  setScene(false);
  if (auto& showStage = TurretFactoryStage::hooks().showStage) showStage();
  if (DUIManager* dui = DUIManager::Instance()) dui->switchTo(DUIManager::UiTag::None);
  TurretFactory_Model& m = *m_model;
  m.State(TurretFactory_Model::STATE_PRODUCE);
  PlayDefenceSound("SE_ad_turretfactory");
  PlayForward(m_factoryTween);
  PlayForward(m_sideTween);
  m.RefshFortList();
  m.RefreshGuardList();
  m.RefreshProduceTurret();
  // The opening shows the turret tab, with its weapon attribute.
  ShowWeaponAttribute(true);
  m.RefreshProccessButtons();
  m.RefreshGuardProccessButtons();
  m.RefreshProductList();
  m.SetProductingSelected(0);
  SelectAt(m.turrets.produceList, 0);
  // Stopping the earlier routine first keeps two shows without a hide between them from leaving
  // two pollers running.
  StopRoutine(poll_);
  poll_ = StartRoutine(refreshUpProgress());
  m.ShowInfoProperty.set(false);
  m.AddListener();
  // Comes after the default tab and selection above, so that the caller's choice replaces them.
  openArguments(args);
  m.setNew();
  UIInterface::show({});
}

// A tab without a second argument is ignored. {"1", "3"} opens the guard tab and selects index 2;
// {"0", "57", "0"} opens the turret tab, selects the first buildable entry and then the job with
// uid 57.
void TurretFactory_View::openArguments(const UIArgs& args) {
  if (args.size() < 2) return;
  TurretFactory_Model& m = *m_model;
  const std::optional<std::int32_t> tab = ParseInt(args[0]);
  if (!tab || (*tab != TurretFactory_Model::turret && *tab != TurretFactory_Model::guard)) return;
  const bool onGuard = *tab == TurretFactory_Model::guard;
  onGuard ? m.ToGuard() : m.ToTurret();
  const std::optional<std::int32_t> second = ParseInt(args[1]);
  if (args.size() == 2) {
    if (second) onGuard ? SelectAt(m.guards.produceList, *second - 1) : SelectAt(m.turrets.produceList, *second - 1);
  } else {
    onGuard ? SelectAt(m.guards.produceList, 0) : SelectAt(m.turrets.produceList, 0);
    // Junk names no job: nothing is selected and no pop-up opens.
    if (second) {
      onGuard ? m.SetGuardProSelectByUid(*second) : m.SetTurretProSelectByUid(*second);
      // The panel can be gone before the delay ends; the lambda holds a bare this, so WhileAlive
      // ties the call to the view's Ref.
      TimeEventManager::Instance().DelyAction(
          kStepUpDelaySeconds, WhileAlive(plat::Ref<TurretFactory_View>(*this), [this] { m_model->StepUpProduction(); }));
    }
  }
  if (onGuard) m.BGuard(true);
}

void TurretFactory_View::back() {
  setScene(true);
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(SkyBoxBehaviour::MAIN_STATION);
  m_model->turrets.selectedIndex = -1;
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back({});
}

void TurretFactory_View::hide() {
  if (auto& hideStage = TurretFactoryStage::hooks().hideStage) hideStage();
  StopRoutine(poll_);
  m_model->RemoveListener();
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(lightType);
  m_model->BGuard(false);
  UIInterface::hide();
}

void TurretFactory_View::Clear() {
  m_model->turrets.SetProducing(nullptr);
  m_model->turrets.produceList.clear();
  m_model->InfoList.clear();
  m_model->turrets.producingList.clear();
}

// The grid is placed after the switch, so its layout is computed with the icon in its new state.
void TurretFactory_View::ShowWeaponAttribute(bool visible) {
  if (plat::GameObject* weapon = m_weaponIcon.get()) weapon->SetActive(visible);
  if (plat::ui::Grid* g = grid.get()) g->Reposition();
}

void TurretFactory_View::PlayInfoTween() { PlayForward(m_infoTween); }

void TurretFactory_View::changeTurretModel(const std::string& modelName) {
  // Turret mode asks for the animated swap, guard mode for the immediate one.
  if (auto& change = TurretFactoryStage::hooks().changeModel) change(modelName, !m_model->BGuard());
}

// Never returns by itself; poll_ is the handle that stops it. The refresh comes before the wait,
// so a newly shown panel does not stay a second without progress.
plat::Routine TurretFactory_View::refreshUpProgress() {
  for (;;) {
    m_model->RefreshUpTime();
    co_await plat::WaitForSeconds{kPollSeconds};
  }
}
