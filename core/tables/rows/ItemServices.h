#pragma once
// What the equipment row asks of the features above the core: the player's
// crystal and materials, the coin-buy offer and localised texts. The warehouse
// service installs them; an empty hook answers as for a player holding nothing
// (no crystal, no material, no offer shown, a key as its own text).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct ItemServices {
  std::function<std::int32_t()> playerCrystal;
  // The player holds that material with at least that count.
  std::function<bool(std::int16_t sid, std::int32_t count)> holdsProps;
  // The offer of the missing crystal and metal for coin.
  std::function<void(std::int32_t crystal, std::int32_t metal)> popCoinBuyRes;
  std::function<std::string(std::string_view key)> localize;
};

ItemServices& itemServices();
