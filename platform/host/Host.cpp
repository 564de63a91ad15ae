/*
 * Holds the process's one host in a function-local static, made as a DesktopHost on first use.
 */
#include "platform/host/Host.h"

#include <utility>

#include "platform/host/DesktopHost.h"

namespace plat {

namespace {

std::shared_ptr<Host>& slot() {
  static std::shared_ptr<Host> host = std::make_shared<DesktopHost>();
  return host;
}

}  // namespace

std::shared_ptr<Host> currentHost() { return slot(); }

void setCurrentHost(std::shared_ptr<Host> host) {
  // Null installs a fresh DesktopHost, so currentHost() never returns null.
  if (!host) host = std::make_shared<DesktopHost>();
  slot() = std::move(host);
}

}  // namespace plat
