// The colonize factory as a panel: list order, openings, states and viewports, the
// operate button, jobs finished or cancelled, the equipment index, deletion, the camp
// war, and what hide leaves behind.
#include <gtest/gtest.h>

#include "base/colonize/ColonizeStageScene.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Collider.h"
#include "platform/ui/binding/Visibility.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/binding/PlexoUtils.h"
#include "tests/strategy/colonize/FactoryRig.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UITopManager.h"

namespace {

using namespace factory_testing;
using Corvane::UI::ArgAt;
using Corvane::UI::UIArgs;
using State = ColonizeStation::State;

// Loaded pop-ups hang under the panel manager with "(Clone)" added to their template name; null
// means the pop-up is not there.
plat::GameObject* popUp(FactoryRig& rig, const char* name) {
  return rig.manager->gameObject().FindChild(std::string(name) + "(Clone)");
}

// Collects the integer arguments in order, whether 16 or 32 bits wide, and skips the rest: {4,
// "jump", 2} gives {4, 2}. Both widths are tried because ArgAt matches on type.
std::vector<std::int32_t> intArgs(const UIArgs& args) {
  std::vector<std::int32_t> out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const auto* v = ArgAt<std::int32_t>(args, i)) out.push_back(*v);
    if (const auto* v = ArgAt<std::int16_t>(args, i)) out.push_back(*v);
  }
  return out;
}

// Tests add stations through the rig before opening the screen, then drive it by model calls,
// broadcasts or clicks. The helpers put jobs on stations directly, without a server, so a test
// that needs the screen to notice one must select again or broadcast.
class ColonizeFactoryScreen : public ::testing::Test {
 protected:

  // Stations 9 (defender, kind 3, level 1), 3 (kind 1, level 2), 5 (kind 2, level 1),
  // 4 and 2 (kind 1, level 1).
  void fiveStations() {
    // Added in an order that differs from the sorted one, so the list cannot come out right by
    // keeping the order of insertion.
    rig.own(5, 2, 1);
    rig.own(3, 1, 2);
    rig.own(9, 3, 1, State::DEFEND_HOME);
    rig.own(4, 1, 1);
    rig.own(2, 1, 1);
  }
  // An upgrade job belongs to its station. A remain of 0 makes a job that is already over; the
  // event is returned so that a test can price the time left.
  std::shared_ptr<ColonizeShipUpgradeEvent> upgrade(const StationPtr& s, std::int32_t remain, std::int32_t total) {
    auto e = std::make_shared<ColonizeShipUpgradeEvent>();
    e->shipUid = s->uid;
    e->InitEvent(remain, total);
    s->colonizeUpgradeEvent = e;
    return e;
  }
  // A repair job is held by the player, not the station, so there is one slot for it and a second
  // call replaces the first job. The station's state is set here as well, since the event alone
  // does not carry it.
  void repairing(const StationPtr& s, std::int32_t remain) {
    s->state = State::REPAIRING;
    auto e = std::make_shared<ColonizeShipFixEvent>();
    e->shipUid = s->uid;
    e->InitEvent(remain, remain);
    Player::player->ColonizeShipFixEvent(e);
  }

  // The timers run on the engine's clock, as the frames do.
  void later(float seconds) { rig.advance(seconds); }

  FactoryRig rig;
};

TEST_F(ColonizeFactoryScreen, TheDefenderLeadsThenLevelDownKindUpAndUidUp) {
  fiveStations();
  rig.open();
  // 9 leads as defender although it is level 1. Then comes 3, the one at level 2. Among the level
  // 1 rest, kind 1 goes before kind 2, which puts 2 and 4, in uid order, ahead of 5.
  EXPECT_EQ(rig.listedUids(), (std::vector<std::int32_t>{9, 3, 2, 4, 5}));
  EXPECT_EQ(rig.selectedUid(), 9);
  EXPECT_EQ(rig.count(5500, 14), 1u) << "the map's colony marches asked at show";
  EXPECT_EQ(rig.model().CurColoShipNameProperty.get(), Player::player->getColonizeStationByUID(9)->GetName());
}

