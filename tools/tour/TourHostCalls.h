#pragma once
// The calls the client made to the host application (the desktop host records them),
// taken by method since the last look, each method once in the order first made: a press
// whose effect is the host's (a quick-login channel's logout) shows it. Main thread.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/DesktopHost.h"
#include "platform/host/Host.h"

namespace client_road {

class HostCalls {
 public:
  std::vector<std::string> take() {
    const std::shared_ptr<plat::DesktopHost> host = std::dynamic_pointer_cast<plat::DesktopHost>(plat::currentHost());
    if (!host) return {};
    const std::vector<plat::HostCall>& calls = host->calls();
    // The record was cleared since the last look: all of it is new.
    if (calls.size() < seen_) seen_ = 0;
    std::vector<std::string> methods;
    for (std::size_t i = seen_; i < calls.size(); ++i) {
      if (std::find(methods.begin(), methods.end(), calls[i].method) == methods.end()) methods.push_back(calls[i].method);
    }
    seen_ = calls.size();
    return methods;
  }

 private:
  std::size_t seen_ = 0;
};

}  // namespace client_road
