/*
 * Tests the plan service at its two edges: reply bytes going into the registered handlers and
 * request bytes coming out. A list reply rebuilds the shared plan table and is announced by an
 * event, which the fixture counts; a save reply updates one plan inside that table. Failed and
 * malformed replies must leave both table and count alone, so those tests first load a known plan
 * 7 and compare with it afterwards. Requests are compared byte for byte, ids included.
 */
#include "base/shipyard/plans/ShipFactoryPrograms.h"

#include <gtest/gtest.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "tests/base/shipyard/plans/PlansRig.h"

namespace {

using namespace plans_testing;

// The listener is registered in the constructor, before any reply is delivered, so lists counts
// from the first one on.
class PlanService : public ::testing::Test {
 protected:
  PlanService() {
    heard = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_GET_ON_POINT_FORMATION_RSP, Listener<>(this, "list", [this] { ++lists; })));
  }

  // Reads the numbers in the table's own order and does not sort them, so the comparisons also
  // check the order in which plans were entered.
  std::vector<std::int32_t> numbers() {
    std::vector<std::int32_t> out;
    for (const auto& [num, p] : plans.service().produceProgramDic) out.push_back(num);
    return out;
  }
  // The number must be in the table, as the lookup result is used without a check.
  const Plan& at(std::int32_t num) { return **plans.service().produceProgramDic.find(num); }

  PlansRig plans;
  Messenger::Subscription heard;
  int lists = 0;
};

TEST_F(PlanService, AListReplyRebuildsTheTableServerPlansFirstAndNamesThePlayersPlans) {
  // An entry from before the reply; its absence below shows that the table is cleared and not
  // merged.
  plans.service().produceProgramDic.insert(99, std::make_shared<Plan>(plan(99, {})));
  // The server's plan 5 and the player's plan 5: the server's stays.
  PlansRig::listReply({plan(1, {{1, 2, 2}, {2, 1, 0}, {3, 4, 1}, {4, 1, 0}}), plan(5, {{1, 1, 0}})},
                      {plan(5, {{2, 9, 0}}, true), plan(7, {}, true), plan(8, {}), plan(9, {})});
  EXPECT_EQ(numbers(), (std::vector<std::int32_t>{1, 5, 7, 8, 9}));
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(at(1).name(), "Now_use");
  EXPECT_EQ(at(5).name(), "Now_use");
  // The player's plan 5 would have brought type 2 with a count of 9, so this entry is the
  // server's.
  EXPECT_EQ(entriesOf(at(5)), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}}));
  // The flag depends on which list a plan came in, not on what was sent: plan 5 arrived unmarked
  // and is marked now, while plan 7 arrived marked and is not.
  EXPECT_TRUE(at(5).recommended_solution());
  // The player's dropped plan 5 uses up no name, so 7 is the first. Plans 8 and 9 both get the
  // second name, so names are not unique and the number has to tell plans apart.
  EXPECT_EQ(at(7).name(), "Plan1");
  EXPECT_EQ(at(8).name(), "Plan2");
  EXPECT_EQ(at(9).name(), "Plan2");
  EXPECT_FALSE(at(7).recommended_solution());
  // By slot index, equal indexes in their order.
  EXPECT_EQ(entriesOf(at(1)), (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}, {4, 1}, {3, 4}, {1, 2}}));
}

