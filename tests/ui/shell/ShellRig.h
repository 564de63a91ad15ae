#pragma once
// The shell on an engine with a fake clock: the UI driver's root and camera,
// the overlay, the test package's templates (the shared dialogs) plus panels
// written in code, an English localisation table and the timer service's scan.
// Statics of the shell, the bus and the template cache are reset on the way out.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"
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

class ShellRig {
 public:
  ShellRig();
  ~ShellRig();
  ShellRig(const ShellRig&) = delete;
  ShellRig& operator=(const ShellRig&) = delete;

  // A panel template named after the path, with a ProbePanel_View.
  void addPanel(const std::string& name);
  // A template written in code, found before the package's.
  void addTemplate(const std::string& path, const plat::ui::TemplateBuilder& builder);

  // The panel manager under the UI root with the panels added so far; its
  // first frame has run (InitUI), the first panel is not open yet.
  Corvane::UI::UIManager& makeManager();
  // The same, then 0.5 s later the first panel is open.
  Corvane::UI::UIManager& startManager();

  ProbePanel_View* probe(Corvane::UI::UiTag tag);
  // Steps frames until the seconds of game time have passed.
  void advance(float seconds) { h.advance(seconds); }
  void frame() { h.frames(1); }

  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui;
  plat::GameObject* overlayRoot = nullptr;
  Corvane::UI::UIManager* manager = nullptr;

 private:
  std::map<std::string, plat::ui::TemplateBuilder, std::less<>> book_;
};

}  // namespace shell_testing
