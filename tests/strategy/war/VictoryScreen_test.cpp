/*
 * Runs the screen shown after a finished war through its view, its model and the rows of its
 * template. The corps and player results go into the rig's Slg data, the screen is entered, and
 * the tests compare the model's properties or the widgets bound to them. It opens on the corps
 * panel; the player panel needs ShowPersonPanel and some engine time before its list is laid out.
 * Results have to be in place before the panel that shows them, since each panel fills its rows
 * when shown. The claim is followed through the requests the rig collects and a Messenger
 * broadcast.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChildren.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/Localization.h"
#include "platform/ui/MultiRowWrapContent.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/war/SlgVictory_View.h"
#include "tests/strategy/war/WarPanelRig.h"
#include "tests/support/WrapRows.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::ids;
using testing_support::WarPanelRig;

// Every value follows from i, so a test can predict it: result(1) has the id p1, rank 2 and
// contribution 999. A list built from rising i is therefore already in rank order.
Proto::PlayerEndInfo result(std::size_t i) {
  Proto::PlayerEndInfo p;
  p.set_player_id("p" + std::to_string(i));
  p.set_role_name("player " + std::to_string(i));
  p.set_rank(static_cast<std::int32_t>(i + 1));
  p.set_contribution(static_cast<std::int32_t>(1000 - i));
  return p;
}

std::vector<Proto::PlayerEndInfo> results(std::size_t n) {
  std::vector<Proto::PlayerEndInfo> list;
  for (std::size_t i = 0; i < n; ++i) list.push_back(result(i));
  return list;
}

class VictoryScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // Rank texts are built from this pattern, so rank 2 is expected as "No.2" on both panels.
    plat::ui::Localization::SetTable(plat::ui::Localization::language(), {{"slgindex", "No.{0}"}});
    // The second entry carries the uid the first test gives to the player's own corps, and its
    // rank of 2 makes its map total 0.
    rig.slg().CorpsEndInfos = {corps("x", 1, 300), corps("mine", 2, 0)};
  }

  static Proto::CorpsEndInfo corps(const std::string& id, std::int32_t rank, std::int32_t own) {
    Proto::CorpsEndInfo c;
    c.set_corps_id(id);
    c.set_rank(rank);
    c.set_own_grid_num(own);
    // Rank 2 stands for a map without cells, where a share cannot be computed by division. Other
    // ranks get 800 cells, so 300 own cells give 300 / 800 = 37.50%.
    c.set_total_grid_num(rank == 2 ? 0 : 800);
    c.set_kill_corps_num(rank * 10);
    return c;
  }

  SlgVictory_View& open() {
    rig.manager->Enter(UiTag::SlgVictory);
    SlgVictory_View* view = rig.view<SlgVictory_View>(UiTag::SlgVictory);
    EXPECT_NE(view, nullptr);
    return *view;
  }
  // The player panel shown and laid out (its list started, the delayed sort run).
  SlgVictory_Model& personPanel(SlgVictory_View& view) {
    view.model->ShowPersonPanel();
    rig.advance(0.2f);
    return *view.model;
  }
  // Names in row order, with "-" for a hidden row. A hidden row can still hold an old name, so its
  // ShowItemProperty is asked first.
  static std::vector<std::string> shownNames(const SlgVictory_Model& model) {
    std::vector<std::string> names;
    for (const auto& row : model.PersonRank.items()) names.push_back(row->ShowItemProperty.get() ? row->NameProperty.get() : "-");
    return names;
  }

  WarPanelRig rig;
};

// The own record is set before the screen opens because the model reads it while filling the
// panel. Its uid matches the second result, which supplies the rank, share and kills; name, icon
// and colour come from the record.
TEST_F(VictoryScreen, CorpsPanelShowsTheOwnCorpsFromItsRecord) {
  auto mine = std::make_shared<Corps>();
  mine->uid = "mine";
  mine->corpsName = "Home";
  mine->CorpsIconIndex = 4;
  mine->CorpsColor = 0x00AB12;
  CorpsManager::myCorp = mine;
  Player::player->Coin(250);

  SlgVictory_Model& model = *open().model;
  EXPECT_TRUE(model.ShowCorpsProperty.get());
  ASSERT_EQ(model.CropsRank.size(), 2u);
  EXPECT_EQ(model.CropsRank.at(0)->CorpsPointsProperty.get(), "37.50%");
  EXPECT_EQ(model.CropsRank.at(1)->CorpsPointsProperty.get(), "0%") << "a map without cells";
  EXPECT_EQ(model.PowerProperty.get(), "0.00%") << "the own corps keeps the plain text";
  EXPECT_EQ(model.IndexProperty.get(), "No.2");
  // The fixture gives ten kills per rank, so rank 2 has 20.
  EXPECT_EQ(model.KillCorpsProperty.get(), "20");
  EXPECT_EQ(model.CorpsNameProperty.get(), "Home");
  EXPECT_EQ(model.CorpsIconProperty.get(), "Corps_Head_4");
  // The colour is written as eight hexadecimal digits, so 0x00AB12 gets two leading zeros.
  EXPECT_EQ(model.CorpsColorProperty.get(), "0000AB12");
  EXPECT_EQ(model.playerMoneyProperty.get(), "250");

  // No corps record: the own corps's values are empty; leaving goes home unasked.
  CorpsManager::myCorp.reset();
  // The panel is filled again because the reset alone changes no property. The result rows do not
  // depend on the record, so both remain.
  model.ShowCorpsPanel();
  EXPECT_EQ(model.PowerProperty.get(), "");
  EXPECT_EQ(model.CorpsNameProperty.get(), "");
  EXPECT_EQ(model.CropsRank.size(), 2u);
  // A battle mode other than NONE is set first, so that the check after OnSure shows it was really
  // reset.
  BattleManager::battleMode = BattleType::PVP;
  model.OnSure();
  EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
}

// Each corps row of the package template shows every value of its result.
TEST_F(VictoryScreen, CorpsRowsShowEveryValue) {
  // Ranks 1 and 4 get different colours for the rank label. Score and award are left unset in the
  // second result, so its row must show "0" instead of an empty label.
  Proto::CorpsEndInfo first = corps("x", 1, 300);
  first.set_corps_name("Alpha");
  first.set_corps_icon_index(3);
  first.set_icon_color(0x11AB22CC);
  first.set_star_war_score(77);
  first.set_corps_award(500);
  Proto::CorpsEndInfo fourth = corps("y", 4, 0);
  fourth.set_corps_name("Delta");
  fourth.set_corps_icon_index(5);
  fourth.set_icon_color(0x7F0000FF);
  rig.slg().CorpsEndInfos = {first, fourth};

  SlgVictory_View& view = open();
  const auto* ranks = view.gameObject().FindChild("layout/CorpsInfo/Ranks");
  ASSERT_NE(ranks, nullptr);
  const auto* binding = ranks->GetComponent<plat::ui::ItemsSourceBinding>();
  ASSERT_NE(binding, nullptr);
  const std::vector<plat::GameObject*> rows = binding->rows();
  ASSERT_EQ(rows.size(), 2u);
  // A missing object or label gives a text no result contains, so a renamed template path fails
  // the comparison instead of passing as an empty text.
  auto text = [](const plat::GameObject& row, const char* path) {
    const plat::GameObject* child = row.FindChild(path);
    const auto* label = child ? child->GetComponent<plat::ui::Label>() : nullptr;
    return label ? label->text : std::string("<no label>");
  };
  auto sprite = [](const plat::GameObject& row, const char* path) -> const plat::ui::Sprite* {
    const plat::GameObject* child = row.FindChild(path);
    return child ? child->GetComponent<plat::ui::Sprite>() : nullptr;
  };
  // The widget's colour is the one the hexadecimal text gives.
  auto coloured = [](const plat::ui::Widget* widget, const char* hex) {
    // A null widget or an unreadable colour counts as a mismatch, so callers may pass the result
    // of a failed lookup.
    const std::optional<plat::Color> want = plat::ui::ParseHexColor(hex);
    if (!widget || !want) return false;
    const plat::Color& c = widget->color;
    // Six digits carry no alpha, so alpha is compared just for the longer form: "F2B61B" checks
    // three channels, "11AB22CC" all four.
    return c.r == want->r && c.g == want->g && c.b == want->b && (std::string_view(hex).size() == 6 || c.a == want->a);
  };
  struct Expect {
    const char *index, *top, *icon, *color, *name, *kills, *stars, *award, *points;
  } expected[] = {
      {"1", "F2B61B", "Corps_Head_3", "11AB22CC", "Alpha", "10", "77", "500", "37.50%"},
      {"4", "DCDCDC", "Corps_Head_5", "7F0000FF", "Delta", "40", "0", "0", "0%"},
  };
  for (std::size_t i = 0; i < 2; ++i) {
    const plat::GameObject& row = *rows[i];
    const Expect& e = expected[i];
    SCOPED_TRACE(e.index);
    EXPECT_EQ(text(row, "Index"), e.index);
    const plat::GameObject* index = row.FindChild("Index");
    EXPECT_TRUE(coloured(index ? index->GetComponent<plat::ui::Label>() : nullptr, e.top));
    // Stops the test here if the sprite is missing, because the next lines dereference it.
    ASSERT_NE(sprite(row, "CorpsIcon"), nullptr);
    EXPECT_EQ(sprite(row, "CorpsIcon")->spriteName(), e.icon);
    EXPECT_TRUE(coloured(sprite(row, "CorpsIcon"), e.color));
    EXPECT_EQ(text(row, "Name"), e.name);
    EXPECT_EQ(text(row, "KillCorps"), e.kills);
    EXPECT_EQ(text(row, "StarScore"), e.stars);
    EXPECT_EQ(text(row, "Award"), e.award);
    ASSERT_NE(sprite(row, "Point"), nullptr);
    EXPECT_EQ(sprite(row, "Point")->spriteName(), "IC_StarWarPoints_01");
    EXPECT_EQ(text(row, "CorpsPoints"), e.points);
  }
}

// The list has eight row objects however many results there are: 12 results fill all 8, while 5
// results leave 3 of them hidden.
TEST_F(VictoryScreen, PlayerPanelReusesEightRows) {
  struct Case {
    std::size_t n;
    int minIndex;
    std::size_t activeRows;
  };
  // The lowest index is minus the last result's index, so 12 results give -11 and 5 give -4. A
  // single result gives -1, not 0. The larger list comes before the smaller one, so rows filled by
  // 12 results have to be hidden again for 5.
  for (const Case& c : {Case{1, -1, 1}, Case{12, -11, 8}, Case{5, -4, 5}}) {
    rig.slg().PersonEndInfos = results(c.n);
    SlgVictory_View& view = open();
    SlgVictory_Model& model = personPanel(view);
    EXPECT_FALSE(model.ShowCorpsProperty.get());
    ASSERT_EQ(model.PersonRank.size(), 8u) << c.n;
    EXPECT_EQ(view.personListWrap->minIndex, c.minIndex) << c.n;
    // With false the inactive rows are returned too; the count stays 8 even when one row is
    // active.
    const std::vector<plat::Transform*> rowObjects = plat::ui::LayoutChildren(view.personListWrap->gameObject(), false);
    ASSERT_EQ(rowObjects.size(), 8u) << c.n;
    std::size_t active = 0;
    for (plat::Transform* row : rowObjects) active += row->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(active, c.activeRows) << c.n;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < 8; ++i) expected.push_back(i < c.n ? "player " + std::to_string(i) : "-");
    EXPECT_EQ(shownNames(model), expected) << c.n;
    // Leaving the screen also lets the next pass open it afresh with its own results.
    rig.manager->Enter(UiTag::MainScreen);
    EXPECT_TRUE(model.PersonRank.empty()) << "leaving empties the rows";
  }
}

TEST_F(VictoryScreen, ScrollingTwelveResultsWrapsTheRowsWithinTheList) {
  rig.slg().PersonEndInfos = results(12);
  SlgVictory_View& view = open();
  SlgVictory_Model& model = personPanel(view);
  plat::ui::MultiRowWrapContent& list = *view.personListWrap;
  // Keeps the item pointers from before the scroll. Comparing them later shows that the items were
  // refilled and not replaced.
  const std::vector<std::shared_ptr<PersonInfoItem>> rows = model.PersonRank.items();

  // Row r can show result r or r + 8. Of the 12 results, 8 to 11 therefore land in rows 0 to 3,
  // while rows 4 to 7 keep 4 to 7, because results 12 to 15 do not exist.
  ASSERT_TRUE(testing_support::scrollRows(list, 6));
  EXPECT_EQ(shownNames(model), (std::vector<std::string>{"player 8", "player 9", "player 10", "player 11", "player 4",
                                                          "player 5", "player 6", "player 7"}));
  EXPECT_EQ(model.PersonRank.items(), rows) << "the same eight rows";
  testing_support::scrollRows(list, 2);
  EXPECT_EQ(model.PersonRank.at(4)->NameProperty.get(), "player 4") << "no row past the last result";

  // Results taken away after the build: rows told to show a missing entry hide.
  model.PersonInfo.resize(9);
  // Scrolling up and down again makes the rows ask for their results once more. With 9 left, row 0
  // finds result 8, but row 1 asks for result 9 and is hidden.
  testing_support::scrollRows(list, -8);
  testing_support::scrollRows(list, 8);
  EXPECT_FALSE(model.PersonRank.at(1)->ShowItemProperty.get());
  EXPECT_TRUE(model.PersonRank.at(0)->ShowItemProperty.get());

  // The delayed layout idles once the panel is gone.
  model.ShowPersonPanel();
  // The view is destroyed between the call that starts the delay and the time step that ends it,
  // so the pending layout runs without its panel.
  rig.h.engine().DestroyImmediate(view.gameObject());
  rig.advance(0.2f);
}

TEST_F(VictoryScreen, OwnValuesAndTheClaim) {
  std::vector<Proto::PlayerEndInfo> list = results(3);
  // The edits go through a reference into the local list, so they have to be made before the list
  // is copied into the Slg data. Being entry 1, the player has rank 2 and contribution 999.
  Proto::PlayerEndInfo& me = list[1];
  me.set_player_id("me");
  me.set_kill_pop(7);
  me.set_award_ub(40);
  Proto::Icon item;
  item.set_path("Item_9");
  *me.add_props() = item;
  rig.slg().PersonEndInfos = list;
  Player::player->Coin(10);

  SlgVictory_View& view = open();
  SlgVictory_Model& model = personPanel(view);
  EXPECT_EQ(model.PersonIndexProperty.get(), "No.2");
  EXPECT_EQ(model.ConScoreProperty.get(), "999");
  EXPECT_EQ(model.KillPopProperty.get(), "7");
  ASSERT_EQ(model.AwardList.size(), 2u) << "no contribution cell for 0";
  EXPECT_EQ(model.AwardList.at(0)->IconProperty.get(), "Icon_Coin");
  EXPECT_EQ(model.AwardList.at(1)->IconProperty.get(), "Item_9");

  // Sending a claim does not mark it as received, so the button still works until the effect
  // arrives.
  model.GetAward();
  model.GetAward();
  EXPECT_EQ(rig.sent.size(), 2u) << "a second press before the reply claims again";
  EXPECT_FALSE(model.ReceivedProperty.get());
  // The balance changes before the broadcast, since the handler reads it again: the text goes from
  // the earlier 10 to 50.
  Player::player->Coin(50);
  Messenger::Broadcast(EGameEvent::E_SLG_SHOW_EFFECT);
  EXPECT_TRUE(model.ReceivedProperty.get()) << "received on the effect";
  EXPECT_EQ(model.playerMoneyProperty.get(), "50");
  // Once received, a further press sends nothing and the count stays at 2.
  model.GetAward();
  EXPECT_EQ(rig.sent.size(), 2u);

  // A war end without player results leaves the own values.
  rig.slg().PersonEndInfos.clear();
  model.ShowPersonPanel();
  EXPECT_TRUE(model.PersonRank.empty());
  EXPECT_EQ(model.PersonIndexProperty.get(), "No.2");
  EXPECT_EQ(model.AwardList.size(), 2u);

  // With a corps record and a world war, leaving does send a request, in contrast to leaving
  // without a corps. It is the third one, after the two claims.
  auto corps = std::make_shared<Corps>();
  CorpsManager::myCorp = corps;
  rig.slg().isWorldSLG = true;
  model.OnSure();
  ASSERT_EQ(rig.sent.size(), 3u);
  EXPECT_EQ(ids(rig.sent[2]), "5500/9");
  EXPECT_TRUE(rig.sent[2].flag);
}

}  // namespace
