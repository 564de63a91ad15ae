// The colonize factory's skin panel: the list of the selected station's kind and its
// selection, putting skins on and off, and how each way of purchase is shown.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/Markup.h"
#include "platform/ui/Widget.h"
#include "tests/strategy/colonize/FactoryRig.h"
#include "ui/shell/ShellServices.h"

namespace {

using namespace factory_testing;
using Corvane::UI::Localize;

// The fixture opens the factory on station 4, with its skin panel still closed; a test opens the
// panel with m().Skin(). Skins live in a static table, so a test may change one through
// SkinManager after the screen is open.
class FactorySkinPanel : public ::testing::Test {
 protected:
  // Kind 1 has skins 11 (its default), 12 and 13; kind 2 has 21. Station 4 wears
  // none, station 5 wears 12.
  FactorySkinPanel() {
    skin(11, 1, 0);
    // skin() returns the entry it has just inserted, so the price that goes with the cost type can
    // be set on it afterwards.
    skin(12, 1, 1)->needUb = 300;
    skin(13, 1, 3)->needrank = 7;
    skin(21, 2, 0);
    rig.own(4, 1, 1);
    rig.own(5, 1, 1)->m_skinSid = 12;
    // The argument is the uid of the station to select, here the one without a worn skin.
    rig.open({std::int32_t{4}});
  }
  std::shared_ptr<Skin> skin(std::int16_t sid, std::int32_t kind, std::int32_t costType) {
    auto s = std::make_shared<Skin>();
    s->sid = sid;
    s->useType = kind;
    // Kind 1 gets default skin 11 and kind 2 gets 21, so the first skin listed for each kind above
    // is its default.
    s->defaultSkin = static_cast<std::int16_t>(kind * 10 + 1);
    s->costType = costType;
    // One left in stock keeps the out-of-stock warning away from tests that are not about it.
    s->LeftCount = 1;
    SkinManager::Skins.insert(sid, s);
    return s;
  }
  ColonizeFactory_Model& m() { return rig.model(); }
  std::vector<std::int16_t> listed() {
    std::vector<std::int16_t> sids;
    for (const auto& row : m().skinList.items()) sids.push_back(row->skin->sid);
    return sids;
  }
  std::int16_t selectedSkin() {
    auto row = m().skinList.selectedItem();
    return row ? row->skin->sid : 0;
  }
  // A skin that is not listed leaves the selection as it was: asking for 21 does nothing while
  // kind 1 is shown.
  void selectSkin(std::int16_t sid) {
    for (std::size_t i = 0; i < m().skinList.size(); ++i) {
      if (m().skinList.at(i)->skin->sid == sid) m().skinList.SelectItem(static_cast<int>(i));
    }
  }