TEST_F(ColonizeFactoryScreen, OpeningArgumentsSelectAndLead) {
  // The first argument is a uid, as a number or as digits; "x4" is neither, so the default row is
  // taken and the jump is dropped. With "jump", a second argument of 2 goes on to Refines and 0
  // opens the speed-up pop-up. A fourth argument "back" keeps the factory out of the history.
  // "Produce" has no effect on the selection.
  struct Case {
    UIArgs args;
    std::int32_t selected;
    const char* opens;       // a panel or pop-up shown, or null
    // Checked just for the rows that go on to Refines.
    bool keepsHistory;
  } cases[] = {
      {{}, 9, nullptr, false},
      {{std::int32_t{4}}, 4, nullptr, false},
      {{std::string("4")}, 4, nullptr, false},
      {{std::string("Produce")}, 9, nullptr, false},
      {{std::string("x4"), std::int32_t{2}, std::string("jump")}, 9, nullptr, false},
      {{std::int32_t{4}, std::string("2"), std::string("jump")}, 4, "Refines", true},
      {{std::int32_t{4}, std::int32_t{2}, std::string("jump"), std::string("back")}, 4, "Refines", false},
      {{std::int32_t{4}, std::int32_t{0}, std::string("jump")}, 4, "POP_StepUpProduction", false},
  };
  fiveStations();
  rig.startManager();
  for (const Case& c : cases) {
    // Goes back to the main screen first, so that each row is a fresh show of the factory and not
    // a call on the one already open.
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
    // The probe counts its shows across the whole table, so each row compares against the count
    // before it.
    const int refinesBefore = rig.probe(UiTag::Refines) ? rig.probe(UiTag::Refines)->shows : 0;
    rig.open(c.args);
    const bool leaves = c.opens && std::string(c.opens) == "Refines";
    // A jump to Refines leaves the factory, so its selection is not checked for those rows.
    if (!leaves) {
      EXPECT_EQ(rig.selectedUid(), c.selected) << c.args.size();
    }
    const int refinesShown = rig.probe(UiTag::Refines)->shows - refinesBefore;
    if (leaves) {
      EXPECT_EQ(refinesShown, 1);
      EXPECT_EQ(intArgs(rig.probe(UiTag::Refines)->lastArgs), (std::vector<std::int32_t>{4, 2}));
      const auto& history = rig.manager->UIHistory;
      // The history's last entry tells whether going back from Refines would return to the
      // factory.
      EXPECT_EQ(!history.empty() && history.back() == UiTag::ColonizeFactory, c.keepsHistory);
    } else {
      EXPECT_EQ(refinesShown, 0);
    }
    if (c.opens && std::string(c.opens) == "POP_StepUpProduction") {
      EXPECT_EQ(popUp(rig, "POP_StepUpProduction"), nullptr) << "not before 0.1 s";
      // Moves the clock past the 0.1 second delay, with some margin for the frame step.
      later(0.15f);
      ASSERT_NE(popUp(rig, "POP_StepUpProduction"), nullptr);
    }
  }
}

TEST_F(ColonizeFactoryScreen, FromTheMatchingScreenItOpensInProduceModeAndBackLeavesAtOnce) {
  rig.own(4, 1, 1);
  rig.startManager();
  // The previous screen matters: the same "Produce" argument coming from the main screen does not
  // lead away from the factory's usual selection, while from here it opens in produce mode.
  rig.manager->Enter(UiTag::MatchingInterface);
  rig.frame();
  rig.open({std::string("Produce")});
  EXPECT_EQ(rig.model().FactoryState(), ColonizeFactory_Model::STATE_PRODUCE);
  // Opened this way, produce mode has no normal state behind it, so back returns to the matching
  // screen instead of switching the factory's state.
  rig.view().back();
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::MatchingInterface);
}

TEST_F(ColonizeFactoryScreen, APanelLinkReachesTheScreenWhenThePlayerHasTheBuilding) {
  rig.own(4, 1, 1);
  rig.startManager();
  // Reports building kind 80 as owned and no other; the link is followed on the strength of that
  // answer.
  Corvane::UI::shellServices().hasBuilding = [](std::int8_t kind) { return kind == 80; };
  // The link's two numbers act like the arguments 4, 2 and "jump": station 4 is taken, Refines
  // opens with both, and the factory stays in the history.
  rig.manager->JumpToOtherPage("ColonizeFactory:4:2");
  rig.frame();
  ASSERT_NE(rig.probe(UiTag::Refines), nullptr);
  EXPECT_EQ(intArgs(rig.probe(UiTag::Refines)->lastArgs), (std::vector<std::int32_t>{4, 2}));
  EXPECT_EQ(rig.manager->UIHistory.back(), UiTag::ColonizeFactory);
}

