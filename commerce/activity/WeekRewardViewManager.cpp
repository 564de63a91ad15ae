/*
 * Turns the server's two login gift answers into player record changes and broadcasts. Each
 * handler decodes its body in wire order, stores the gift day and the claimed flag, then announces
 * the result with the remaining wait. The panel listens for those events and reads the gift day
 * back from the player.
 */
#include "commerce/activity/WeekRewardViewManager.h"

#include <memory>
#include <string>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/shell/UITopManager.h"

bool WeekRewardViewManager::Install() {
  return GeneralManager::SetFactory("WeekRewardViewManager", [] { return std::make_unique<WeekRewardViewManager>(); });
}

void WeekRewardViewManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(1187, [](std::int16_t, Corvane::Net::ByteBuffer& b) { LOGIN_GIFT_RSP(b); });
  GeneralManager::RegistProtocal(1189, [](std::int16_t, Corvane::Net::ByteBuffer& b) { LOGIN_GET_GIFT_RSP(b); });
}

void WeekRewardViewManager::SendRefreshTime() {
  SendGameRequest(SYSTEM_SETTING_RSQ, WeekRewardTime_Refresh, false);
}

void WeekRewardViewManager::LOGIN_GIFT_RSP(Corvane::Net::ByteBuffer& buffer) {
  const bool flag = buffer.readBool();
  const std::int8_t day = buffer.readByte();
  // The wait is in the body only when the flag is false; reading it regardless would run past the
  // fields sent.
  const std::int32_t wait = flag ? 0 : buffer.readInt();
  if (Player* p = Player::player.get()) {
    p->hasGetGift = flag;
    p->giftDay(day);
  }
  Messenger::Broadcast(EGameEvent::E_Time_Refresh, flag, wait);
}

void WeekRewardViewManager::LOGIN_GET_GIFT_RSP(Corvane::Net::ByteBuffer& buffer) {
  // The flag decides the layout: success carries amounts with the day between coin and military,
  // refusal the day and a message. The wait closes both.
  const bool success = buffer.readBool();
  std::int32_t crystal = 0, metal = 0, coin = 0, military = 0, dark = 0;
  std::int8_t day = 0;
  std::string message;
  if (success) {
    crystal = buffer.readInt();
    metal = buffer.readInt();
    coin = buffer.readInt();
    day = buffer.readByte();
    military = buffer.readInt();
    dark = buffer.readInt();
  } else {
    day = buffer.readByte();
    message = buffer.readUTF();
  }
  const std::int32_t wait = buffer.readInt();

  Player* p = Player::player.get();
  if (p && success) {
    p->Crystal(crystal);
    p->Metal(metal);
    p->Coin(coin);
    p->giftDay(day);
    p->MilitaryIntegral(military);
    p->darkMatter = dark;
  } else if (p) {
    p->giftDay(day);
  }
  if (!success) Corvane::UI::UITopManager::popWarning(message);
  if (p) p->hasGetGift = success;
  // Sent last, because listeners compare the shown day with the gift day stored above.
  Messenger::Broadcast(EGameEvent::E_LOGIN_GET_GIFT_RSP, success, wait);
}
