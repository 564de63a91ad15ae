// The in-battle fleet row: which formations get a button, picking and master mode, the
// throws with the automatic pick of the next fleet, losses, the blueprint skill (the
// sphere ship's wait, the recorded release) and the buff icons.
#include "battle/screens/fight/FleetButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/BattleBuffMgr.h"
#include "battle/session/record/RecordActions.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/ShipBehaviour.h"
#include "core/timer/TimeEventManager.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tween/Tweens.h"
#include "player/map/Slg.h"
#include "tests/battle/screens/FightRowsRig.h"

namespace fleet_button_test {

using battle_screens_testing::FightRowsRig;
using battle_screens_testing::FakeFormation;

// Replaces the player's whole mission map, so missions held before the call are gone and the given
// sids are what remains. The sids map to null pointers: the keys carry the information, and code
// that reads a mission through this map would find nothing behind it.
void holdMissions(std::initializer_list<std::int16_t> sids) {
  auto missions = std::make_shared<Player::MissionMap>();
  for (std::int16_t sid : sids) (*missions)[sid] = nullptr;
  Player::player->Missions(missions);
}

// One throw as the battle carries it out: the formation's remaining ships lowered, then
// the scene's E_sendFleet.
void throwIn(FightRowsRig& rig, FakeFormation& formation, std::int32_t ships) {
  // The event carries just the formation's index, so the new count must already be on the
  // formation when the handler runs. With 12 ships and a throw of 1, the handler finds 11; sent
  // the other way round, the button would still show 12.
  formation.remainShipCount -= ships;
  rig.model().HandleSendFleetEvent(formation.index);
}

// The cases share one fleet of three formations: four ships, no ships, and two ships of a type
// that has no row. The mode, the colonize state and the map type are set for each case, because
// they live outside the rig and would otherwise carry over from the case before.
TEST(FleetRow, OnlyPlainBattlesGetButtonsAndOnlyFormationsWithShips) {
  struct Case {
    const char* name;
    BattleType mode;
    ColonizeAttackState colonize;
    bool onMap;
    std::size_t buttons;
    bool automaticButton;
  };
  // A plain PVP battle gives 2 buttons out of 3 formations, since the one with 0 ships is left
  // out. The last case shows that the automatic button does not depend on there being fleet
  // buttons: it is on while the row is empty.
  const Case cases[] = {
      {"pvp", BattleType::PVP, ColonizeAttackState::None, false, 2, true},
      {"attack formation", BattleType::SLG_ATTACK_FORMATION, ColonizeAttackState::None, false, 0, false},
      {"evp", BattleType::EVP, ColonizeAttackState::None, false, 0, false},
      {"colonize ship", BattleType::PVP, ColonizeAttackState::ColonizeAttack, false, 0, false},
      {"strategic map", BattleType::SLG, ColonizeAttackState::None, true, 0, true},
  };
  for (const Case& c : cases) {
    FightRowsRig rig;
    rig.addShip(1, "frigate");
    rig.addFormation(3, 1, 4);
    rig.addFormation(4, 1, 0);
    rig.addFormation(5, 2, 2);  // no ship row of type 2: a button with default values
    BattleManager::battleMode = c.mode;
    BattleManager::colonizeState = c.colonize;
    Slg::instance().CurSlgType = c.onMap ? SlgType::CorpsWar : SlgType::None;
    rig.model().initFleets(rig.fleet);
    ASSERT_EQ(rig.model().Fleets.size(), c.buttons) << c.name;
    EXPECT_EQ(rig.model().ShowAutomaticBtnProperty.get(), c.automaticButton) << c.name;
    // The checks below index into the row, so a case that expects an empty row has to stop here.
    if (c.buttons == 0) continue;
    const auto first = rig.model().Fleets.at(0);
    EXPECT_EQ(first->NameProperty.get(), "frigate");
    EXPECT_EQ(first->ShipIconProperty.get(), "frigate_icon");
    EXPECT_EQ(first->FleetCountProperty.get(), 4);
    EXPECT_FLOAT_EQ(first->HPPercentProperty.get(), 1.0f);
    EXPECT_EQ(first->ColorProperty.get(), FleetButton::kIdleColor);
    EXPECT_EQ(rig.fleet->at(0).fleetCount, 4) << "the formation's ships to send";
    // Button 1 stands for the formation in slot 2, because the empty formation in slot 1 got no
    // button. Button positions and formation indices therefore differ as soon as a formation is
    // skipped.
    const auto unknown = rig.model().Fleets.at(1);
    EXPECT_EQ(unknown->FleetCountProperty.get(), 0);
    EXPECT_TRUE(unknown->NameProperty.get().empty());
    // The formation itself has 2 ships, but the missing ship row leaves the button's count at 0,
    // and that count is what refuses the pick. The index -1 means that no fleet is picked.
    rig.model().Fleets.SelectItem(1);
    EXPECT_EQ(BattleManager::SelectFleetIndex(), -1) << "a button without ships cannot be picked";
  }
}

// Follows two fleets of 12 and 3 ships until both are empty. The pick must stay on the first for
// eleven throws, move on with the twelfth, and be cleared once the second fleet has gone too.
TEST(FleetRow, TwelveMasterModeThrowsAdvanceToTheNextFleetAndEndOnce) {
  FightRowsRig rig;
  BattleManager::battleMode = BattleType::PVP;
  rig.addShip(1, "frigate");
  auto a = rig.addFormation(3, 1, 12);
  auto b = rig.addFormation(4, 1, 3);
  // A count instead of a flag, so that both an early and a repeated event show up: it must still
  // be 0 when the first fleet is empty, as the second has 3 ships left, and exactly 1 at the end.
  int sendOver = 0;
  auto counted = Messenger::AddListener(EGameEvent::E_BattleFleetSendOver, Listener<>(&sendOver, "over", [&] { ++sendOver; }));
  BattlePanel_Model& model = rig.model();
  model.initFleets(rig.fleet);
  const auto buttonA = model.Fleets.at(0), buttonB = model.Fleets.at(1);

  model.Fleets.SelectItem(0);
  EXPECT_TRUE(buttonA->ToggleProperty.get());
  EXPECT_EQ(buttonA->ColorProperty.get(), FleetButton::kSelectedColor);
  EXPECT_EQ(BattleManager::SelectFleetIndex(), 0);
  EXPECT_TRUE(rig.orbitLocked);
  // Selecting the button that is already picked does not pick it again but turns its master mode
  // on.
  model.Fleets.SelectItem(0);
  EXPECT_TRUE(buttonA->IsMasterModeProperty.get());
  EXPECT_TRUE(a->IsMasterMode()) << "the formation's master mode goes through the battle manager";

  // Counts down from 11 to 1. The twelfth throw stays outside the loop because it empties the
  // fleet and so changes the pick.
  for (int thrown = 1; thrown <= 11; ++thrown) {
    throwIn(rig, *a, 1);
    ASSERT_EQ(buttonA->FleetCountProperty.get(), 12 - thrown);
    ASSERT_EQ(model.lastSelected, buttonA) << "the picked fleet stays while it has ships";
  }
  // Takes the last ship, 12 - 11 - 1 = 0. The one event has to empty the button, release its
  // toggle, set the formation's own count to 0 and hand the pick to the next button.
  throwIn(rig, *a, 1);
  EXPECT_EQ(buttonA->FleetCountProperty.get(), 0);
  EXPECT_TRUE(buttonA->NoneShipProperty.get());
  EXPECT_TRUE(buttonA->ShowBlueMapProperty.get());
  EXPECT_FALSE(buttonA->ToggleProperty.get());
  EXPECT_EQ(a->fleetCount, 0);
  EXPECT_EQ(model.Fleets.selectedIndex(), 1) << "the next fleet with ships is picked";
  EXPECT_TRUE(buttonB->ToggleProperty.get());
  EXPECT_EQ(BattleManager::SelectFleetIndex(), 1);
  EXPECT_EQ(sendOver, 0);

  // Three ships leave in a single throw, so the count goes from 3 straight to 0. No fleet with
  // ships remains, and the picked index returns to -1 instead of moving on.
  throwIn(rig, *b, 3);
  EXPECT_EQ(sendOver, 1);
  EXPECT_EQ(BattleManager::SelectFleetIndex(), -1);
  EXPECT_TRUE(model.checkSendOver());
}

// Runs the same steps as the master mode test, but with mission 210 held: the second selection
// must not turn master mode on, and emptying the first fleet must leave the pick where it is
// although the second still has 2 ships.
TEST(FleetRow, GuideMissionsKeepMasterModeOffAndStopTheAutomaticPick) {
  FightRowsRig rig;
  BattleManager::battleMode = BattleType::PVP;
  rig.addShip(1, "frigate");
  auto a = rig.addFormation(3, 1, 2);
  rig.addFormation(4, 1, 2);
  // Held before the row is built and before the first pick, so the mission is in force for
  // everything the test does.
  holdMissions({210});
  BattlePanel_Model& model = rig.model();
  model.initFleets(rig.fleet);
  model.Fleets.SelectItem(0);
  model.Fleets.SelectItem(0);
  EXPECT_FALSE(model.Fleets.at(0)->IsMasterModeProperty.get());
  throwIn(rig, *a, 2);
  EXPECT_EQ(model.Fleets.selectedIndex(), 0) << "nothing else is picked while mission 210 is held";
  EXPECT_FALSE(model.Fleets.at(1)->ToggleProperty.get());
}

// A loss counts for a button when both the camp and the track match. With 3 ships the share goes
// from 3/3 over 2/3 and 1/3 to 0, and only at 0 does the button turn dead and dim.
TEST(FleetRow, LossesDimTheButtonOnceAllShipsAreGone) {
  FightRowsRig rig;
  BattleManager::battleMode = BattleType::PVP;
  rig.addShip(1, "frigate");
  rig.addFormation(3, 1, 3);
  rig.model().initFleets(rig.fleet);
  const auto button = rig.model().Fleets.at(0);
  // Stands in for the button's item in the view. The tween has to hang below the widget before
  // ItemObjectInit, which is where the button gets hold of it, and it starts disabled so that
  // finding it enabled later can only come from a loss.
  plat::GameObject& widget = rig.h.engine().CreateObject("FleetItem");
  widget.AddComponent<plat::ui::Widget>();
  auto& flash = rig.h.engine().CreateObject("Animation", &widget).AddComponent<plat::ui::TweenAlpha>();
  flash.setEnabled(false);
  button->ItemObjectInit(widget);
  // One row is reused for all the losses, with its camp and track changed in between. It belongs
  // to no formation, so what ShipDie can go by is what is written on it here.
  Ship lost;
  lost.bindBldType = 3;
  lost.camp = BattleCamp::Defender;
  rig.model().ShipDie(lost);
  EXPECT_FLOAT_EQ(button->FleetCurCountProperty.get(), 3.0f) << "only the attacking side counts";
  lost.camp = BattleCamp::Attacker;
  lost.bindBldType = 4;
  rig.model().ShipDie(lost);
  EXPECT_FLOAT_EQ(button->FleetCurCountProperty.get(), 3.0f) << "another track";
  EXPECT_FALSE(flash.enabled());
  lost.bindBldType = 3;
  rig.model().ShipDie(lost);
  EXPECT_TRUE(flash.enabled()) << "each loss flashes the button";
  EXPECT_TRUE(flash.playingForward());
  // The second loss that counts; the two before on the wrong camp and the wrong track took nothing
  // away. That leaves 3 - 2 = 1 of 3.
  rig.model().ShipDie(lost);
  EXPECT_NEAR(button->HPPercentProperty.get(), 1.0f / 3.0f, 1e-6f);
  EXPECT_FALSE(button->DeathProperty.get());
  rig.model().ShipDie(lost);
  EXPECT_FLOAT_EQ(button->HPPercentProperty.get(), 0.0f);
  EXPECT_TRUE(button->DeathProperty.get());
  EXPECT_EQ(button->ColorProperty.get(), FleetButton::kIdleColor);
  EXPECT_EQ(button->ShipDiedProperty.get(), FleetButton::kIdleColor);
  EXPECT_EQ(button->UseBlueMapProperty.get(), FleetButton::kDimmed);
  EXPECT_FALSE(button->ShowEffectProperty.get());
}

// The formation has 3 ships, but without a ship row the button's count is 0. Dividing by that
// count would give an infinite or undefined share, which the comparison with 0 would catch.
TEST(FleetRow, ALossOnAButtonWithoutAShipRowKeepsItsShareAtZero) {
  FightRowsRig rig;
  BattleManager::battleMode = BattleType::PVP;
  rig.addFormation(3, 2, 3);  // no ship row of type 2
  rig.model().initFleets(rig.fleet);
  Ship lost;
  lost.bindBldType = 3;
  lost.camp = BattleCamp::Attacker;
  rig.model().ShipDie(lost);
  EXPECT_FLOAT_EQ(rig.model().Fleets.at(0)->HPPercentProperty.get(), 0.0f) << "no division by a count of 0";
}

// Links the rows a skill is looked up through: a formation's blueprint names weapon 600, whose
// buffsids name effect 500, which holds the icon and the name. Ship type 2 names effect 501 in its
// attr, and that effect's type is what makes it a sphere ship.
class BlueprintSkill : public ::testing::Test {
 protected:
  BlueprintSkill() {
    BattleManager::battleMode = BattleType::PVP;
    auto skill = testing_support::row<BattleEffect>(500);
    skill->triggerType = FleetButton::kReleasedSkillTrigger;
    skill->icon = "skill_icon";
    skill->name = "skill_name";
    rig.tables->battleEffectSample.Add(skill);
    auto sphere = testing_support::row<BattleEffect>(501);
    sphere->type = FleetButton::kSphereShipEffect;
    rig.tables->battleEffectSample.Add(sphere);
    auto weapon = testing_support::row<Weapon>(600);
    weapon->buffsids = "500";
    rig.tables->weaponSample.Add(weapon);
    rig.addShip(1, "frigate");
    rig.addShip(2, "sphere")->attr = "501";
  }
  // Gives the formation 2 ships, so a test has to throw both in before the skill can show.
  std::shared_ptr<FakeFormation> withBlueprint(std::int8_t track, std::int8_t shipType) {
    auto formation = rig.addFormation(track, shipType, 2);
    formation->useBluemap = std::make_shared<Blueprint>();
    formation->useBluemap->weaponSid = 600;
    return formation;
  }
  // The rig starts a new record for each test, so the count begins at 0. The comparison adds 1 for
  // a release and 0 for another action.
  std::size_t released() const {
    std::size_t n = 0;
    for (const auto& action : BattleSceneBehaviour::record->actions) n += action->type == ReleaseBlueMapAction::kType;
    return n;
  }

