/*
 * Sets up the shell fixture: the probe view type and a small English text table are registered
 * first, then the engine side is started, and the destructor stops it. Probe panels pass each show
 * and hide on to the real base class after noting it in one static journal.
 */
#include "tests/ui/shell/ShellRig.h"

#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace shell_testing {

void ProbePanel_View::Awake() {
  model = std::make_shared<Corvane::UI::UIModel>();
  initContext(model);
}

void ProbePanel_View::show(const Corvane::UI::UIArgs& args) {
  ++shows;
  lastArgs = args;
  journal().push_back("show " + gameObject().name());
  UIInterface::show(args);
}

void ProbePanel_View::hide() {
  journal().push_back("hide " + gameObject().name());
  UIInterface::hide();
}

std::vector<std::string>& ProbePanel_View::journal() {
  static std::vector<std::string> entries;
  return entries;
}

// The journal is static and outlives a rig, so the base is handed a callback that empties it.
ShellRig::ShellRig() : UiRig([] { ProbePanel_View::journal().clear(); }) {
  plat::ui::TemplateRegistry::Register<ProbePanel_View>("ProbePanel_View");
  plat::ui::Localization::SetTable("EN", {{"POP_Dialog_no", "Cancel"},
                                          {"POP_Dialog_yes", "OK"},
                                          {"notBuild", "Build it first"},
                                          {"net_busy", "The server is busy"},
                                          {"rule_title", "Rules"}});
  start();
}

ShellRig::~ShellRig() { stop(); }

}  // namespace shell_testing
