#pragma once
// The seven-day login gift's feature manager: the refresh request (3015/10),
// and the refresh and claim answers (1187, 1189) stored in the player record
// and announced (E_Time_Refresh, E_LOGIN_GET_GIFT_RSP with the success flag
// and the wait). The gift panel sends the claim itself. Main thread only.
#include <cstdint>

#include "core/IManager.h"
#include "net/ByteBuffer.h"

class WeekRewardViewManager final : public IManager {
 public:
  static constexpr std::int16_t SYSTEM_SETTING_RSQ = 3015;
  static constexpr std::uint8_t WeekRewardTime_Refresh = 10;

  // Registers the manager's factory. Idempotent.
  static bool Install();

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // Unwatched: no waiting screen.
  static void SendRefreshTime();

  // Each reads its body whole before the player record changes.
  static void LOGIN_GIFT_RSP(Corvane::Net::ByteBuffer& buffer);
  static void LOGIN_GET_GIFT_RSP(Corvane::Net::ByteBuffer& buffer);
};
