// The defence editor model's panel side: station switcher, turrets, shape, sharing
// and guard upgrades.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "player/PlayerServices.h"
#include "player/corps/CorpsManager.h"
#include "tests/fleet/defend/EditorRig.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using fleet_tests::EditorRig;
using fleet_tests::kStation;
using GuardStorageButton = TurretOrGuardCell;

// Gives each test a model that already listens to the messenger, on top of a fresh rig. Tests feed
// it through the messenger, the services hooks or direct calls, then read its lists and properties
// and the requests the rig recorded.
class DefendEditPanelTest : public ::testing::Test {
 protected:
  DefendEditPanelTest() : model(std::make_shared<DefendEdit_Model>(nullptr)) { model->AddListener(); }

  // Builds a station that is not yet in any list. The four values are the ones the switcher
  // filters and sorts by; the rest comes from row 690.
  std::shared_ptr<ColonizeStation> station(std::int32_t uid, std::int8_t state, std::int32_t level, std::int8_t type) {
    auto s = rig.tables->colonizeStation.getInstance(690);
    s->uid = uid;
    s->state = static_cast<ColonizeStation::State>(state);
    s->level = level;
    s->type = type;
    return s;
  }
  std::vector<std::int32_t> switcherUids() {
    std::vector<std::int32_t> out;
    for (const auto& row : model->ColonizeList.items()) out.push_back(row->shipUID);
    return out;
  }
  // Adds the guard to the manager's list but makes no button: initGuardButtons has to run
  // afterwards.
  std::shared_ptr<OwnedGuard> listGuard(std::int32_t uid) {
    auto g = MakeOwnedGuard(701);
    g->uid = uid;
    GuardManager::Find()->GuardList().push_back(g);
    return g;
  }

  // Declared before the model, so it is built first and destroyed last; the model can rely on the
  // rig for its whole life.
  EditorRig rig;
  std::shared_ptr<DefendEdit_Model> model;
};

TEST_F(DefendEditPanelTest, SwitcherListsFreeHomeAndRankingStationsWithNothingToRepair) {
  auto list = std::make_shared<Player::StationList>(Player::StationList{
      station(1, Player::CS_FREE, 2, 1), station(2, Player::CS_SLGMAP, 9, 1), station(3, Player::CS_DEFEND_HOME, 5, 2),
      station(4, Player::CS_RANKING_Free, 5, 1), station(5, Player::CS_RANKING_DH, 1, 1), station(6, Player::CS_FREE, 7, 1)});
  Player::player->ColonizeStationList(list);
  // Station 6 reports a repair cost of 1 and is left out, although it is free and has the second
  // highest level.
  DefendEdit_Model::services.GetRefineAndGuardFixCry = [](const ColonizeStation& s) { return s.uid == 6 ? 1 : 0; };
  model->CreatColonizeList();
  // Station 2 is dropped for its state and 6 for its repair cost. Of the rest, 4 and 3 share level
  // 5, where type 1 goes before type 2; then come level 2 and level 1.
  EXPECT_EQ(switcherUids(), (std::vector<std::int32_t>{4, 3, 1, 5}));  // level, then type, then uid

  BattleManager::isChangeShip = false;
  model->ColonizeList.SelectItem(1);
  // Row 1 is station 3: its uid goes out as four bytes, lowest first, and one zero byte follows.
  EXPECT_EQ(rig.lastHex(3012, 17), "03 00 00 00 00");
  EXPECT_TRUE(BattleManager::isChangeShip);  // the battle session is told of the switch
  EXPECT_TRUE(model->ColonizeList.at(1)->Toggle());
  EXPECT_FALSE(model->ColonizeList.at(0)->Toggle());
  // The row chosen last again, or a switch under way: nothing is sent.
  model->ColonizeList.SelectItem(-1);
  model->ColonizeList.SelectItem(1);
  // From here the stage claims to be changing, so even a different row must send nothing.
  DefendEdit_Model::services.stageChanging = [] { return true; };
  model->ColonizeList.SelectItem(0);
  // Still the one request from the first selection.
  EXPECT_EQ(rig.requests.count(3012, 17), 1u);
}

