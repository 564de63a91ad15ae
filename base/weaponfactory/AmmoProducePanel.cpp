/*
 * Ties the scene objects of the weapon production panel to its model and runs the model's life
 * cycle. Awake finds the widgets and creates the model, so it has to come before the other
 * methods, which use the model unchecked. ShowMySelf makes the slots, starts listening, fills the
 * lists and starts two routines; HideMySelf undoes this. The model calls back through its view
 * reference for tweens and the upgrade panel.
 */
#include "base/weaponfactory/AmmoProducePanel.h"

#include <optional>
#include <string>

#include "base/production/ProduceHold.h"
#include "base/weaponfactory/DetailAmmoUpPanel.h"
#include "base/weaponfactory/FactoryArgs.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/Tweener.h"

namespace {

using Corvane::UI::UIArgs;

}  // namespace

void AmmoProducePanel::Register() { plat::ui::TemplateRegistry::Register<AmmoProducePanel>("AmmoProducePanel"); }

void AmmoProducePanel::Awake() {
  plat::GameObject& root = gameObject();
  AmmoScrollView = plat::FindChildComponent<plat::ui::ScrollView>(root, "AmmoList");
  finishBtn = plat::Ref<plat::GameObject>(root.FindChild("rightAnchors/rightAnimation/FinishButton"));
  infoTween = plat::FindChildComponent<plat::ui::Tweener>(root, "Info/BG");
  detial_panel = plat::FindChildComponent<DetailAmmoUpPanel_View>(root, "DetailPanel");
  levelScale = plat::FindChildComponent<plat::ui::Tweener>(root, "InfoAnchors/Info/Level");
  if (plat::ui::Tweener* tween = levelScale.get()) levelEnd_ = tween->onFinished.connect([this] { OnEnded(); });
  model = std::make_shared<AmmoProducePanel_Model>(plat::Ref<AmmoProducePanel>(*this));
  initContext(model);
}

void AmmoProducePanel::ShowMySelf(const UIArgs& args) {
  if (!CanShow()) return;
  AmmoProducePanel_Model& m = *model;
  // The slots have to exist before RefreshAmmoProduce, which fills slots but makes none.
  m.InitBuildButton();
  m.AddListener();
  if (plat::ui::ScrollView* scroll = AmmoScrollView.get()) scroll->ResetPosition();
  m.RefreshAmmoProduce();
  // The earlier routine is stopped first, so that showing the panel twice does not leave two
  // running.
  StopRoutine(refresh_);
  refresh_ = StartRoutine(refreshShow());
  StopRoutine(holding_);
  holding_ = StartRoutine(BuildAmmos());
  if (args.empty()) return;
  // The position counts from 1, so 3 selects index 2. This follows the refresh because the cells
  // must exist by then; a number past the last cell changes nothing.
  if (const std::optional<std::int32_t> position = FactoryArgInt(args[0]); position && *position > 0) {
    m.SetButtonSelected(*position - 1);
  }
  const std::optional<bool> upgrade = args.size() >= 2 ? Corvane::UI::ArgBool(args[1]) : std::nullopt;
  if (upgrade && *upgrade && m.lastSelected()) ShowDetailPanel(m.lastSelected()->m_Ammo);
}

void AmmoProducePanel::HideMySelf() {
  if (!CanHide()) return;
  AmmoProducePanel_Model& m = *model;
  m.RemoveListener();
  // OnSelectAmmo returns at once while this is true, so leaving it set would keep the next show
  // from selecting a cell.
  m.ShowAmmoInfoProperty.set(false);
  // Units a hold counted were paid and queued locally: the server hears of them.
  m.hold.Flush();
  StopRoutine(refresh_);
  StopRoutine(holding_);
  // With nothing selected, the next RefreshAmmoButton picks the first cell again.
  m.lastSelected(nullptr);
  // The upgrade panel inside goes with it, so that nothing listens behind a closed screen.
  HideDetailPanel();
}

void AmmoProducePanel::Clear() {
  model->buttons.clear();
  model->Buildbuttons.clear();
  // With no slots left the sum is 0, so the old queue's time does not linger in allTime.
  model->GetAllTime();
}

void AmmoProducePanel::ShowDetailPanel(const std::shared_ptr<Ammo>& ammo) {
  if (DetailAmmoUpPanel_View* detail = detial_panel.get()) detail->ShowMySelf({ammo});
}

void AmmoProducePanel::HideDetailPanel() {
  if (DetailAmmoUpPanel_View* detail = detial_panel.get()) detail->HideMySelf();
}

void AmmoProducePanel::PlayInfoTween() {
  if (plat::ui::Tweener* tween = infoTween.get()) tween->PlayForward();
}

void AmmoProducePanel::PlayLevelScale() {
  if (plat::ui::Tweener* tween = levelScale.get()) tween->PlayForward();
}

void AmmoProducePanel::ReverseLevelScale() {
  if (plat::ui::Tweener* tween = levelScale.get()) tween->PlayReverse();
}

plat::Routine AmmoProducePanel::refreshShow() {
  for (;;) {
    model->RefreshBuildTimeAndCost();
    co_await plat::WaitForSeconds{kRefreshSeconds};
  }
}

plat::Routine AmmoProducePanel::BuildAmmos() { return RunProduceHold(model->hold); }
