/*
 * Builds the state the defence layout service works on, so a test can create one rig and go
 * straight to calling the service. The constructor fills the table rows first, then installs the
 * managers, makes the player and puts the colonize ship's model on the stage. Tests add owned
 * units with ownShips and installTurret, or scene units with the place functions, which also
 * collect them for units(). Results come back through shown, confirm, cancel and requests, while
 * reply feeds answers to the registered handlers. Some of this state is static, so the destructor
 * clears it for the next test.
 */
#pragma once
// The defence layout rig: the player rig with ship types 1-3 (type 3 a corps ship),
// guard satellites 701/702, turrets 801/802, refineries 1101 (crystal) and 1201
// (metal), colonize station 690 of the player as the colonize ship in view on a
// stage, the layout service and its stand-ins registered, requests recorded and
// the service's pop-ups logged.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/guards/GuardManager.h"
#include "base/refinery/RefineBehaviour.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "battle/session/BattleManager.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/GeneralManager.h"
#include "fleet/defend/DefendManager.h"
#include "net/ByteBuffer.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "player/fleets/CombatUnit.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/StageRig.h"
#include "tests/support/TableRows.h"

namespace fleet_tests {

using testing_support::Bytes;
using testing_support::row;

// The uid given to the station; it differs from the row id 690, so a mix-up of the two shows in a
// test.
constexpr std::int32_t kStation = 42;

class DefendRig : public player_tests::PlayerRig {
 public:
  // Statics are reset before anything is built, because an earlier test in the same process may
  // have changed them. The rows go in before getInstance(690) looks the station up.
  DefendRig() {
    DefendManager::Reset();
    BattleManager::isDrill = false;
    ship(101, 1, 2, 1, 1);
    ship(201, 2, 3, 2, 1);
    // ship() sets KIND_NORMAL, so the corps kind is written through the returned pointer after the
    // row was added. This relies on the table holding that same object.
    ship(301, 3, 5, 1, 1)->kind = Ship::KIND_CORPSHIP;
    guard(701, 4);
    guard(702, 4);
    fort(801, 2);
    fort(802, 2);
    refine(1101, 31, RefineBuilding::REFINE_TYPE_CRYSTAL);
    refine(1201, 32, RefineBuilding::REFINE_TYPE_METAL);
    auto c = row<ColonizeStation>(690);
    c->type = 3;
    tables->colonizeStation.Add(c);

    // EXPECT does not stop the constructor, so a failed install marks the test failed and the
    // set-up goes on. reply() later looks up its handlers in GeneralManager.
    EXPECT_TRUE(InstallDefendManager());
    EXPECT_TRUE(InstallShipFactoryManager());
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    Player& p = makePlayer();
    p.roleName = "Vega";
    p.Coin(100);
    station = tables->colonizeStation.getInstance(690);
    station->uid = kStation;
    station->_popNum = 20;
    // The list is built from the same pointer as the member, so a change made through station
    // reaches the player's station too.
    p.ColonizeStationList(std::make_shared<Player::StationList>(Player::StationList{station}));

    auto& model = stage.engine().CreateObject("ColonizeShip");
    colonizeShip = &model.AddComponent<ColonizeShipBehaviour>();
    colonizeShip->colonizeStation = station;
    ColonizeShipBehaviour::current = colonizeShip;
    editorParent = &model;

    // Notices of different kinds share one list, which keeps the order they were raised in. A
    // warning with the text "L(defend_full)" is logged as "warning:L(defend_full)". The lambdas
    // capture the rig and must not run after it is gone.
    DefendManager::Notices n;
    n.warning = [this](const std::string& t) { shown.push_back("warning:" + t); };
    n.success = [this](const std::string& t) { shown.push_back("success:" + t); };
    // The two callbacks are kept instead of run, so the test gives the answer by calling confirm
    // or cancel. The parameters hide the members of the same name, hence this-> on the left. A
    // second dialog replaces the first pair.
    n.dialog = [this](const std::string& t, std::function<void()> confirm, std::function<void()> cancel) {
      shown.push_back("dialog:" + t);
      this->confirm = std::move(confirm);
      this->cancel = std::move(cancel);
    };
    n.openTurretFactory = [this] { shown.push_back("open:TurretFactory"); };
    n.toStoreCoin = [this] { shown.push_back("open:StoreCoin"); };
    DefendManager::notices = n;
    requests.install();
  }
  // This body runs before the members are destroyed, so the static reference is dropped while the
  // stage and its component still exist.
  ~DefendRig() {
    ColonizeShipBehaviour::current.reset();
    DefendManager::Reset();
    BattleManager::isDrill = false;
  }