  FightRowsRig rig;
};

// Both fleets are emptied alike, so the difference between the buttons comes from the ship type
// alone: the skill shows on both, but the sphere ship's cannot be used until ChangeBlueMapState
// allows it.
TEST_F(BlueprintSkill, ShowsOnceThrownInAndASphereShipWaitsForItsBurst) {
  auto plain = withBlueprint(3, 1);
  auto sphere = withBlueprint(4, 2);
  rig.model().initFleets(rig.fleet);
  const auto plainButton = rig.model().Fleets.at(0), sphereButton = rig.model().Fleets.at(1);
  EXPECT_FALSE(plainButton->HasBlueMapProperty.get()) << "ships still to throw in";
  throwIn(rig, *plain, 2);
  throwIn(rig, *sphere, 2);
  EXPECT_TRUE(plainButton->HasBlueMapProperty.get());
  EXPECT_TRUE(plainButton->CanUseBlueMapProperty.get());
  EXPECT_EQ(plainButton->BlueMapIconProperty.get(), "skill_icon");
  EXPECT_EQ(plainButton->BlueMapNameProperty.get(), "skill_name");
  EXPECT_TRUE(sphereButton->HasBlueMapProperty.get());
  EXPECT_FALSE(sphereButton->CanUseBlueMapProperty.get());
  EXPECT_EQ(sphereButton->UseBlueMapProperty.get(), FleetButton::kDimmed);
  // Calls the method directly, past any disabled control in the view, to show that the button
  // itself refuses and writes nothing to the record.
  sphereButton->ReleaseBlueMap();
  EXPECT_EQ(released(), 0u);

  // The 4 is the formation's track, not a position in the row, where this button has index 1.
  rig.model().ChangeBlueMapState(4, true);
  EXPECT_TRUE(sphereButton->CanUseBlueMapProperty.get());
  EXPECT_EQ(sphereButton->UseBlueMapProperty.get(), FleetButton::kWhite);
  // Goes through the method's name, the way a binding reaches it, so a rename that misses the
  // registration fails here.
  EXPECT_TRUE(sphereButton->Invoke("ReleaseBlueMap"));
  ASSERT_EQ(released(), 1u);
  // The cast holds as long as the release is the newest action in the record.
  const auto& action = static_cast<const ReleaseBlueMapAction&>(*BattleSceneBehaviour::record->actions.back());
  EXPECT_EQ(action.m_bindBldType, 4);
  EXPECT_EQ(action.frame, BattleSceneBehaviour::battleFrame + 1);
}

// One release comes from the button and one from the automatic path, and both must reach the
// record, giving 2. The first does not block the second, and the button stays usable until the
// delayed dimming.
TEST_F(BlueprintSkill, EveryReleaseIsRecordedOutsideAReplayAndDimsHalfASecondLater) {
  auto formation = withBlueprint(3, 1);
  rig.model().initFleets(rig.fleet);
  const auto button = rig.model().Fleets.at(0);
  throwIn(rig, *formation, 2);
  button->ReleaseBlueMap();
  rig.model().Automatic_ThrowInBlueMap(3);
  EXPECT_EQ(released(), 2u) << "a buff that released by itself is recorded as well";
  EXPECT_TRUE(button->CanUseBlueMapProperty.get());
  // The two waits lie on either side of the half second: 0.3 is before it, 0.3 + 0.4 = 0.7 is
  // after it.
  rig.advance(0.3f);
  EXPECT_TRUE(button->ShowEffectProperty.get());
  rig.advance(0.4f);
  EXPECT_FALSE(button->ShowEffectProperty.get());
  EXPECT_EQ(button->UseBlueMapProperty.get(), FleetButton::kDimmed);

  // The flag is static; the next rig's constructor sets it back to false.
  BattleSceneBehaviour::inReplayMode = true;
  button->ReleaseBlueMap();
  EXPECT_EQ(released(), 2u) << "a replay records nothing";
}

// A release leaves a dimming pending for half a second. Emptying the row in that time must free
// the button at once, so the pending step may not own it, and must not reach a freed button when
// its time comes.
TEST_F(BlueprintSkill, ARowEmptiedBeforeTheDimmingLeavesNothingWaitingOnItsButtons) {
  auto formation = withBlueprint(3, 1);
  rig.model().initFleets(rig.fleet);
  throwIn(rig, *formation, 2);
  // Held weakly because a shared pointer here would itself keep the button alive and make the
  // expiry check fail.
  std::weak_ptr<FleetButton> released = rig.model().Fleets.at(0);
  released.lock()->ReleaseBlueMap();
  rig.model().initFleets(nullptr);
  EXPECT_TRUE(released.expired());
  // Runs well past the half second, so a dimming that had been left behind would fire now.
  rig.advance(1.0f);
  EXPECT_TRUE(rig.model().Fleets.empty());
}

// A buff of its own class carrying an effect row.
class ShownBuff : public BattleBuff {
 public:
  CORVANE_BUFF_CLASS(ShownBuff, 9001)
};

// The tests pick rows by position. Row 5 repeats the sort id 5 of row 0 with another icon, and row
// 2 has a negative id to show that the order is signed.
class FleetBuffs : public ::testing::Test {
 protected:
  FleetBuffs() {
    BattleManager::battleMode = BattleType::PVP;
    rig.addShip(1, "frigate");
    formation = rig.addFormation(3, 1, 2);
    for (auto [sortId, icon] : std::vector<std::pair<std::int8_t, std::string>>{
             {5, "b5"}, {2, "b2"}, {-3, "bm3"}, {7, ""}, {9, "b9"}, {5, "b5_later"}}) {
      // The table's count is read before the row is added, so the sids go up by one and no two
      // rows share one.
      auto row = testing_support::row<BattleEffect>(std::int16_t(700 + rig.tables->battleEffectSample.Count()));
      row->sortId = sortId;
      row->buffShowIcon = icon;
      rig.tables->battleEffectSample.Add(row);
      rows.push_back(row);
    }
    // Two ships, because a button gathers the buffs of its whole formation and has to merge what
    // both carry.
    for (int i = 0; i < 2; ++i) {
      auto& ship = rig.h.engine().CreateObject("ship" + std::to_string(i)).AddComponent<ShipBehaviour>();
      formation->m_ships.push_back(plat::Ref<ShipBehaviour>(ship));
    }
  }
  ShipBehaviour& ship(std::size_t i) { return *formation->m_ships[i].get(); }
  // A buff with the row, in its own class list of the set.
  static void give(BattleBuffMgr::BuffSet& set, std::int32_t classId, const std::shared_ptr<BattleEffect>& row) {
    auto buff = std::make_shared<ShownBuff>();
    buff->buffData = row;
    auto list = std::make_unique<BuffList>();
    list->push_back(buff);
    set.push_back({classId, std::move(list)});
  }
  // Copies the texts in display order, so a result stays as it was when the button is refreshed
  // later.
  std::vector<std::string> icons() {
    std::vector<std::string> out;
    for (const auto& item : rig.model().Fleets.at(0)->BuffList.items()) out.push_back(item->IconProperty.get());
    return out;
  }