TEST_F(DefendEditPanelTest, ShapeChangeSavesFirstThenFlipsAndTheMaskWaitsForTheEnd) {
  model->ShipStateBtn(true);
  rig.select(rig.shipButton(101, 2));
  rig.tap({10, 0, 0});
  EXPECT_TRUE(model->ChangeCShipState());
  // Saved in the old shape, then the shape and the hint turn.
  ASSERT_NE(rig.requests.last(3012, 3), nullptr);
  // Eleven characters are four bytes, eight digits and three spaces. They are zero, the old shape,
  // while the station itself already says 1 on the next line.
  EXPECT_EQ(rig.lastHex(3012, 3).substr(0, 11), "00 00 00 00");
  EXPECT_EQ(rig.station->colonizeState, 1);
  EXPECT_FALSE(model->ShipStateBtnProperty.get());
  EXPECT_EQ(DefendEdit_Model::TipsProperty.get(), "L(Editor_Attack_Tips)");
  // The station model switches: the new shape goes out half a second in, and the
  // mask stays until the model's move has ended.
  std::vector<std::pair<std::int32_t, std::int32_t>> shapes;
  // The hook keeps a reference to the local list, so it has to be cleared before the test returns.
  ColonizeShipBehaviour::sendShipState = [&shapes](std::int32_t uid, std::int32_t shape) {
    shapes.emplace_back(uid, shape);
  };
  // Set as soon as the shape change is called, before a single frame has run.
  EXPECT_TRUE(BattleManager::isTranslating);
  rig.stage.harness().frames(51);
  EXPECT_TRUE(model->ShowMaskProperty.get());
  rig.colonizeShip->AnimationFrameEvent();  // this model has no animator: the keyframe by hand
  rig.stage.harness().frames(21);
  rig.stage.harness().advance(1.6f);
  EXPECT_EQ(shapes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kStation, 1}}));
  EXPECT_FALSE(model->ShowMaskProperty.get());
  ColonizeShipBehaviour::sendShipState = {};
  // With the animator call replaced by nothing, no model move runs. The mask raised by the second
  // change can then be lowered only by the broadcast below, which shows that the event itself does
  // it.
  DefendEdit_Model::services.SetColnizeShipAnimator = [](bool) {};
  model->ChangeCShipState();
  EXPECT_TRUE(model->ShowMaskProperty.get());
  Messenger::Broadcast(EGameEvent::E_Translating_Over);
  EXPECT_FALSE(model->ShowMaskProperty.get());
}

TEST_F(DefendEditPanelTest, ShareTargetsFollowTheCorpsAndAClickSharesToThatChannel) {
  // The same call opens and closes the share list: open, closed and open again in this test. The
  // corps is set between the second and third call, so the third has to fill the list anew to
  // reach two targets.
  model->ShareColFormation();
  EXPECT_TRUE(model->ShowShareProperty.get());
  EXPECT_EQ(model->ShareList.size(), 1u);
  model->ShareColFormation();
  EXPECT_FALSE(model->ShowShareProperty.get());
  DefendManager::notices.corpsName = [] { return std::string("Wolves"); };
  CorpsManager::corpsId = "c1";
  model->ShareColFormation();
  ASSERT_EQ(model->ShareList.size(), 2u);
  EXPECT_EQ(model->ShareList.at(1)->IndexProperty.get(), 2);

  // Set so that the shared text has a recognisable value to be searched for.
  rig.station->m_skinSid = 7;
  model->ShareList.at(1)->ShareAttackFleetToOther();
  EXPECT_FALSE(model->ShowShareProperty.get());
  const auto* sent = rig.requests.last(3044, 2);
  ASSERT_NE(sent, nullptr);
  const std::string body(sent->body.begin(), sent->body.end());
  EXPECT_NE(body.find("\"skinSid\":7"), std::string::npos);
  EXPECT_NE(body.find("\"corpsName\":\"Wolves\""), std::string::npos);
  // The channel byte and the kind after the text.
  EXPECT_EQ(rig.lastHex(3044, 2).substr(rig.lastHex(3044, 2).size() - 14), "02 02 00 00 00");
  // A channel no byte holds is refused.
  model->SendShareColToOther(300);
  EXPECT_EQ(rig.requests.count(3044, 2), 1u);
  // Static state: left set, it would give later tests a second share target.
  CorpsManager::corpsId.clear();
}

