#pragma once
// The corps store's goods A to D (locked, unlocked, locked, unlocked) and the
// player's map mineral.
#include <cstdint>
#include <string>
#include <vector>

#include "player/map/Slg.h"
#include "proto/corpsStore.pb.h"

namespace corps_screen_tests {

inline Proto::CorpsStoreGoods storeGoods(std::int32_t sid, bool unlocked, std::int32_t cost, std::int32_t count,
                                         std::string name = "") {
  Proto::CorpsStoreGoods g;
  g.set_sid(sid);
  g.set_unlocked(unlocked);
  g.set_cost_value(cost);
  g.set_count(count);
  g.set_name(name.empty() ? "goods_" + std::to_string(sid) : std::move(name));
  g.set_icon_path("Icon_" + std::to_string(sid));
  g.set_quality(sid % 5);
  g.set_unlock_msg("unlock_" + std::to_string(sid));
  return g;
}

// A (sid 1) locked, B (2) unlocked, C (3) locked, D (4) unlocked.
inline std::vector<Proto::CorpsStoreGoods> goodsAToD() {
  return {storeGoods(1, false, 10, 5), storeGoods(2, true, 20, 7), storeGoods(3, false, 30, 5),
          storeGoods(4, true, 40, 3)};
}

// The player's mineral on the map.
inline void setMapMineral(std::int32_t mineral) { Slg::instance().EnergyCount(mineral); }

}  // namespace corps_screen_tests
