// The connect attempt: prepare, connect on the worker, and on failure warn and
// try again every few seconds unless the caller takes the failure.
#include <optional>
#include <string>
#include <utility>

#include "net/GameTcpClient.h"
#include "net/pump/Client.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"

namespace Corvane::Net {

void Client::Connect(const std::string& address, const std::string& port, Callback onSuccess, Callback onFailure) {
  isConnecting_ = true;
  if (connectRoutine_.running()) StopRoutine(connectRoutine_);
  connectRoutine_ = StartRoutine("Connect", RunConnect({address, port, std::move(onSuccess), std::move(onFailure)}));
}

plat::Routine Client::RunConnect(ConnectRequest request) {
  for (;;) {
    std::optional<std::string> error = connection_->PreConect(request.address, request.port);
    if (error && request.onFailure) {
      request.onFailure();
      co_return;
    }
    if (!error) {
      // Taken now: a drop before the worker starts supersedes this attempt too.
      const std::uint64_t attempt = connection_->currentAttempt();
      // The worker of a superseded attempt runs out first; it touches only its own socket.
      while (worker_.busy() && !worker_.finished()) co_await plat::NextFrame{};
      worker_.collect();
      worker_.start(connection_, attempt);
      // The result is read in a later frame even when the worker is already
      // done, so a connect never completes inside the call that started it.
      do co_await plat::NextFrame{};
      while (!worker_.finished());
      error = worker_.collect();
    }
    const bool succeeded = !error || error->empty();
    if (succeeded) {
      setup_.hooks.login.clearConnectingServerIp();
      isConnecting_ = false;
      heartbeat_.reset(now());
      hideServerWaiting();
      if (request.onSuccess) request.onSuccess();
    } else {
      plat::log::error(*error);
      setup_.hooks.ui.popWarning(plat::ui::Localization::Get("server_disconnect"), true);
      if (request.onFailure) {
        request.onFailure();
        error.reset();
      }
    }
    co_await plat::WaitForSeconds{kRetrySeconds};
    if (!error || error->empty()) co_return;
  }
}

}  // namespace Corvane::Net