  FactoryRig rig;
};

TEST_F(FactorySkinPanel, ListsTheKindsSkinsAndSelectsTheWornOrTheFirst) {
  m().Skin();
  EXPECT_TRUE(m().ShowSkinProperty.get());
  EXPECT_FALSE(m().ShowChangeNameProperty.get());
  EXPECT_EQ(listed(), (std::vector<std::int16_t>{11, 12, 13}));
  EXPECT_EQ(selectedSkin(), 11) << "no skin worn: the first row";
  // The station changes while the panel is open, so the list must be rebuilt without another call
  // to Skin(), which would close the panel.
  m().SetOwnSelected(5);
  EXPECT_EQ(selectedSkin(), 12) << "rebuilt for the new station, its worn skin selected";
  m().Skin();
  EXPECT_FALSE(m().ShowSkinProperty.get());
  EXPECT_TRUE(m().ShowChangeNameProperty.get());
  EXPECT_EQ(listed().size(), 3u) << "closing keeps the list";
}

TEST_F(FactorySkinPanel, PuttingOnTheDefaultTakesTheWornSkinOffAndTheWornSkinSendsNothing) {
  m().SetOwnSelected(5);
  m().Skin();
  EXPECT_FALSE(m().ShowEquipProperty.get()) << "the worn skin offers no put-on";
  m().EquipSkin();
  // The two request kinds are added up, so either one being sent for the worn skin fails the
  // check.
  EXPECT_EQ(rig.count(4010, 2) + rig.count(4010, 3), 0u);
  selectSkin(11);
  EXPECT_TRUE(m().ShowEquipProperty.get());
  m().EquipSkin();
  // Choosing the default goes out as the take-off request (4010, 3) and not as a put-on (4010, 2)
  // of skin 11.
  EXPECT_EQ(rig.count(4010, 3), 1u);
  EXPECT_EQ(rig.count(4010, 2), 0u);
}

// The package's skin row: the default skin's row hides its count, and the selected
// row's name turns dark while the others stay light.
TEST_F(FactorySkinPanel, TheDefaultSkinRowHidesItsCountAndTheSelectedNameDarkens) {
  const plat::Color dark = *plat::ui::ParseHexColor(SkinButton::kSelectedColor);
  const plat::Color light = *plat::ui::ParseHexColor(SkinButton::kUnselectedColor);
  // With equal colours the cases below would pass whichever row was selected.
  ASSERT_NE(dark, light);
  m().Skin();
  // The widget of the named child of the skin's row.
  const auto widget = [&](std::int16_t sid, std::string_view child) -> plat::ui::Widget& {
    // A row counts only once its item object exists. The lambda returns a reference and has no
    // null to give back, so a missing row or child throws, which fails the test with the child's
    // name.
    for (const auto& row : m().skinList.items()) {
      plat::GameObject* found = row->skin->sid == sid && row->itemObject ? row->itemObject->FindChild(child) : nullptr;
      if (plat::ui::Widget* w = found ? found->GetComponent<plat::ui::Widget>() : nullptr) return *w;
    }
    throw std::runtime_error("no row widget " + std::string(child));
  };
  struct Case {
    std::int16_t selected;
    std::vector<std::pair<std::int16_t, plat::Color>> names;
  };
  // The second case also shows that row 11 turns light again once it loses the selection.
  const Case cases[] = {
      {11, {{11, dark}, {12, light}, {13, light}}},
      {12, {{11, light}, {12, dark}, {13, light}}},
  };
  for (const Case& c : cases) {
    selectSkin(c.selected);
    for (const auto& [sid, colour] : c.names) {
      EXPECT_EQ(widget(sid, "Name").color, colour) << c.selected << " selected, row " << sid;
    }
  }
  // Row 12 is still selected from the last case and row 13 is not, yet both show their count;
  // being the default skin is what hides it, not the selection.
  EXPECT_FALSE(widget(11, "LeftCount").enabled()) << "the default skin";
  EXPECT_TRUE(widget(12, "LeftCount").enabled());
  EXPECT_TRUE(widget(13, "LeftCount").enabled());
}

TEST_F(FactorySkinPanel, ASkinWithNoneLeftWarnsAndSendsNothing) {
  m().Skin();
  selectSkin(12);
  // The stock is changed after the skin was selected, so EquipSkin has to read the count when it
  // is called.
  SkinManager::Skins.find(12)->get()->LeftCount = 0;
  m().EquipSkin();
  EXPECT_EQ(rig.warning(), "no_skin");
  EXPECT_EQ(rig.count(4010, 2), 0u);
  SkinManager::Skins.find(12)->get()->LeftCount = 2;
  m().EquipSkin();
  // One request in total: the refused attempt sent none, and the second went through without
  // selecting the skin again.
  EXPECT_EQ(rig.count(4010, 2), 1u);
}

// One skin is taken through each cost type. The expected "before", "icon" and true are the values
// set ahead of each case, so they mark properties that the cost type leaves untouched.
TEST_F(FactorySkinPanel, EachWayOfPurchaseSetsItsOfferAndCondition) {
  auto militaryRank = testing_support::row<MilitaryRank>(7);
  militaryRank->name = "rank_7";
  militaryRank->rankIcon = "IC_rank_7";
  struct Case {
    std::int32_t costType;
    bool rankRow;
    bool canBuy;
    std::string condition;
    std::string rankIcon;
  } cases[] = {
      {0, false, false, "before", "icon"},
      {1, false, true, "300", "icon"},
      {2, false, true, "¥45", "icon"},
      {3, false, false, "before", "icon"},
      {3, true, false, Localize("Skin_Rank_Condition") + Localize("rank_7"), "IC_rank_7"},
      {4, false, true, "80" + Localize("Corps_Contribution"), "icon"},
      {5, false, false, Localize("skin_des"), "icon"},
      {6, false, true, Localize("skin_des"), "icon"},
      {7, false, true, "before", "icon"},
      {-1, false, true, "before", "icon"},
  };
  m().Skin();
  ::Skin& s = *SkinManager::Skins.find(12)->get();
  // Every price is filled in at once, so the text shown tells which field the cost type picked:
  // 300 for type 1, 45 for type 2, 80 for type 4.
  s.needUb = 300;
  s.needRmb = 45;
  s.needrank = 7;
  s.needContribution = 80;
  s.des = "skin_des";
  for (const Case& c : cases) {
    // The rank row stays in the table once added, so the type 3 case without it must come first.
    // There the purchase is refused while text and icon keep their old values.
    if (c.rankRow && !rig.tables->miltaryRank.get(7)) rig.tables->miltaryRank.Add(militaryRank);
    s.costType = c.costType;
    m().conditionProperty.set("before");
    m().RankIconProperty.set("icon");
    m().CanBuyProperty.set(true);
    // From the second case on, row 12 is already selected, so the test relies on selecting it
    // again to refresh the offer.
    selectSkin(12);
    EXPECT_EQ(m().CostTypeProperty.get(), c.costType);
    EXPECT_EQ(m().CanBuyProperty.get(), c.canBuy) << c.costType;
    EXPECT_EQ(m().conditionProperty.get(), c.condition) << c.costType;
    EXPECT_EQ(m().RankIconProperty.get(), c.rankIcon) << c.costType;
  }
}

}  // namespace
