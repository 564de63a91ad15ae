#pragma once
// The store tab's objects of the "Corps" template (the goods grid of store
// cells, the exchange page's quantity input), the goods A to D (locked,
// unlocked, locked, unlocked), the mineral amount widgets and the player's map
// mineral.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/template/TemplateBuilder.h"
#include "player/map/Slg.h"
#include "proto/corpsStore.pb.h"

namespace corps_screen_tests {

inline void addStoreTabObjects(plat::ui::TemplateBuilder& box) {
  using plat::ui::TemplateBuilder;
  TemplateBuilder cell = TemplateBuilder("StoreCell")
                             .active(false)
                             .component("Widget", {{"width", 100}, {"height", 100}})
                             .child(TemplateBuilder("Count").component("Label").component("TextBinding", {{"path", "RemainingAcount"}}));
  TemplateBuilder grid = TemplateBuilder("StoreGrid")
                             .component("Grid", {{"cellHeight", 100}, {"maxPerLine", 4}})
                             .component("ItemsSourceBinding", {{"path", "StoreItemList"}, {"itemTemplate", "StoreCell"}})
                             .child(cell);
  // Typed into by the tests directly: without a collider it covers no other tab's widgets.
  TemplateBuilder input = TemplateBuilder("Input").component("Widget", {{"width", 200}, {"height", 40}}).component("TextInput");
  box.child(grid).child(TemplateBuilder("ExchangePanel").child(TemplateBuilder("Center").child(input)));
}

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

// The slider "SliderBar" and the amount input "MineralBg" of the corps' mineral
// hand-out dialog, bound to its model's values.
inline plat::ui::TemplateBuilder& addMineralAmountWidgets(plat::ui::TemplateBuilder& dialog) {
  using plat::ui::TemplateBuilder;
  return dialog
      .child(TemplateBuilder("SliderBar")
                 .component("Widget", {{"width", 200}, {"height", 20}})
                 .component("Collider")
                 .component("Slider", {{"backgroundWidget", "."}})
                 .component("SliderBinding", {{"path", "MineralAllocatePercent"}}))
      .child(TemplateBuilder("MineralBg")
                 .position({0, -100, 0})
                 .component("Widget", {{"width", 200}, {"height", 40}})
                 .component("Collider")
                 .component("TextInput")
                 .component("InputBinding", {{"path", "ShowAllocateMineralCount"}}));
}

// The player's mineral on the map.
inline void setMapMineral(std::int32_t mineral) { Slg::instance().EnergyCount(mineral); }

}  // namespace corps_screen_tests
