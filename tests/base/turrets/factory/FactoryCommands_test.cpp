// The factory's commands on a selected job: finish now, cancel with its dialog,
// the speed-up pop-up, dropping a listed turret and the warehouse jump.
#include <gtest/gtest.h>

#include "tests/base/turrets/factory/FactoryRig.h"

namespace {

using factory_tests::FactoryRig;
using Model = TurretFactory_Model;

// The factory open on a tab with one job of 100 s under way and selected.
struct JobRig {
  // The screen opens before the reply arrives, because a hidden screen does not hear of a new job.
  // The arguments 1, 1 mean the guard tab and its first row; none means the turret tab.
  explicit JobRig(bool guard) {
    rig.open(guard ? Corvane::UI::UIArgs{std::int32_t{1}, std::int32_t{1}} : Corvane::UI::UIArgs{});
    if (guard) {
      FactoryRig::produced(GuardManager::GUARD_PRODUCE_RSP, 4001, 55, 100, 100);
    } else {
      FactoryRig::produced(TurretManager::TURRET_BUILD_RSP, 3001, 55, 100, 100);
    }
    // Drops whatever the opening and the reply sent, so a test sees the requests of its own action
    // alone.
    rig.requests.sent.clear();
  }
  FactoryRig rig;
};

TEST(FactoryCommands, FinishAndCancelSendTheirRequestsForTheSelectedJob) {
  struct Case {
    const char* name;
    bool guard;
    std::function<void(FactoryRig&)> act;
    std::vector<std::string> sent;
  };
  // Both kinds use uid 55, which is 37 in hex, so the sub id alone tells a turret's request from a
  // guard's. The last two cases expect silence.
  const Case cases[] = {
      {"turret finish", false, [](FactoryRig& r) { r.ui.click(FactoryRig::at("Layout/Produce/Bottom/Processing/FinishButton")); },
       {"3009/14 w 37 00 00 00"}},
      {"guard finish", true, [](FactoryRig& r) { r.ui.click(FactoryRig::at("Layout/Produce/Bottom/Processing/FinishButton")); },
       {"3009/47 w 37 00 00 00"}},
      {"turret cancel", false, [](FactoryRig& r) {
         r.ui.click(FactoryRig::at("Layout/Produce/Bottom/Processing/CancelButton"));
         r.frame();
         r.confirmDialog();
       },
       {"3009/16 w 37 00 00 00"}},
      {"guard cancel", true, [](FactoryRig& r) {
         r.ui.click(FactoryRig::at("Layout/Produce/Bottom/Processing/CancelButton"));
         r.frame();
         r.confirmDialog();
       },
       {"3009/42 w 37 00 00 00"}},
      {"finish with too little coin", false, [](FactoryRig& r) {
         // One coin short of the price. The price is set by hand and FinishNow follows without a
         // frame, so no refresh can replace the 10 in between.
         r.p().Coin(9);
         r.model().NeedMineProperty.set(10);
         r.model().FinishNow();
       },
       {}},
      {"cancel confirmed after the job finished", false, [](FactoryRig& r) {
         r.model().Cancel();
         r.frame();
         // Passes the 100 s of the job while the dialog is still open. The end of the job sends a
         // request of its own, which the clear below removes; what the late confirmation adds must
         // be nothing.
         r.advance(101.0f);
         r.requests.sent.clear();
         r.confirmDialog();
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobRig j(c.guard);
    c.act(j.rig);
    EXPECT_EQ(j.rig.sentHex(), c.sent);
    if (!c.sent.empty()) {
      const std::size_t jobs =
          c.guard ? j.rig.guards().GuardProduceEvents().size() : j.rig.turrets().TurretProduceEvents().size();
      EXPECT_EQ(jobs, 0u) << "the job and its worker are dropped at once";
      // The rig starts with four free workers, so four here means the job's worker is back without
      // waiting for a server reply.
      EXPECT_EQ(SCVManager::AvaliableCount(), 4);
    }
  }
}

TEST(FactoryCommands, TheSpeedUpPopUpOpensOnlyForAProduction) {
  JobRig j(false);
  Model& m = j.rig.model();
  m.StepUpProduction();
  j.rig.frame();
  EXPECT_NE(j.rig.h.engine().Find("UIRoot/UIManager/POP_StepUpProduction(Clone)"), nullptr);
  // Takes the selection away by hand. Going to the main screen and back closes the first pop-up,
  // without which the last check would find the old one.
  m.turrets.SetProducing(nullptr);
  j.rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  j.rig.frame();
  j.rig.open();
  j.rig.model().StepUpProduction();
  j.rig.frame();
  EXPECT_EQ(j.rig.h.engine().Find("UIRoot/UIManager/POP_StepUpProduction(Clone)"), nullptr) << "no job selected";
}

TEST(FactoryCommands, CancelProduceDropsTheSelectedTurretFromTheScreensList) {
  FactoryRig rig;
  rig.open();
  // With no job on the list the call only warns. The same call further down, with one job listed,
  // empties the list.
  rig.model().CancelProduce();
  EXPECT_EQ(rig.warnings, std::vector<std::string>{"No_Turret_Yet"});
  FactoryRig::produced(TurretManager::TURRET_BUILD_RSP, 3001, 55, 100, 100);
  Model& m = rig.model();
  ASSERT_EQ(m.turrets.units.size(), 1u);
  m.CancelProduce();
  EXPECT_TRUE(m.turrets.units.empty());
  EXPECT_TRUE(rig.sentHex().empty()) << "nothing is sent for the drop";
}

TEST(FactoryCommands, TheWarehouseOpensAtTheTabOfTheKindShown) {
  FactoryRig rig;
  // The second value is the warehouse tab expected: 2 from the turret tab, 6 from the guard tab.
  // The second round enters the factory straight from the warehouse.
  for (auto [args, tab] : {std::pair{Corvane::UI::UIArgs{}, 2}, std::pair{Corvane::UI::UIArgs{std::int32_t{1}, std::int32_t{1}}, 6}}) {
    rig.open(args);
    EXPECT_TRUE(rig.ui.click(FactoryRig::at("Layout/TurretStore/ToTurretPage")));
    rig.frame();
    auto* store = rig.panelComponent<testing_support::Probe_View>(Corvane::UI::UiTag::EquipStorage);
    ASSERT_NE(store, nullptr);
    // The size is asserted first because the next line reads element 0; the any_cast also throws
    // if the argument is not a 32-bit integer.
    ASSERT_EQ(store->lastArgs.size(), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(store->lastArgs[0]), tab);
  }
}

}  // namespace
