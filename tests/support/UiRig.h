#pragma once
// The shell's UI on an engine with a fake clock: the UI driver's root and
// camera, the overlay, the test package's templates plus templates written in
// code, and the timer service's scan. Statics of the shell, the bus, the timers
// and the template cache are reset on the way in and out, with the rig's own.
// Header-only: it needs the core and ui libraries, which only the test
// executables that include it link.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "platform/res/Package.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/UiDriver.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"
#include "ui/services/preload/UIResourcesPreLoader.h"
#include "ui/shell/Banner_View.h"
#include "ui/shell/ShellComponents.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace testing_support {

// Records the addresses handed to the browser into a list the rig keeps.
class UrlRecorder : public plat::ui::UrlOpener {
 public:
  explicit UrlRecorder(std::vector<std::string>& opened) : opened_(opened) {}
  void Open(std::string_view url) override { opened_.emplace_back(url); }

 private:
  std::vector<std::string>& opened_;
};

// The key or text the warning banner shows (then forgotten); empty when none.
inline std::string takeBannerWarning() {
  Banner_View* banner = Corvane::UI::UITopManager::warningView();
  if (!banner) return {};
  return std::exchange(banner->msgKey, std::string());
}

// Moves the focus off every input and steps a frame, so focus-loss checks run.
inline void blurInputs(Harness& h) {
  plat::ui::UiCamera::SetSelectedObject(nullptr);
  h.frames(1);
}

class UiRig {
 public:
  // The panel list's guide overlay and the view that binds it.
  static constexpr std::string_view kGuideOverlay = "HelpLayer";
  static constexpr std::string_view kGuideOverlayView = "Help_View";

  // Resets the statics a rig adds on top of the shell's.
  using ResetStatics = void (*)();

  // Statics reset, the test package as the process's, the shell's components
  // registered and templates looked up in the rig's book first. The derived rig
  // adds its own, then calls start().
  explicit UiRig(ResetStatics resetOwn = nullptr) : ui(h), resetOwn_(resetOwn) {
    resetStatics();
    ProcessServices services;
    services.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
    setProcessServices(std::move(services));
    RegisterShellComponents();

    ResourcesLoader::Hooks hooks;
    hooks.source = [this](std::string_view path) { return rigTemplate(path); };
    ResourcesLoader::SetHooks(std::move(hooks));
  }
  ~UiRig() { stop(); }
  UiRig(const UiRig&) = delete;
  UiRig& operator=(const UiRig&) = delete;

  // A template written in code, found before the package's. Fails the test when the
  // package holds a template of that name: a rig loads those from the package.
  void addTemplate(const std::string& path, const plat::ui::TemplateBuilder& builder) {
    ExpectFixtureName(path);
    standIns_.erase(path);
    book_.insert_or_assign(path, builder);
  }
  // Drops the template written in code for the path, so the package's serves again.
  void removeTemplate(std::string_view path) {
    if (auto it = book_.find(path); it != book_.end()) book_.erase(it);
    if (auto it = standIns_.find(path); it != standIns_.end()) standIns_.erase(it);
  }
  // Leaves the path with no template at all, the package's included, as a package
  // that lacks it would.
  void withholdTemplate(std::string path) { withheld_.insert(std::move(path)); }
  // The template the rig serves for the path: none when withheld, else the one written
  // in code, else the package's. A derived rig's own source ends here.
  ResourcesLoader::TemplatePtr rigTemplate(std::string_view path) const {
    if (withheld_.contains(path)) return nullptr;
    if (auto found = fromBook(path)) return found;
    if (path == kGuideOverlay && !plat::ui::TemplateRegistry::Has(kGuideOverlayView)) {
      // The guide overlay's view lives above the libraries a lower program links.
      // Without it nothing binds the overlay's masks and tap area, which would then
      // cover every panel, so the panel list gets the overlay's root alone.
      return PackageStandIn(kGuideOverlay, nlohmann::json::array());
    }
    return LoadTemplateFromPackage(path);
  }
  // The template written in code for the path, or none.
  ResourcesLoader::TemplatePtr fromBook(std::string_view path) const {
    if (auto it = standIns_.find(path); it != standIns_.end()) return it->second;
    auto it = book_.find(path);
    return it == book_.end() ? nullptr : it->second.build(std::string(path));
  }
  // A panel the test does not open, stood in for by the probe component under a data
  // context: the package's panel of the name with its own components and children
  // giving way, or a panel of the name written here when the package has none.
  void addProbePanel(const std::string& name, const std::string& probeComponent) {
    if (PackageHoldsTemplate(name)) {
      addStandIn(name, PackageStandInPanel(name, probeComponent));
      return;
    }
    addTemplate(name, plat::ui::TemplateBuilder(name).layer(8).component("DataContext").component(probeComponent));
  }
  // The package's template of the name as the edit leaves it (a probe component added
  // to one of its objects, say), found before the package's.
  void addPackageVariant(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json tree = PackageTemplateJson(name);
    edit(tree);
    addStandIn(name, plat::ui::Template::FromJson(tree, name));
  }
  // The package's template of the name with the components in place of its own and no
  // children (PackageStandIn), or only the kept objects (PackageStandInKeeping), found
  // before the package's.
  void addStandIn(const std::string& name, nlohmann::json components, const std::vector<std::string>& keptPaths = {}) {
    addStandIn(name, keptPaths.empty() ? PackageStandIn(name, std::move(components))
                                       : PackageStandInKeeping(name, std::move(components), keptPaths));
  }

