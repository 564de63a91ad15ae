/*
 * Binds the blueprint screen to its sub-panels and sets up the scene around it. Awake finds the
 * panels and builds the model, show picks the opening mode from the arguments, and hide closes
 * whatever is still open before the listeners go. Leaving through back first resets the model and
 * sub-panels to their defaults. The delayed ship selection points at this view, so both hide and
 * OnDestroy cancel it.
 */
#include "strategy/blueprints/BlueMap_View.h"

#include <optional>

#include "base/blueprints/BlueMapManager.h"
#include "core/scene/SceneReference.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/text/Parse.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tween/PlayTween.h"
#include "scene/camera/TBOrbit.h"
#include "strategy/blueprints/BlueMapShopPanel.h"
#include "strategy/blueprints/BlueprintAnchors.h"
#include "strategy/blueprints/BlueprintBehaviour.h"
#include "strategy/blueprints/ExtractPanel.h"
#include "strategy/blueprints/GetBlueMapPanel.h"
#include "strategy/blueprints/InfoPanel_view.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

// A ship type argument (a number or its text); none for anything else.
std::optional<std::int32_t> shipTypeArg(const std::any& value) {
  // A number and its text give the same result: 7 and "7" both yield 7, while "abc" yields none
  // and so leads show to the draw mode.
  const std::optional<std::string> text = Corvane::UI::ArgText(value);
  return text ? plat::text::TryParse<std::int32_t>(*text) : std::nullopt;
}

void setSceneObjectActive(std::string_view name, bool active) {
  SceneReference* scene = SceneReference::Instance();
  if (plat::GameObject* object = scene ? scene->FindReference(name) : nullptr) object->SetActive(active);
}

void setOrbitActive(bool active) {
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->gameObject().SetActive(active);
}

}  // namespace

void BlueMap_View::Awake() {
  plat::GameObject& root = gameObject();
  layout = plat::Ref<plat::GameObject>(root.FindChild("Layout"));
  blueMapPanel = plat::FindChildComponent<GetBlueMapPanel>(root, "Layout/BlueMapContext");
  extractPanel = plat::FindChildComponent<ExtractPanel>(root, "Layout/ExtractBlueMap");
  blueMapShop = plat::FindChildComponent<BlueMapShopPanel>(root, "Layout/BlueMapShop");
  infoPanel = plat::FindChildComponent<InfoPanel_view>(root, "Layout/InfoPanel");
  shipTween = plat::FindChildComponent<plat::ui::PlayTween>(root, "Layout/ShipList/Scroll View/List");
  tween = plat::FindChildComponent<plat::ui::PlayTween>(root, "Layout");
  blueListPanel = plat::FindChildComponent<plat::ui::Widget>(root, "Layout/BlueMapContext/Scroll View");
  m_model = std::make_shared<BlueMap_Model>(plat::Ref<BlueMap_View>(this));
  initContext(m_model);
  // Comes last because it uses layout and blueListPanel, both looked up above.
  anchorCardList();
}

void BlueMap_View::anchorCardList() {
  if (BlueprintPanelsNeedAnchors()) AnchorToLayout(blueListPanel.get(), layout, kCardListAnchors);
}

void BlueMap_View::OnDestroy() {
  selectLater_.cancel();
  if (m_model) m_model->RemoveListener();
}

void BlueMap_View::enterStage() {
  setOrbitActive(false);
  setSceneObjectActive("Main Camera", true);
  setSceneObjectActive("slgCamera", false);
  // Coming from the main scene hides that scene; otherwise the SlgMap object is switched off.
  if (Corvane::UI::UIManager::IsQuickNaviComeFromMainScene()) {
    if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(false);
  } else {
    setSceneObjectActive("SlgMap", false);
  }
  SoundKit::playSound("EnterTheTechnologyCenter");
}

void BlueMap_View::show(const Corvane::UI::UIArgs& args) {
  BlueMap_Model& m = *m_model;
  // Listeners come first, since the mode switches below broadcast events this model handles
  // itself.
  m.AddListener();
  if (BlueMapManager* manager = BlueMapManager::Find()) manager->SendRefreshResetTime();
  enterStage();
  if (m.ShipList.size() == 0) {
    m.InitShipList();
  } else {
    m.RefreshShipList();
  }
  m.LockShip(true);
  // Has to precede the mode choice: with canTurn still false from an earlier lock, ChooseEquipt
  // and ChooseExtract would return without opening anything.
  m.LockView(true);
  // Only the second argument decides; the first is not read. One argument, or a second that is no
  // number, opens the draw mode.
  const std::optional<std::int32_t> type = args.size() >= 2 ? shipTypeArg(args[1]) : std::nullopt;
  if (type) {
    m.ChooseEquipt();
    const std::int32_t chosen = *type;
    selectLater_.start(kSelectDelaySeconds, [this, chosen] { m_model->SetButtonSelected(chosen); });
  } else {
    m.ChooseExtract();
    GetBlueMapPanel* cards = blueMapPanel.get();
    // An earlier selection in the card panel is kept; the first ship is picked only when there is
    // none.
    if (cards && !cards->m_model->selectShip && m.ShipList.size() != 0) m.ShipList.at(0)->Select();
  }
  // Runs after the mode is chosen because the badges depend on the current tab.
  m.RefreshHasNewBpShip();
  m.RefreshDarkMatterNum();
  UIInterface::show({});
}

void BlueMap_View::hide() {
  selectLater_.cancel();
  // Each panel is asked for its UIState first, so only those still open are hidden.
  if (ExtractPanel* draw = extractPanel.get(); draw && draw->m_model->UIState()) draw->HideMySelf();
  if (BlueMapShopPanel* shop = blueMapShop.get(); shop && shop->m_model->UIState()) shop->HideMySelf();
  if (GetBlueMapPanel* cards = blueMapPanel.get(); cards && cards->m_model->UIState()) cards->HideMySelf();
  m_model->RemoveListener();
  setOrbitActive(true);
  UIInterface::hide();
}

void BlueMap_View::SetDefaultValue() {
  if (GetBlueMapPanel* cards = blueMapPanel.get()) cards->m_model->SetDefaultVaule();
  if (ExtractPanel* draw = extractPanel.get()) draw->m_model->SetDefaultValue();
  BlueMap_Model& m = *m_model;
  // Drops a half-made sale along with its single-sale flag, so the next opening starts with no
  // uids waiting.
  m.sids.clear();
  m.LockShip(true);
  m.sellOneBp = false;
  m.canTurn = true;
}

void BlueMap_View::back() {
  // A refusal returns before anything is reset, leaving effects and sale state untouched.
  if (!BlueprintBehaviour::AllowsDraw()) return;
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
  SetDefaultValue();
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}
