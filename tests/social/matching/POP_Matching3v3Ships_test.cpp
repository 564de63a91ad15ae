// The 3v3 ships pop-up over the package's template: its list by sortid with the kept
// position, the details and price of the selected ship, the upgrade, and the hide.
#include "social/matching/POP_Matching3v3Ships_View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "platform/core/Ref.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "social/matching/InstallMatch3v3Loadout.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/Match3v3LoadoutWire.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "tests/support/UnitTables.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace {

using testing_support::ShipEntry3v3;

// Installs the loadout and registers what the pop-up needs before the UI starts. The guide is
// replaced by a probe that keeps the arguments it was shown with.
class ShipsPopupRig : public testing_support::UiRig {
 public:
  ShipsPopupRig() {
    InstallMatch3v3Loadout();
    // The registry lasts for the whole process while a rig is built per case, so the probe is
    // registered only when it is not there yet.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    addProbePanel("POP_Match3V3Guide", "Probe_View");
    start();
    makeManager();
  }
};

// Ship rows: 1001 (type 1, cannon of 100, sortid 5), 3001 (type 3, no weapon, sortid 1),
// 4001 (type 4, cannon, sortid 3). Pieces 952 (sortid 1, +50, next level costs 7) and
// 951 (sortid 2, +100, no next level).
class ShipsPopupTest : public ::testing::Test {
 protected:
  ShipsPopupTest() {
    tables = testing_support::unitTables();
    // The table hands out rows as const; the cast lets the fixture give this one its place in the
    // list.
    std::const_pointer_cast<Ship>(tables->shipSample.get(1001))->sortid = 5;
    auto bare = testing_support::unitShip(3001, Ship::KIND_NORMAL, 3);
    bare->sortid = 1;
    tables->shipSample.Add(bare);
    auto armed = testing_support::unitShip(4001, Ship::KIND_NORMAL, 4);
    armed->weapon = "30001";
    armed->weaponDps = "1,0,0";
    armed->sortid = 3;
    tables->shipSample.Add(armed);
    // The factory has to be known before InitManager builds the managers, and the net handlers
    // registered before a case delivers a ship push.
    GeneralManager::SetFactory("Slg3v3Manager", [] { return std::make_unique<Slg3v3Manager>(); });
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    GeneralManager::Initialize();
    requests.install();
  }
  ~ShipsPopupTest() override {
    Slg3v3Manager::ResetForTests();
  }

  // Loads the pop-up by its tag's name. The cast gives null when nothing was loaded or the view is
  // of another type.
  POP_Matching3v3Ships_View* open() {
    auto* view = dynamic_cast<POP_Matching3v3Ships_View*>(rig.manager->LoadOtherView<Corvane::UI::UIInterface>(
        Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_Matching3v3Ships), {}));
    return view;
  }
  // Delivers the full ship list with the upgrade points, as the server's push 4530. The pushes in
  // the cases replace the list instead of adding to it.
  static void push(const std::vector<ShipEntry3v3>& ships, std::int32_t points = 9) {
    testing_support::deliverReply(4530, testing_support::shipsPush3v3(true, points, ships));
  }
  // Gives the ships' types in list order. The first digit of each test id equals its type, so {3,
  // 4, 1} reads as 3001, 4001, 1001.
  static std::vector<std::int8_t> listed(const POP_Matching3v3Ships_Model& model) {
    std::vector<std::int8_t> out;
    for (const auto& item : model.ShipList.items()) out.push_back(item->m_ship->type);
    return out;
  }

  // The player model's statics reset before the rig starts.
  struct Fresh {
    // Declared ahead of the rig, so the reset runs before the rig is built and once more after it
    // is gone.
    Fresh() { player_tests::PlayerRig::reset(); }
    ~Fresh() { player_tests::PlayerRig::reset(); }
  } fresh;
  ShipsPopupRig rig;
  std::shared_ptr<SampleFactory> tables;
  testing_support::RequestRecorder requests;
};

// Property 11 adds its 4 to the attack and property 12 its 6 to the defence, as the sums in the
// first case show.
const testing_support::BlueprintRecord kRed{.sid = 701, .property = {{11, 4.0f}, {12, 6.0f}, {13, 2.0f}, {15, 1.5f}}};
// Given by id, which differs from the order by sortid: 3001 (1), 4001 (3), 1001 (5). The pieces of
// 1001 are also listed against their sortid, so both sortings show.
const std::vector<ShipEntry3v3> kThree = {
    {.sid = 1001, .modelLevel = 3, .pieces = {951, 952}, .blueprint = kRed},
    {.sid = 3001},
    {.sid = 4001, .modelLevel = 7, .pieces = {951}},
};

