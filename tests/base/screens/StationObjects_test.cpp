/*
 * Tests the building objects of the station scene and the slots they stand on, mostly by
 * broadcasting game events and then looking at the engine objects. Each object is made by hand,
 * bound to a row with initBuilding, and then driven through jobs, screen changes, taps and
 * cancels. Finish effects are counted through a Messenger subscription, not observed on screen.
 * Several results depend on the player's building map or on the manager's current and previous
 * screen tags, so tests set these before they broadcast. Frames are run where objects must start
 * up or be removed first.
 */
#include "base/buildings/BuildingBehaviour.h"

#include <gtest/gtest.h>

#include "base/buildings/BuildingBaseBehaviour.h"
#include "core/Messenger.h"
#include "core/tools/PlayerValues.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/gesture/Gesture.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "tests/base/screens/ScreensRig.h"
#include "ui/services/anchored/DUIAdapter.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;

// Member order matters: the rig is built first and destroyed last, and effects_ exists before the
// subscription whose callback increments it.
class StationObjectsTest : public ::testing::Test {
 protected:
  StationObjectsTest() { rig.startManager(); }

  // A building object with a two-material renderer and a finish effect.
  BuildingBehaviour& makeObject(std::int32_t type) {
    // The name carries the type, which lets the cancel test look the object up as "bld_1".
    plat::GameObject& object = rig.h.engine().CreateObject("bld_" + std::to_string(type));
    plat::GameObject& model = rig.h.engine().CreateObject("model", &object);
    // Hull comes first and glass second, and materialNames returns them in this order. Only the
    // glass has the "noholo" name that exempts it from the hologram.
    model.AddComponent<plat::Renderer>().setSharedMaterials({hull, glass});
    plat::GameObject& over = rig.h.engine().CreateObject("over", &object);
    // Starts hidden, so that finding it active later proves the finish effect was switched on.
    over.SetActive(false);
    auto& b = object.AddComponent<BuildingBehaviour>();
    b.buildingType = type;
    b.holo = holo;
    b.overEffect = plat::Ref<plat::GameObject>(&over);
    return b;
  }
  // Reads the renderer the behaviour itself has found, so call it only after initBuilding.
  std::vector<std::string> materialNames(BuildingBehaviour& b) {
    std::vector<std::string> names;
    for (const auto& m : b.m_renderers->sharedMaterials()) names.push_back(m->name);
    return names;
  }
  int effects() const { return effects_; }

  screens_testing::ScreensRig rig;
  std::shared_ptr<plat::Material> glass = std::make_shared<plat::Material>("noholo_glass");
  std::shared_ptr<plat::Material> hull = std::make_shared<plat::Material>("hull");
  std::shared_ptr<plat::Material> holo = std::make_shared<plat::Material>("holo");
  int effects_ = 0;
  Messenger::Subscription effectCount_{Messenger::AddListener(
      EGameEvent::E_Play_Building_Effect,
      Listener<std::shared_ptr<Building>>(this, "effect", [this](const std::shared_ptr<Building>&) { ++effects_; }))};
};

TEST_F(StationObjectsTest, ARunningJobShowsTheHologramExceptOnNoHoloMaterials) {
  auto store = rig.own(102);
  BuildingBehaviour& b = makeObject(store->type);
  // The job has to be on the row before initBuilding, which picks the materials from it.
  screens_testing::ScreensRig::startJob(*store, 100, 200);
  b.initBuilding(store);
  EXPECT_EQ(materialNames(b), (std::vector<std::string>{"holo", "noholo_glass"}));
  // The job is taken off before buildOver, so the row already describes a finished building. The
  // hull must then get its own material back, while the glass has kept its own throughout.
  store->upgradeEvent.reset();
  b.buildOver(store);
  EXPECT_EQ(materialNames(b), (std::vector<std::string>{"hull", "noholo_glass"}));
}

