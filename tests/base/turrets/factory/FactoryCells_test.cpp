// The cells of the factory's in-progress lists: their looks by the timers they
// hold, the end of a job, and the destroy dialog of an idle unit.
#include <gtest/gtest.h>

#include "tests/base/turrets/factory/FactoryRig.h"

namespace {

using factory_tests::FactoryRig;

// Both the row (3001) and the running timer are set here, so the cases differ only in uid and
// times. InitEvent takes the time left first and the total second: job(9, 1, 10) has one second to
// go.
std::shared_ptr<TurretProduceEvent> job(std::int32_t uid, std::int32_t remain, std::int32_t total) {
  auto e = std::make_shared<TurretProduceEvent>();
  e->fortSid = 3001;
  e->fortUid = uid;
  e->InitEvent(remain, total);
  return e;
}

TEST(FactoryCells, LooksFollowTheHeldTimers) {
  FactoryRig rig;
  struct Case {
    const char* name;
    std::int32_t remain, total;  // total 0: no timer
    std::string icon, text, color;
    float percent;
  };
  const Case cases[] = {
      {"no timer", 0, 0, "IC_JPdestroy", "Destroy", "dcdcdc", 0.0f},
      {"half done", 50, 100, "IC_Umoney_01", "Finish_Label", "b06fe0", 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TurretListButton cell(FactoryRig::fort(3001, 9), false);
    if (c.total) cell.OnBuild(job(9, c.remain, c.total));
    EXPECT_EQ(cell.StateIconProperty.get(), c.icon);
    EXPECT_EQ(cell.StateTextProperty.get(), c.text);
    EXPECT_EQ(cell.StateColorProperty.get(), c.color);
    // Progress is the share already done: 50 left of 100 gives 0.5. The margin allows for clock
    // time passing between InitEvent and this read.
    EXPECT_NEAR(cell.Percent(), c.percent, 0.01f);
    EXPECT_EQ(cell.NameProperty.get(), "fort_a");
    EXPECT_EQ(cell.LevelProperty.get(), "LV1");
  }
}

TEST(FactoryCells, AnEndedTimerTurnsTheCellIdleAndARunningJobOpensNoDialog) {
  FactoryRig rig;
  TurretListButton cell(FactoryRig::fort(3001, 9), false);
  cell.OnBuild(job(9, 1, 10));
  cell.StateClick();
  EXPECT_EQ(rig.h.engine().Find("UIRoot/Overlay/POP_Dialog(Clone)"), nullptr);
  // The job had 1 s left, so 1.5 s ends it. No screen refreshes this lone cell, hence the direct
  // UpdateSlider call before the idle looks are read.
  rig.advance(1.5f);
  cell.UpdateSlider();
  EXPECT_FALSE(cell.HasJob());
  EXPECT_EQ(cell.StateIconProperty.get(), "IC_JPdestroy");
  EXPECT_EQ(cell.Percent(), 0.0f);

  // A zero-length job is over at once.
  GuardListButton guardCell(FactoryRig::guard(4001, 3), false);
  auto zero = std::make_shared<GuardProduceEvent>();
  zero->guardUid = 3;
  zero->InitEvent(0, 0);
  guardCell.OnBuild(zero);
  guardCell.UpdateSlider();
  EXPECT_FALSE(guardCell.HasJob());
}

TEST(FactoryCells, ConfirmingTheDestroyDialogSellsTheUnit) {
  struct Case {
    const char* name;
    bool guard;
    std::string sent;
  };
  // The expected text is main id, sub id, a "w" for a watched request, then the body in hex. Uid 9
  // goes out as four bytes, lowest first. The turret's request is watched and the guard's is not.
  const Case cases[] = {{"turret", false, "3011/2 w 09 00 00 00"}, {"guard", true, "3041/2 09 00 00 00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactoryRig rig;
    // Holds the cell past its branch, so it still lives when the dialog is confirmed below. Being
    // declared after the rig, it is released before the rig goes.
    std::shared_ptr<plat::ui::ItemContext> keep;
    if (c.guard) {
      auto cell = std::make_shared<GuardListButton>(FactoryRig::guard(4001, 9), false);
      cell->StateClick();
      keep = cell;
    } else {
      auto cell = std::make_shared<TurretListButton>(FactoryRig::fort(3001, 9), false);
      cell->StateClick();
      keep = cell;
    }
    rig.frame();
    EXPECT_TRUE(rig.sentHex().empty()) << "nothing before the confirmation";
    EXPECT_TRUE(rig.confirmDialog());
    EXPECT_EQ(rig.sentHex(), std::vector<std::string>{c.sent});
  }
}

}  // namespace