TEST_F(ColonizeFactoryScreen, JobEventsUpdateTheirRowAndTheRefreshDropsEndedJobs) {
  auto s = rig.own(4, 1, 1, State::BROKEN);
  rig.open();
  ColonizeFactory_Model& m = rig.model();
  repairing(s, 2);
  // repairing() has already set REPAIRING; it is put back to BROKEN so that the check below proves
  // the broadcast's handler changes it.
  s->state = State::BROKEN;
  Messenger::Broadcast(EGameEvent::E_COLONIZE_FIX, std::int32_t{4});
  auto row = m.getOwnListButton(4);
  EXPECT_EQ(s->state, State::REPAIRING);
  EXPECT_EQ(row->SignIconProperty.get(), "IC_Umoney_01");
  EXPECT_TRUE(m.CanShowCancelProperty.get());
  ASSERT_EQ(m.upgradingButtons.size(), 1u);
  later(1.0f);
  // One second of a two-second repair is half. The tolerance allows for the frame steps.
  EXPECT_NEAR(row->RepairPercentProperty.get(), 0.5f, 0.05f);
  EXPECT_EQ(m.upgradingButtons.size(), 1u);
  // Cancelling resets the state at once but leaves the player's repair event running, so the row
  // stays among the running jobs until the timer ends and a refresh drops it.
  Messenger::Broadcast(EGameEvent::E_COLONIZE_FIX_CANCEL, std::int32_t{4});
  EXPECT_EQ(s->state, State::BROKEN);
  later(3.0f);
  EXPECT_TRUE(m.upgradingButtons.empty()) << "the repair timer has run out";

  auto next = rig.own(4, 1, 2);
  // The new station shares uid 4 with the old one, so the old one is removed before the broadcast;
  // a lookup by uid then has a single match.
  std::erase(Player::player->ColonizeStationList(), s);
  Messenger::Broadcast(EGameEvent::E_Colonize_UpgradeOver, std::int32_t{4});
  EXPECT_EQ(m.curStation(), next);
  EXPECT_EQ(row->myShip, next);
  EXPECT_EQ(row->LevelProperty.get(), 2);
  Messenger::Broadcast(EGameEvent::E_Colonize_UpgradeOver, std::int32_t{99});  // no such row: nothing
  EXPECT_EQ(m.curStation(), next);
}

TEST_F(ColonizeFactoryScreen, StatesSetTheViewportsAndTheUpgradeTween) {
  rig.own(4, 1, 1);
  rig.open();
  ColonizeFactory_View& view = rig.view();
  ColonizeFactory_Model& m = rig.model();
  EXPECT_FLOAT_EQ(view.stageViewportX, 0.22f);
  // Takes effect when a main camera exists; without one the fallback equals the expected value.
  EXPECT_FLOAT_EQ(plat::Camera::main() ? plat::Camera::main()->rect().x : 0.25f, 0.25f);
  m.Upgrade();
  EXPECT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_UPGRADE);
  EXPECT_EQ(view.upgradeTweenPlays(), 1);
  // The same event the upgrade view's exit button sends, broadcast here without the click.
  Messenger::Broadcast(EGameEvent::E_ExitColonizeUpgrade);
  EXPECT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_NORMAL);
  EXPECT_EQ(view.upgradeTweenPlays(), 2) << "played on entering and on leaving 1";
  m.Produce();
  EXPECT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_PRODUCE);
  EXPECT_FLOAT_EQ(view.stageViewportX, 0.0f);
  // Here back returns to the normal state, because the factory was not opened in produce mode from
  // the matching screen.
  view.back();
  EXPECT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_NORMAL);
  EXPECT_FLOAT_EQ(view.stageViewportX, 0.22f);
  EXPECT_EQ(rig.selectedUid(), 4) << "the list is filled again on leaving produce mode";
}