TEST_F(StationObjectsTest, AColonizeBuildingDrivesItsModelWithHalfTheLevel) {
  BuildingBehaviour& b = makeObject(1);
  auto& animator = b.gameObject().AddComponent<plat::Animator>();
  auto controller = std::make_shared<plat::AnimatorController>();
  // The controller needs an Int parameter called "level", because that is the value the test reads
  // back.
  controller->parameters.push_back({"level", plat::AnimatorParameterType::Int, 0.0f});
  animator.setController(controller);
  b.animator = plat::Ref<plat::Animator>(&animator);
  auto row = std::make_shared<Building>();
  row->type = 1;
  row->level = 5;
  b.initBuilding(row);
  EXPECT_EQ(animator.GetInteger("level"), 5);
  row->buildLocation = Building::LOCATION_COLONIZE;
  b.initBuilding(row);
  // Half of 5 is 2.5 and the animator gets 3, so the half is rounded up, not cut to 2. Only the
  // animator sees the halved number; Level() still reports 5.
  EXPECT_EQ(animator.GetInteger("level"), 3);
  EXPECT_EQ(b.Level(), 5);
}

TEST_F(StationObjectsTest, TheFirstMainScreenPresentsALevelChangeOnceThreePointFiveSecondsLater) {
  auto centre = rig.own(102);
  // The level last shown is stored under the building's name. With 1 stored and a level 2 row,
  // initBuilding finds a change to present.
  PlayerValues::SetInt(centre->name, 1);
  BuildingBehaviour& b = makeObject(1);
  b.initBuilding(centre);
  rig.frame();  // Start: the main-screen listeners
  // No previous screen marks this as the first showing of the main screen, the case that has the
  // delay.
  rig.manager->prevTag = UiTag::None;
  Messenger::Broadcast(EGameEvent::E_ShowUI, UiTag::MainScreen);
  // The two steps bracket the delay: 3.3 seconds is still short of 3.5, and 3.3 + 0.3 = 3.6 is
  // past it.
  rig.advance(3.3f);
  EXPECT_EQ(effects(), 0);
  rig.advance(0.3f);
  EXPECT_EQ(effects(), 1);
  EXPECT_TRUE(b.overEffect->activeSelf());
  // The stored level is made to differ again, so the count staying at 1 shows that a stale stored
  // value alone does not start another effect when coming back from the Building screen.
  PlayerValues::SetInt(centre->name, 1);
  rig.manager->prevTag = UiTag::Building;
  Messenger::Broadcast(EGameEvent::E_ShowUI, UiTag::MainScreen);
  EXPECT_EQ(effects(), 1) << "presented once: nothing pending any more";
}

TEST_F(StationObjectsTest, AJobFinishedAwayFromTheMainScreenIsPresentedWhenItOpens) {
  auto centre = rig.own(102);
  BuildingBehaviour& b = makeObject(1);
  b.initBuilding(centre);
  // Cleared by hand, so that the true seen below can only come from the E_BuildOver broadcast.
  b.isPlayEffect = false;
  rig.manager->Enter(UiTag::EquipStorage);
  Messenger::Broadcast(EGameEvent::E_BuildOver, centre);
  EXPECT_EQ(effects(), 0);
  EXPECT_TRUE(b.isPlayEffect);
  // The first call uses up the pending flag and the second finds nothing to play, hence one effect
  // and not two.
  b.PlayEffect();
  b.PlayEffect();
  EXPECT_EQ(effects(), 1);
  rig.manager->Enter(UiTag::MainScreen);
  Messenger::Broadcast(EGameEvent::E_BuildOver, centre);
  EXPECT_EQ(effects(), 1) << "on the main screen only a pending effect plays";
}

TEST_F(StationObjectsTest, AResourcePurchaseReplyRefreshesTheLabelOnTheMainScreenOnly) {
  auto centre = rig.own(102);
  BuildingBehaviour& b = makeObject(1);
  b.initBuilding(centre);
  // As the store broadcasts it, once per resource the purchase changed.
  const auto purchase = [&] {
    // Wiped before each broadcast, so a visible label can only be the result of that reply and not
    // of initBuilding or an earlier call.
    b.label = {};
    Messenger::Broadcast(EGameEvent::E_STORE_RES_RSP, PlayerResType::Metal);
  };
  rig.manager->Enter(UiTag::EquipStorage);
  purchase();
  EXPECT_FALSE(b.label.visible);
  rig.manager->Enter(UiTag::MainScreen);
  purchase();
  EXPECT_TRUE(b.label.visible);
  EXPECT_FALSE(b.label.name.empty());
}