TEST_F(PlanService, FailedRepliesWarnWithTheServersTextAndChangeNothing) {
  PlansRig::listReply({}, {plan(7, {{1, 1, 0}})});
  Proto::LOGIC_CLIENT_GET_ON_POINT_FORMATION list;
  *list.mutable_result() = PlansRig::result(false, "plan_list_failed");
  PlansRig::deliver(ShipFactoryPrograms::GET_ON_POINT_FORMATION_RSP, list);
  EXPECT_EQ(testing_support::takeBannerWarning(), "plan_list_failed");
  EXPECT_EQ(numbers(), (std::vector<std::int32_t>{7}));
  // The one announcement belongs to the successful list above; the failed one adds none.
  EXPECT_EQ(lists, 1);

  Proto::LOGIC_CLIENT_SAVE_POINT_PRODUCE_FORMATION save;
  *save.mutable_result() = PlansRig::result(false, "save_failed");
  *save.mutable_player_formation_manager() = plan(7, {{2, 3, 0}});
  PlansRig::deliver(ShipFactoryPrograms::SAVE_POINT_PRODUCE_FORMATION_RSP, save);
  EXPECT_EQ(testing_support::takeBannerWarning(), "save_failed");
  // The failed save carried a changed plan 7, which must not be taken over.
  EXPECT_EQ(entriesOf(at(7)), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}}));

  Proto::LOGIC_CLIENT_ONE_POINT_FILL_IN_FORMATION fill;
  *fill.mutable_result() = PlansRig::result(false, "fill_failed");
  PlansRig::deliver(ShipFactoryPrograms::ONE_POINT_FILL_IN_FORMATION_RSP, fill);
  EXPECT_EQ(testing_support::takeBannerWarning(), "fill_failed");

  // A body that is no message: nothing read, nothing changed.
  Corvane::Net::ByteBuffer bad(std::vector<std::uint8_t>{0x53, 0x08, 0x05, 0, 0, 0, 0x0a, 0x7f, 0x01, 0x02, 0x03});
  // Placed behind the id, as deliver() does it. The handler is called by hand here because
  // deliver() can only send a proper message.
  bad.setPosition(2);
  EXPECT_THROW(GeneralManager::FindHandler(ShipFactoryPrograms::GET_ON_POINT_FORMATION_RSP)(2083, bad),
               Corvane::Net::BufferFormatError);
  EXPECT_EQ(numbers(), (std::vector<std::int32_t>{7}));
}

// A plan reply without its result is malformed: it throws (the dispatch logs it),
// warns of nothing, changes no plan and hands nothing on.
TEST_F(PlanService, RepliesWithoutTheirResultFailAndChangeNothing) {
  // This list is the state to be kept, and it also accounts for the single announcement expected
  // at the end.
  PlansRig::listReply({}, {plan(7, {{1, 1, 0}})});
  // Counts production announcements, since a produce reply changes no plan and handing it on would
  // otherwise go unnoticed.
  int produced = 0;
  Messenger::Subscription heardProduce(Messenger::AddListener(
      EGameEvent::E_ONE_POINT_PRODUCE_FORMATION_RSP,
      Listener<Proto::LOGIC_CLIENT_ONE_POINT_PRODUCE_FORMATION>(
          this, "produced", [&](const Proto::LOGIC_CLIENT_ONE_POINT_PRODUCE_FORMATION&) { ++produced; })));
  // Both this list and the save below carry a usable plan, so a handler that applied the plan
  // before looking at the result would be caught by the table checks.
  Proto::LOGIC_CLIENT_GET_ON_POINT_FORMATION list;
  *list.add_player_formation_manager() = plan(8, {});
  Proto::LOGIC_CLIENT_SAVE_POINT_PRODUCE_FORMATION save;
  *save.mutable_player_formation_manager() = plan(7, {{2, 3, 0}});
  // The pointers refer to locals of this test and to the library's default instances, which
  // outlive the loop. A default instance has nothing set, so its result is missing too.
  const std::pair<std::int16_t, const google::protobuf::Message*> replies[] = {
      {ShipFactoryPrograms::GET_ON_POINT_FORMATION_RSP, &list},
      {ShipFactoryPrograms::SAVE_POINT_PRODUCE_FORMATION_RSP, &save},
      {ShipFactoryPrograms::ONE_POINT_PRODUCE_FORMATION_RSP, &Proto::LOGIC_CLIENT_ONE_POINT_PRODUCE_FORMATION::default_instance()},
      {ShipFactoryPrograms::ONE_POINT_FILL_IN_FORMATION_RSP, &Proto::LOGIC_CLIENT_ONE_POINT_FILL_IN_FORMATION::default_instance()}};
  for (const auto& [id, message] : replies) {
    EXPECT_THROW(PlansRig::deliver(id, *message), Corvane::Net::BufferFormatError) << id;
  }
  EXPECT_EQ(numbers(), (std::vector<std::int32_t>{7}));
  EXPECT_EQ(entriesOf(at(7)), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}}));
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(produced, 0);
}

