/*
 * Opens, fills and closes the screen, and switches the scene around it. Awake finds the child
 * panels and makes the model that show and hide rely on, so it has to run first. show brings up
 * the stage, hides the home scene, then starts the loadout and production panels; hide puts the
 * stage away, hides the panels and frees the orbit. The model's two commands reach the tech panel
 * through the view, and missing child panels are skipped.
 */
#include "base/weaponfactory/AmmoFactory_View.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/weaponfactory/AmmoFactoryBehaviour.h"
#include "base/weaponfactory/FactoryArgs.h"
#include "base/weaponfactory/AmmoProducePanel.h"
#include "base/weaponfactory/AmmoTechPanel.h"
#include "base/weaponfactory/DetailAmmoUpPanel.h"
#include "battle/screens/ready/BattleStartPanel.h"
#include "core/scene/SceneReference.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "platform/core/GameObject.h"
#include "core/tools/HostTools.h"
#include "platform/core/ChildComponent.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tween/Tweener.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UIArgs;
using Corvane::UI::UiTag;

// True when the UI history holds the SLG screen anywhere, not just on top; show and back both
// choose by it.
bool MapInHistory() {
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  return ui && std::find(ui->UIHistory.begin(), ui->UIHistory.end(), UiTag::SLG) != ui->UIHistory.end();
}

void SetReferenceActive(SceneReference& scene, std::string_view name, bool active) {
  if (plat::GameObject* object = scene.FindReference(name)) object->SetActive(active);
}

void LockOrbit() {
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) {
    orbit->LockSomeThing(AmmoFactory_View::kOrbitDistance, AmmoFactory_View::kOrbitYaw, AmmoFactory_View::kOrbitPitch);
  }
}

void FreeOrbit() {
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->UnLockSomeThing();
}

}  // namespace

AmmoFactory_Model::AmmoFactory_Model() {
  registerProperty("TabIndex", TabIndexProperty);
  registerCommand("ShowTechs", [this] { ShowTechs(); });
  registerCommand("HideTechs", [this] { HideTechs(); });
}

void AmmoFactory_Model::ShowTechs() {
  AmmoFactory_View* view = m_view.get();
  if (AmmoTechPanel* techs = view ? view->m_techPanel.get() : nullptr) techs->ShowMySelf({});
}

void AmmoFactory_Model::HideTechs() {
  AmmoFactory_View* view = m_view.get();
  if (AmmoTechPanel* techs = view ? view->m_techPanel.get() : nullptr) techs->HideMySelf();
}

void AmmoFactory_View::Register() { plat::ui::TemplateRegistry::Register<AmmoFactory_View>("AmmoFactory_View"); }

void RegisterWeaponFactory() {
  AmmoFactory_View::Register();
  // The factory's loadout (child "Layout/AmmoProducePanel/Start") is the battle's ready panel.
  BattleStartPanel::Register();
  AmmoProducePanel::Register();
  DetailAmmoUpPanel_View::Register();
  AmmoTechPanel::Register();
  AmmoFactoryBehaviour::Register();
}

void AmmoFactory_View::Awake() {
  plat::GameObject& root = gameObject();
  layout = plat::Ref<plat::GameObject>(root.FindChild("Layout"));
  plat::GameObject* produce = root.FindChild("Layout/AmmoProducePanel");
  m_producePanel = plat::Ref<AmmoProducePanel>(produce ? produce->GetComponent<AmmoProducePanel>() : nullptr);
  plat::GameObject* start = root.FindChild("Layout/AmmoProducePanel/Start");
  m_startPanel = plat::Ref<BattleStartPanel>(start ? start->GetComponent<BattleStartPanel>() : nullptr);
  m_techPanel = plat::FindChildComponent<AmmoTechPanel>(root, "Layout/AmmoTechPanel");
  leftWidget = plat::FindChildComponent<plat::ui::Widget>(root, "Layout/AmmoProducePanel/Number");
  infoWidget = plat::FindChildComponent<plat::ui::Widget>(root, "Layout/AmmoProducePanel/InfoAnchors");
  mTween = plat::Ref<plat::ui::Tweener>(root.GetComponent<plat::ui::Tweener>());
  model = std::make_shared<AmmoFactory_Model>();
  // Set before initContext, so the model's commands can find the view as soon as they are bound.
  model->m_view = plat::Ref<AmmoFactory_View>(*this);
  initContext(model);
  // Runs last, as setAnchors needs the widgets and the layout found above.
  if (HostTools::JudgeNeedSetAnchor()) setAnchors();
}

