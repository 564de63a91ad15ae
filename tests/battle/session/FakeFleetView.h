/*
 * Implements the battle's fleet and formation views in memory, with public fields that a test sets
 * beforehand and reads afterwards. A fleet hands out its formations by slot and ship rows through
 * a function the test supplies. Calls that would change a real fleet are only noted here, as a
 * flag, a count or a swapped array.
 */
#pragma once
// Attack fleets for the battle session's tests: formations on a plain grid of cells.
#include <functional>
#include <memory>
#include <vector>

#include "battle/session/BattleFleetView.h"
#include "player/fleets/CombatUnit.h"

namespace session_fakes {

struct FakeFormation : BattleFormationView {
  std::int8_t h = 3, l = 3, w = 3, track = 5;
  std::vector<std::shared_ptr<CombatUnit>> cells;
  bool shown = false;
  std::size_t handed = 0;
  bool master = false;
  std::int32_t count = 0;

  // The cells are made once from the default 3 x 3 x 3 size, 27 in all. Raising h, l or w later
  // adds none, and Cell would then index past the end.
  explicit FakeFormation(std::int32_t fleetCount = 0) : count(fleetCount) {
    for (int i = 0; i < h * l * w; ++i) cells.push_back(std::make_shared<CombatUnit>());
  }
  // The position must lie inside the grid, since Cell gives null outside it and the result is used
  // unchecked.
  void put(int ch, int cl, int cw, std::int8_t type) { Cell(ch, cl, cw)->ShipType(type); }
  std::int8_t H() const override { return h; }
  std::int8_t L() const override { return l; }
  std::int8_t W() const override { return w; }
  std::shared_ptr<CombatUnit> Cell(int ch, int cl, int cw) const override {
    if (ch < 0 || cl < 0 || cw < 0 || ch >= h || cl >= l || cw >= w) return nullptr;
    // Cells run along w first, then l, then h: (1, 2, 0) is (1 * 3 + 2) * 3 + 0 = 15.
    return cells[std::size_t((ch * l + cl) * w + cw)];
  }
  std::int8_t bindBldType() const override { return track; }
  std::int32_t getUnitCount() const override {
    std::int32_t n = 0;
    for (const auto& c : cells) n += c->ShipType() > 0;
    return n;
  }
  // Set by the test and independent of getUnitCount, which counts the cells with a ship type above
  // 0.
  std::int32_t fleetCount() const override { return count; }
  bool IsMasterMode() const override { return master; }
  void setInBattle(bool value) override { shown = value; }
  // Keeps only how many ships came; ships() still returns what the test put in made.
  void ResetShips(const std::vector<plat::Ref<ShipBehaviour>>& ships) override { handed = ships.size(); }
  std::int32_t slot = 0;
  std::int8_t shipType = 1;
  std::vector<plat::Ref<ShipBehaviour>> made;
  std::shared_ptr<Blueprint> bluemap;
  std::int32_t index() const override { return slot; }
  std::int8_t useShipType() const override { return shipType; }
  const std::vector<plat::Ref<ShipBehaviour>>& ships() const override { return made; }
  std::shared_ptr<Blueprint> blueprint() const override { return bluemap; }
  void fleetCount(std::int32_t value) override { count = value; }
};

struct FakeFleet : BattleFleetView {
  std::vector<std::shared_ptr<FakeFormation>> array;
  // What rebuildFormations puts in the array.
  std::vector<std::shared_ptr<FakeFormation>> byTrack;
  // Ship rows by key; none when empty.
  std::function<std::shared_ptr<Ship>(std::int8_t key)> ships;
  int rebuilt = 0;

  std::int32_t uid() const override { return 77; }
  std::size_t formationCount() const override { return array.size(); }
  std::shared_ptr<BattleFormationView> formation(std::size_t index) const override {
    // The index is unsigned, so a -1 turns into a huge number and also gives null.
    return index < array.size() ? array[index] : nullptr;
  }
  void rebuildFormations() override {
    ++rebuilt;
    // Both arrays then share the same formation objects, so a change through one shows in the
    // other.
    array = byTrack;
  }
  std::shared_ptr<Ship> getShip(std::int8_t key) const override { return ships ? ships(key) : nullptr; }
};

}  // namespace session_fakes