// The embedded upgrade view shows over the screen in the upgrade state only; its exit
// button leaves that state and hides it again.
TEST_F(ColonizeFactoryScreen, TheUpgradeViewShowsOnlyInTheUpgradeState) {
  rig.own(4, 1, 1);
  rig.open();
  ColonizeFactory_Model& m = rig.model();
  plat::GameObject* exit =
      rig.view().gameObject().FindChild("Layout/UpgradePanel/colonUpgrade_View/LayoutAnchors/Layout/UpgradeGrid/Exit");
  ASSERT_NE(exit, nullptr);
  // Runs a frame first so that pending visibility changes are applied, then asks the collider,
  // since that decides whether a tap can land. A missing collider counts as not shown.
  auto shown = [&] {
    rig.frame();
    const auto* collider = exit->GetComponent<plat::ui::Collider>();
    return collider && collider->isActiveAndEnabled();
  };
  EXPECT_FALSE(shown()) << "closed when the screen opens";
  m.Upgrade();
  ASSERT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_UPGRADE);
  EXPECT_TRUE(shown());
  // A real click, so it covers both the collider being reachable and the button's event reaching
  // the model.
  ASSERT_TRUE(rig.ui.click(*exit));
  EXPECT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_NORMAL);
  EXPECT_FALSE(shown()) << "closed by its exit";
  m.Produce();
  EXPECT_FALSE(shown()) << "closed in produce mode";
}

// Under the client's visibility rules the closed view's upgrade button, whose own binding
// follows the station, stays hidden with the view.
TEST_F(ColonizeFactoryScreen, TheClosedViewsUpgradeButtonStaysHiddenWhenTheStationChanges) {
  // Swaps in the client's visibility rules for this test. The applier is global, so the former one
  // is saved on construction and put back on destruction, which also happens when an ASSERT ends
  // the test early.
  struct ClientRules {
    ClientRules() : previous(plat::ui::SetVisibilityApplier({})) { PlexoUtils::InstallVisibilityRules(); }
    ~ClientRules() { plat::ui::SetVisibilityApplier(std::move(previous)); }
    plat::ui::VisibilityApplier previous;
  } rules;
  rig.own(4, 1, 1);
  rig.open();
  ColonizeFactory_Model& m = rig.model();
  plat::GameObject* sure = rig.view().gameObject().FindChild("Layout/UpgradePanel/UpgradeBtn");
  ASSERT_NE(sure, nullptr);
  const auto tappable = [&] {
    rig.frame();
    const auto* collider = sure->GetComponent<plat::ui::Collider>();
    return collider && collider->isActiveAndEnabled();
  };
  EXPECT_FALSE(tappable());
  // Goes through false first so that the following true is a real change and the button's own
  // binding fires while its view is closed.
  m.UpgradableProperty.set(false);
  m.UpgradableProperty.set(true);
  EXPECT_FALSE(tappable()) << "no upgrade from the closed view";
  m.Upgrade();
  EXPECT_TRUE(tappable()) << "the open view offers it";
}

// The package's stage object hands the stage its pieces when it wakes; parked inactive as
// the scene loader leaves it, it shows with the screen, swaps its backgrounds for
// production and its camera takes the screen's viewport.
TEST_F(ColonizeFactoryScreen, ThePackagesStageShowsWithTheScreenAndTakesItsViewport) {
  using Stage = ColonizeStageBehaviour;
  // Registration comes before loading, so that the stage's behaviour is known when the package's
  // object is created.
  ColonizeStageScene::Register();
  plat::Ref<plat::GameObject> stage = ResourcesLoader::loadInstance("SceneObj/ColonizeFactoryStage");
  ASSERT_TRUE(stage);
  // The static fields are filled by loading alone; the screen has not been opened yet.
  EXPECT_EQ(Stage::stageObject.get(), stage.get());
  ASSERT_EQ(Stage::colonizeShipAnchors.size(), 2u);
  ASSERT_TRUE(Stage::colonizeShipAnchors[0] && Stage::colonizeShipAnchors[1]);
  ASSERT_TRUE(Stage::stageRoot && Stage::m_selfAnchor && Stage::camera1 && Stage::m_light);
  EXPECT_EQ(Stage::m_light.get(), stage->FindChild("Camera1/Spotlight"));
  EXPECT_FALSE(Stage::m_selfAnchor->activeSelf()) << "the own camera set-up starts hidden";
  stage->SetActive(false);

  rig.own(4, 1, 1);
  rig.open();
  ColonizeFactory_Model& m = rig.model();
  EXPECT_TRUE(stage->activeInHierarchy());
  EXPECT_TRUE(Stage::stageRoot->activeInHierarchy());
  // The stage camera follows the same viewport value as the view: 0.22 beside the list in the
  // normal state, 0 in produce mode.
  EXPECT_FLOAT_EQ(Stage::camera1->rect().x, 0.22f);
  m.Produce();
  EXPECT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_PRODUCE);
  EXPECT_FLOAT_EQ(Stage::camera1->rect().x, 0.0f);
  // The two anchors are alternatives: index 1 is the production background, index 0 the normal
  // one, and each call switches one on and the other off.
  Stage::SetBg(true);
  EXPECT_FALSE(Stage::colonizeShipAnchors[0]->activeSelf());
  EXPECT_TRUE(Stage::colonizeShipAnchors[1]->activeSelf());
  Stage::SetBg(false);
  EXPECT_TRUE(Stage::colonizeShipAnchors[0]->activeSelf());
  EXPECT_FALSE(Stage::colonizeShipAnchors[1]->activeSelf());
  rig.view().hide();
  EXPECT_FALSE(stage->activeInHierarchy()) << "hidden with the screen";
}

