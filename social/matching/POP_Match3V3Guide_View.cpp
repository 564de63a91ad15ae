/*
 * Drives the guide through two bound numbers, the page and the first page of its tab. The layout's
 * commands reach the model, which sets both numbers in ChangeIndex and turns to the view only to
 * play the tween or to close. The view owns the model and the model refers back by plat::Ref,
 * asking it before each use. Init makes the model, so show and setPage move no page before it has
 * run.
 */
#include "social/matching/POP_Match3V3Guide_View.h"

#include <algorithm>
#include <string>

#include "core/WiringInventory.h"
#include "core/tools/HostTools.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace {

std::string guideHookText(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

}  // namespace

POP_Match3V3Guide_Model::POP_Match3V3Guide_Model(plat::Ref<POP_Match3V3Guide_View> view) : m_view(std::move(view)) {
  registerProperty("Page", PageProperty);
  registerProperty("TabIndex", TabIndexProperty);
  registerProperty("ShowBtn", ShowBtnProperty);
  static constexpr const char* kChooseCommands[] = {"Choose0", "Choose1", "Choose2", "Choose3",
                                                    "Choose4", "Choose5", "Choose6"};
  static_assert(std::size(kChooseCommands) == kTabs.size());
  for (std::size_t tab = 0; tab < kTabs.size(); ++tab) {
    // Each command keeps its tab's first page by value, as the loop is long over when a button is
    // pressed: Choose2 opens page 4.
    registerCommand(kChooseCommands[tab], [this, first = kTabs[tab]] { ChangeIndex(first); });
  }
  registerCommand("PreClick", [this] { PreClick(); });
  registerCommand("NextClick", [this] { NextClick(); });
  registerCommand("Close", [this] { Close(); });
  registerCommand("JoinQQGroup", [this] { JoinQQGroup(); });
}

std::int32_t POP_Match3V3Guide_Model::TabOf(std::int32_t page) {
  // The last tab whose first page is not past the page.
  const auto after = std::upper_bound(kTabs.begin(), kTabs.end(), page);
  // For page 9 the search stops at tab 11, so the tab before it, 7, is the answer; this needs
  // kTabs in ascending order. A page below the first tab has no entry before it, and stepping back
  // would leave the array.
  return after == kTabs.begin() ? kTabs.front() : *(after - 1);
}

void POP_Match3V3Guide_Model::ChangeIndex(std::int32_t page) {
  PageProperty.set(page);
  if (page >= Page_Instruction_0 && page <= kLastPage) TabIndexProperty.set(TabOf(page));
}

void POP_Match3V3Guide_Model::PreClick() {
  const std::int32_t page = PageProperty.get();
  // The comparison takes in negative pages too, which ChangeIndex lets through: from -3 the step
  // leads to 13.
  leafTo(page <= Page_Instruction_0 ? kLastPage : page - 1);
}

void POP_Match3V3Guide_Model::NextClick() {
  const std::int32_t page = PageProperty.get();
  // A page past the last also goes back to page 0, so 20 is followed by 0 and not by 21.
  leafTo(page >= kLastPage ? Page_Instruction_0 : page + 1);
}

void POP_Match3V3Guide_Model::leafTo(std::int32_t page) {
  // The page is changed before the tween starts. The Choose commands and show call ChangeIndex
  // directly and so play no tween from here.
  ChangeIndex(page);
  if (POP_Match3V3Guide_View* view = m_view.get()) view->PlayTween();
}

void POP_Match3V3Guide_Model::Close() {
  if (POP_Match3V3Guide_View* view = m_view.get()) view->ExitPage();
}

void POP_Match3V3Guide_Model::JoinQQGroup() {
  HostTools::JoinOfficialGroup(guideHookText(hooks.officialGroupNumber), guideHookText(hooks.officialGroupKey));
}

void POP_Match3V3Guide_View::Register() {
  // A second call finds the name taken and leaves the first registration in place.
  if (!plat::ui::TemplateRegistry::Has("POP_Match3V3Guide_View")) {
    plat::ui::TemplateRegistry::Register<POP_Match3V3Guide_View>("POP_Match3V3Guide_View");
  }
}

void POP_Match3V3Guide_View::Init() {
  Guide_View::Init();
  m_model = std::make_shared<POP_Match3V3Guide_Model>(plat::Ref<POP_Match3V3Guide_View>(this));
  initContext(m_model);
}

void POP_Match3V3Guide_View::show(const Corvane::UI::UIArgs& args) {
  Guide_View::show(args);
  std::int32_t page = POP_Match3V3Guide_Model::Page_Instruction_0;
  if (!args.empty()) {
    if (const auto* first = Corvane::UI::ArgAt<std::int32_t>(args, 0)) {
      page = *first;
    } else {
      plat::log::warning("3v3 guide: the first argument is not a page number; page 0 shown");
    }
  }
  if (m_model) m_model->ChangeIndex(page);
}

void POP_Match3V3Guide_View::setPage(std::int32_t page) {
  Guide_View::setPage(page);
  if (m_model) m_model->PageProperty.set(page);
}

void POP_Match3V3Guide_View::ExitPage() {
  hide();
  plat::Destroy(gameObject());
}

CORVANE_HOOK_TABLE(POP_Match3V3Guide_Model::Hooks, "POP_Match3V3Guide_Model::hooks", POP_Match3V3Guide_Model::hooks, officialGroupNumber, officialGroupKey);
