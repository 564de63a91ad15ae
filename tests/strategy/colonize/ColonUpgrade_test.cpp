// The colonize ship upgrade pop-up, embedded in a host panel: upgrade, top
// level and repair forms, red costs, the attribute bars and the exit button.
#include "strategy/colonize/ColonUpgrade_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "player/Player.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"

namespace colon_upgrade_tests {
namespace {

using namespace testing_support;

// These sids tie the rows together: level 1 names kLevel2 as its next level, and level 2 unlocks
// kCrystalRefinery by its text form.
constexpr std::int16_t kLevel1 = 101, kLevel2 = 102, kCrystalRefinery = 1501;
// The pop-up's texts, list and buttons lie on its frame's grid.
constexpr const char* kGrid = "UIRoot/Host/colonUpgrade_View/LayoutAnchors/Layout/UpgradeGrid/";

// Level 1 upgrades to level 2 for 300 crystal and 200 metal in 90 seconds;
// level 2 unlocks one crystal refinery. The player holds 250 crystal, 400 metal.
struct UpgradeRig : UiRig {
  // Tables and player are put in place before the UI starts and the view is embedded, so the view
  // finds both from its first frame on.
  UpgradeRig() {
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    auto refinery = row<RefineBuilding>(kCrystalRefinery);
    refinery->refineType = RefineBuilding::REFINE_TYPE_CRYSTAL;
    tables->buildingSample.Add(refinery);
    auto first = row<ColonizeStation>(kLevel1);
    first->type = ColonizeStation::ColonizeType_01;
    first->level = 1;
    // This link makes the first row upgradable. The second row sets none, which is what makes it
    // the top level.
    first->nextLevelSid = kLevel2;
    first->life = 400.0f;
    first->fixCrystal = 260;
    first->fixTime = 125;
    auto second = row<ColonizeStation>(kLevel2);
    second->type = ColonizeStation::ColonizeType_01;
    second->level = 2;
    second->life = 600.0f;
    second->levelUpCrystal = 300;
    second->levelUpMetal = 200;
    second->levelUpTime = 90;
    second->exp = 35;
    // Must spell the same number as kCrystalRefinery. That row is of the crystal type, so the
    // pop-up counts one crystal refinery and no metal one.
    second->unlockRefineStr = "1501";
    tables->colonizeStation.Add(first);
    tables->colonizeStation.Add(second);
    SampleFactoryComponent::setTables(tables);
    Player::player = std::make_shared<Player>();
    Player::player->Crystal(250);
    Player::player->Metal(400);
    start();
    plat::GameObject& host = h.engine().CreateObject("Host", &ui.root());
    host.setLayer(8);
    view = ColonUpgrade_View::Embed(host);
    frame();
  }
  // The UI stops first, while the player and the tables its view works from still exist; the
  // shared globals are cleared after that so that the next test starts without them.
  ~UpgradeRig() {
    stop();
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
  }

  // The custom name deliberately looks like a colour tag, to show that a player's text is escaped.
  // State defaults to FREE, which gives the upgrade form; BROKEN gives the repair form.
  std::shared_ptr<ColonizeStation> station(std::int16_t sid, ColonizeStation::State state = ColonizeStation::FREE) {
    auto s = tables->colonizeStation.getInstance(sid);
    s->uid = 7;
    s->m_customName = "[FF0000]Ark";
    s->state = state;
    return s;
  }
  // Reads the bars in list order, life first, as the last InitUpgradeModel call left them.
  std::vector<std::string> offsets() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < view->model->AttributeList.size(); ++i) out.push_back(view->model->AttributeList.at(i)->Offset());
    return out;
  }

  std::shared_ptr<SampleFactory> tables;
  ColonUpgrade_View* view = nullptr;
};

TEST(ColonUpgrade, TheUpgradeFormShowsTheNextLevelItsCostsInRedWhenShortAndTheGains) {
  UpgradeRig rig;
  ASSERT_NE(rig.view, nullptr);
  EXPECT_EQ(rig.view->gameObject().name(), "colonUpgrade_View");
  rig.view->InitUpgradeModel(rig.station(kLevel1));
  rig.frame();
  const ColonUpgrade_Model& m = *rig.view->model;
  // The opening bracket is escaped as "[[]", so the label drops the escape and draws the literal
  // "[FF0000]Ark" instead of red text.
  EXPECT_EQ(m.Name(), "[[]FF0000]Ark") << "a custom name never reads as markup";
  EXPECT_EQ(rig.ui.text(std::string(kGrid) + "Name"), "[FF0000]Ark");
  EXPECT_EQ(m.Level(), 1);
  EXPECT_EQ(m.NextLevel(), "UpgradeTo  LV2");
  // Each cost is compared with what the player holds: 300 crystal against 250 turns red, 200 metal
  // against 400 stays plain.
  EXPECT_EQ(m.Crystal(), "[EE2C2C]300[-]") << "250 crystal is short";
  EXPECT_EQ(m.Metal(), "200");
  EXPECT_EQ(m.Time(), Player::getRemainTime(90));
  EXPECT_EQ(m.Exp(), 35);
  EXPECT_TRUE(m.IsShowNeed());
  EXPECT_FALSE(m.IsRepair());
  EXPECT_EQ(m.CrystalShip(), 1);
  EXPECT_EQ(m.MetalShip(), 0);
  EXPECT_TRUE(m.IsShowUnlock());
  EXPECT_TRUE(m.IsShowCy());
  // Life, hangar and turret slots: never the resources bar.
  ASSERT_EQ(m.AttributeList.size(), 3u);
  for (std::size_t i = 0; i < m.AttributeList.size(); ++i) {
    EXPECT_NE(m.AttributeList.at(i)->info.m_index, AttributeEnum::RESOURCES);
  }
  // The gain is the difference between the two rows: 600 - 400 = 200 life, shown after the current
  // value.
  EXPECT_EQ(rig.offsets()[0], "400 [34BB45]+200[-]");
  EXPECT_EQ(rig.offsets()[1], "0") << "no gain, the value alone";

  // Raises the holding to the exact price. The model is filled again by the second
  // InitUpgradeModel, and m still refers to it.
  Player::player->Crystal(300);
  rig.view->InitUpgradeModel(rig.station(kLevel1));
  EXPECT_EQ(m.Crystal(), "300") << "exactly enough is plain";
}