  FightRowsRig rig;
  std::shared_ptr<FakeFormation> formation;
  std::vector<std::shared_ptr<BattleEffect>> rows;
};

// The buffs are spread over both ships and three places: the normal set, the guard set and the
// ship's own attributes. Ids 5, 2, 5 and -3 come out as -3, 2, 5; the second 5 adds no icon, and
// its own row's icon does not replace the first row's.
TEST_F(FleetBuffs, OneIconPerSortIdInSignedOrderWithItemsReused) {
  give(ship(0).mBuffMgr->mBuffs, 1, rows[0]);       // 5
  give(ship(0).mBuffMgr->guardBuffs, 2, rows[1]);   // 2
  give(ship(1).mBuffMgr->mBuffs, 1, rows[5]);       // 5 again, another row
  give(ship(1).mBuffMgr->mBuffs, 3, rows[2]);       // -3
  give(ship(1).mBuffMgr->mBuffs, 4, rows[3]);       // no icon
  // Row 4 would show as b9; while the buff is inactive it must stay out of the list.
  auto inactive = std::make_shared<ShownBuff>();
  inactive->buffData = rows[4];
  inactive->IsActive(false);
  ship(1).mSelfAttrib.push_back(inactive);
  rig.model().initFleets(rig.fleet);
  const auto button = rig.model().Fleets.at(0);
  button->RefreshBuff();
  EXPECT_EQ(icons(), (std::vector<std::string>{"bm3", "b2", "b5"})) << "the table's first row of each id";
  const auto firstItem = button->BuffList.at(0);

  inactive->IsActive(true);
  button->RefreshBuff();
  EXPECT_EQ(icons(), (std::vector<std::string>{"bm3", "b2", "b5", "b9"}));
  EXPECT_EQ(button->BuffList.at(0), firstItem) << "items are refreshed, not made again";
  // Takes away what the second ship contributed. Ids -3 and 9 go, while 5 stays because the first
  // ship carries it as well.
  ship(1).mBuffMgr->mBuffs.clear();
  ship(1).mSelfAttrib.clear();
  button->RefreshBuff();
  EXPECT_EQ(icons(), (std::vector<std::string>{"b2", "b5"}));
}

// The wait of 0.15 seconds is long enough for one refresh, and the 0.3 seconds after the stop
// would hold several.
TEST_F(FleetBuffs, TheRoutineRefreshesEveryTenthOfASecondWhileTheRowHasButtons) {
  rig.model().initFleets(rig.fleet);
  rig.view().StartRefreshBuffList();
  EXPECT_TRUE(icons().empty());
  give(ship(0).mBuffMgr->mBuffs, 1, rows[1]);
  rig.advance(0.15f);
  EXPECT_EQ(icons(), (std::vector<std::string>{"b2"}));
  rig.view().StopRefreshBuffList();
  // Would add b5 to the list if the routine were still running.
  give(ship(0).mBuffMgr->mBuffs, 2, rows[0]);
  rig.advance(0.3f);
  EXPECT_EQ(icons(), (std::vector<std::string>{"b2"})) << "stopped";
}

}  // namespace fleet_button_test