  std::shared_ptr<Ship> ship(std::int16_t sid, std::int8_t type, std::int32_t needPop, std::int32_t needLevel,
                             std::int32_t produceType) {
    auto r = row<Ship>(sid);
    r->type = type;
    r->kind = Ship::KIND_NORMAL;
    r->needPop = needPop;
    r->needLevel = needLevel;
    r->produceType = produceType;
    tables->shipSample.Add(r);
    return r;
  }
  void guard(std::int16_t sid, std::int32_t needPop) {
    auto r = row<GuardSatellite>(sid);
    r->needPop = needPop;
    tables->guardSatelliteSample.Add(r);
  }
  void fort(std::int16_t sid, std::int32_t needPop) {
    auto r = row<Fort>(sid);
    r->needPop = needPop;
    tables->fortSample.Add(r);
  }
  void refine(std::int16_t sid, std::int8_t type, std::int32_t refineType) {
    auto r = row<RefineBuilding>(sid);
    r->type = type;
    r->refineType = refineType;
    tables->buildingSample.Add(r);
  }

  // Owned ship stacks through the shipyard's map.
  void ownShips(const std::vector<std::pair<std::int16_t, std::int16_t>>& sidCount) {
    // The map is keyed by ship type, so of two sids with one type the later one stays. {{101, 3},
    // {201, 2}} gives type 1 a count of 3 and type 2 a count of 2.
    auto map = std::make_shared<ShipFactoryManager::ShipMap>();
    for (auto [sid, count] : sidCount) {
      auto s = tables->shipSample.getInstance(sid);
      s->Count(count);
      (*map)[s->type] = s;
    }
    ShipFactoryManager::Find()->ReplaceShips(map);
  }
  // The slot index is stored on the turret and is also its key in forts, so the two agree.
  void installTurret(std::int16_t sid, std::int8_t index, std::int32_t uid) {
    auto f = MakeOwnedFort(sid);
    f->index = index;
    f->uid = uid;
    station->forts->insert(index, f);
  }

  // Placed units under the station model, at local positions.
  ShipBehaviour& placeShip(std::int16_t sid, std::int32_t uid, const plat::Vector3& at) {
    auto& object = stage.engine().CreateObject("ship" + std::to_string(uid), editorParent);
    object.transform().setLocalPosition(at);
    auto& s = object.AddComponent<ShipBehaviour>();
    auto r = tables->shipSample.getInstance(sid);
    s.record = r;
    // The formation unit's own position stays zero, while the object's local position carries the
    // real place. A reader of the scene must therefore use the transform: a ship placed at (1, 0,
    // 2) has to come out with x 1 and z 2.
    s.formationUnit = std::make_shared<CombatUnit>(uid, r->type, plat::Vector3{});
    ships.emplace_back(s);
    return s;
  }
  // A guard's uid lives on its owned record, whereas a ship's sits in its formation unit.
  GuardBehaviour& placeGuard(std::int16_t sid, std::int32_t uid, const plat::Vector3& at) {
    auto& object = stage.engine().CreateObject("guard" + std::to_string(uid), editorParent);
    object.transform().setLocalPosition(at);
    auto& g = object.AddComponent<GuardBehaviour>();
    auto r = MakeOwnedGuard(sid);
    r->uid = uid;
    g.record = r;
    guards.emplace_back(g);
    return g;
  }
  RefineBehaviour& placeRefine(std::int16_t sid, const plat::Vector3& at) {
    auto& object = stage.engine().CreateObject("refine" + std::to_string(sid), editorParent);
    object.transform().setLocalPosition(at);
    auto& r = object.AddComponent<RefineBehaviour>();
    // The cast holds for rows added by refine(), which are RefineBuilding rows.
    r.m_refine = std::static_pointer_cast<RefineBuilding>(tables->buildingSample.getInstance(sid));
    refines.emplace_back(r);
    return r;
  }
  DefendUnitLists units() const { return {ships, refines, guards}; }

