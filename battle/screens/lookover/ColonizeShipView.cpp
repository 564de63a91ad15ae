/*
 * Shows the info of a defender and its colonize ship while the battle scene is being looked over.
 * ShowMySelf switches the sky, reads the guard of the current defender and has the model fill its
 * bound properties; the commands of the template then call back into the model. The model reaches
 * the view through a Ref that can be empty, so it is tested before use. The battle itself is
 * shared static state of BattleManager and BattleSceneBehaviour, which must hold the defender
 * before the view is shown.
 */
#include "battle/screens/lookover/ColonizeShipView.h"

#include "battle/screens/BattleScreenHooks.h"
#include "battle/screens/ready/OpponentInfo.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSides.h"
#include "core/scene/SceneHooks.h"
#include "core/tables/rows/Buildings.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/shell/UIManager.h"

namespace {
constexpr int kLookoverSkyPvp = 1, kLookoverSkyStation = 0;
void lookoverSkyBox(int light) {
  if (sceneHooks().setSkybox) sceneHooks().setSkybox(light);
}
}  // namespace

ColonizeShipView_Model::ColonizeShipView_Model(plat::Ref<ColonizeShipView> view) : m_view(std::move(view)) {
  registerProperty("ColonizeType", ColonizeTypeProperty);
  registerProperty("ColonizeLevel", ColonizeLevelProperty);
  registerProperty("DefendName", DefendNameProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Corps", CorpsProperty);
  registerCommand("SwitchShowDefendInfo", [this] { SwitchShowDefendInfo(); });
  registerCommand("BackView", [this] { BackView(); });
}

// Name, icon and corps are read from BattleManager::defender() at the time of the call, so a later
// change of defender needs another call.
void ColonizeShipView_Model::RefreshBattleInfo(std::int32_t type, std::int32_t level) {
  const OpponentInfo info = OpponentInfo::Of(BattleManager::defender());
  ColonizeTypeProperty.set(type);
  ColonizeLevelProperty.set(LevelCaption(level));
  DefendNameProperty.set(info.roleName);
  IconProperty.set(info.rankIcon);
  CorpsProperty.set(info.corps);
}

void ColonizeShipView_Model::SwitchShowDefendInfo() {
  if (BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get()) {
    scene->ShowAllFightInfo(!BattleSceneBehaviour::isShowHP);
  }
}

// Each step tests its own target, so leaving still works when the scene or a manager is already
// gone.
void ColonizeShipView_Model::BackView() {
  if (BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get()) scene->clearBattleScene();
  if (sceneHooks().hideCameraEffects) sceneHooks().hideCameraEffects();
  if (DUIManager* dui = DUIManager::Instance()) dui->switchTo(DUIManager::UiTag::None);
  if (ColonizeShipView* view = m_view.get()) view->HideMySelf();
  callHook(battleScreenHooks().showStatusBar, true);
  lookoverSkyBox(kLookoverSkyStation);
  BattleManager::sceneState = BattleState::BATTLE_END;
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
  callHook(battleScreenHooks().lookOverPlayerInfoAgain);
}

void ColonizeShipView::Awake() {
  m_model = std::make_shared<ColonizeShipView_Model>(plat::Ref<ColonizeShipView>(*this));
  initContext(m_model);
}

void ColonizeShipView::ShowMySelf(const Corvane::UI::UIArgs&) {
  // CanShow() comes before the sky change, so a refused opening leaves the scene as it was.
  if (!m_model || !CanShow()) return;
  lookoverSkyBox(kLookoverSkyPvp);
  const auto station = OpponentInfo::GuardOf(BattleManager::defender());
  // A defender without a guard is shown as type 0 and level 0.
  m_model->RefreshBattleInfo(station ? station->type : 0, station ? station->level : 0);
}

void ColonizeShipView::HideMySelf() { CanHide(); }

void ColonizeShipView::Register() {
  if (!plat::ui::TemplateRegistry::Has("ColonizeShipView")) {
    plat::ui::TemplateRegistry::Register<ColonizeShipView>("ColonizeShipView");
  }
}