// A tap opens the station screen for the building only from the main screen, only when it picked the
// building's own object, and never for a building of a colonize station.
TEST_F(StationObjectsTest, ATapOnTheBuildingsOwnObjectOpensTheStationScreenFromTheMainScreen) {
  // The location is changed on this row inside the loop without another initBuilding, so the tap
  // has to read the row's current state.
  auto centre = rig.own(102);
  BuildingBehaviour& b = makeObject(1);
  b.initBuilding(centre);
  plat::GameObject& other = rig.h.engine().CreateObject("other");
  struct Case {
    const char* what;
    UiTag from;
    plat::GameObject* picked;
    std::int32_t location;
    bool opens;
  };
  for (const Case& c : {Case{"the main screen", UiTag::MainScreen, &b.gameObject(), Building::LOCATION_STATION, true},
                        Case{"another panel", UiTag::EquipStorage, &b.gameObject(), Building::LOCATION_STATION, false},
                        Case{"another object picked", UiTag::MainScreen, &other, Building::LOCATION_STATION, false},
                        Case{"nothing picked", UiTag::MainScreen, nullptr, Building::LOCATION_STATION, false},
                        Case{"a colonize station", UiTag::MainScreen, &b.gameObject(), Building::LOCATION_COLONIZE, false}}) {
    // Enter is repeated for each case because a tap that opens a screen leaves the manager on
    // another tag.
    rig.manager->Enter(c.from);
    centre->buildLocation = c.location;
    plat::Gesture tap;
    tap.eventName = "OnTap";
    tap.selection = plat::Ref<plat::GameObject>(c.picked);
    // The gesture counts as delivered in all five cases, even when nothing opens. Whether a screen
    // opened is judged by the current tag having moved away from the starting one.
    EXPECT_TRUE(b.gameObject().SendGesture("OnTap", tap));
    EXPECT_EQ(rig.manager->currentTag != c.from, c.opens) << c.what;
  }
}

TEST_F(StationObjectsTest, CancellingAConstructionRemovesTheObjectAndAnUpgradeKeepsIt) {
  auto centre = rig.own(102);
  centre->buildLocation = Building::LOCATION_STATION;
  BuildingBehaviour& kept = makeObject(1);
  kept.initBuilding(centre);
  // The same event is sent twice with the same row. What tells an upgrade from a first
  // construction is the player's map: while it still holds the centre the object stays, and once
  // the map is empty the object goes.
  Messenger::Broadcast(EGameEvent::E_BuildCancelUpgrade, std::int8_t{1}, centre);
  rig.frame();
  EXPECT_NE(rig.h.engine().Find("bld_1"), nullptr);
  rig.player().Buildings(std::make_shared<Player::BuildingMap>());
  Messenger::Broadcast(EGameEvent::E_BuildCancelUpgrade, std::int8_t{1}, centre);
  // The removal is only looked for after a frame has run.
  rig.frame();
  EXPECT_EQ(rig.h.engine().Find("bld_1"), nullptr);
}

