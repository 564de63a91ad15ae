// Texts that reach the real-money road from outside: the host's five payment
// and sign-in callbacks, its price list, the purchase service's result and a
// stored pending-purchase text. The first byte picks the reader; the rest is
// the text. Nothing may crash, and a text changes no player value.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "commerce/store/GameCenterManager.h"
#include "commerce/store/PendingPurchases.h"
#include "commerce/store/StoreOrders.h"
#include "core/boot/ProcessServices.h"
#include "platform/host/DesktopHost.h"
#include "platform/log/Log.h"
#include "platform/sys/MemoryPrefs.h"
#include "player/GameRequests.h"
#include "player/Player.h"

namespace {

constexpr const char* kCallbacks[] = {"GetPurchaseID", "PopGooglePayWarning", "IOSGameGameCenterVerifySuccess",
                                      "IOSGameGameCenterVerifyFail", "GetGoogleLoginInfo", "SetGoodsPrice"};

struct Setting {
  Setting() {
    plat::log::setEcho(false);
    host = std::make_shared<plat::DesktopHost>();
    plat::setCurrentHost(host);
    processServices().prefs = prefs;
    SetGameRequestSender([](Corvane::Net::ByteBuffer&, std::int16_t, std::int32_t) {});
    Player::player = std::make_shared<Player>();
    GameCenterManager::Install();
  }
  std::shared_ptr<plat::DesktopHost> host;
  std::shared_ptr<plat::MemoryPrefs> prefs = std::make_shared<plat::MemoryPrefs>();
  StoreOrders orders;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setting setting;
  if (size == 0) return 0;
  const std::uint8_t pick = data[0] % 8;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  setting.host->clearCalls();
  Player::player->Coin(7);
  if (pick < 6) {
    setting.host->inject(kCallbacks[pick], text);
  } else if (pick == 6) {
    setting.orders.OnPurchaseResult(text);
  } else {
    setting.prefs->SetString(PendingPurchases::kKey, text);
    setting.prefs->SetString(PendingPurchases::kTimeKey, text);
    setting.orders.OnStoreState();
    PendingPurchases(*setting.prefs).Delete(text.substr(0, text.size() / 2));
  }
  if (Player::player->Coin() != 7) __builtin_trap();
  return 0;
}