  // The panel manager under the UI root with the panels known so far; its
  // first frame has run (InitUI), the first panel is not open yet.
  Corvane::UI::UIManager& makeManager() {
    plat::GameObject& object = h.engine().CreateObject("UIManager", &ui.root());
    object.setLayer(8);
    manager = &object.AddComponent<Corvane::UI::UIManager>();
    h.frames(1);
    return *manager;
  }
  // The same, then 0.5 s later the first panel is open.
  Corvane::UI::UIManager& startManager() {
    makeManager();
    h.advance(Corvane::UI::UIManager::kFirstPanelDelaySeconds + 0.1f);
    return *manager;
  }

  // The component of the panel the manager holds under the tag, if any.
  template <class Probe>
  Probe* panelComponent(Corvane::UI::UiTag tag) {
    plat::GameObject* panel = manager ? manager->GetUIObject(tag) : nullptr;
    return panel ? panel->GetComponent<Probe>() : nullptr;
  }

  // Warnings so far of bindings their context cannot serve: a path or command it lacks
  // (a template naming what its model does not have), a value the binding cannot show.
  int bindingWarnings() const {
    int count = 0;
    for (const char* fragment : {"Binding path not found", "Unknown command", "for binding:", "is no colour"}) {
      count += log.count(plat::LogLevel::Warning, fragment);
    }
    return count;
  }

  // Steps frames until the seconds of game time have passed.
  void advance(float seconds) { h.advance(seconds); }
  void frame() { h.frames(1); }

  LogCapture log;
  Harness h;
  UiDriver ui;
  plat::GameObject* overlayRoot = nullptr;
  Corvane::UI::UIManager* manager = nullptr;

 protected:
  // The first frame, the timer scan and the overlay: last in the derived rig's constructor.
  void start() {
    h.frames(1);  // off the clock's zero: a timer's end time 0 means "not started"
    h.engine().CreateObject("Boot").AddComponent<TimerScan>().StartRoutine("timer", TimeEventManager::Instance().timer());
    overlayRoot = &h.engine().CreateObject("Overlay", &ui.root());
    overlayRoot->setLayer(8);
    overlayRoot->AddComponent<Corvane::UI::UITopManager>();
  }
  // The objects go before the statics that their teardown may reach. A derived
  // rig whose members the objects may reach calls it first in its destructor.
  void stop() {
    if (plat::GameObject* root = h.engine().Find("UIRoot")) h.engine().DestroyImmediate(*root);
    resetStatics();
  }

 private:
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
    if (resetOwn_) resetOwn_();
  }

  void addStandIn(const std::string& name, ResourcesLoader::TemplatePtr standIn) {
    book_.erase(name);
    standIns_.insert_or_assign(name, std::move(standIn));
  }

  std::map<std::string, plat::ui::TemplateBuilder, std::less<>> book_;
  std::map<std::string, ResourcesLoader::TemplatePtr, std::less<>> standIns_;
  std::set<std::string, std::less<>> withheld_;
  ResetStatics resetOwn_ = nullptr;
};

// A rig with nothing of its own, started at once: the overlay with the
// package's warning banner.
class StartedUiRig : public UiRig {
 public:
  StartedUiRig() { start(); }
};

}  // namespace testing_support
