#pragma once
// The settings panel, its pop-ups, the channel account panel, the debug login
// and the identity pop-ups from their package templates on an engine with a
// fake clock, over a real login manager. Requests, host calls, sounds, quits,
// copies, opened addresses and connects are recorded; the overlay is real.
// Statics are reset on the way in and out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "login/LoginManager.h"
#include "platform/core/GameObject.h"
#include "platform/sys/MemoryPrefs.h"
#include "tests/login/RecordingLoginServices.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UIArgs.h"

namespace settings_testing {

using Sent = login_tests::SentRequest;

struct HostLine {
  std::string method;
  std::vector<std::string> args;
  bool operator==(const HostLine&) const = default;
};

class SettingsRig {
 public:
  SettingsRig();
  ~SettingsRig();
  SettingsRig(const SettingsRig&) = delete;
  SettingsRig& operator=(const SettingsRig&) = delete;

  // Builds the template under "UIRoot/Panels", shows its view with the
  // arguments (unless told not to) and runs one frame; the root object.
  plat::GameObject& open(const std::string& templateName, const Corvane::UI::UIArgs& args = {}, bool show = true);
  template <class View>
  View& openView(const std::string& templateName, const Corvane::UI::UIArgs& args = {}) {
    return *open(templateName, args).GetComponent<View>();
  }
  // Engine path of a child of the last opened template.
  std::string at(const std::string& child) const { return base_ + "/" + child; }
  ::testing::AssertionResult click(const std::string& child);
  // Types into the input at the child path, then moves the focus off it.
  void type(const std::string& child, const std::string& text);
  void blur() { testing_support::blurInputs(h); }

  // The key or text the warning banner shows (then forgotten); empty when none.
  std::string takeWarning() { return testing_support::takeBannerWarning(); }

  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui;
  std::shared_ptr<plat::MemoryPrefs> prefs = std::make_shared<plat::MemoryPrefs>();
  std::unique_ptr<LoginManager> manager;
  plat::GameObject* overlayRoot = nullptr;
  plat::GameObject* panels = nullptr;
  std::vector<Sent> sent;
  std::vector<HostLine> hostCalls;
  std::vector<std::string> sounds;
  std::vector<std::string> copied;
  std::vector<std::string> opened;
  std::vector<std::string> connects;
  int quits = 0;

 private:
  std::string base_;
};

}  // namespace settings_testing
