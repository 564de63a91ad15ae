#pragma once
// The colonize ship skins: every skin the server offers, with the player's
// counts, in the server's order; the buy, put-on and take-off requests and
// their replies. The skins are kept across logins: the skin panels read the
// counts before the next owned-skins reply arrives.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/GeneralManager.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Progress.h"
#include "net/ByteBuffer.h"
#include "platform/containers/OrderedMap.h"

namespace Proto {
class Skin;
}

// Fills the skin's server fields from its record and returns it; the table's
// type, default skin, effect, name and path stay.
Skin& BytesRead(const Proto::Skin& record, Skin& skin);

class SkinManager final : public IManager {
 public:
  static constexpr std::int16_t SKIN_GET_INFO = 4010;
  static constexpr std::uint8_t SUB_BUY = 1, SUB_PUT_ON = 2, SUB_PUT_DOWN = 3, SUB_GET_HAVE = 4, SUB_GET_ALL = 5;
  static constexpr std::int16_t SKIN_BUY_RSP = 3101, SKIN_USE_RSP = 3102, SKIN_REVERSE_RSP = 3103, SKIN_GET_HAVE = 3104,
                                SKIN_GET_ALL = 3105;

  // Every known skin by row id, in the order of the all-skins reply; copies the manager owns.
  static inline plat::OrderedMap<std::int16_t, std::shared_ptr<Skin>> Skins;

  struct Hooks {
    // The store goods that sell the skin (the store's SkinGoods). Empty: none.
    std::function<std::shared_ptr<Goods>(std::int32_t skinSid)> skinGoods;
    // Overlay notices. Empty: the overlay's banner (translated or by key) and toast.
    std::function<void(const std::string& text, bool translated)> warning;
    std::function<void(const std::string& text)> success;
  };
  static inline Hooks hooks;

  // The skins outlive a return to login, so both do nothing.
  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // 4010/1-3, watched; 4010/4 and 5 with the empty message (an int32 0), not watched.
  static void SendBuySkin(std::int32_t costType, std::int16_t sid, std::int32_t uid);
  static void UseSkin(std::int16_t sid, std::int32_t uid);
  static void ReverseSkin(std::int32_t uid);
  static void SendHaveSkin();
  static void SendAllSkin();

  // The buy button: a request for coin or contribution skins the player can pay,
  // the payment pop-up of the store goods for real-money skins, the panel link
  // for cost type 6. Refused (logged, nothing sent) with no colonize ship shown.
  static void BuySkin(const Skin& skin);

  static void BUY_SKIN_RSP(Corvane::Net::ByteBuffer& buffer);
  static void USE_SKIN_RSP(Corvane::Net::ByteBuffer& buffer);
  static void REVERSE_SKIN_RSP(Corvane::Net::ByteBuffer& buffer);
  static void HAVE_SKIN_RSP(Corvane::Net::ByteBuffer& buffer);
  static void ALL_SKIN_RSP(Corvane::Net::ByteBuffer& buffer);
};