// Walks through the list from the unarmed ship to the fully fitted one, then to one with a single
// piece and back, so a value left over from the ship before would show.
TEST_F(ShipsPopupTest, ShowListsBySortIdAndTheSelectedShipsDetails) {
  push(kThree, 12);
  plat::Ref<POP_Matching3v3Ships_View> view(open());
  ASSERT_TRUE(view);
  EXPECT_EQ(requests.count(5501, 20), 1u);
  POP_Matching3v3Ships_Model& m = *view->m_model;
  EXPECT_EQ(listed(m), (std::vector<std::int8_t>{3, 4, 1}));
  EXPECT_EQ(m.TotalUpgradePointProperty.get(), 12);
  EXPECT_EQ(m.ShipList.selectedIndex(), 0);
  EXPECT_TRUE(m.ShipList.at(0)->TroggleProperty.get());
  EXPECT_EQ(m.WeaponValueProperty.get(), 0.0f) << "no weapon: no attack shown";
  EXPECT_EQ(m.WeaponIconProperty.get(), "");
  EXPECT_EQ(m.DefendValueProperty.get(), 1000.0f) << "no pieces add nothing";

  // Position 2 is ship 1001, the last by sortid and the one with both pieces and a blueprint.
  m.ShipList.SelectItem(2);
  EXPECT_FALSE(m.ShipList.at(0)->TroggleProperty.get());
  EXPECT_EQ(m.UpgradePointProperty.get(), 7) << "the price of the first piece by sortid (952's next level)";
  // The first piece by sortid, 952, adds its 50 to the attack; the second, 951, adds its 100 to
  // the defence.
  EXPECT_EQ(m.WeaponValueProperty.get(), 154.0f) << "100 + 50 + 4";
  EXPECT_EQ(m.DefendValueProperty.get(), 1106.0f) << "1000 + 100 + 6";
  EXPECT_EQ(m.RangeValueProperty.get(), 11.5f);
  EXPECT_EQ(m.SpeedValueProperty.get(), 12.0f);
  EXPECT_EQ(m.WeaponIconProperty.get(), "IC_ZG_cannon");
  const MatchShipItem& fitted = *m.ShipList.at(2);
  // The 60 is the level cap for model level 3.
  EXPECT_EQ(fitted.ShipLevelProperty.get(), "5/60");
  EXPECT_EQ(fitted.BgIconProperty.get(), "IC_3v3_lv7");
  // The colour that belongs to level 7, the same number as in the background icon above.
  EXPECT_EQ(fitted.SelectColorProperty.get(), "ff4949");
  EXPECT_EQ(m.ShipList.at(1)->ShipLevelProperty.get(), "3/80") << "model level 7 takes the last cap";
  EXPECT_EQ(m.ShipList.at(1)->SelectColorProperty.get(), "") << "no blueprint: left as made";

  m.ShipList.SelectItem(1);
  // Ship 4001 has piece 951 alone, which therefore counts as the first one. Its 100 does not go to
  // the defence, and since it has no next level there is no price either.
  EXPECT_EQ(m.DefendValueProperty.get(), 1000.0f) << "a missing second piece adds 0";
  EXPECT_EQ(m.UpgradePointProperty.get(), POP_Matching3v3Ships_Model::kNoNextLevel);

  m.ShipList.SelectItem(0);
  EXPECT_EQ(m.WeaponValueProperty.get(), 0.0f) << "not the attack of the ship shown before";
  EXPECT_EQ(m.WeaponIconProperty.get(), "");
  EXPECT_EQ(m.BluePrintNameProperty.get(), "");
}

TEST_F(ShipsPopupTest, UpgradeSendsOnlyWithANextLevel) {
  push(kThree);
  plat::Ref<POP_Matching3v3Ships_View> view(open());
  POP_Matching3v3Ships_Model& m = *view->m_model;
  // Position 1 is ship 4001, whose piece cannot be raised. The price then holds the marker value
  // and Upgrade must return without a request.
  m.ShipList.SelectItem(1);
  m.Upgrade();
  EXPECT_EQ(requests.count(5504, 5), 0u) << "2147483647: nothing sent";
  m.ShipList.SelectItem(2);
  m.Upgrade();
  ASSERT_EQ(requests.count(5504, 5), 1u);
  // 5504 is 0x1580 and goes out low byte first as 80 15, followed by the 05. The next four bytes
  // give the body's length, 4, and the body holds field 1 = 1 and field 2 = 5.
  EXPECT_EQ(testing_support::requestHex(*requests.last(5504, 5)), "80 15 05 04 00 00 00 08 01 10 05") << "type 1, level 5";
}

