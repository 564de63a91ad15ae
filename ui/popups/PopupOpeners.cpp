/*
 * Places a new copy of a pop-up template under a parent object, finds its view and shows it.
 * PlaceCopy makes the object and ViewOf checks the view; openAttached and openPlain build on both
 * through PlaceView and differ in what happens between placing and showing. The installed hooks
 * are the one state shared here: they choose the parent and supply the behaviour of the report and
 * rating pop-ups.
 */
#include "ui/popups/PopupOpeners.h"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Vector3.h"
#include "ui/popups/RatingPopup_View.h"
#include "ui/popups/ReportPopup_View.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

// The static is built on the first call, so the hooks can be used whatever the initialisation
// order of other globals. SetHooks and ResetForTests replace the whole set through this reference.
PopupOpenerHooks& hooks() {
  static PopupOpenerHooks installed;
  return installed;
}

plat::GameObject* panelRoot() {
  // An installed hook has the last word: if it returns null there is no fallback to the live
  // manager, and the pop-up is not opened.
  if (hooks().panelRoot) return hooks().panelRoot();
  Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  return manager ? &manager->gameObject() : nullptr;
}

// The factory runs once per opening, so pop-ups do not share one hooks object. Calling an empty
// std::function would throw, hence the default-made hooks.
template <class Hooks>
Hooks made(const std::function<Hooks()>& factory) {
  return factory ? factory() : Hooks{};
}

// A pop-up with its own behaviour: attached to new hooks before its show.
template <class View, class Hooks>
View* openAttached(std::string_view templateName, const std::function<Hooks()>& factory,
                   const Corvane::UI::UIArgs& args) {
  View* view = PopupOpeners::PlaceView<View>(templateName);
  if (!view) return nullptr;
  // The order matters: the rating view's show returns with a warning while it has no behaviour,
  // and attach is what builds it.
  view->attach(made(factory));
  view->show(args);
  return view;
}

// A pop-up of another subsystem, known here only by its view base.
Corvane::UI::UIInterface* openPlain(std::string_view templateName, const Corvane::UI::UIArgs& args,
                                    const std::function<void(Corvane::UI::UIInterface&)>& prepare = {},
                                    bool overlay = false) {
  auto* view = PopupOpeners::PlaceView<Corvane::UI::UIInterface>(templateName, overlay);
  if (!view) return nullptr;
  if (prepare) prepare(*view);
  view->show(args);
  return view;
}

}  // namespace

plat::GameObject* PopupOpeners::PlaceCopy(std::string_view templateName, bool overlay) {
  // The parent is looked up anew for each pop-up, so a replaced panel manager or hook takes effect
  // at the next opening.
  plat::GameObject* parent = overlay ? Corvane::UI::UITopManager::OverlayRoot() : panelRoot();
  if (!parent) {
    plat::log::warning(fmt::format("pop-up {} not opened: there is no {}", templateName,
                                   overlay ? "overlay" : "panel manager"));
    return nullptr;
  }
  plat::Ref<plat::GameObject> copy = ResourcesLoader::loadInstance(templateName, plat::Ref<plat::GameObject>(parent));
  plat::GameObject* object = copy.get();
  if (!object) {
    plat::log::warning(fmt::format("pop-up {} not opened: its template is missing", templateName));
    return nullptr;
  }
  object->transform().setLocalScale(plat::Vector3::one);
  return object;
}

// `view` must come from GetComponent<View> on this same object, because PlaceView casts the result
// back to View without a check. Destroying the copy keeps an object without a view from staying
// under the parent.
Corvane::UI::UIInterface* PopupOpeners::ViewOf(plat::GameObject& object, std::string_view templateName,
                                               Corvane::UI::UIInterface* view) {
  if (!view) {
    plat::log::warning(fmt::format("pop-up {} not opened: its template has no view", templateName));
    plat::Destroy(object);
  }
  return view;
}

void PopupOpeners::SetHooks(PopupOpenerHooks installed) { hooks() = std::move(installed); }

const PopupOpenerHooks& PopupOpeners::Hooks() { return hooks(); }

void PopupOpeners::RegisterViews() {
  POP_Report_View::Register();
  POP_Evaluation_View::Register();
}

POP_Report_View* PopupOpeners::CreateReportPage(const Corvane::UI::UIArgs& args) {
  // The factory is read at the moment of opening, so a later SetHooks affects the next pop-up and
  // not one that already has its hooks.
  return openAttached<POP_Report_View>("POP_Report", hooks().report, args);
}

POP_Evaluation_View* PopupOpeners::CreateEvaluationPage(const Corvane::UI::UIArgs& args) {
  return openAttached<POP_Evaluation_View>("POP_Evaluation", hooks().rating, args);
}

Corvane::UI::UIInterface* PopupOpeners::Promotion_Page(const Corvane::UI::UIArgs& args) {
  return openPlain("POP_Promotion", args);
}

Corvane::UI::UIInterface* PopupOpeners::ItemCollection_Page(const Corvane::UI::UIArgs& args) {
  return openPlain("ItemCollection_View", args);
}

Corvane::UI::UIInterface* PopupOpeners::CreatePOP_StepUpProduction(std::function<void()> finishNow,
                                                                  std::function<void()> cancel,
                                                                  const Corvane::UI::UIArgs& args) {
  Corvane::UI::UIInterface* view = openPlain("POP_StepUpProduction", args);
  if (!view) return nullptr;
  // StepUpProductionPopup is not a base of UIInterface, so a runtime cast has to find it on the
  // view's actual type. When the cast fails the pop-up is already shown; it stays open and is
  // still returned.
  if (auto* actions = dynamic_cast<StepUpProductionPopup*>(view)) {
    actions->RefreshActions(std::move(finishNow), std::move(cancel));
  } else {
    plat::log::warning("POP_StepUpProduction: its view takes no actions; finish-now and cancel dropped");
  }
  return view;
}

Corvane::UI::UIInterface* PopupOpeners::OpenUnderPanels(std::string_view templateName,
                                                        const Corvane::UI::UIArgs& args,
                                                        const std::function<void(Corvane::UI::UIInterface&)>& prepare) {
  return openPlain(templateName, args, prepare);
}

Corvane::UI::UIInterface* PopupOpeners::OpenUnderOverlay(std::string_view templateName,
                                                         const Corvane::UI::UIArgs& args) {
  return openPlain(templateName, args, {}, true);
}

plat::GameObject* PopupOpeners::GetUpgradeobj() {
  // The search goes by object name at each call, so no pointer is kept here that could outlive the
  // pop-up. Without a running engine the answer is null.
  plat::Engine* engine = plat::Engine::currentOrNull();
  return engine ? engine->Find("POP_Upgrade(Clone)") : nullptr;
}

// With empty hooks the parent is again the live manager's object, and the two factories yield
// default-made hooks.
void PopupOpeners::ResetForTests() { hooks() = {}; }
