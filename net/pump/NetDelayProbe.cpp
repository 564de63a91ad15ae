// The network-delay probe: an echo of the first game-server address, checked
// at once and after each second, given up after kProbeWaits seconds.
#include "net/pump/Client.h"

namespace Corvane::Net {

void Client::StartCheckNetState() {
  StopRoutine("CheckNetState");
  StartRoutine("CheckNetState", RunNetProbe());
}

plat::Routine Client::RunNetProbe() {
  LoginHooks& login = setup_.hooks.login;
  const std::vector<std::string> addresses = login.gameServerURLs();
  if (addresses.empty() || !setup_.hooks.startEchoProbe) co_return;
  const std::shared_ptr<EchoProbe> probe = setup_.hooks.startEchoProbe(addresses.front());
  if (!probe) co_return;
  for (int waits = 0;; ++waits) {
    if (probe->isDone()) {
      login.setNetworkDelay(probe->roundTripMs());
      co_return;
    }
    if (waits == kProbeWaits) break;
    co_await plat::WaitForSeconds{1.0f};
  }
  login.setNetworkDelay(-1);
}

}  // namespace Corvane::Net
