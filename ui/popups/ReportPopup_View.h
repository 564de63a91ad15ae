#pragma once
// The report pop-up's widgets over its behaviour (POP_Report_Model): the
// reported player's name, three reasons with a mark on the chosen one, the
// confirm and close buttons. The opener attaches the behaviour's hooks; the
// view adds the base show and hide and destroys its object on ExitPage.
#include <functional>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/popups/ReportPopup.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_Report_View;

class POP_Report_ViewModel : public Corvane::UI::UIModel {
 public:
  explicit POP_Report_ViewModel(plat::Ref<POP_Report_View> owner);

  // Copies the behaviour's state into the properties.
  void Refresh(const POP_Report_Model& report);

  plat::Ref<POP_Report_View> view;
  plat::bind::Property<std::string> UserIdProperty;
  plat::bind::Property<std::string> reasonOneProperty;
  plat::bind::Property<std::string> reasonTwoProperty;
  plat::bind::Property<std::string> reasonThreeProperty;
  plat::bind::Property<int> SelectReportTypeProperty{0};
  // The mark beside each reason.
  plat::bind::Property<bool> ReasonOneChosen{false};
  plat::bind::Property<bool> ReasonTwoChosen{false};
  plat::bind::Property<bool> ReasonThreeChosen{false};

 private:
  void command(const char* name, void (POP_Report_Model::*action)());
};

class POP_Report_View : public Corvane::UI::UIInterface {
 public:
  std::shared_ptr<POP_Report_ViewModel> model;

  POP_Report_View() = default;
  POP_Report_View(const POP_Report_View& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "POP_Report_View" for templates. Idempotent.
  static void Register();

  void Awake() override;
  void OnDestroy() override;

  // Builds the behaviour on the hooks; its exit also hides this view and
  // destroys the object.
  void attach(ReportPopupHooks hooks);
  // Base show, then the behaviour's: arguments [0] user id, [1] user name.
  // Arguments without a text form are refused with a warning.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  void ExitPage();

  POP_Report_Model* report() { return report_.get(); }

 private:
  std::unique_ptr<POP_Report_Model> report_;
};
