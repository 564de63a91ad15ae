#pragma once
// The shell on an engine with a fake clock: the UI driver's root and camera,
// the overlay, the test package's templates (the shared dialogs) plus panels
// written in code, an English localisation table and the timer service's scan.
// Statics of the shell, the bus and the template cache are reset on the way out.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace shell_testing {

// A panel that records what is done to it, in one journal for all panels:
// "show Name" and "hide Name".
class ProbePanel_View : public Corvane::UI::UIInterface {
 public:
  ProbePanel_View() = default;
  ProbePanel_View(const ProbePanel_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}

  static std::vector<std::string>& journal();

  std::shared_ptr<Corvane::UI::UIModel> model;
  Corvane::UI::UIArgs lastArgs;
  int shows = 0;
};

class ShellRig : public testing_support::UiRig {
 public:
  ShellRig();
  ~ShellRig();

  // A panel template named after the path, with a ProbePanel_View.
  void addPanel(const std::string& name) { addProbePanel(name, "ProbePanel_View"); }
  ProbePanel_View* probe(Corvane::UI::UiTag tag) { return panelComponent<ProbePanel_View>(tag); }
};

}  // namespace shell_testing