TEST_F(DefendEditPanelTest, GuardButtonsFollowUpgradesAndSales) {
  listGuard(77);
  auto top = listGuard(78);
  // A nextSid of 0 stands for a guard with no further level; 77 keeps the one from its row.
  top->nextSid = 0;
  model->initGuardButtons();
  ASSERT_EQ(model->GuardButtons.size(), 2u);
  std::vector<std::pair<std::int32_t, std::int32_t>> views;  // guard uid, number
  int closed = 0;
  auto set = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_SET_TURRET_OR_GUARD_UP_VIEW,
      Listener<std::shared_ptr<StorageButton>, std::int32_t>(
          &views, "view", [&](const std::shared_ptr<StorageButton>& cell, const std::int32_t& n) {
            // The event carries the base cell type, so the guard is reached by a cast. A cell of
            // another kind, or one without a guard, is noted as uid 0 instead of being
            // dereferenced.
            auto guardCell = std::dynamic_pointer_cast<GuardStorageButton>(cell);
            views.emplace_back(guardCell && guardCell->guard ? guardCell->guard->uid : 0, n);
          })));
  auto close = fleet_tests::DefendRig::counter(EGameEvent::E_CLOSE_TURRET_OR_GUARD_UP_VIEW, closed);

  auto timer = std::make_shared<GuardUpgradeEvent>();
  timer->guardUid = 77;
  Messenger::Broadcast(EGameEvent::E_Guard_Upgrade_RSP, DefendEditServices::UpgradeEvent(timer), std::int32_t{0});
  // Both guards come from the same row, so the button is found by uid rather than by an assumed
  // place in the list. The same button object is followed through the rest of the test.
  auto button77 = model->GuardButtons.at(0)->m_guard->uid == 77 ? model->GuardButtons.at(0) : model->GuardButtons.at(1);
  EXPECT_TRUE(button77->InUpdate());
  EXPECT_EQ(views, (std::vector<std::pair<std::int32_t, std::int32_t>>{{77, 6}}));

  // The cancel reply below carries a result and a station but no guard uid, so guard 77 is
  // selected first.
  model->GuardButtons.SelectItem(model->GuardButtons.at(0) == button77 ? 0 : 1);
  // A failed cancel leaves the upgrade mark; the successful one after it removes it.
  Messenger::Broadcast(EGameEvent::E_Guard_Upgrade_Cancel_RSP, false, kStation);
  EXPECT_TRUE(button77->InUpdate());
  Messenger::Broadcast(EGameEvent::E_Guard_Upgrade_Cancel_RSP, true, kStation);
  EXPECT_FALSE(button77->InUpdate());

  // A new object with the same uid. The button must take it over, which the pointer comparison
  // below checks.
  auto upgraded = MakeOwnedGuard(701);
  upgraded->uid = 77;
  upgraded->level = 2;
  upgraded->nextSid = 702;
  Messenger::Broadcast(EGameEvent::E_Guard_Upg_Done_RSP, upgraded);
  EXPECT_EQ(button77->m_guard, upgraded);
  // With 702 as the next row a further upgrade is possible, so the view stays open; once nextSid
  // is 0 the same message closes it.
  EXPECT_EQ(closed, 0);
  upgraded->nextSid = 0;
  Messenger::Broadcast(EGameEvent::E_Guard_Upg_Done_RSP, upgraded);
  EXPECT_EQ(closed, 1);

  // Selling the selected guard selects the first one left.
  Messenger::Broadcast(EGameEvent::E_Guard_Sell_RSP, kStation, std::int32_t{77});
  ASSERT_EQ(model->GuardButtons.size(), 1u);
  EXPECT_EQ(model->GuardButtons.at(0)->m_guard->uid, 78);
  EXPECT_EQ(DefendEdit_Model::lastSelected(), model->GuardButtons.at(0));
  // Once the listeners are gone, the sale of guard 78 no longer reaches the model and its button
  // stays.
  model->RemoveListener();
  Messenger::Broadcast(EGameEvent::E_Guard_Sell_RSP, kStation, std::int32_t{78});
  EXPECT_EQ(model->GuardButtons.size(), 1u);
}

TEST_F(DefendEditPanelTest, GuardUpgradeCommandOpensThePopUpThroughItsHook) {
  listGuard(77);
  listGuard(78);
  model->initGuardButtons();
  // No pop-up installed: the command selects the guard and opens nothing.
  model->SetGuardByUid(78);
  auto selected = model->GuardButtons.selectedItem();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->m_guard->uid, 78);
  EXPECT_EQ(DefendEdit_Model::EditModeIndex(), DefendEdit_Model::ADD_MODE);

  std::vector<std::pair<std::int32_t, std::int32_t>> opened;
  // Both the cell's guard and the number are noted, so the test sees which guard the pop-up was
  // opened for.
  DefendEdit_Model::services.openGuardUpgrade = [&](const GuardStorageButton& cell, std::int32_t n) {
    opened.emplace_back(cell.guard->uid, n);
  };
  model->SetGuardByUid(77);
  EXPECT_EQ(opened, (std::vector<std::pair<std::int32_t, std::int32_t>>{{77, 6}}));
  EXPECT_EQ(model->GuardButtons.selectedItem()->m_guard->uid, 77);
  // A guard the list does not hold, and any guard on the map, open nothing.
  DefendUnitButton stranger({});
  auto other = MakeOwnedGuard(701);
  other->uid = 5;
  stranger.Refresh(other);
  model->OnBtnGuardUpgrade(stranger);
  // Guard 78 is in the list and opened nothing earlier just for want of a hook. Now the hook is
  // there and the map check alone stops it, with a warning as the last thing shown.
  DefendEdit_Model::services.inSlg = [] { return true; };
  model->SetGuardByUid(78);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(rig.shown.back(), "warning:L(Jump_tips)");
}

