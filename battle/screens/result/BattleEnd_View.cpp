/*
 * Drives the battle result screen from waking to leaving. Awake finds the widgets by child path
 * and builds the model, so it has to run before show, which passes the battle manager's report to
 * that model. The remaining methods move panels, bar, counters and stars, and skip a widget that
 * was not found. Timed work runs in named routines, so that a later call can stop one by its name.
 */
#include "battle/screens/result/BattleEnd_View.h"

#include <algorithm>

#include "battle/screens/result/BattleResultHooks.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "player/missions/MissionManager.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/BattleReport.h"
#include "player/CommonManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;

// Gives an empty reference both when the path has no object and when the object lacks the
// component, so callers test the reference before use.
template <class T>
plat::Ref<T> resultWidget(plat::GameObject& root, const char* path) {
  plat::GameObject* object = root.FindChild(path);
  T* found = object ? object->GetComponent<T>() : nullptr;
  return found ? plat::Ref<T>(found) : plat::Ref<T>();
}

plat::Ref<plat::GameObject> resultObject(plat::GameObject& root, const char* path) {
  plat::GameObject* object = root.FindChild(path);
  return object ? plat::Ref<plat::GameObject>(*object) : plat::Ref<plat::GameObject>();
}

// The count from 0 to the total: the step is total / steps, at least 1, so every
// total ends on itself; one step per wait.
plat::Routine countUpRoutine(std::shared_ptr<BattleEnd_Model> model, plat::bind::Property<int> BattleEnd_Model::*value,
                             int total) {
  // A total of 0 or less leaves the property as it was; it is not reset to 0.
  if (total < 1) co_return;
  // The routine holds its own shared pointer to the model, which keeps this reference valid across
  // the waits.
  plat::bind::Property<int>& shown = (*model).*value;
  // A total of 1000 gives step 13: 76 steps reach 988 and the 77th lands on 1000. A total of 50
  // gives 50 / 75 = 0, raised to 1, without which the loop would never end.
  const int step = std::max(1, total / BattleEnd_View::kCountUpSteps);
  int now = 0;
  shown.set(now);
  while (now < total) {
    // Comparing the remainder with the step keeps now + step from passing the total, so it cannot
    // overflow for totals near the int limit.
    now = total - now <= step ? total : now + step;
    shown.set(now);
    co_await plat::WaitForSeconds{BattleEnd_View::kCountUpWait};
  }
}

plat::Routine starRoutine(plat::Ref<plat::GameObject> anchor, float delay) {
  co_await plat::WaitForSeconds{delay};
  UIEffectManager::ShowTemporaryEffectAt(BattleEnd_View::kStarEffect, anchor.get());
}

// Leaves the screen on the frame after it was entered without a report.
plat::Routine leaveWithoutReport() {
  // The wait lets show() finish before the exit is requested.
  co_await plat::NextFrame{};
  BattleManager::ExitBattleUI();
}

}  // namespace

void BattleEnd_View::Awake() {
  plat::GameObject& root = gameObject();
  winPanel = resultObject(root, kWinPanelPath);
  losePanel = resultObject(root, kLosePanelPath);
  expBar = resultWidget<plat::ui::ProgressBar>(root, kExpBarPath);
  tween = plat::Ref<plat::ui::PlayTween>(root.GetComponent<plat::ui::PlayTween>());
  model = std::make_shared<BattleEnd_Model>(plat::Ref<BattleEnd_View>(*this));
  initContext(model);
  stars.clear();
  // A star that is not found still takes its place as an empty reference, so index i keeps
  // matching path i.
  for (const char* path : kStarPaths) stars.push_back(resultObject(root, path));
}

void BattleEnd_View::show(const Corvane::UI::UIArgs& args) {
  const std::shared_ptr<BattleReport> report = BattleManager::battleReport();
  if (!report || !model) {
    plat::log::warning("result screen entered without a battle report; leaving the battle");
    UIInterface::show(args);
    // Started under a name because hide() stops "leave": a screen hidden before the next frame
    // does not request the exit again.
    StartRoutine("leave", leaveWithoutReport());
    return;
  }
  if (battleResultHooks().showBlur) battleResultHooks().showBlur();
  model->refresh(*report);
  InfoVisible = true;
  if (plat::ui::PlayTween* play = tween.get()) play->Play(true);
  // Comes after refresh, which applies the award to the player record, and is left out during the
  // new player guide.
  if (!MissionManager::IsNewPlayerGuide()) CommonManager::Judge_MilitaryRank();
  UIInterface::show(args);
}

void BattleEnd_View::hide() {
  InfoVisible = false;
  StopRoutine("leave");
  if (battleSessionHooks().clearEffects) battleSessionHooks().clearEffects();
  UIInterface::hide();
}

void BattleEnd_View::back() { BattleManager::ExitBattleUI(); }

void BattleEnd_View::Clear() {
  if (!model) return;
  model->DiedShips.clear();
  model->GetMaterailList.clear();
  model->PropLst.clear();
}

void BattleEnd_View::showPanel(bool isWin) {
  if (plat::GameObject* win = winPanel.get()) win->SetActive(isWin);
  if (plat::GameObject* lose = losePanel.get()) lose->SetActive(!isWin);
}

void BattleEnd_View::showExpBar(int now, int max) {
  const Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance();
  plat::ui::ProgressBar* bar = expBar.get();
  if (!bar || !panels || panels->currentTag != UiTag::BattleResult) return;
  // 30 of 120 fills 0.25, while 150 of 120 gives 1.25 and is clamped to 1 below. The test on max
  // avoids a division by zero.
  const float fill = max <= 0 ? 0.0f : static_cast<float>(static_cast<double>(now) / static_cast<double>(max));
  bar->setValue(std::clamp(fill, 0.0f, 1.0f));
}

void BattleEnd_View::MetalTotalAdd(int total) {
  startCountUp("MetalTotalAdd", &BattleEnd_Model::MetalTotalProperty, total);
}

void BattleEnd_View::CrystalTotalAdd(int total) {
  startCountUp("CrystalTotalAdd", &BattleEnd_Model::CrystalTotalProperty, total);
}

void BattleEnd_View::startCountUp(const char* name, plat::bind::Property<int> BattleEnd_Model::*value, int total) {
  // Stops the earlier run first, or two routines would write the same property in turn. Metal and
  // crystal use different names and so count side by side.
  StopRoutine(name);
  if (model) StartRoutine(name, countUpRoutine(model, value, total));
}

void BattleEnd_View::DelayTime(int index) {
  if (index < 0 || index >= static_cast<int>(stars.size())) return;
  // Index 2 waits 0.75 + 0.5 * 2 = 1.75 seconds.
  StartRoutine("DelayTime", starRoutine(stars[static_cast<std::size_t>(index)],
                                        kFirstStarDelay + kStarInterval * static_cast<float>(index)));
}

void BattleEnd_View::Register() {
  if (!plat::ui::TemplateRegistry::Has("BattleEnd_View")) {
    plat::ui::TemplateRegistry::Register<BattleEnd_View>("BattleEnd_View");
  }
}
