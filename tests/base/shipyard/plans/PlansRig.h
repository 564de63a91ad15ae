/*
 * Sets up a player, ship rows and the plan service, then lets tests push replies in and read
 * requests out. A reply is put together from plan() and result(), and deliver() lays out its bytes
 * and calls the handler registered for the id. Requests land in the recorder of the station rig,
 * where count() and last() find them by sub id and hex() prints them for comparison. Handlers and
 * service tables are global state, so keep to one rig at a time; the destructor resets them.
 */
#pragma once
// The build plans on the station screens' rig: ship rows of types 1 to 4 (population
// 2, 3, 5, 1; metal 100, 200, 50, 10), the player owning types 1 (4 ships), 2 (1)
// and 3 (none left), so 11 population in use of 30, metal 500 of a 1000 cap; the plan service with its
// reply handlers; plan messages built and delivered as the server sends them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/shipyard/ShipFactoryManager.h"
#include "base/shipyard/plans/ShipFactoryPrograms.h"
#include "core/GeneralManager.h"
#include "core/tables/rows/UnitServices.h"
#include "net/ByteBuffer.h"
#include "player/SnapshotSections.h"
#include "proto/Client.pb.h"
#include "proto/Write.h"
#include "tests/base/screens/ScreensRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TableRows.h"

namespace plans_testing {

using Plan = Proto::formationManager;

// The member order is what the tests rely on when they write entries in braces: {1, 2, 0} is two
// ships of type 1 for slot 0.
struct PlanEntry {
  std::int32_t type;
  std::int32_t count;
  // Slot position, which may differ from the entry's place in the vector; tests use that to check
  // sorting and renumbering.
  std::int32_t index;
};

// Entries are added in the order given and are not sorted by index. The name stays unset, as
// naming is left to the service.
inline Plan plan(std::int32_t num, const std::vector<PlanEntry>& entries, bool recommended = false) {
  Plan p;
  p.set_num(num);
  p.set_recommended_solution(recommended);
  for (const PlanEntry& e : entries) {
    Proto::formation* f = p.add_formation();
    f->set_ship_type(e.type);
    f->set_count(e.count);
    f->set_index(e.index);
  }
  return p;
}

// (type, count) of the plan's entries, in order.
inline std::vector<std::pair<std::int32_t, std::int32_t>> entriesOf(const Plan& p) {
  std::vector<std::pair<std::int32_t, std::int32_t>> out;
  for (const auto& f : p.formation()) out.emplace_back(f.ship_type(), f.count());
  return out;
}

class PlansRig {
 public:
  // The ship rows must be in the table before the owned ships are looked up by sid below, and the
  // manager must be installed before it is asked to take them.
  PlansRig() {
    ship(3101, 1, 2, 100);
    ship(3102, 2, 3, 200);
    ship(3103, 3, 5, 50);
    ship(3104, 4, 1, 10);
    InstallShipFactoryManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    rig.own(101);  // metal cap 1000
    rig.own(571);  // 30 population
    rig.player().Metal(500);
    auto owned = std::make_shared<ShipFactoryManager::ShipMap>();
    // The zero for 3103 is deliberate: type 3 stays in the map as owned with no ships left, while
    // type 4 is left out and so counts as not owned.
    for (auto [sid, count] : {std::pair<std::int16_t, std::int16_t>{3101, 4}, {3102, 1}, {3103, 0}}) {
      auto copy = rig.tables->shipSample.getInstance(sid);
      copy->Count(count);
      (*owned)[copy->type] = copy;
    }
    ShipFactoryManager::Find()->ReplaceShips(owned);
  }
  // The body runs before the rig member is destroyed, and puts back what outlives this object, so
  // the next test does not meet these handlers or services.
  ~PlansRig() {
    GeneralManager::ResetForTests();
    unitServices() = {};
    snapshotSections() = defaultSnapshotSections();
  }

  ShipFactoryPrograms& service() { return *ShipFactoryPrograms::Find(); }

  // A reply as received: id, 32-bit size, message.
  static void deliver(std::int16_t id, const google::protobuf::Message& message) {
    Corvane::Net::ByteBuffer b;
    b.writeShort(id);
    const std::string body = Proto::serialize(message);
    b.writeInt(static_cast<std::int32_t>(body.size()));
    b.writeBytes({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
    // Skips the two id bytes, so the handler starts reading at the size.
    b.setPosition(2);
    GeneralManager::FindHandler(id)(id, b);
  }
  static Proto::ResultInfo result(bool ok, const std::string& error = {}) {
    Proto::ResultInfo r;
    r.set_is_success(ok);
    r.set_err_info(error);
    return r;
  }
  // Server and player plans travel in separate lists of one successful reply. No request has to
  // come first, so a test can deliver a list at any moment.
  static void listReply(const std::vector<Plan>& system, const std::vector<Plan>& player) {
    Proto::LOGIC_CLIENT_GET_ON_POINT_FORMATION reply;
    *reply.mutable_result() = result(true);
    for (const Plan& p : system) *reply.add_system_formation_manager() = p;
    for (const Plan& p : player) *reply.add_player_formation_manager() = p;
    deliver(ShipFactoryPrograms::GET_ON_POINT_FORMATION_RSP, reply);
  }
  static void produceReply(bool ok, const std::string& error = {}) {
    Proto::LOGIC_CLIENT_ONE_POINT_PRODUCE_FORMATION reply;
    *reply.mutable_result() = result(ok, error);
    deliver(ShipFactoryPrograms::ONE_POINT_PRODUCE_FORMATION_RSP, reply);
  }

  // The whole request as written: ids, then body, in hexadecimal.
  static std::string hex(const screens_testing::Sent& s) {
    // The main id is written low byte first and the sub id as a single byte, ahead of the recorded
    // body.
    std::string raw;
    raw.push_back(static_cast<char>(s.mainId & 0xff));
    raw.push_back(static_cast<char>((s.mainId >> 8) & 0xff));
    raw.push_back(static_cast<char>(s.subId));
    raw.append(s.body.begin(), s.body.end());
    return testing_support::hexOf(raw);
  }
  // Plan requests share one main id and differ in the sub id, so that is all a test has to name.
  std::size_t count(std::uint8_t sub) const { return rig.count(ShipFactoryPrograms::SHIP_BUY_REQ, sub); }
  const screens_testing::Sent* last(std::uint8_t sub) const { return rig.last(ShipFactoryPrograms::SHIP_BUY_REQ, sub); }

  screens_testing::ScreensRig rig;

 private:
  // Name and icon are derived from the type and not from the sid: sid 3101 of type 1 becomes
  // "ship_1" with "Icon_ship1".
  void ship(std::int16_t sid, std::int8_t type, std::int32_t pop, std::int32_t metal) {
    auto s = testing_support::row<Ship>(sid);
    s->kind = Ship::KIND_NORMAL;
    s->type = type;
    s->needPop = pop;
    s->needMetal = metal;
    s->name = "ship_" + std::to_string(type);
    s->buildIconPath("Icon_ship" + std::to_string(type));
    rig.tables->shipSample.Add(s);
  }
};

}  // namespace plans_testing
