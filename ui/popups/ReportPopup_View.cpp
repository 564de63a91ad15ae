/*
 * Connects the report model to bound widgets. Each command runs a method of the model and then
 * copies its state into the properties, so the widgets follow every choice. attach has to come
 * before show, because it creates the model that both show and the commands work on.
 */
#include "ui/popups/ReportPopup_View.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "ui/popups/PopupViewRegistry.h"

POP_Report_ViewModel::POP_Report_ViewModel(plat::Ref<POP_Report_View> owner) : view(std::move(owner)) {
  registerProperty("UserId", UserIdProperty);
  registerProperty("reasonOne", reasonOneProperty);
  registerProperty("reasonTwo", reasonTwoProperty);
  registerProperty("reasonThree", reasonThreeProperty);
  registerProperty("SelectReportType", SelectReportTypeProperty);
  registerProperty("ReasonOneChosen", ReasonOneChosen);
  registerProperty("ReasonTwoChosen", ReasonTwoChosen);
  registerProperty("ReasonThreeChosen", ReasonThreeChosen);
  command("SelectOneReason", &POP_Report_Model::SelectOneReason);
  command("SelectTwoReason", &POP_Report_Model::SelectTwoReason);
  command("SelectThreeReason", &POP_Report_Model::SelectThreeReason);
  command("Report", &POP_Report_Model::Report);
  command("Close", &POP_Report_Model::Close);
}

void POP_Report_ViewModel::command(const char* name, void (POP_Report_Model::*action)()) {
  registerCommand(name, [this, action] {
    // Looked up on each call, so a command does nothing before attach, after OnDestroy or once the
    // view is gone.
    POP_Report_View* owner = view.get();
    POP_Report_Model* report = owner ? owner->report() : nullptr;
    if (!report) return;
    (report->*action)();
    Refresh(*report);
  });
}

void POP_Report_ViewModel::Refresh(const POP_Report_Model& report) {
  UserIdProperty.set(report.UserId);
  reasonOneProperty.set(report.reasonOne);
  reasonTwoProperty.set(report.reasonTwo);
  reasonThreeProperty.set(report.reasonThree);
  const int chosen = report.SelectReportType;
  SelectReportTypeProperty.set(chosen);
  // Type_Four is the first reason of the match list, so a chosen value of 4 marks the first row
  // just as 1 does.
  ReasonOneChosen.set(chosen == POP_Report_Model::Type_One || chosen == POP_Report_Model::Type_Four);
  ReasonTwoChosen.set(chosen == POP_Report_Model::Type_Two);
  ReasonThreeChosen.set(chosen == POP_Report_Model::Type_Three);
}

void POP_Report_View::Register() { RegisterPopupView<POP_Report_View>("POP_Report_View"); }

void POP_Report_View::Awake() {
  model = std::make_shared<POP_Report_ViewModel>(plat::Ref<POP_Report_View>(this));
  initContext(model);
}

// Also ends the model's subscription if the view was never hidden.
void POP_Report_View::OnDestroy() { report_.reset(); }

void POP_Report_View::attach(ReportPopupHooks hooks) {
  plat::Ref<POP_Report_View> self(this);
  auto exit = std::move(hooks.exitPage);
  // Holds a Ref, not a bare this, so the hook can outlive the view. The view hides and destroys
  // itself first, then the opener's own exit runs.
  hooks.exitPage = [self, exit] {
    if (POP_Report_View* view = self.get()) view->ExitPage();
    if (exit) exit();
  };
  report_ = std::make_unique<POP_Report_Model>(std::move(hooks));
}

void POP_Report_View::show(const Corvane::UI::UIArgs& args) {
  if (!report_) {
    plat::log::warning("POP_Report_View: shown before its hooks were attached");
    return;
  }
  UIInterface::show(args);
  std::vector<std::string> texts;
  if (args.size() > 1) {
    std::optional<std::string> userId = Corvane::UI::ArgText(args[0]);
    std::optional<std::string> userName = Corvane::UI::ArgText(args[1]);
    if (userId && userName) {
      texts = {*userId, *userName};
    } else {
      plat::log::warning("POP_Report_View: the user id and name are not texts; the page keeps its player");
    }
  }
  // With texts left empty the model still subscribes to the answer but skips ShowPage, so the
  // earlier player and reasons remain.
  report_->show(texts);
  if (model) model->Refresh(*report_);
}

void POP_Report_View::hide() {
  UIInterface::hide();
  if (report_) report_->hide();
}

void POP_Report_View::ExitPage() {
  hide();
  // Skips an object already being destroyed, so a repeated exit does not destroy it twice.
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}
