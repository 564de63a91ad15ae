#include "tests/ui/shell/ShellRig.h"

#include <filesystem>

#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "platform/res/Package.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"
#include "ui/services/preload/UIResourcesPreLoader.h"
#include "ui/shell/ShellComponents.h"
#include "ui/shell/ShellServices.h"

namespace shell_testing {
namespace {

class TimerScan : public plat::Behaviour {};

void resetStatics() {
  Corvane::UI::UITopManager::ResetForTests();
  Corvane::UI::setShellServices({});
  ResourcesLoader::ResetForTests();
  UIResourcesPreLoader::ResetForTests();
  TimeEventManager::Instance().Release();
  setTimerClock({});
  Messenger::ResetForTests();
  plat::ui::Localization::Reset();
  setProcessServices({});
  ProbePanel_View::journal().clear();
}

}  // namespace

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

ShellRig::ShellRig() : ui(h) {
  resetStatics();
  ProcessServices services;
  services.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
  setProcessServices(std::move(services));
  RegisterShellComponents();
  plat::ui::TemplateRegistry::Register<ProbePanel_View>("ProbePanel_View");

  ResourcesLoader::Hooks hooks;
  hooks.source = [this](std::string_view path) -> ResourcesLoader::TemplatePtr {
    if (auto it = book_.find(path); it != book_.end()) return it->second.build(std::string(path));
    return LoadTemplateFromPackage(path);
  };
  ResourcesLoader::SetHooks(std::move(hooks));

  plat::ui::Localization::SetTable("EN", {{"POP_Dialog_no", "Cancel"},
                                          {"POP_Dialog_yes", "OK"},
                                          {"notBuild", "Build it first"},
                                          {"net_busy", "The server is busy"},
                                          {"rule_title", "Rules"}});

  h.frames(1);  // off the clock's zero: a timer's end time 0 means "not started"
  h.engine().CreateObject("Boot").AddComponent<TimerScan>().StartRoutine("timer", TimeEventManager::Instance().timer());
  overlayRoot = &h.engine().CreateObject("Overlay", &ui.root());
  overlayRoot->setLayer(8);
  overlayRoot->AddComponent<Corvane::UI::UITopManager>();
}

ShellRig::~ShellRig() {
  // The objects go before the statics that their teardown may reach.
  if (plat::GameObject* root = h.engine().Find("UIRoot")) h.engine().DestroyImmediate(*root);
  resetStatics();
}

void ShellRig::addPanel(const std::string& name) {
  addTemplate(name, plat::ui::TemplateBuilder(name).layer(8).component("DataContext").component("ProbePanel_View"));
}

void ShellRig::addTemplate(const std::string& path, const plat::ui::TemplateBuilder& builder) {
  book_.insert_or_assign(path, builder);
}

Corvane::UI::UIManager& ShellRig::makeManager() {
  plat::GameObject& object = h.engine().CreateObject("UIManager", &ui.root());
  object.setLayer(8);
  manager = &object.AddComponent<Corvane::UI::UIManager>();
  h.frames(1);
  return *manager;
}

Corvane::UI::UIManager& ShellRig::startManager() {
  makeManager();
  h.advance(Corvane::UI::UIManager::kFirstPanelDelaySeconds + 0.1f);
  return *manager;
}

ProbePanel_View* ShellRig::probe(Corvane::UI::UiTag tag) {
  plat::GameObject* panel = manager ? manager->GetUIObject(tag) : nullptr;
  return panel ? panel->GetComponent<ProbePanel_View>() : nullptr;
}

}  // namespace shell_testing
