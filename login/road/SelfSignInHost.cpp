/*
 * Turns the platform and login calls into queued replies that wait for deliverPending. The user
 * text is checked in make only; the constructor takes it as it is.
 */
#include "login/road/SelfSignInHost.h"

std::shared_ptr<SelfSignInHost> SelfSignInHost::make(const std::string& user, std::string& error) {
  if (user.empty()) {
    error = "the user text is empty";
  } else if (user.size() > kMaxUserBytes) {
    error = "the user text is longer than " + std::to_string(kMaxUserBytes) + " bytes";
  } else {
    // Unsigned, so UTF-8 bytes from 0x80 up pass instead of comparing as negative.
    for (unsigned char c : user) {
      if (c == ',' || c < 0x20 || c == 0x7F) {
        error = "the user text holds a comma or a control character";
        return nullptr;
      }
    }
    return std::make_shared<SelfSignInHost>(user);
  }
  return nullptr;
}

// User "ann" gives "desktop-session,desktop,ann".
std::string SelfSignInHost::loginText() const { return std::string(kToken) + "," + kChannelId + "," + user_; }

void SelfSignInHost::send(const plat::HostCall& call) {
  DesktopHost::send(call);
  if (call.method == "getPlatForm") {
    pending_.emplace_back("SetQuick", "True");
    pending_.emplace_back("SetPlatform", kPlatformText);
  } else if (call.method == "quickLogin") {
    pending_.emplace_back("QuickLoginSuc", loginText());
  }
}

std::size_t SelfSignInHost::deliverPending() {
  std::vector<std::pair<std::string, std::string>> now;
  // Emptied first, because an injected answer may cause a new send that appends to pending_ during
  // the loop.
  now.swap(pending_);
  for (const auto& [entryPoint, argument] : now) inject(entryPoint, argument);
  return now.size();
}
