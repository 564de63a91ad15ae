/*
 * Fills the award display directly: show hands the arguments to the model, which keeps the icons
 * in awardList and rebuilds the bound cells from them in the same call. Clear empties only the
 * bound cells, and hide runs it before the base hides the panel.
 */
#include "commerce/activity/POP_ShowGetAward.h"

#include <utility>

#include "platform/core/Engine.h"
#include "ui/shell/UIManager.h"

POP_ShowGetAward_Model::POP_ShowGetAward_Model(plat::Ref<POP_ShowGetAward_View> view) : m_view(std::move(view)) {
  registerProperty("Title", TitleProperty);
  registerCollection("AwardList", AwardList);
  registerCommand("ExitPage", [this] {
    if (POP_ShowGetAward_View* panel = m_view.get()) panel->ExitPage();
  });
}

void POP_ShowGetAward_Model::RefreshPage(const Corvane::UI::UIArgs& args) {
  awardList.clear();
  if (args.size() < 2) {
    // RefreshAwardList is not reached on this path, so the cells of an earlier show are removed
    // here.
    AwardList.clear();
    return;
  }
  TitleProperty.set(Corvane::UI::ArgText(args[0]).value_or(std::string()));
  // An argument of another type gives null, and awardList stays empty from the clear above.
  if (const auto* icons = Corvane::UI::ArgAt<std::vector<Proto::Icon>>(args, 1)) awardList = *icons;
  RefreshAwardList();
}

void POP_ShowGetAward_Model::RefreshAwardList() {
  AwardList.clear();
  for (const Proto::Icon& icon : awardList) AwardList.add(std::make_shared<ActivityAwardItem>(icon));
}

void POP_ShowGetAward_View::Awake() {
  m_model = std::make_shared<POP_ShowGetAward_Model>(plat::Ref<POP_ShowGetAward_View>(this));
  initContext(m_model);
}

void POP_ShowGetAward_View::show(const Corvane::UI::UIArgs& args) {
  Corvane::UI::UIInterface::show({});
  m_model->RefreshPage(args);
}

void POP_ShowGetAward_View::Clear() { m_model->AwardList.clear(); }

void POP_ShowGetAward_View::hide() {
  Clear();
  Corvane::UI::UIInterface::hide();
}

void POP_ShowGetAward_View::ExitPage() {
  hide();
  plat::Destroy(gameObject());
}

POP_ShowGetAward_View* POP_ShowGetAward_View::Open(const std::string& title, const std::vector<Proto::Icon>& icons) {
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  // The order and types must match RefreshPage, which reads the title at 0 and a vector of Icon at
  // 1.
  return ui ? ui->LoadOtherView<POP_ShowGetAward_View>(POP_ShowGetAward_Model::kTemplate, {title, icons}) : nullptr;
}
