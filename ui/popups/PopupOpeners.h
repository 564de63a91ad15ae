#pragma once
// The openers of the shared pop-ups: each makes a new copy of the template
// named after the pop-up's panel tag (no cache, no pool), places it under the
// panel manager's object with local scale one and shows its view with the
// caller's arguments. A pop-up destroys its own object when it closes, so the
// next request makes a new copy. Main thread only.
#include <functional>
#include <string_view>

#include "platform/core/GameObject.h"
#include "ui/popups/RatingPopup.h"
#include "ui/popups/ReportPopup.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIInterface.h"

class POP_Report_View;
class POP_Evaluation_View;

// The production-speed-up pop-up of the production panels takes its two
// actions after its show.
class StepUpProductionPopup {
 public:
  virtual ~StepUpProductionPopup() = default;
  virtual void RefreshActions(std::function<void()> finishNow, std::function<void()> cancel) = 0;
};

struct PopupOpenerHooks {
  // The object the pop-ups go under; empty: the live panel manager's.
  std::function<plat::GameObject*()> panelRoot;
  // The behaviour hooks each new pop-up is given; empty: none.
  std::function<ReportPopupHooks()> report;
  std::function<RatingPopupHooks()> rating;
};

class PopupOpeners {
 public:
  PopupOpeners() = delete;

  static void SetHooks(PopupOpenerHooks hooks);
  static const PopupOpenerHooks& Hooks();
  // Makes the pop-up views nameable in templates. Idempotent.
  static void RegisterViews();

  // Each returns the view shown, or null with a warning when there is no
  // panel manager, the template is missing or it lacks the view.
  static POP_Report_View* CreateReportPage(const Corvane::UI::UIArgs& args);
  static POP_Evaluation_View* CreateEvaluationPage(const Corvane::UI::UIArgs& args);
  static Corvane::UI::UIInterface* Promotion_Page(const Corvane::UI::UIArgs& args);
  static Corvane::UI::UIInterface* ItemCollection_Page(const Corvane::UI::UIArgs& args);
  // The view must also be a StepUpProductionPopup to receive the actions;
  // otherwise the actions are dropped with a warning.
  static Corvane::UI::UIInterface* CreatePOP_StepUpProduction(std::function<void()> finishNow,
                                                              std::function<void()> cancel,
                                                              const Corvane::UI::UIArgs& args);
  // A pop-up of another subsystem by its template name, placed the same way; `prepare`
  // (when given) sets the view up after it is placed and before its one show.
  static Corvane::UI::UIInterface* OpenUnderPanels(std::string_view templateName, const Corvane::UI::UIArgs& args,
                                                   const std::function<void(Corvane::UI::UIInterface&)>& prepare = {});
  // The same under the overlay's root object (UITopManager) instead of the panels'.
  static Corvane::UI::UIInterface* OpenUnderOverlay(std::string_view templateName, const Corvane::UI::UIArgs& args);
  // A pop-up whose view is a View, placed the same way (under the overlay's root when
  // `overlay`) and not yet shown; null as above.
  template <class View>
  static View* PlaceView(std::string_view templateName, bool overlay = false) {
    plat::GameObject* object = PlaceCopy(templateName, overlay);
    return object ? static_cast<View*>(ViewOf(*object, templateName, object->GetComponent<View>())) : nullptr;
  }
  // The open level-up pop-up ("POP_Upgrade(Clone)"), or null.
  static plat::GameObject* GetUpgradeobj();

  static void ResetForTests();

 private:
  // A new copy of the template under the panels' object (or the overlay's), at local scale one.
  static plat::GameObject* PlaceCopy(std::string_view templateName, bool overlay);
  // The view found on a placed copy; without it the copy goes, with a warning.
  static Corvane::UI::UIInterface* ViewOf(plat::GameObject& object, std::string_view templateName,
                                          Corvane::UI::UIInterface* view);
};
