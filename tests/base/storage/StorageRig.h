#pragma once
// The warehouse's equipment, material and buff tabs on the tabs rig: the fixture
// rows of equipment, materials, buff items, hourglasses and shop goods, the
// player's stores, and helpers that hold pieces,
// materials and buff items and deliver the item replies.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "base/storage/EquipStorage_View.h"
#include "tests/base/turrets/tabs/TabsRig.h"
#include "tests/support/ItemTables.h"

namespace storage_testing {

using testing_support::Bytes;

// How many of a tab's cells show an entry.
template <class Model>
int filledCells(const Model& m) {
  int n = 0;
  for (const auto& cell : m.grid.List.items()) n += cell->HasItem() ? 1 : 0;
  return n;
}

class StorageRig : public tabs_testing::TabsRig {
 public:
  // The panels named in realPanels come from the package rather than as probes.
  explicit StorageRig(const std::set<std::string>& realPanels = {}) : TabsRig(realPanels) {
    testing_support::addItemTables(*tables);
    Player& p = *Player::player;
    p.PropDic(std::make_shared<Player::PropMap>());
    p.GearDic(std::make_shared<Player::PropMap>());
    p.EquipDic(std::make_shared<Player::EquipMap>());
  }

  // A held copy of the row under the uid, at the level and type given (0 keeps the row's).
  std::shared_ptr<Equipment> piece(std::int32_t uid, std::int16_t sid = 10701, std::int32_t level = 0,
                                   std::int32_t type = 0) {
    auto e = tables->equipmentSample.getInstance(sid);
    e->UID = uid;
    if (level != 0) e->level = level;
    if (type != 0) e->type = type;
    Player::player->EquipDic()->insert_or_assign(uid, e);
    return e;
  }
  // A held material: a copy of the row (or of 3001 under a new row id) with the count.
  std::shared_ptr<Props> material(std::int16_t sid, std::int32_t count, std::int32_t sortid = -1) {
    auto m = tables->propsSample.getInstance(tables->propsSample.get(sid) ? sid : std::int16_t{3001});
    m->sid = sid;
    if (sortid >= 0) m->sortid = sortid;
    m->number(count);
    Player::player->PropDic()->insert_or_assign(sid, m);
    return m;
  }
  // A held buff item of the catalogue row.
  std::shared_ptr<Props> gear(std::int16_t sid, std::int32_t count) {
    auto g = tables->propsSample.getInstance(sid);
    g->number(count);
    Player::player->GearDic()->insert_or_assign(sid, g);
    return g;
  }
  // Catalogue buff items 1000 + i, sortid i.
  void catalogue(int count) {
    for (int i = 0; i < count; ++i) {
      auto g = std::make_shared<Gear>();
      g->sid = static_cast<std::int16_t>(1000 + i);
      g->type = 2;
      g->sortid = i;
      g->coinCost = 10;
      tables->propsSample.Add(g);
    }
  }

  EquipPanel_Model& equipTab() { return *view().equipPanel->m_model; }
  MaterialPanel_Model& materialTab() { return *view().materialPanel->model; }
  BuffPanel_Model& buffTab() { return *view().buffPanel->m_model; }
  EquipStorage_Model& screen() { return *view().model; }
};

}  // namespace storage_testing
