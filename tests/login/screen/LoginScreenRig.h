#pragma once
// The login panel from its package template on an engine with a fake clock,
// its login manager played by the rig: every call the panel makes is written
// to `calls`, the loading queue is a list of steps whose completion the test
// sets, and the host is a DesktopHost that records calls and injects
// callbacks. Statics of the panel, the bus, the shell and the boot values are
// reset on the way in and out.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/boot/CommonSetting.h"
#include "login/screen/LoginScreen_View.h"
#include "platform/host/DesktopHost.h"
#include "platform/sys/MemoryPrefs.h"
#include "platform/ui/template/Template.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"

namespace login_testing {

struct FakeStep {
  FakeStep(std::string key, float done) : info(std::move(key)), percent(done) {}

  std::string info;
  float percent = 0.0f;
  int started = 0;
  LoadingItem item;
};

class LoginScreenRig {
 public:
  LoginScreenRig();
  ~LoginScreenRig();
  LoginScreenRig(const LoginScreenRig&) = delete;
  LoginScreenRig& operator=(const LoginScreenRig&) = delete;

  // Builds the panel under the UI root and runs its first frame (its start).
  LoginScreen_View& open();
  LoginScreen_Model& model() { return *view->m_model; }
  // The engine path of a child of the panel.
  std::string at(const std::string& child) const { return base + "/" + child; }
  std::vector<std::string> hostMethods() const;
  // A template written in code, found before the package's; a name the package holds
  // fails the test.
  void addTemplate(const std::string& path, const plat::ui::TemplateBuilder& builder);
  // A pop-up the test does not exercise: the package's of the name with a data context
  // and the probe component in place of its own components and children.
  void addProbePopup(const std::string& name, const std::string& probeComponent);

  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui;
  std::shared_ptr<plat::MemoryPrefs> prefs = std::make_shared<plat::MemoryPrefs>();
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  CommonSetting* settings = nullptr;
  LoginScreen_View* view = nullptr;
  std::string base;

  // What the fake login manager answers.
  std::string versionFile = "a\nb\nc\nversion=1.23.4\r\n";
  bool missingVersionFile = false;
  bool reload = false;
  std::int32_t region = 1;
  bool channelInfo = false;
  bool iosProgress = false;
  bool loadOver = false;
  bool xiaomiLoadOver = false;
  bool confirmPolicy = false;
  std::deque<FakeStep> queue;
  std::optional<FakeStep> current;
  std::int32_t nextTip = 0;

  std::vector<std::string> calls;
  std::vector<std::string> warnings;

 private:
  std::vector<std::pair<std::string, plat::ui::TemplateBuilder>> book_;
  std::vector<std::pair<std::string, std::shared_ptr<const plat::ui::Template>>> standIns_;
};

}  // namespace login_testing