// The position is kept as a number and held within the new list: 2 stays 2 with three ships,
// becomes 1 with two, and -1 with none.
TEST_F(ShipsPopupTest, RefreshKeepsThePositionWithinTheNewList) {
  push(kThree);
  plat::Ref<POP_Matching3v3Ships_View> view(open());
  POP_Matching3v3Ships_Model& m = *view->m_model;
  m.ShipList.SelectItem(2);
  push(kThree);
  EXPECT_EQ(m.ShipList.selectedIndex(), 2) << "same count, same position";
  // The refresh builds new items, so the remembered selection has to point into the new list and
  // not at an item of the old one.
  EXPECT_EQ(m.lastSelect(), m.ShipList.at(2));
  push({{.sid = 3001}, {.sid = 4001}});
  EXPECT_EQ(m.ShipList.selectedIndex(), 1) << "fewer ships: the last";
  EXPECT_EQ(m.lastSelect(), m.ShipList.at(1));
  EXPECT_TRUE(m.ShipList.at(1)->TroggleProperty.get());
  EXPECT_FALSE(m.ShipList.at(0)->TroggleProperty.get());
  push({});
  EXPECT_EQ(m.ShipList.selectedIndex(), -1);
  EXPECT_FALSE(m.lastSelect());
}

// Hiding ends the listening but keeps the object, so the same view can be shown again and must
// then catch up with what arrived in between.
TEST_F(ShipsPopupTest, HideKeepsTheViewAndStopsListeningTheWarsEndHidesIt) {
  push(kThree);
  plat::Ref<POP_Matching3v3Ships_View> view(open());
  POP_Matching3v3Ships_Model& m = *view->m_model;
  Messenger::Broadcast(EGameEvent::E_MAT3V3_END_INFO);
  EXPECT_FALSE(m.UIState());
  ASSERT_TRUE(view) << "kept";
  EXPECT_FALSE(m.lastSelect());
  push({{.sid = 3001}});
  // The push still reaches the manager; the list on the hidden page just keeps its three old
  // ships.
  EXPECT_EQ(m.ShipList.size(), 3u) << "hidden: no refresh";

  view->show({});
  // The show fills the list from the manager, which now holds the single ship pushed while the
  // page was hidden.
  EXPECT_EQ(m.ShipList.size(), 1u);
  EXPECT_EQ(requests.count(5501, 20), 2u) << "each show asks again";
  m.Explanation();
  plat::GameObject* guide = rig.h.engine().Find("UIRoot/POP_Match3V3Guide(Clone)");
  auto* probe = guide ? guide->GetComponent<testing_support::Probe_View>() : nullptr;
  ASSERT_TRUE(probe) << "the guide opens";
  // The opener's arguments are read back from the probe: exactly one, the page to open at, as the
  // std::int32_t the guide expects.
  ASSERT_EQ(probe->lastArgs.size(), 1u);
  const std::int32_t* page = Corvane::UI::ArgAt<std::int32_t>(probe->lastArgs, 0);
  ASSERT_TRUE(page);
  EXPECT_EQ(*page, 11) << "at the blueprint page";
  m.Close();
  EXPECT_FALSE(m.UIState());
}

// Covers both ends of each scale. Levels 0 and 9 lie outside the coloured ones and get the same
// grey as level 1. The cap is 0 for model level 0, and from model level 4 to 7 it stays at 80.
TEST(MatchShipItem, ColoursAndCapsByLevel) {
  const std::pair<std::int32_t, const char*> colours[] = {{0, "dcdcdc"}, {1, "dcdcdc"}, {2, "4cf483"},
                                                          {7, "ff4949"}, {8, "FFF498"}, {9, "dcdcdc"}};
  for (const auto& [level, colour] : colours) EXPECT_EQ(MatchShipItem::ColorOfRealLevel(level), colour) << level;
  const std::pair<std::int32_t, std::int32_t> caps[] = {{0, 0}, {3, 60}, {4, 80}, {7, 80}};
  for (const auto& [model, cap] : caps) EXPECT_EQ(MatchShipItem::LevelCap(model), cap) << model;
}

}  // namespace
