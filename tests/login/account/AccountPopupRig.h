#pragma once
// The account pop-ups from their package templates on an engine with a fake
// clock, over a real login manager whose requests, host calls and saved
// password are recorded; or, after connectPeer(), whose requests go out over
// the process's connection to a loopback peer. The overlay (warnings, toast)
// is real, so warnings are read from the log and the banner. Statics are reset
// on the way in and out.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/Messenger.h"
#include "login/LoginManager.h"
#include "login/account/AccountPopupServices.h"
#include "net/NetHooks.h"
#include "platform/core/GameObject.h"
#include "platform/host/DesktopHost.h"
#include "platform/sys/MemoryPrefs.h"
#include "platform/ui/UrlOpener.h"
#include "tests/login/RecordingLoginServices.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/UiDriver.h"
#include "ui/shell/UIArgs.h"

namespace account_testing {

using testing_support::Bytes;

// Records the addresses handed to the browser.
class RecordingOpener : public plat::ui::UrlOpener {
 public:
  void Open(std::string_view url) override { opened.emplace_back(url); }
  std::vector<std::string> opened;
};

using Sent = login_tests::SentRequest;

class AccountPopupRig {
 public:
  AccountPopupRig();
  ~AccountPopupRig();
  AccountPopupRig(const AccountPopupRig&) = delete;
  AccountPopupRig& operator=(const AccountPopupRig&) = delete;

  // Builds the template under the UI root, shows its view with the arguments and
  // runs one frame; the root object.
  plat::GameObject& open(const std::string& templateName, const Corvane::UI::UIArgs& args = {});
  template <class View>
  View& openView(const std::string& templateName, const Corvane::UI::UIArgs& args = {}) {
    return *open(templateName, args).GetComponent<View>();
  }
  // Engine path of a child of the last opened pop-up.
  std::string at(const std::string& child) const { return base_ + "/" + child; }

  // Replaces the text of the input at the child path; then the focus moves on, so the
  // pop-up's focus-loss checks run.
  void type(const std::string& child, const std::string& text);
  // Moves the focus off every input.
  void blur();
  ::testing::AssertionResult click(const std::string& child) { return ui.click(at(child)); }

  // From here on the manager's requests and the pop-ups' mails go over the
  // process's connection to `peer`, not into `sent`; the requests it is asked
  // to watch are written to `watched`. The connection drops with the rig.
  void connectPeer();
  // The next request the peer received (the write in flight completed first);
  // empty when none came.
  std::vector<std::uint8_t> nextRequest();

  // The key or text the warning banner shows (then forgotten); empty when none.
  std::string takeWarning();
  std::string toast() const;
  std::vector<std::string> hostLines() const { return login_tests::hostLines(*host); }

  // The head of a request: 16-bit main id and 8-bit sub id.
  static Bytes head(std::int16_t mainId, std::uint8_t subId) { return login_tests::requestHead(mainId, subId); }
  // Whether a sent request starts with the bytes.
  static bool startsWith(const std::vector<std::uint8_t>& bytes, const Bytes& prefix);
  static bool endsWith(const std::vector<std::uint8_t>& bytes, const Bytes& suffix);

  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui;
  std::shared_ptr<plat::MemoryPrefs> prefs = std::make_shared<plat::MemoryPrefs>();
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  std::unique_ptr<LoginManager> manager;
  plat::GameObject* overlayRoot = nullptr;
  plat::GameObject* sceneParent = nullptr;
  std::vector<Sent> sent;
  std::vector<std::string> savedPasswords;
  std::vector<std::string> warnings;
  std::unique_ptr<testing_support::LoopbackPeer> peer;
  std::vector<std::string> watched;
  // Whether the pop-ups see the "login" scene.
  bool loginScene = true;

 private:
  std::string base_;
  Corvane::Net::NetHooks connectionHooks_;
};

// The rig's country table: the four code regions and one that takes none.
CountryTable fourRegions();

}  // namespace account_testing