TEST_F(DefendEditPanelTest, UnitButtonsCountDownAndShowTheirUpgrade) {
  int usedUp = 0;
  // The callback stands for the button being used up: with a count of 2 the first Decr leaves 1
  // and stays silent, the second reaches 0 and calls it.
  DefendUnitButton ship([&](DefendUnitButton&) { ++usedUp; });
  auto row = rig.tables->shipSample.getInstance(101);
  row->Count(2);
  ship.Refresh(row);
  ship.Decr();
  EXPECT_EQ(usedUp, 0);
  ship.Decr();
  EXPECT_EQ(usedUp, 1);
  DefendUnitButton refine([&](DefendUnitButton&) { ++usedUp; });
  refine.Refresh(std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(1101)));
  // No count was set for the refinery, and a single Decr uses it up, so usedUp goes from 1 to 2.
  refine.Decr();
  EXPECT_EQ(usedUp, 2);
  EXPECT_EQ(ship.ToString(),
            "[DefendUnitButton: ToggleProperty=Toggle, Toggle=false, IconProperty=Icon, Icon=" + ship.IconProperty.get() +
                ", NameProperty=Name, Name=" + ship.NameProperty.get() + ", CountProperty=Count, Count=0]");

  // The animation follows the upgrade, and a widget bound later gets the same state.
  auto timer = std::make_shared<GuardUpgradeEvent>();
  // Answers with the timer for guard 77 only. Refresh asks this hook, which is why the button is
  // in upgrade before any widget is bound.
  DefendEdit_Model::services.guardUpgradeEvent = [&](std::int32_t uid) {
    return uid == 77 ? timer : DefendEditServices::UpgradeEvent{};
  };
  DefendUnitButton guard({});
  auto g = MakeOwnedGuard(701);
  g->uid = 77;
  guard.Refresh(g);
  EXPECT_TRUE(guard.InUpdate());
  auto& item = rig.stage.engine().CreateObject("item");
  // The animation sits at State/Upgrading below the item. It is switched off first, so finding it
  // active after OnBind proves that the binding turned it on.
  auto& anim = rig.stage.engine().CreateObject("Upgrading", &rig.stage.engine().CreateObject("State", &item));
  anim.SetActive(false);
  guard.OnBind(item);
  EXPECT_TRUE(anim.activeSelf());
  guard.UpEvent(nullptr);
  EXPECT_FALSE(anim.activeSelf());
  auto& bare = rig.stage.engine().CreateObject("bare");
  guard.OnBind(bare);  // keeps the earlier animation
  guard.UpEvent(timer);
  EXPECT_TRUE(anim.activeSelf());
}

// The defaults reach the services below the editor: the guard service's own upgrade
// reply and timers, and the status bar's quick-buy through the player's services.
TEST_F(DefendEditPanelTest, TheDefaultsReachTheGuardServiceAndTheQuickBuy) {
  listGuard(77);
  listGuard(78);
  model->initGuardButtons();
  // Looks the button up by uid and gives a null pointer when there is none, so the order of the
  // list does not matter.
  auto button = [&](std::int32_t uid) {
    for (const auto& b : model->GuardButtons.items())
      if (b->m_guard && b->m_guard->uid == uid) return b;
    return std::shared_ptr<DefendUnitButton>{};
  };
  ASSERT_NE(button(77), nullptr);
  EXPECT_FALSE(button(77)->InUpdate());

  // 1261: the guard service starts the upgrade and tells the editor, which marks the button.
  testing_support::Bytes upgrade;
  // The reply's fields have to be written in the order the service reads them; the fourth value,
  // 77, is the guard's uid.
  upgrade.b(true).i32(kStation).i32(43).i32(77).timer(10, 20);
  fleet_tests::DefendRig::reply(1261, upgrade.data());
  ASSERT_NE(GuardManager::Find()->GetGuardtUpgradeEvent(77), nullptr);
  EXPECT_TRUE(button(77)->InUpdate());
  EXPECT_FALSE(button(78)->InUpdate());

  // A button made later finds the running upgrade through the guard service.
  DefendUnitButton later({});
  later.Refresh(button(77)->m_guard);
  // The button holds the very event the guard service keeps, not one of its own.
  EXPECT_EQ(later.UpEvent(), GuardManager::Find()->GetGuardtUpgradeEvent(77));

  testing_support::PlayerViewStub playerScreens;
  std::vector<std::pair<std::int32_t, std::int32_t>> offered;
  playerScreens.popCoinBuyRes = [&](std::int32_t crystal, std::int32_t metal) { offered.emplace_back(crystal, metal); };
  // The hook takes one amount and passes it on as crystal, with 0 for metal.
  DefendEdit_Model::services.popCoinBuyRes(30);
  EXPECT_EQ(offered, (std::vector<std::pair<std::int32_t, std::int32_t>>{{30, 0}}));
}

}  // namespace