TEST_F(ColonizeFactoryScreen, UpgradeFillsTheEmbeddedViewAndItsButtonChecksFirst) {
  auto s = rig.own(4, 1, 1);
  rig.open();
  ColonUpgrade_View* pop = rig.view().upgradeView.get();
  ASSERT_NE(pop, nullptr);
  rig.model().Upgrade();
  EXPECT_TRUE(pop->model->UIState());
  // The view holds the very station that was selected, not merely one with the same uid.
  EXPECT_EQ(pop->model->myShip, s);
  // The station has no higher level to go to, so the confirmation stops with a warning.
  rig.model().UpgradeSure();
  EXPECT_EQ(rig.warning(), "max_level");
  // Nothing but the running job has changed, yet the warning differs, so the check for a running
  // job comes before the one for the top level.
  upgrade(s, 60, 60);
  rig.model().UpgradeSure();
  EXPECT_EQ(rig.warning(), "Building_upgrading");
  EXPECT_EQ(rig.count(3012, 8), 0u);
  // Back closes the form as the exit button does and stays in the factory.
  rig.view().back();
  EXPECT_FALSE(pop->model->UIState());
  EXPECT_EQ(rig.model().FactoryState(), ColonizeFactory_Model::STATE_NORMAL);
}

TEST_F(ColonizeFactoryScreen, OperateButtonByState) {
  // What the button does depends on state, then on obstacles. A free station with a job does
  // nothing, with a turret it warns, otherwise it offers to destroy. A broken one waits for
  // another station's repair, offers coins when crystal is short, or sends the repair. Defending
  // and ranked stations just warn.
  struct Case {
    State state;
    bool turret, working, otherRepairing;
    std::int32_t crystal;
    const char* warning;
    bool dialog;
    std::size_t repairs;
    std::size_t offers;
  } cases[] = {
      {State::FREE, false, true, false, 1000, "", false, 0, 0},
      {State::FREE, true, false, false, 1000, "take_off_fort_first", false, 0, 0},
      {State::FREE, false, false, false, 1000, "", true, 0, 0},
      {State::BROKEN, false, false, true, 1000, "The_Other_Colonize_ship_is_fixing", false, 0, 0},
      {State::BROKEN, false, false, false, 100, "", false, 0, 1},
      {State::BROKEN, false, false, false, 1000, "", false, 1, 0},
      {State::DEFEND_HOME, false, false, false, 1000, "state_defendHome", false, 0, 0},
      {State::RANKING_Free, false, false, false, 1000, "enter_quailfying_already", false, 0, 0},
  };
  auto s = rig.own(4, 1, 1);
  // The second station exists so that the player's single repair slot can be taken by a ship other
  // than the one operated.
  auto other = rig.own(6, 1, 1);
  rig.open();
  for (const Case& c : cases) {
    s->state = c.state;
    // The station is shared by all rows, so its turrets, upgrade job and the player's repair job
    // are cleared before the row's own are set.
    s->forts->clear();
    if (c.turret) s->forts->insert(0, std::make_shared<Fort>());
    s->colonizeUpgradeEvent = nullptr;
    if (c.working) upgrade(s, 30, 60);
    Player::player->ColonizeShipFixEvent(nullptr);
    if (c.otherRepairing) repairing(other, 30);
    // The repair price for every row: 1000 crystal covers it, 100 does not.
    s->allFixCrystal = 500;
    Player::player->Crystal(c.crystal);
    rig.coinOffers.clear();
    const std::size_t repairsBefore = rig.count(3012, 18);
    // Destroyed at once and not at the end of a frame, so that the lookup after the call cannot
    // find the previous row's dialog.
    if (plat::GameObject* d = popUp(rig, "POP_DestroyDialog")) rig.h.engine().DestroyImmediate(*d);
    rig.model().OperateBarHandler(s);
    EXPECT_EQ(rig.selectedUid(), 4) << c.state;
    EXPECT_EQ(rig.warning(), c.warning) << c.state;
    plat::GameObject* dialog = popUp(rig, "POP_DestroyDialog");
    EXPECT_EQ(dialog != nullptr, c.dialog) << c.state;
    if (dialog) {
      EXPECT_EQ(intArgs(dialog->GetComponent<Probe_View>()->lastArgs),
                (std::vector<std::int32_t>{4, s->sid, 4}));
    }
    EXPECT_EQ(rig.count(3012, 18) - repairsBefore, c.repairs) << c.state;
    EXPECT_EQ(rig.coinOffers.size(), c.offers) << c.state;
    if (c.offers) {
      // The offer covers the crystal shortfall, 500 - 100 = 400, and not the full price.
      EXPECT_EQ(rig.coinOffers[0], (std::pair<std::int32_t, std::int32_t>{400, 0}));
    }
    // repairing() may have left it REPAIRING, which must not carry over into the next row.
    other->state = State::FREE;
  }
}

