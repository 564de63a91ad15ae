#pragma once
// The host stand-in of an unattended desktop run: it answers the client's
// host calls the way a phone's host application with a signed-in channel
// account would, so the login road runs without a person. Asked for the
// platform it reports an Android device on a plain distribution channel with
// channel quick login; asked to log in it hands back the channel login text
// for the configured user. Answers are queued and delivered by
// deliverPending() on a later frame, never from inside the call. Every call
// is still recorded (DesktopHost::calls). Main thread only.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/DesktopHost.h"

class SelfSignInHost : public plat::DesktopHost {
 public:
  static constexpr const char* kPlatformText = "2,6";  // Android, channel 6
  static constexpr const char* kChannelId = "desktop";
  static constexpr const char* kToken = "desktop-session";
  // Longest user text accepted; it becomes the channel user id.
  static constexpr std::size_t kMaxUserBytes = 64;

  // A host for the user text of the sign-in; null (with the reason in `error`) when
  // it is empty, too long or holds a comma or a control character, which the
  // comma-joined login text cannot carry.
  static std::shared_ptr<SelfSignInHost> make(const std::string& user, std::string& error);

  // Delivers the answers queued so far; answers queued meanwhile wait for the
  // next call. Returns how many were delivered.
  std::size_t deliverPending();
  std::size_t pending() const { return pending_.size(); }
  const std::string& user() const { return user_; }
  // The login text handed to the client: token, channel id, user.
  std::string loginText() const;

  explicit SelfSignInHost(std::string user) : user_(std::move(user)) {}

 protected:
  void send(const plat::HostCall& call) override;

 private:
  std::string user_;
  std::vector<std::pair<std::string, std::string>> pending_;  // entry point, argument
};
