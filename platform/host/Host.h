#pragma once
// The bridge to the host application (the phone's native app around the
// game). Calls go out by method name with no, one or several text arguments
// and return nothing; any answer comes back later as a callback through
// callbacks(). Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/HostCallbacks.h"

namespace plat {

struct HostCall {
  std::string method;
  std::vector<std::string> args;

  friend bool operator==(const HostCall&, const HostCall&) = default;
};

class Host {
 public:
  virtual ~Host() = default;

  void call(std::string_view method) { send(HostCall{std::string(method), {}}); }
  void call(std::string_view method, std::string_view argument) {
    send(HostCall{std::string(method), {std::string(argument)}});
  }
  void callWithArgs(std::string_view method, std::vector<std::string> args) {
    send(HostCall{std::string(method), std::move(args)});
  }

  HostCallbacks& callbacks() { return callbacks_; }

 protected:
  // A method the host does not implement has no effect on the game.
  virtual void send(const HostCall& call) = 0;

 private:
  HostCallbacks callbacks_;
};

// The host of this process for code that has no owner to be handed one
// (class-level tool functions). A DesktopHost until the app installs another.
std::shared_ptr<Host> currentHost();
void setCurrentHost(std::shared_ptr<Host> host);

}  // namespace plat
