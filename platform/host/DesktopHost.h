#pragma once
// The host stand-in of a desktop or test run: there is no native app, so
// outgoing calls are only recorded, and a test (or the app's own options) plays
// the host's part by injecting callbacks by name.
#include <vector>

#include "platform/host/Host.h"

namespace plat {

class DesktopHost : public Host {
 public:
  const std::vector<HostCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

  // As if the host had called the entry point; see HostCallbacks::dispatch.
  bool inject(std::string_view entryPoint, std::string_view argument = {}) {
    return callbacks().dispatch(entryPoint, argument);
  }

 protected:
  void send(const HostCall& call) override { calls_.push_back(call); }

 private:
  std::vector<HostCall> calls_;
};

}  // namespace plat
