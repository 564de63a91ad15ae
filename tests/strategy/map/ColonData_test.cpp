/*
 * Checks how a list item presents its station and how selecting items works with the panel that
 * owns them. Outside a camp battle a new selection replaces the old one; inside one, several may
 * be selected up to MaxColonFleet. The mode and the limit live in the global Slg model, which the
 * panel helper resets before and after each use.
 */
#include "strategy/map/ColonData.h"

#include <memory>

#include <gtest/gtest.h>

#include "core/tables/rows/Buildings.h"
#include "player/map/Slg.h"

namespace {

std::shared_ptr<ColonizeStation> station(std::int32_t uid) {
  auto s = std::make_shared<ColonizeStation>();
  s->uid = uid;
  s->type = 2;
  s->level = 3;
  s->icon = "4";
  s->m_currentPopNum = 12;
  // A null fort is enough, as the turret count goes by the entries: one entry shows "1".
  s->forts->insert_or_assign(1, nullptr);
  return s;
}

struct ColonPanel {
  std::shared_ptr<ColonList> panel = std::make_shared<ColonList>();
  ColonPanel(int items) {
    Slg::ResetForTests();
    for (int i = 0; i < items; ++i) panel->colonLst.push_back(std::make_shared<ColonData>(station(70 + i), panel));
  }
  ~ColonPanel() { Slg::ResetForTests(); }
  ColonData& item(int i) { return *panel->colonLst[static_cast<std::size_t>(i)]; }
};

TEST(ColonData, ShowsItsStation) {
  ColonPanel p(1);
  ColonData& item = p.item(0);
  EXPECT_EQ(item.colonIDProperty.get(), 70);
  EXPECT_EQ(item.coloneNameProperty.get(), "R 70");
  EXPECT_EQ(item.level2Property.get(), "3");
  EXPECT_EQ(item.turretCountProperty.get(), "1");
  EXPECT_EQ(item.memberCountProperty.get(), "12");
  // The icon "4" is padded to two digits in the name.
  EXPECT_EQ(item.colonizeIconProperty.get(), "IC_SLG_ship_04");
  EXPECT_FALSE(item.ifselect());
  EXPECT_TRUE(item.selectColorProperty.get().empty()) << "unset until selected once";
}

TEST(ColonData, OneSelectedOutsideACampBattleAndNoMoreThanTheMaximumInOne) {
  ColonPanel p(3);
  p.item(0).OnSelect();
  p.item(1).OnSelect();
  EXPECT_FALSE(p.item(0).ifselect());
  EXPECT_TRUE(p.item(1).ifselect());
  EXPECT_EQ(p.item(1).selectColorProperty.get(), "#000000");
  EXPECT_EQ(p.panel->curColon.lock().get(), &p.item(1));

  Slg::instance().CurSlgType = SlgType::CampBattle;
  Slg::instance().MaxColonFleet = 2;
  // Item 1 is still selected from before the mode changed, so item 0 makes two.
  p.item(0).OnSelect();
  EXPECT_TRUE(p.item(0).ifselect()) << "two of two";
  p.item(2).OnSelect();
  EXPECT_FALSE(p.item(2).ifselect()) << "a third is refused";
  // The refused item was never selected, yet the attempt gives it the unselected colour.
  EXPECT_EQ(p.item(2).selectColorProperty.get(), "#dcdcdc");
}

TEST(ColonData, AnItemWithoutItsPanelOnlyToggles) {
  // The empty weak pointer stands for a panel that is gone; OnSelect must cope without it.
  auto orphan = std::make_shared<ColonData>(station(9), std::weak_ptr<ColonList>());
  orphan->OnSelect();
  EXPECT_TRUE(orphan->ifselect());
}

}  // namespace