TEST_F(ColonizeFactoryScreen, TurretAndDefenceButtonsOpenTheirPanelOrRepairAfterTheChecks) {
  auto s = rig.own(4, 1, 1);
  auto fort = std::make_shared<Fort>();
  // The turret costs 300 to repair and the guard 200, so 100 crystal is too little for either and
  // 1000 is enough for both.
  fort->fixCrystal = 300;
  s->forts->insert(0, fort);
  auto guard = std::make_shared<GuardSatellite>();
  guard->fixCrystal = 200;
  s->guards.push_back(guard);
  rig.open();
  // Both buttons follow one pattern: undamaged opens the panel, damaged with too little crystal
  // makes a coin offer, damaged with enough asks and then sends. The repair's sub id differs, 20
  // for turrets and 21 for the defence.
  struct Case {
    bool turret;
    bool damaged;
    std::int32_t crystal;
    UiTag opens;
    std::size_t offers;
    std::uint8_t sends;  // the repair's sub id once confirmed, 0 for none
  } cases[] = {
      {true, false, 1000, UiTag::TurretDeploy, 0, 0}, {true, true, 100, UiTag::None, 1, 0},
      {true, true, 1000, UiTag::None, 0, 20},         {false, false, 1000, UiTag::DefendEdit, 0, 0},
      {false, true, 100, UiTag::None, 1, 0},          {false, true, 1000, UiTag::None, 0, 21},
  };
  for (const Case& c : cases) {
    // At most one of the two is damaged in a row, so a button that looked at the wrong part would
    // fail.
    fort->isDamage = c.turret && c.damaged;
    guard->isDamage = !c.turret && c.damaged;
    Player::player->Crystal(c.crystal);
    rig.coinOffers.clear();
    // A panel that has not been loaded has no probe yet and counts as 0 shows.
    const int shownBefore = c.opens == UiTag::None ? 0 : rig.probe(c.opens) ? rig.probe(c.opens)->shows : 0;
    c.turret ? rig.model().TurrentFactory() : rig.model().defenseFleets();
    rig.frame();
    if (c.opens != UiTag::None) {
      ASSERT_NE(rig.probe(c.opens), nullptr);
      EXPECT_EQ(rig.probe(c.opens)->shows, shownBefore + 1);
      EXPECT_EQ(intArgs(rig.probe(c.opens)->lastArgs), std::vector<std::int32_t>{4});
      // The opened panel has replaced the factory, so it is opened again for the next row; the
      // repair checks do not apply here.
      rig.open();
      continue;
    }
    EXPECT_EQ(rig.coinOffers.size(), c.offers);
    if (c.sends) {
      // The full count can be compared with 0 because each sub id is expected in a single row of
      // the table.
      EXPECT_EQ(rig.count(3012, c.sends), 0u) << "asks first";
      ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"));
      EXPECT_EQ(rig.count(3012, c.sends), 1u);
    }
  }
  // Damage set directly on the parts reaches the two flags through CheckShipState.
  fort->isDamage = guard->isDamage = true;
  rig.model().CheckShipState();
  ASSERT_TRUE(rig.model().TurretNeedFixProperty.get() && rig.model().DefenseNeedFixProperty.get());
  // A repair reply names the station's uid and clears its own part, damage and flag together,
  // leaving the other part untouched.
  Messenger::Broadcast(EGameEvent::E_COLONIZE_TURRET_FIX, std::int32_t{4});
  EXPECT_FALSE(fort->isDamage || rig.model().TurretNeedFixProperty.get());
  EXPECT_TRUE(guard->isDamage) << "the defence waits for its own reply";
  Messenger::Broadcast(EGameEvent::E_COLONIZE_DEFENSE_FIX, std::int32_t{4});
  EXPECT_FALSE(guard->isDamage || rig.model().DefenseNeedFixProperty.get());
}