TEST(ColonUpgrade, TheTopLevelAndTheRepairForms) {
  UpgradeRig rig;
  ASSERT_NE(rig.view, nullptr);
  ColonUpgrade_Model& m = *rig.view->model;
  rig.view->InitUpgradeModel(rig.station(kLevel2));
  EXPECT_EQ(m.NextLevel(), "UpgradeTo  LV2") << "the station's own level";
  // With no next level there is no price, time or experience to show. IsRepair is true here
  // although the station is not broken, so it cannot be read as "the station is damaged".
  EXPECT_FALSE(m.IsShowNeed());
  EXPECT_TRUE(m.IsRepair());
  EXPECT_EQ(m.Time(), Player::getRemainTime(0));
  EXPECT_EQ(m.Exp(), 0);
  EXPECT_TRUE(m.IsShowUnlock()) << "the top row stands in as target: its own unlocks count";

  // Repair takes its figures from the level 1 row's own fix fields: 260 crystal, red against the
  // 250 held, and 125 seconds. No metal is asked, and the unlock part is hidden.
  rig.view->InitUpgradeModel(rig.station(kLevel1, ColonizeStation::BROKEN));
  EXPECT_EQ(m.Crystal(), "[EE2C2C]260[-]");
  EXPECT_EQ(m.Metal(), "0");
  EXPECT_EQ(m.Time(), Player::getRemainTime(125));
  EXPECT_TRUE(m.IsShowNeed());
  EXPECT_TRUE(m.IsRepair());
  EXPECT_FALSE(m.IsShowUnlock());
  EXPECT_FALSE(m.IsShowCy());
  ASSERT_EQ(m.AttributeList.size(), 3u);
  EXPECT_EQ(rig.offsets()[0], "400") << "repair bars show no gain";

  rig.view->Clear();
  EXPECT_EQ(m.AttributeList.size(), 0u);
}

TEST(ColonUpgrade, ABarTruncatesItsGainAndTakesAWholeFirstLetter) {
  struct Case {
    const char* name;
    float gain;
    bool repair;
    const char* offset;
    const char* letter;
  };
  // The sign of the gain is tested before it is truncated: 1.9 shows +1, and 0.5 still counts as a
  // gain but shows +0, while 0 and -4 show none. The rocket is four UTF-8 bytes, so taking one
  // byte as the letter would cut it; an empty name gives an empty letter.
  const std::vector<Case> cases = {
      {"Life", 1.9f, false, "12 [34BB45]+1[-]", "L"},
      {"Life", 0.0f, false, "12", "L"},
      {"Life", -4.0f, false, "12", "L"},
      {"Life", 0.5f, false, "12 [34BB45]+0[-]", "L"},
      {"Life", 1.9f, true, "12", "L"},
      {"\xF0\x9F\x9A\x80ship", 3.0f, false, "12 [34BB45]+3[-]", "\xF0\x9F\x9A\x80"},
      {"", 3.0f, false, "12 [34BB45]+3[-]", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.repair ? " repair" : ""));
    ColonizeAttributeBar bar(BuildingInfo("", c.name, 0.25f, 0.5f, 12, c.gain), c.repair);
    EXPECT_EQ(bar.Offset(), c.offset);
    EXPECT_EQ(bar.Letter(), c.letter);
    EXPECT_FLOAT_EQ(bar.Percent(), 0.25f);
    // A repair bar has no next level to reach, so its second percentage is forced to 0 even though
    // 0.5 was passed in.
    EXPECT_FLOAT_EQ(bar.NextPercent(), c.repair ? 0.0f : 0.5f);
  }
}

TEST(ColonUpgrade, TheExitButtonBroadcastsAndTheHostClosesIt) {
  UpgradeRig rig;
  ASSERT_NE(rig.view, nullptr);
  int exits = 0;
  // The subscription is kept in a named local so that it lasts until after the click.
  auto heard = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_ExitColonizeUpgrade, Listener<>(&rig, "exit", [&exits] { ++exits; })));
  rig.view->show({});
  rig.view->InitUpgradeModel(rig.station(kLevel1));
  rig.frame();
  // The click goes through the UI by path, so the button must be shown and laid out first; hence
  // the frame above. Its whole effect checked here is one broadcast, since closing is left to the
  // host.
  ASSERT_TRUE(rig.ui.click(std::string(kGrid) + "Exit"));
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace colon_upgrade_tests
