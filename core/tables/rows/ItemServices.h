#pragma once
// What the equipment row asks of the features above the core: the player's
// crystal and materials and the coin-buy offer. The warehouse service installs
// them; an empty hook answers as for a player holding nothing (no crystal, no
// material, no offer shown).
#include <cstdint>
#include <functional>

struct ItemServices {
  std::function<std::int32_t()> playerCrystal;
  // The player holds that material with at least that count.
  std::function<bool(std::int16_t sid, std::int32_t count)> holdsProps;
  // The offer of the missing crystal and metal for coin.
  std::function<void(std::int32_t crystal, std::int32_t metal)> popCoinBuyRes;
};

ItemServices& itemServices();