TEST_F(ColonizeFactoryScreen, FinishNowSendsOnlyForARunningJobThePlayerCanPay) {
  auto s = rig.own(4, 1, 1);
  rig.open();
  auto e = upgrade(s, 600, 600);
  // The job was added after the screen opened, so the station is selected again to make the model
  // take it up.
  rig.model().SetOwnSelected(4);
  ASSERT_TRUE(rig.model().CanShowCancelProperty.get());
  // Priced from the time left on this very job; the table runs without advancing the clock, so the
  // price stays right.
  const std::int32_t price = Player::getTimeCost(e->RemainTime());
  struct Case {
    std::int32_t coin;
    bool over;
    // Holding the exact price is enough and one coin less is not. In the last row the player has
    // twice the price, so the ended job alone must stop the request.
    std::size_t sends;
  } cases[] = {{price, false, 1}, {price - 1, false, 0}, {price * 2, true, 0}};
  for (const Case& c : cases) {
    Player::player->Coin(c.coin);
    // Replaces the job with one that has no time left.
    if (c.over) upgrade(s, 0, 600);
    const std::size_t before = rig.count(3009, 20);
    rig.model().FinishNow();
    EXPECT_EQ(rig.count(3009, 20) - before, c.sends) << c.coin;
  }
}

TEST_F(ColonizeFactoryScreen, CancelAsksFirstAndSendsTheJobsCancel) {
  auto s = rig.own(4, 1, 1);
  rig.open();
  upgrade(s, 600, 600);
  rig.model().SetOwnSelected(4);
  rig.model().CancelOperation();
  // Nothing is sent before the dialog's right-hand button confirms.
  EXPECT_EQ(rig.count(3009, 22), 0u);
  ASSERT_NE(Corvane::UI::UITopManager::DialogView(), nullptr);
  EXPECT_EQ(Corvane::UI::UITopManager::DialogView()->model->Msg(), Corvane::UI::Localize("cancel_bld_warning"));
  rig.frame();
  ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"));
  EXPECT_EQ(rig.count(3009, 22), 1u);

  // Swaps the upgrade for a repair on the same station. The cancel must then go out under sub id
  // 37 instead of 22, so the choice follows the job that is running.
  s->colonizeUpgradeEvent = nullptr;
  repairing(s, 300);
  rig.model().CancelOperation();
  rig.frame();
  ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"));
  EXPECT_EQ(rig.count(3009, 37), 1u);
}

TEST_F(ColonizeFactoryScreen, EquipmentTakesTheShipIndexFromTheRowsObjectName) {
  rig.own(4, 1, 1);
  rig.open();
  auto row = rig.model().LastOwnSelected();
  ASSERT_NE(row->itemObject.get(), nullptr);
  // The index is read from the row object's name, not from its uid: the name "3" gives index 3
  // while the panel still receives uid 4.
  row->itemObject->setName("3");
  rig.model().Equip();
  EXPECT_EQ(Equip_Model::shipIndex, 3);
  EXPECT_EQ(intArgs(rig.probe(UiTag::Equipment)->lastArgs), std::vector<std::int32_t>{4});
}

