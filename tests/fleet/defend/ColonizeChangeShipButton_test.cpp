/*
 * Checks a list row that shows one station. Its properties are filled from the station record at
 * construction or by refresh(), the record stays shared, and ChangeName() passes the station's uid
 * to a static hook that opens the rename page.
 */
#include "fleet/defend/ColonizeChangeShipButton.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/rows/Units.h"

namespace {

// Type 2 ends up in the icon name IC_warship_2, level 4 in Level() and population 9 in Cystal().
std::shared_ptr<ColonizeStation> station(std::int32_t uid, ColonizeStation::State state) {
  auto s = std::make_shared<ColonizeStation>();
  s->uid = uid;
  s->state = state;
  s->type = 2;
  s->level = 4;
  s->m_currentPopNum = 9;
  return s;
}

TEST(ColonizeChangeShipButton, RefreshFillsTheRowAndTheSignsFollowTheState) {
  struct Case {
    ColonizeStation::State state;
    const char* sign;
    const char* signToggle;
  };
  // The last two states bring no sprites, so a row built with them keeps empty signs.
  const Case cases[] = {{ColonizeStation::FREE, "IC_JPdestroy", "IC_available"},
                        {ColonizeStation::BROKEN, "IC_maintenance_1", "IC_maintenance"},
                        {ColonizeStation::REPAIRING, "IC_combat_1", "IC_combat"},
                        {ColonizeStation::DEFEND_HOME, "", ""},
                        {ColonizeStation::RANKING_DH, "", ""}};
  for (const Case& c : cases) {
    auto s = station(31, c.state);
    s->m_customName = "[FF0000]Aster";
    (*s->forts)[1] = std::make_shared<Fort>();
    (*s->forts)[2] = std::make_shared<Fort>();
    ColonizeChangeShipButton row(s);
    EXPECT_EQ(row.Sign(), c.sign);
    EXPECT_EQ(row.SignToggle(), c.signToggle);
    EXPECT_EQ(row.shipUID, 31);
    EXPECT_EQ(row.myShip, s) << "shared, never copied";
    EXPECT_EQ(row.Icon(), "IC_warship_2");
    EXPECT_EQ(row.Level(), 4);
    // The opening bracket is written as [[], so the label prints [FF0000] instead of taking it as
    // a colour tag.
    EXPECT_EQ(row.Name(), "[[]FF0000]Aster") << "shown as typed";
    EXPECT_EQ(row.Cystal(), 9) << "the population";
    EXPECT_EQ(row.Metal(), 2) << "the turret count";
    EXPECT_EQ(row.SkinNameProperty.get(), "");
  }
}

TEST(ColonizeChangeShipButton, AReusedRowKeepsTheSignsOfAStateWithoutSprites) {
  ColonizeChangeShipButton row(station(1, ColonizeStation::BROKEN));
  row.refresh(station(2, ColonizeStation::DEFEND_HOME));
  EXPECT_EQ(row.shipUID, 2);
  // DEFEND_HOME names no sprite, so the sign set for BROKEN stays.
  EXPECT_EQ(row.Sign(), "IC_maintenance_1");
  row.refresh(nullptr);
  EXPECT_EQ(row.shipUID, 2) << "no record changes nothing";
}

TEST(ColonizeChangeShipButton, ChangeNameOpensTheRenamePageWithTheBoxedUid) {
  std::vector<std::any> opened;
  ColonizeChangeShipButton::openChangeName = [&](const Corvane::UI::UIArgs& args) { opened = args; };
  ColonizeChangeShipButton row(station(77, ColonizeStation::FREE));
  row.ChangeName();
  // The hook is static and refers to the local vector opened, so it must be cleared before the
  // test ends.
  ColonizeChangeShipButton::openChangeName = nullptr;
  ASSERT_EQ(opened.size(), 1u);
  // The pointer form gives null unless the box holds exactly a 32-bit integer; the value form
  // below would throw instead.
  ASSERT_NE(std::any_cast<std::int32_t>(&opened[0]), nullptr);
  EXPECT_EQ(std::any_cast<std::int32_t>(opened[0]), 77);
  row.ChangeName();  // nothing installed: nothing happens
}

}  // namespace