TEST_F(PlanService, ASaveReplyReplacesThePlanOfItsNumberInPlace) {
  PlansRig::listReply({}, {plan(7, {{1, 1, 0}}), plan(8, {{2, 1, 0}})});
  // Keeps its own shared pointer to the plan, so the object can be compared by identity after the
  // reply.
  const auto held = *plans.service().produceProgramDic.find(7);
  Proto::LOGIC_CLIENT_SAVE_POINT_PRODUCE_FORMATION save;
  *save.mutable_result() = PlansRig::result(true);
  *save.mutable_player_formation_manager() = plan(7, {{2, 3, 0}, {1, 5, 1}});
  PlansRig::deliver(ShipFactoryPrograms::SAVE_POINT_PRODUCE_FORMATION_RSP, save);
  // Cards share this object, so putting a new one in the table would leave them showing the old
  // entries. The contents have to be replaced inside it.
  EXPECT_EQ(*plans.service().produceProgramDic.find(7), held);  // the cards' object
  EXPECT_EQ(entriesOf(*held), (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 3}, {1, 5}}));
  EXPECT_EQ(numbers(), (std::vector<std::int32_t>{7, 8}));
  // A number the table does not have changes nothing.
  *save.mutable_player_formation_manager() = plan(12, {{2, 3, 0}});
  // The message still reports success, so the unknown number 12 is the one reason it is ignored; a
  // save reply never adds a plan here.
  PlansRig::deliver(ShipFactoryPrograms::SAVE_POINT_PRODUCE_FORMATION_RSP, save);
  EXPECT_EQ(numbers(), (std::vector<std::int32_t>{7, 8}));
}

TEST_F(PlanService, AProduceReplyIsAnnouncedWithItsMessage) {
  // Failures are passed on as well as successes, with the whole message, so a listener has to look
  // at the result itself.
  std::vector<std::string> heardResults;
  Messenger::Subscription produced(Messenger::AddListener(
      EGameEvent::E_ONE_POINT_PRODUCE_FORMATION_RSP,
      Listener<Proto::LOGIC_CLIENT_ONE_POINT_PRODUCE_FORMATION>(
          this, "produced", [&](const Proto::LOGIC_CLIENT_ONE_POINT_PRODUCE_FORMATION& m) {
            heardResults.push_back(m.result().is_success() ? "ok" : m.result().err_info());
          })));
  PlansRig::produceReply(true);
  PlansRig::produceReply(false, "no_yard");
  EXPECT_EQ(heardResults, (std::vector<std::string>{"ok", "no_yard"}));
}

TEST_F(PlanService, RequestsAreWrittenAsTheServerReadsThem) {
  // The name is set by hand because plan() leaves it empty; with it the expected bytes cover a
  // named plan too.
  const Plan server = [] {
    Plan p = plan(1, {{2, 3, 0}}, true);
    p.set_name("A");
    return p;
  }();
  struct Case {
    const char* what;
    std::function<void()> send;
    // Expected sub id, checked apart from the bytes so that a wrong request kind shows up by
    // itself.
    std::uint8_t sub;
    const char* hex;
  };
  const Case cases[] = {
      {"list: nothing after the ids", [] { ShipFactoryPrograms::SendGetOnPointFormation(); }, 17, "BB 0B 11"},
      {"produce an own plan", [] { ShipFactoryPrograms::OnPointProduceFormation(7, nullptr); }, 15,
       "BB 0B 0F 02 00 00 00 08 07"},
      {"produce a server plan", [&server] { ShipFactoryPrograms::OnPointProduceFormation(1, &server); }, 15,
       "BB 0B 0F 11 00 00 00 08 01 12 0D 08 01 12 01 41 18 01 22 04 08 02 10 03"},
      {"save", [] { ShipFactoryPrograms::SendSaveFormation(9, plan(9, {{1, 2, 1}})); }, 14,
       "BB 0B 0E 0E 00 00 00 08 09 12 0A 08 09 22 06 08 01 10 02 18 01"},
      {"fill in plan 0: an empty message", [] { ShipFactoryPrograms::SendGetOnPointFullIn(0); }, 16,
       "BB 0B 10 00 00 00 00"},
  };
  // The requests are static calls that need no plan in the table, so the cases do not depend on
  // one another.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder keeps the earlier requests, so the size is taken anew to show that each call
    // sends exactly one.
    const std::size_t before = plans.rig.sent.size();
    c.send();
    ASSERT_EQ(plans.rig.sent.size(), before + 1);
    const auto& sent = plans.rig.sent.back();
    EXPECT_EQ(sent.subId, c.sub);
    EXPECT_FALSE(sent.watched);
    EXPECT_EQ(PlansRig::hex(sent), c.hex);
  }
}

}  // namespace