  // Delivers a reply body to the handler registered for the id.
  static void reply(std::int16_t id, const std::vector<std::uint8_t>& body) {
    // The bytes are copied, so the caller's vector is untouched. The assertion below leaves just
    // this function when no handler is found; the calling test continues, already marked failed.
    Corvane::Net::ByteBuffer b{std::vector<std::uint8_t>(body)};
    auto handler = GeneralManager::FindHandler(id);
    ASSERT_TRUE(handler) << id;
    handler(id, b);
  }
  // A protobuf reply: size, then the message.
  template <class Message>
  static void protoReply(std::int16_t id, const Message& m) {
    // The message is serialized first because its byte size goes in front of it.
    const std::string body = m.SerializeAsString();
    Bytes b;
    b.i32(static_cast<std::int32_t>(body.size()));
    b.append(std::vector<std::uint8_t>(body.begin(), body.end()));
    reply(id, b.data());
  }

  // Counts the event's broadcasts while the subscription lives.
  static Messenger::Subscription counter(EGameEvent event, int& n) {
    // The listener writes through a reference and uses the counter's address as owner, so n must
    // outlive the subscription. Discarding the returned value ends the counting at once.
    return Messenger::Subscription(Messenger::AddListener(event, Listener<>(&n, "count", [&n] { ++n; })));
  }

  std::string lastHex(std::int16_t mainId, std::uint8_t subId) const {
    const auto* r = requests.last(mainId, subId);
    return r ? testing_support::hexOf(std::string(r->body.begin(), r->body.end())) : std::string("<none>");
  }
  static std::string hex(const Bytes& b) {
    return testing_support::hexOf(std::string(b.data().begin(), b.data().end()));
  }

  // Members are destroyed in reverse order, so the unit references below go before the stage that
  // created their objects.
  testing_support::StageRig stage;
  testing_support::RequestRecorder requests;
  std::shared_ptr<ColonizeStation> station;
  ColonizeShipBehaviour* colonizeShip = nullptr;
  plat::GameObject* editorParent = nullptr;
  std::vector<plat::Ref<ShipBehaviour>> ships;
  std::vector<plat::Ref<RefineBehaviour>> refines;
  std::vector<plat::Ref<GuardBehaviour>> guards;
  std::vector<std::string> shown;
  // Empty until a dialog has been shown; calling it before that throws std::bad_function_call.
  std::function<void()> confirm;
  std::function<void()> cancel;
  // The texts the service shows, each "L(key)".
  testing_support::ScopedTexts texts{{{"Editor_Attack_Tips", "L(Editor_Attack_Tips)"},
                                      {"Jump_tips", "L(Jump_tips)"},
                                      {"No_Corps", "L(No_Corps)"},
                                      {"Is_Change_Colonizeship_LineUp", "L(Is_Change_Colonizeship_LineUp)"},
                                      {"Is_Covering_formation", "L(Is_Covering_formation)"},
                                      {"not_enough_ucoin", "L(not_enough_ucoin)"},
                                      {"defend_full", "L(defend_full)"}}};
};

}  // namespace fleet_tests