// The package's rows bear their list place as their name, so the equipment screen steps on
// from the row the player chose, whatever an earlier entry left.
TEST_F(ColonizeFactoryScreen, EquipmentStepsOnFromTheChosenRowOfThePackagesList) {
  fiveStations();
  rig.open();
  // A leftover index that would also be valid in a list of five, so the check below fails if Equip
  // keeps the old value.
  Equip_Model::shipIndex = 4;
  const std::string list = "UIRoot/UIManager/ColonizeFactory/Layout/ShipGridAnchors/ShipGrid/GridView/Grid";
  ASSERT_TRUE(rig.ui.selectRow(list, 2));
  // Guards the access below; in sorted order 9, 3, 2, 4, 5 the row at index 2 is station 2.
  ASSERT_EQ(rig.listedUids().size(), 5u);
  const std::int32_t chosen = rig.listedUids()[2];
  rig.model().Equip();
  EXPECT_EQ(Equip_Model::shipIndex, 2);
  EXPECT_EQ(intArgs(rig.probe(UiTag::Equipment)->lastArgs), std::vector<std::int32_t>{chosen});
}

TEST_F(ColonizeFactoryScreen, DeletingTheLastStationLeavesNothingSelectedAndCommandsIdle) {
  rig.own(4, 1, 1);
  rig.own(5, 1, 1);
  rig.open();
  // The event carries no uid, so it removes the selected station. That is 4 first, since equal
  // level and kind leave the lower uid in front, and then 5.
  Messenger::Broadcast(EGameEvent::E_Colonize_Delete);
  EXPECT_EQ(rig.listedUids(), std::vector<std::int32_t>{5});
  EXPECT_EQ(rig.selectedUid(), 5);
  Messenger::Broadcast(EGameEvent::E_Colonize_Delete);
  EXPECT_TRUE(rig.listedUids().empty());
  EXPECT_EQ(rig.model().curStation(), nullptr);
  EXPECT_TRUE(Player::player->ColonizeStationList().empty());
  // Without a station these commands must return quietly: no crash, no change of state and no
  // warning.
  rig.model().Refine();
  rig.model().TurrentFactory();
  rig.model().Upgrade();
  EXPECT_EQ(rig.model().FactoryState(), ColonizeFactory_Model::STATE_NORMAL);
  EXPECT_EQ(rig.warning(), "");
}

TEST_F(ColonizeFactoryScreen, CampWarKeepsTheRepairFlagsOff) {
  auto s = rig.own(4, 1, 1);
  auto damaged = std::make_shared<Fort>();
  damaged->isDamage = true;
  damaged->fixCrystal = 20;
  s->forts->insert(0, damaged);
  rig.open();
  // The flag is on after opening, which shows that the war alone turns it off below; the turret
  // stays damaged throughout.
  EXPECT_TRUE(rig.model().TurretNeedFixProperty.get());
  Slg::instance().CurSlgType = SlgType::CampBattle;
  rig.model().CheckShipState();
  EXPECT_FALSE(rig.model().TurretNeedFixProperty.get());
  // Besides hiding the flags, the camp war makes this command refuse with a warning.
  rig.model().MarkSlg();
  EXPECT_EQ(rig.warning(), "colonize_can_not_operate");
}

TEST_F(ColonizeFactoryScreen, HideStopsTheRoutineAndTheListeners) {
  auto s = rig.own(4, 1, 1);
  // These arguments queue the delayed speed-up pop-up, so there is a pending routine for hide to
  // stop.
  rig.open({std::int32_t{4}, std::int32_t{0}, std::string("jump")});
  ColonizeFactory_View& view = rig.view();
  EXPECT_TRUE(view.routineRunning());
  EXPECT_GT(rig.model().listenerCount(), 0u);
  // Left before any further time passes, while the pop-up is still waiting.
  rig.manager->Enter(UiTag::MainScreen);
  // Well past the 0.1 second delay, so a routine that survived would have opened the pop-up by
  // now.
  later(0.5f);
  EXPECT_FALSE(view.routineRunning());
  EXPECT_EQ(rig.model().listenerCount(), 0u);
  EXPECT_EQ(popUp(rig, "POP_StepUpProduction"), nullptr) << "the delayed speed-up died with the show";
  // Hide also empties the list and gives the main camera its left edge back, so the next screen
  // does not inherit the factory's layout.
  EXPECT_TRUE(rig.listedUids().empty());
  EXPECT_FLOAT_EQ(plat::Camera::main() ? plat::Camera::main()->rect().x : 0.0f, 0.0f);
}

}  // namespace