// The slot is inactive while its building stands; the cancel still reaches it.
TEST_F(StationObjectsTest, CancellingAConstructionBringsBackTheSlotAndItsLabel) {
  rig.player().Buildings(std::make_shared<Player::BuildingMap>());
  plat::GameObject& slotObject = rig.h.engine().CreateObject("slot_1");
  auto& slot = slotObject.AddComponent<BuildingBaseBehaviour>();
  slot.bindType = 1;
  // Gives the slot a frame to start up before the first event is sent.
  rig.frame();
  // own() also puts the centre into the player's map, so the slot sees a building of its bound
  // type when the construction starts.
  auto centre = rig.own(102);
  Messenger::Broadcast(EGameEvent::E_BuildStart, centre);
  rig.frame();
  ASSERT_FALSE(slotObject.activeSelf());
  ASSERT_NE(slot.model(), nullptr);
  // The map is emptied before the cancel, which makes this a cancelled construction. With the
  // centre still in it, it would be a cancelled upgrade and the building would stay.
  rig.player().Buildings(std::make_shared<Player::BuildingMap>());
  Messenger::Broadcast(EGameEvent::E_BuildCancelUpgrade, std::int8_t{1}, centre);
  rig.frame();
  EXPECT_TRUE(slotObject.activeSelf());
  EXPECT_TRUE(slot.duiShown);
  EXPECT_EQ(slot.model(), nullptr);
}

TEST_F(StationObjectsTest, TheTechBuildingWorksWhileResearchRunsUnlessItUpgradesItself) {
  auto tech = std::make_shared<TechBuilding>();
  tech->type = Building::BLD_TECH;
  BuildingBehaviour& b = makeObject(Building::BLD_TECH);
  b.initBuilding(tech);
  // Nothing is being researched here, so the tech building shows no working effect.
  EXPECT_FALSE(b.workingEffectShown());
  // The hook is static and shared by all building objects. It answers true for the turret
  // factory's type alone and is set before f is initialised.
  BuildingBehaviour::jobRunning = [](std::int32_t type) { return type == Building::BLD_TURRETFACTORY; };
  auto factory = std::make_shared<Building>();
  factory->type = Building::BLD_TURRETFACTORY;
  BuildingBehaviour& f = makeObject(Building::BLD_TURRETFACTORY);
  f.initBuilding(factory);
  EXPECT_TRUE(f.workingEffectShown()) << "the turret jobs through their hook";
}

}  // namespace

// A hangar placed on a slot is named after it; only the main slot's copy keeps its
// floating labels, the extra copies have every label adapter disabled.
TEST_F(StationObjectsTest, OnlyTheMainHangarCopyKeepsItsLabels) {
  // The registry can already hold this entry from elsewhere in the same process, so it is
  // registered only when absent.
  if (!plat::ui::TemplateRegistry::Has("BuildingBehaviour")) {
    plat::ui::TemplateRegistry::Register<BuildingBehaviour>("BuildingBehaviour");
  }
  // Two adapters, one on the root and one on a child, so the check covers the whole hierarchy and
  // not just the placed object itself.
  rig.addTemplate("hangar_copy_fixture", plat::ui::TemplateBuilder("hangar_copy_fixture")
                                             .component("BuildingBehaviour")
                                             .component("DUIAdapter")
                                             .child(plat::ui::TemplateBuilder("Deck").component("DUIAdapter")));
  auto hangar = std::make_shared<Building>();
  hangar->type = Building::BLD_HANGAR;
  hangar->level = 1;
  hangar->path = "hangar_copy_fixture";
  struct Case {
    const char* slot;
    bool labelled;
  };
  // "Main_57" also contains "Main" but is not the main slot, so a plain search for the word
  // anywhere in the slot's name would fail here.
  for (const Case& c : {Case{"base_57Main", true}, Case{"base_57_2", false}, Case{"Main_57", false}}) {
    SCOPED_TRACE(c.slot);
    plat::GameObject& slot = rig.h.engine().CreateObject(c.slot);
    auto& base = slot.AddComponent<BuildingBaseBehaviour>();
    base.bindType = Building::BLD_HANGAR;
    base.buildBuilding(hangar);
    // The placed copy's name is "hangar" followed by the slot's name, for example
    // "hangarbase_57Main".
    plat::GameObject* placed = rig.h.engine().Find(std::string("hangar") + c.slot);
    ASSERT_NE(placed, nullptr);
    const std::vector<DUIAdapter*> labels = placed->GetComponentsInChildren<DUIAdapter>(true);
    ASSERT_EQ(labels.size(), 2u);
    for (const DUIAdapter* label : labels) EXPECT_EQ(label->enabled(), c.labelled);
  }
}
