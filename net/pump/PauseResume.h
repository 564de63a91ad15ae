#pragma once
// What a return from the background does, by the wall-clock time spent away.
#include <cstdint>
#include <string_view>

#include "core/boot/Platform.h"

namespace Corvane::Net {

struct PauseResume {
  // Away longer than this: a pending store order is asked for, or the server
  // is told the client is back.
  static constexpr double kBackSeconds = 20.0;
  // Away longer than this: the connection is dropped and made again.
  static constexpr double kReconnectSeconds = 60.0;
  // Stored setting that holds a store order awaiting confirmation.
  static constexpr std::string_view PURCHASE_ORDER = "PURCHASE_ORDER";

  enum class Action { None, AskStoreOrder, Reconnect, BackGame };

  // The threshold step of a resume after `awaySeconds` of wall time (negative
  // when the phone's clock was set back, which counts as no time away). A store
  // order can only be asked over a live line: with the line down the client
  // logs in again, and the login carries the pending purchases.
  static Action onResume(double awaySeconds, bool purchasePending, bool lineUp, std::string_view scene);
  // Whether a resume also reconnects to the certify server.
  static bool reconnectsCertify(std::string_view scene, std::int32_t loginState, AccountPlatform channel);
};

}  // namespace Corvane::Net