void AmmoFactory_View::setAnchors() {
  AnchorToLayout(leftWidget.get(), layout, kLeftWidgetAnchors);
  AnchorToLayout(infoWidget.get(), layout, kInfoWidgetAnchors);
}

void AmmoFactory_View::show(const UIArgs& args) {
  if (AmmoFactoryBehaviour* stage = AmmoFactoryBehaviour::Instance()) stage->ShowStage();
  if (SceneReference* scene = SceneReference::Instance()) {
    scene->SetMainSceneVisible(false);
    // With the map in the history, its objects and the cameras stay as they are; otherwise the
    // map's are switched off and the main camera on.
    if (!MapInHistory()) {
      SetReferenceActive(*scene, "SlgMap", false);
      SetReferenceActive(*scene, "slgCamera", false);
      SetReferenceActive(*scene, "Main Camera", true);
    }
  }
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(SkyBoxBehaviour::STAGE);
  SoundKit::playSound("SE_ad_weaponfactory");
  if (BattleStartPanel* start = m_startPanel.get()) start->ShowMySelf({std::int32_t{0}});
  showProducePanel(args);
  if (plat::ui::Tweener* tween = mTween.get()) tween->PlayForward();
  UIInterface::show({});
}

// Picks the production panel's arguments, the tab and the orbit lock from the first value: {1, 3,
// true} gives tab 1, position 3 and the upgrade flag, {1} gives position 0 without it, and no
// arguments leave TabIndex unchanged.
void AmmoFactory_View::showProducePanel(const UIArgs& args) {
  AmmoProducePanel* produce = m_producePanel.get();
  if (args.empty()) {
    LockOrbit();
    if (produce) produce->ShowMySelf({});
    return;
  }
  // An empty result also differs from 1, so a first argument without an integer takes this branch
  // too.
  if (FactoryArgInt(args[0]) != 1) {
    if (produce) produce->ShowMySelf({});
    model->TabIndexProperty.set(2);
    return;
  }
  model->TabIndexProperty.set(1);
  const std::int32_t position = args.size() >= 2 ? FactoryArgInt(args[1]).value_or(0) : 0;
  const bool upgrade = args.size() >= 3 ? Corvane::UI::ArgBool(args[2]).value_or(false) : false;
  LockOrbit();
  if (produce) produce->ShowMySelf({position, upgrade});
}

void AmmoFactory_View::hide() {
  if (AmmoFactoryBehaviour* stage = AmmoFactoryBehaviour::Instance()) stage->HideStage();
  if (AmmoProducePanel* produce = m_producePanel.get()) {
    produce->HideMySelf();
    produce->Clear();
  }
  // Hidden with the screen, so that the next opening shows the loadout afresh.
  if (BattleStartPanel* start = m_startPanel.get()) start->HideMySelf();
  // Closes the tech list along with the screen, so the next opening does not find it still shown.
  model->HideTechs();
  FreeOrbit();
  UIInterface::hide();
}

void AmmoFactory_View::back() {
  // Before the manager check, so the orbit is unlocked even when there is no manager to go back
  // through.
  FreeOrbit();
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!ui) return;
  if (MapInHistory()) {
    ui->Back({});
    return;
  }
  // Back gets 7 when the default back screen is the warehouse, so that it opens on its weapon tab,
  // and 0 for other screens.
  ui->Back({defaultBackUI == UiTag::EquipStorage ? kWarehouseWeaponTab : std::int32_t{0}});
}
