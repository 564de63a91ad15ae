/*
 * Builds scenes from the package and checks that their objects reach the singletons, registered
 * names and hooks that the game code uses. Most tests share a fixture holding a log capture and a
 * scene rig; the home scene is made only when a test calls build(), so player data, tables and
 * templates that start-up reads are set before that call. The star map, strategic map, battle
 * scene and effect layer have builders of their own, mostly run after the home scene. Tests then
 * act through the same entry points as the client, such as hooks, messages, taps and screen
 * switches, and read the resulting objects. Several of them write static state and put it back
 * before they end.
 */
#include "ui/services/effects/UIEffectManager.h"
#include "hub/SceneWiring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "base/buildings/BuildingBaseBehaviour.h"
#include "base/buildings/BuildingBehaviour.h"
#include "base/buildings/list/Building_View.h"
#include "base/refinery/RefineryScene.h"
#include "base/turrets/stage/TurretStageBehaviour.h"
#include "base/workers/ScvBehaviour.h"
#include "platform/ui/Viewport.h"
#include "commerce/chest/ChestStageBehavior.h"
#include "core/scene/SceneLoader.h"
#include "base/weaponfactory/AmmoFactoryBehaviour.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleWiring.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/commands/BattleCommands.h"
#include "core/boot/GameComponent.h"
#include "core/scene/SceneHooks.h"
#include "core/scene/SceneReference.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "fleet/defend/DefendEdit_View.h"
#include "fleet/screen/FormationRoot.h"
#include "platform/gesture/Gesture.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Lighting.h"
#include "platform/ui/UiCamera.h"
#include "scene/camera/CameraEffect.h"
#include "scene/camera/TB2DOrbit.h"
#include "scene/camera/TBOrbit.h"
#include "scene/camera/CameraComponents.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "hub/scene/LightingControl.h"
#include "hub/scene/PlanetBehaviour.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "hub/scene/VisualScripts.h"
#include "login/role/StationScene.h"
#include "platform/gesture/PanCamera.h"
#include "platform/phys/Collider.h"
#include "social/corps/CorpsShipStageBehavior.h"
#include "strategy/blueprints/BlueprintBehaviour.h"
#include "core/Messenger.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/text/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "strategy/campaign/PveInfoPos.h"
#include "strategy/campaign/StarMapBehaviour.h"
#include "strategy/campaign/StarMapManager.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgMapunitControl.h"
#include "platform/ui/binding/VisibilityBinding.h"
#include "platform/core/ChildComponent.h"
#include "tests/support/TableRows.h"
#include "tests/support/CampaignTables.h"
#include "tests/hub/scene/HomeSceneRig.h"
#include "ui/shell/UiCameraDepth.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PressCommand.h"
#include "ui/services/anchored/DynSelectStarMap.h"
#include "ui/services/anchored/DUIAdapter.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/services/anchored/DynLayerViews.h"
#include "ui/services/sound/BGMManager.h"

namespace {

using hub_testing::HomeSceneRig;

// The package's home scene under the hooks that role creation and the introduction
// screen call.
class HomeSceneWiringTest : public ::testing::Test {
 protected:
  // The assertion returns from this helper only, not from the calling test, so tests assert the
  // objects they are about to dereference themselves. The one frame lets start-up work run before
  // a test looks at the scene.
  void build() {
    scene = BuildHomeScene();
    ASSERT_NE(scene, nullptr);
    rig.h.frames(1);
  }
  // Uses the registry without a null check, so it is called after build(). It returns what is
  // registered at that moment, and null for a name that is not there, which tests use as their
  // check.
  plat::GameObject* find(const char* name) const { return SceneReference::Instance()->FindReference(name); }

  // Declared before the rig, so it is constructed first and destroyed last: messages logged while
  // the rig is set up or a scene is built are counted too.
  testing_support::LogCapture log;
  HomeSceneRig rig;
  // Null until build() has run. It points at the scene root and the fixture never deletes it.
  plat::GameObject* scene = nullptr;
};

// The baseline case: nothing is given to the player before the build, so the station has to fall
// back to its level 1 core.
TEST_F(HomeSceneWiringTest, PackageSceneRegistersItsObjects) {
  build();
  ASSERT_NE(SceneReference::Instance(), nullptr);
  // EXPECT rather than ASSERT, so one run reports each missing name, and the streamed name tells
  // which it was.
  for (const char* name : {"Main Camera", "HomeScene", "AsteroidFields", "2dCamera"}) EXPECT_NE(find(name), nullptr) << name;
  // The UI camera is the scene's "2dCamera", and the tooltip probe sits on it.
  plat::ui::UiCamera* uiCamera = SceneReference::Instance()->Get2DCamera<plat::ui::UiCamera>();
  ASSERT_NE(uiCamera, nullptr);
  // Two routes to the camera, by registered name and by layer, must end at the same object;
  // otherwise screens using one route would draw or pick through a different camera than those
  // using the other.
  EXPECT_EQ(uiCamera, plat::ui::UiCamera::FindCameraForLayer(UiCameraDepth::kUiLayer));
  EXPECT_NE(uiCamera->gameObject().GetComponent<TB2DOrbit>(), nullptr);
  SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get();
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(station->curLevel->name(), "Hatchery_core_1(Clone)") << "no centre owned: level 1";
  EXPECT_EQ(station->bases.size(), 10u);
  EXPECT_NE(PlanetBehaviour::selectedPlanet.get(), nullptr);
  EXPECT_EQ(AsteroidFieldInstance::planetAsteroidField->name(), "planetField");
  EXPECT_FALSE(AsteroidFieldInstance::planetAsteroidField->activeSelf()) << "the planet hides its field";
  // A catch-all for the build: a warning logged since the fixture was constructed, from whatever
  // object, fails the test.
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
}

// A centre upgrade on the package's station shows the next level in the package's
// hologram material, and its own materials come back when it ends.
TEST_F(HomeSceneWiringTest, TheStationsCentreUpgradeWearsThePackagesHologram) {
  // Done before build(), so that the rig's templates of these names are gone when the station
  // looks for its models and the package's own are used.
  for (const char* model : {"Hatchery_core_2", "Hatchery_core_3"}) rig.removeTemplate(model);
  // The first argument is the centre's level, the second whether an upgrade is running. The test
  // goes from level 2 at rest, to level 2 upgrading, to level 3 at rest.
  rig.ownCenter(2, false);
  build();
  SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get();
  ASSERT_NE(station, nullptr);
  const std::shared_ptr<plat::Material> holo = plat::MaterialLibrary::Load("holo");
  ASSERT_NE(holo, nullptr);
  // Shared pointers compare by address, so this holds only if the station and the library share
  // one material object; an equal copy would fail.
  EXPECT_EQ(station->holo, holo);
  station->BuildStartEvent(rig.ownCenter(2, true));
  ASSERT_TRUE(station->nextLevel);
  // The argument true takes in inactive renderers as well. The list is asserted not to be empty
  // because the loops below would pass without checking anything if it were.
  const auto renderers = station->nextLevel->FindChild("upgrade")->GetComponentsInChildren<plat::Renderer>(true);
  ASSERT_FALSE(renderers.empty());
  for (const plat::Renderer* renderer : renderers) {
    // Parentheses select the count-and-value form, giving two entries that both hold the hologram.
    // The list for the model's own materials further down uses braces because its two entries
    // differ.
    EXPECT_EQ(renderer->sharedMaterials(), plat::MaterialList(2, holo)) << "the model's two slots, each the hologram";
  }
  // No frame runs between this broadcast and the last check, so the materials have to be put back
  // by the listeners themselves. The renderer pointers were collected before it, so the model must
  // also still exist when they are read again.
  Messenger::Broadcast(EGameEvent::E_BuildOver, rig.ownCenter(3, false));
  const plat::MaterialList own{plat::MaterialLibrary::Load("station_hull"), plat::MaterialLibrary::Load("station_glass")};
  // Without this, two failed loads would give a list of two nulls, and renderers with empty slots
  // would match it.
  ASSERT_TRUE(own[0] && own[1]);
  for (const plat::Renderer* renderer : renderers) EXPECT_EQ(renderer->sharedMaterials(), own);
}

// Every name the subsystems look up in the scene's references is there once the universe's
// scenes are built ("avaCamera " with its blank).
TEST_F(HomeSceneWiringTest, TheUniverseRegistersEveryNameTheSubsystemsLookUp) {
  // The home scene comes first because BuildMapScene returns null when there is none.
  build();
  ASSERT_NE(BuildStarMap(), nullptr);
  ASSERT_NE(BuildMapScene(rig.h.engine()), nullptr);
  ASSERT_NE(BuildBattleScene(), nullptr);
  // The failure message puts the name in quotes so that the trailing blank of the last one can be
  // seen.
  for (const char* name : {"HomeScene", "AsteroidFields", "Main Camera", "2dCamera", "BattleScene", "SlgMap", "slgCamera",
                           "Starmap", "SelectStarMap", "universe-SceneEffect", "avaCamera "})
    EXPECT_NE(find(name), nullptr) << '"' << name << '"';
}

// The main screen's scene tag shows while a colonize station defends home, as each show reads it.
TEST_F(HomeSceneWiringTest, TheMainScreensTagShowsWhileAStationDefendsHome) {
  build();
  DUIManager* dui = DUIManager::Instance();
  ASSERT_NE(dui, nullptr);
  auto station = testing_support::row<ColonizeStation>(602);
  station->state = ColonizeStation::DEFEND_HOME;
  // The list shares the station object with the test, so a later change to station->state is seen
  // through the list without adding the station again.
  Player::player->ColonizeStationList().push_back(station);
  // Looks the layer and binding up afresh on each call and gives false if either is missing. The
  // first expectation of true therefore also proves that both exist, which gives the later
  // expectation of false its meaning.
  const auto tagShown = [&] {
    const plat::GameObject* layer = dui->GetTagObj(DUIManager::UiTag::MainScreen);
    const auto* tag = layer ? plat::FindChildComponent<plat::ui::VisibilityBinding>(*layer, "IsColonize") : nullptr;
    return tag && tag->ObjectVisible();
  };
  dui->switchTo(DUIManager::UiTag::MainScreen);
  EXPECT_TRUE(tagShown()) << "a station defends home";
  station->state = ColonizeStation::FREE;
  // The state is read when the layer is shown, so the test leaves the main screen and comes back
  // to cause a second show.
  dui->switchTo(DUIManager::UiTag::Battle);
  dui->switchTo(DUIManager::UiTag::MainScreen);
  EXPECT_FALSE(tagShown()) << "read again on the next show";
  // Player::player is static, so the station is taken out of its list again.
  Player::player->ColonizeStationList().clear();
}

// The UI effect layer of the package: the manager finds its anchor, camera and pool, the
// resource bursts and flights it names are in the package, and its camera leaves the UI
// layer to the UI camera.
TEST_F(HomeSceneWiringTest, TheUiEffectLayerPlaysThePackagesEffects) {
  build();
  plat::GameObject* layer = BuildUiEffects();
  ASSERT_NE(layer, nullptr);
  // Gives the layer a frame to find its anchor, camera and pool before an effect is asked for.
  rig.h.frames(1);
  UIEffectManager* effects = UIEffectManager::Instance();
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(&effects->gameObject(), layer);
  // Asked again now that a second camera exists: the lookup by layer must still give the scene's
  // UI camera and not the one that came with the effects.
  EXPECT_EQ(SceneReference::Instance()->Get2DCamera<plat::ui::UiCamera>(),
            plat::ui::UiCamera::FindCameraForLayer(UiCameraDepth::kUiLayer));

  effects->ShowFinishNow(plat::Vector3{0.1f, 0.2f, 0.0f});
  // An ASSERT, because the next lines index the first entry.
  ASSERT_EQ(effects->temporaryEffects.size(), 1u);
  plat::GameObject* shown = effects->temporaryEffects[0]->obj.get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->parent(), layer->FindChild("EffectAnchor"));
  EXPECT_FALSE(effects->temporaryEffects[0]->particles.empty());

  plat::GameObject& start = rig.h.engine().CreateObject("start");
  for (std::int32_t kind : {UIEffectManager::type_Metal, UIEffectManager::type_Crystal, UIEffectManager::type_Coin}) {
    effects->ShowReceiveRes(kind, start);
  }
  // The finish effect from above is still listed, so 1 + 3 = 4. No frame has run since, so none
  // has had time to expire.
  EXPECT_EQ(effects->temporaryEffects.size(), 4u) << "a burst for each resource";
  effects->HideAllEffect();
  // Hiding returns the copies to the pool instead of dropping them. Four different effects were
  // shown once each, so four idle copies are expected.
  EXPECT_EQ(layer->FindChild("Pool")->childCount(), 4u) << "one idle copy per name";
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
  EXPECT_FALSE(log.contains("can not find effect"));
}

// The region choice shows the scene's star-map selection view: hidden until then, it
// becomes the orbit camera's target at the locked pitch, and goes when the choice hides.
TEST_F(HomeSceneWiringTest, TheRegionChoiceShowsTheSelectionViewToTheOrbitCamera) {
  build();
  plat::GameObject* selection = find("SelectStarMap");
  ASSERT_NE(selection, nullptr) << "the scene registers its selection view";
  EXPECT_NE(selection->GetComponent<Corvane::Camera::TBOrbitAdapter>(), nullptr) << "the 3D view, not the anchored panel";
  EXPECT_FALSE(selection->activeSelf());
  ASSERT_NE(TBOrbit::mainOrbit.get(), nullptr);
  // No frame runs before the checks, so visibility, orbit target and pitch must all change within
  // this call.
  SceneReference::Instance()->SetSelectStarMapSceneVisible(true);
  EXPECT_TRUE(selection->activeSelf());
  EXPECT_EQ(TBOrbit::mainOrbit->Target(), selection);
  EXPECT_FLOAT_EQ(TBOrbit::mainOrbit->IdealPitch(), SceneReference::kStarMapPitch);
  SceneReference::Instance()->SetSelectStarMapSceneVisible(false);
  EXPECT_FALSE(selection->activeSelf());
}

// The selection view's two region objects: the one named for the normal campaign counts
// its held stars, the other shows its lock until the newest unlocked star is held, and
// each shows one of its two label holders.
using SelectStarMapPackage = HomeSceneWiringTest;

// The alias gives this test a suite name of its own on the same fixture. The data makes the normal
// region read 1/4 and the elite one start locked, then open once star 104 is held.
TEST_F(SelectStarMapPackage, RegionObjectsShowOccupationAndLock) {
  // Kept in a local because the helper below draws its star rows from the same tables that are
  // installed for the game.
  auto tables = testing_support::campaignTables();
  SampleFactoryComponent::setTables(tables);
  Player& player = *Player::player;
  // These totals are the second number of the texts checked below: one held star out of 4 reads
  // "1/4".
  player.fieldStarsNumTotal1 = 4;
  player.fieldStarsNumTotal2 = 4;
  // Star 104 is not yet in fieldStars, which holds 101 and 102, so the elite region starts locked.
  // Its lock text names this same star.
  player.unlock_newStar = 104;
  auto own = [&tables](Player::StarMap& list, std::int16_t sid, std::int8_t score, bool retaken) {
    auto star = tables->fieldStarSample.getInstance(sid);
    star->score = score;
    star->reoccupy = retaken;
    list[sid] = star;
  };
  own(player.fieldStars, 101, 3, false);
  own(player.fieldStars, 102, 2, true);  // retaken by the enemy: not counted
  // Held in the second campaign from the start but masked by the lock text; it is the 1 in the
  // elite region's "1/4" after unlocking.
  own(player.fieldStars2, 201, 1, false);
  build();
  plat::GameObject* selection = find("SelectStarMap");
  ASSERT_NE(selection, nullptr);
  SceneReference::Instance()->SetSelectStarMapSceneVisible(true);
  rig.h.frames(1);
  PveInfoPos* normal = nullptr;
  PveInfoPos* elite = nullptr;
  // The conditional picks which of the two pointers is assigned: the region of type LaiEn goes to
  // normal, another type to elite. If one kind is absent its pointer stays null and the asserts
  // below catch it.
  for (PveInfoPos* region : selection->GetComponentsInChildren<PveInfoPos>()) {
    (region->PveType == PveType::LaiEn ? normal : elite) = region;
  }
  ASSERT_NE(normal, nullptr) << "a region object named for the normal campaign";
  ASSERT_NE(elite, nullptr) << "a region object for the elite campaign";
  for (PveInfoPos* region : {normal, elite}) {
    ASSERT_TRUE(region->LeftObj && region->RightObj && region->LockObj && region->LeftLable && region->RightLabel);
    // Unequal flags mean exactly one holder is active. Which one depends on the screen half, so
    // the test does not fix it.
    EXPECT_NE(region->LeftObj->activeSelf(), region->RightObj->activeSelf()) << "one holder for its screen half";
  }
  const std::string occupied = plat::ui::Localization::Get("LaiEn_Occupation");
  // Of the two stars in the list only 101 counts, as 102 is marked retaken, giving 1 of 4.
  EXPECT_EQ(normal->LeftLable->text, occupied + "1/4");
  EXPECT_FALSE(normal->LockObj->activeSelf());
  // Built from the localization entries instead of literal text, so the expectation follows the
  // loaded wording. The second entry is the name of star 104, the one set as newest unlocked.
  const std::string locked =
      plat::text::Format(plat::ui::Localization::Get("XiNuo_Lock"), plat::ui::Localization::Get("star_104"));
  EXPECT_EQ(elite->LeftLable->text, locked);
  EXPECT_EQ(elite->RightLabel->text, locked);
  EXPECT_TRUE(elite->LockObj->activeSelf());

  // Holding the newest unlocked star meets the condition. The region is refreshed by the message
  // below, not by the change to the list, and is read with no frame between.
  own(player.fieldStars, 104, 1, false);
  Messenger::Broadcast(EGameEvent::RefreshPveInfo);
  EXPECT_EQ(elite->RightLabel->text, occupied + "1/4");
  EXPECT_FALSE(elite->LockObj->activeSelf());
  SceneReference::Instance()->SetSelectStarMapSceneVisible(false);
}

// One build serves several groups of placed objects in turn: the anchored layers, the music
// tracks, the weapon and turret stages, and the formation stage. The layers and stages are looked
// up by tag or singleton, as the screens do.
TEST_F(HomeSceneWiringTest, TheSceneHoldsTheAnchoredLayersTheMusicAndTheStages) {
  build();
  DUIManager* dui = DUIManager::Instance();
  ASSERT_NE(dui, nullptr) << "the scene-anchored UI root is placed in the scene";
  // Covers tag values 1 to 13; value 0 is not asked for. A tag added to the enum beyond 13 needs
  // the bound raised to be checked.
  for (int tag = 1; tag < 14; ++tag) {
    plat::GameObject* layer = dui->GetTagObj(static_cast<DUIManager::UiTag>(tag));
    ASSERT_NE(layer, nullptr) << DUIManager::TagName(static_cast<DUIManager::UiTag>(tag));
    EXPECT_NE(layer->GetComponent<Corvane::UI::UIInterface>(), nullptr) << layer->name() << " has its view";
  }
  plat::GameObject* formation = dui->GetTagObj(DUIManager::UiTag::Formation);
  auto* formationView = formation->GetComponent<DynFormation_View>();
  // One switch has to move three things together: the current tag, the current object and the
  // shown state of the layer's model. The switch to Battle below then proves that the earlier
  // layer is also hidden.
  dui->switchTo(DUIManager::UiTag::Formation);
  EXPECT_EQ(dui->curTag, DUIManager::UiTag::Formation);
  EXPECT_EQ(dui->currentUI.get(), formation);
  EXPECT_TRUE(formationView->model->UIState()) << "switching shows the layer's view";
  dui->switchTo(DUIManager::UiTag::Battle);
  EXPECT_FALSE(formationView->model->UIState()) << "and hides the one shown before";
  EXPECT_TRUE(dui->GetTagObj(DUIManager::UiTag::Battle)->GetComponent<DynBattle_View>()->model->UIState());

  BGMManager* music = BGMManager::Instance();
  ASSERT_NE(music, nullptr) << "the music manager is placed in the scene";
  ASSERT_EQ(music->bgmMap.size(), 5u);
  // The map's keys are the numeric values of BgmTag, so the cast gives the tag whose name the
  // track object must bear.
  for (const auto& [tag, track] : music->bgmMap) {
    ASSERT_TRUE(track);
    EXPECT_EQ(track->gameObject().name(), BGMManager::TagName(static_cast<BGMManager::BgmTag>(tag)));
    EXPECT_FALSE(track->gameObject().activeSelf()) << "tracks start silent";
  }
  // A static flag, switched on before the first track is asked for and off again after the music
  // checks.
  GameComponent::m_isBGSoundOpen = true;
  music->switchBGM(BGMManager::BgmTag::mainBGM);
  ASSERT_TRUE(music->currentBgm);
  EXPECT_EQ(music->currentBgm->gameObject().name(), "mainBGM");
  EXPECT_TRUE(music->currentBgm->gameObject().activeSelf());
  EXPECT_TRUE(music->currentBgm->audioSrc->isPlaying());
  music->switchBGM(BGMManager::BgmTag::battleBGM);
  EXPECT_EQ(music->currentBgm->gameObject().name(), "battleBGM");
  GameComponent::m_isBGSoundOpen = false;

  // Both singletons have to be available while their objects are inactive, because a screen
  // reaches a stage through Instance() in order to show it.
  AmmoFactoryBehaviour* ammo = AmmoFactoryBehaviour::Instance();
  TurretStageBehaviour* turret = TurretStageBehaviour::Instance();
  ASSERT_NE(ammo, nullptr);
  ASSERT_NE(turret, nullptr);
  EXPECT_FALSE(ammo->gameObject().activeSelf()) << "the stages wait hidden for their screens";
  EXPECT_FALSE(turret->gameObject().activeSelf());
  EXPECT_TRUE(ammo->anchor) << "the weapon stage knows its anchor";
  ammo->ShowStage();
  turret->ShowStage();
  EXPECT_TRUE(ammo->gameObject().activeSelf());
  EXPECT_TRUE(turret->gameObject().activeSelf());

  FormationRoot* formationStage = FormationRoot::Instance();
  ASSERT_NE(formationStage, nullptr) << "the formation stage is placed in the scene";
  EXPECT_FALSE(formationStage->gameObject().activeSelf()) << "it waits hidden for the formation screen";
  EXPECT_TRUE(formationStage->m_CameraFollower) << "the stage knows its camera";
  for (const auto& group : formationStage->formations) EXPECT_TRUE(group) << "and its six track groups";
  formationStage->Show();
  EXPECT_TRUE(formationStage->gameObject().activeSelf());
  formationStage->Hide();
  EXPECT_FALSE(formationStage->gameObject().activeSelf());
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
}

// The scene's loader makes every feature stage from the package, parked hidden, so that
// the screens showing a stage find its singleton.
TEST_F(HomeSceneWiringTest, TheScenesLoaderMakesEveryStageParkedHidden) {
  build();
  // The lookup goes in two steps so that a missing holder gives a null loader, reported by the
  // assert below, instead of a crash.
  plat::GameObject* holder = scene->FindChild("SceneLoader");
  SceneLoader* loader = holder ? holder->GetComponent<SceneLoader>() : nullptr;
  ASSERT_NE(loader, nullptr) << "the scene carries the stage loader";
  // Compared with the template list itself, so a stage missing from the package shows as a shorter
  // list and a newly listed template is covered without changing the test.
  ASSERT_EQ(loader->stages().size(), SceneLoader::kStageTemplates.size()) << "the package holds every stage";
  for (const plat::Ref<plat::GameObject>& stage : loader->stages()) {
    ASSERT_TRUE(stage);
    EXPECT_FALSE(stage->activeSelf()) << stage->name();
    EXPECT_EQ(stage->transform().position(), SceneLoader::kParkedPosition) << stage->name();
  }
  // The stages are inactive at this point, so these singletons must have been set while the loader
  // made them.
  EXPECT_NE(ChestStageBehavior::Instance(), nullptr);
  EXPECT_NE(CorpsShipStageBehavior::Instance(), nullptr);
  EXPECT_NE(BlueprintBehaviour::Instance(), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
}

// The help dialogues' worker drone stands on its stage: hidden, it keeps the state asked
// for and plays it when the dialogue shows it, and its viewport is there for the dialogue
// to place.
TEST_F(HomeSceneWiringTest, TheWorkerDroneWaitsOnItsStageForTheHelpDialogues) {
  build();
  ScvBehaviour* drone = ScvBehaviour::Instance();
  ASSERT_NE(drone, nullptr) << "the drone's stage is in the package";
  EXPECT_NE(drone->gameObject().GetComponentInChildren<plat::ui::Viewport>(true), nullptr);
  // The stage is still hidden, so state 4 is only kept in cachState. ShowStage then hands it to
  // the drone and sets cachState back to 0, so the same request is not played again on a later
  // show.
  drone->setNpcAni(4);
  EXPECT_EQ(drone->cachState, 4);
  drone->ShowStage();
  EXPECT_EQ(drone->State(), 4);
  EXPECT_EQ(drone->cachState, 0);
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
}

// The star map selection layer's two buttons choose the campaign: blue the first, red
// the second once its star is unlocked.
TEST_F(HomeSceneWiringTest, TheStarMapSelectionLayersButtonsChooseTheCampaign) {
  build();
  DUIManager* dui = DUIManager::Instance();
  ASSERT_NE(dui, nullptr);
  std::vector<std::int32_t> chosen;
  // The first hook gives star 7 and the second answers true for 7, so the condition on the red
  // button is met. The third keeps a reference to the local list, which is why the hooks are
  // replaced with empty ones before the test ends.
  DynSelectStarMap_Model::SetHooks({[] { return std::int16_t{7}; }, [](std::int16_t sid) { return sid == 7; },
                                    [&](std::int32_t type) { chosen.push_back(type); }});
  dui->switchTo(DUIManager::UiTag::SelectStarMap);
  plat::GameObject* layer = dui->GetTagObj(DUIManager::UiTag::SelectStarMap);
  ASSERT_NE(layer, nullptr);
  // The presses go through the buttons' own click bindings, so the package's command names are
  // tested along with the model behind them.
  for (const char* command : {"ClickBlue", "ClickRed"}) {
    plat::GameObject* button = testing_support::commandButton(*layer, command);
    ASSERT_NE(button, nullptr) << command;
    auto* binding = button->GetComponent<plat::ui::ClickCommandBinding>();
    binding->OnUiClick();
  }
  DynSelectStarMap_Model::SetHooks({});
  // Compares the whole list, so order and number count: a button that fired twice or not at all
  // would fail as well as one choosing the wrong campaign.
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{static_cast<std::int32_t>(PveType::LaiEn),
                                               static_cast<std::int32_t>(PveType::SaiNa)}));
}

TEST_F(HomeSceneWiringTest, RoleCreationDrivesTheRealScene) {
  // The free station and its ship's path are set before build(), because the station docks the
  // ship when it starts.
  auto free = rig.ownStation(31, Player::CS_FREE);
  free->path = "colonizeShip_1";
  build();
  const StationScene& hooks = stationScene();
  SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get();
  ASSERT_NE(station, nullptr);
  ASSERT_TRUE(station->freeColonialShip) << "start docks the free station's ship";
  // The address is kept to tell a ship that stayed from one that was replaced: preparing the port
  // again for the same station must leave this very object in place.
  plat::GameObject* ship = &station->freeColonialShip->gameObject();
  hooks.prepareColonizePort(31);
  EXPECT_EQ(&station->freeColonialShip->gameObject(), ship) << "a docked ship stays";
  hooks.refreshColonizePort();
  EXPECT_EQ(ship->transform().position(), station->colonizeShipPort->transform().position());

  plat::GameObject* planet = find("HomeScene")->FindChild("homeworld");
  hooks.planetCollider(false);
  EXPECT_FALSE(planet->GetComponent<plat::phys::Collider>()->enabled());
  hooks.planetCollider(true);
  EXPECT_TRUE(planet->GetComponent<plat::phys::Collider>()->enabled());
  hooks.homeScene(false);
  // Hiding the home scene has to reach the asteroid fields too, which are registered under a name
  // of their own.
  EXPECT_FALSE(find("AsteroidFields")->activeSelf());
  EXPECT_FALSE(find("HomeScene")->activeSelf());
  hooks.homeScene(true);
  EXPECT_TRUE(find("HomeScene")->activeSelf());

  station->sendColonizeShip();
  // The launch is reported only after the ship has flown for a while, and the flight is advanced
  // here in fixed steps, not frames. 520 of them are enough for the one expected launch.
  rig.h.fixedSteps(520);
  ASSERT_EQ(rig.launches.size(), 1u);
  // The fourth value, 31, is the id given to ownStation at the top of the test.
  EXPECT_EQ(rig.launches[0], (std::vector<std::uint8_t>{0xBA, 0x0B, 0x04, 31, 0, 0, 0}));
}

// The star map as "universe" builds it beside the home scene, then the star screen
// opened through the panel manager finds it there and shows the campaign's map.
TEST_F(HomeSceneWiringTest, TheStarScreenShowsThePackageStarMapRegisteredWithTheHomeScene) {
  // Installed before the scenes are built; the star count checked further down comes from these
  // tables.
  SampleFactoryComponent::setTables(testing_support::campaignTables());
  build();
  plat::GameObject* starmap = BuildStarMap();
  ASSERT_NE(starmap, nullptr);
  EXPECT_EQ(find("Starmap"), starmap);
  EXPECT_FALSE(starmap->activeSelf()) << "hidden until its screen shows it";
  StarMapBehaviour* map = StarMapBehaviour::instance.get();
  // The map object is hidden by now, yet its instance must already be set, since the screen uses
  // it to show the map.
  ASSERT_NE(map, nullptr) << "woken while built";
  EXPECT_EQ(&map->gameObject(), starmap);
  EXPECT_NE(StarMapBehaviour::starmapCamera.get(), nullptr);

  rig.openMain();
  // Chosen before the screen is entered, because it decides which of the two star groups is shown:
  // LaiEn shows Star1 and leaves Star2 hidden.
  StarMapManager::Find()->CurPveType = PveType::LaiEn;
  rig.manager->Enter(Corvane::UI::UiTag::StarMap);
  // Lets time pass so that the change of screen has been carried out before the scenes are
  // checked.
  rig.advance(0.6f);
  EXPECT_TRUE(starmap->activeSelf());
  EXPECT_FALSE(find("HomeScene")->activeSelf());
  EXPECT_TRUE(map->Star1->activeSelf());
  EXPECT_FALSE(map->Star2->activeSelf());
  EXPECT_EQ(map->m_allStars.size(), 4u);
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  rig.frame();
  EXPECT_FALSE(starmap->activeSelf());
  // A second build is refused because the name is already registered: it returns null and logs one
  // error naming it.
  EXPECT_EQ(BuildStarMap(), nullptr) << "one star map";
  EXPECT_EQ(log.count(plat::LogLevel::Error, "\"Starmap\" is taken"), 1);
}

// The strategic map's objects as "universe" builds them beside the home scene: the root
// and the camera the screens look up are registered, the map hidden until its screen.
TEST_F(HomeSceneWiringTest, TheStrategicMapIsBuiltHiddenAndRegisteredWithTheHomeScene) {
  // Called before build() on purpose: without a home scene the builder returns null and logs one
  // warning, and this failed attempt must not keep the later one from succeeding.
  EXPECT_EQ(BuildMapScene(rig.h.engine()), nullptr) << "no home scene yet";
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "strategic map"), 1);
  build();
  plat::GameObject* map = BuildMapScene(rig.h.engine());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(find("SlgMap"), map);
  EXPECT_FALSE(map->activeSelf()) << "hidden until its screen shows it";
  plat::GameObject* camera = find("slgCamera");
  ASSERT_NE(camera, nullptr);
  // As a child of the map the camera is hidden and shown with it and needs no switching of its
  // own.
  EXPECT_EQ(camera->parent(), map);
  ASSERT_NE(map->FindChild("unitRoot"), nullptr);
  EXPECT_NE(map->FindChild("unitRoot")->GetComponent<SlgMapunitControl>(), nullptr);
  ASSERT_NE(map->FindChild("armyMarch"), nullptr);
  EXPECT_NE(map->FindChild("armyMarch")->GetComponent<SlgArmyMarch>(), nullptr);
  EXPECT_EQ(BuildMapScene(rig.h.engine()), nullptr) << "one map";
  EXPECT_EQ(log.count(plat::LogLevel::Error, "\"SlgMap\" is taken"), 1);
}

// NearestAsteroid takes the station's field before the planet's and skips a field that is not
// active; distance decides only among the rocks of the chosen field.
TEST_F(HomeSceneWiringTest, ADredgerMinesTheNearestAsteroidOfTheFieldShown) {
  build();
  plat::GameObject* station = AsteroidFieldInstance::spaceStationField.get();
  plat::GameObject* planet = AsteroidFieldInstance::planetAsteroidField.get();
  ASSERT_NE(station, nullptr);
  ASSERT_NE(planet, nullptr);
  // Makes a rock as a child of the given field, so the field's active state governs it, and
  // returns its Asteroid for comparison by address.
  auto place = [&](plat::GameObject& field, const char* name, plat::Vector3 at) {
    plat::GameObject& rock = rig.h.engine().CreateObject(name, &field);
    rock.transform().setPosition(at);
    return &rock.AddComponent<Asteroid>();
  };
  place(*station, "far", {10, 0, 0});
  Asteroid* near = place(*station, "near", {1, 0, 0});
  Asteroid* planetRock = place(*planet, "rock", {0, 0, 0});
  // Both fields are switched on explicitly, so the result does not depend on which of them the
  // scene starts with hidden.
  station->SetActive(true);
  planet->SetActive(true);
  // The planet's rock lies exactly at the asked point, distance 0, while near is 1 away. Near
  // still wins, so the order of the fields outranks distance.
  EXPECT_EQ(NearestAsteroid({0, 0, 0}), near) << "the station's field comes first";
  // From x = 9 the rock at 10 is 1 away and the one at 1 is 8 away.
  EXPECT_EQ(NearestAsteroid({9, 0, 0}), station->FindChild("far")->GetComponent<Asteroid>());
  station->SetActive(false);
  // With the station's field hidden, the planet's rock is returned although it is 9 away and far
  // is only 1 away.
  EXPECT_EQ(NearestAsteroid({9, 0, 0}), planetRock) << "only the field shown";
  planet->SetActive(false);
  EXPECT_EQ(NearestAsteroid({0, 0, 0}), nullptr);
}

// Follows one job on a store of type 6 that stands on base 1: adding the event lights the working
// effect, removing it and refreshing puts it out.
TEST_F(HomeSceneWiringTest, PlayerJobEventsRefreshTheWorkingEffect) {
  auto store = std::make_shared<Building>();
  store->type = 6;
  store->level = 1;
  auto map = std::make_shared<Player::BuildingMap>();
  (*map)[6] = store;
  // Given to the player before build(), so that the base finds an owned building and makes its
  // model during the build.
  Player::player->Buildings(map);
  build();
  SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get();
  BuildingBaseBehaviour* base = station->bases[1].get();
  ASSERT_NE(base->model(), nullptr) << "the owned store's model stands for the base";
  auto conversion = std::make_shared<MineConvertEvent>();
  conversion->myType = 2;
  Player::player->AddMineEvent(1, conversion);
  EXPECT_TRUE(base->model()->workingEffectShown()) << "a crystal conversion runs";
  // Removed with the same two values it was added under: 1 as the first argument, and 2, the
  // event's myType.
  Player::player->RemoveMineEvent(1, 2);
  // Takes the building's type, 6, not the index of its base, which is 1.
  RefreshStationWorkingEffect(6);
  EXPECT_FALSE(base->model()->workingEffectShown());
}

// The station screen over the package's home scene: a building's cell finds its object on
// the station, the station itself becomes the camera's target, the screen's scene is the
// station's or the strategic map's, and going back takes the highlight off.
TEST_F(HomeSceneWiringTest, TheStationScreenFindsTheStationsBuildingsAndTurnsTheCamera) {
  build();
  const BuildingScreenHooks& hooks = Building_View::Hooks();
  EXPECT_EQ(hooks.findBuildingObject(6), find("HomeScene")->FindChild("spacestation/base_6")) << "the kind's slot";
  // A kind without a slot on the station gives null, so callers have to expect it.
  EXPECT_EQ(hooks.findBuildingObject(9), nullptr);

  TBOrbit* orbit = TBOrbit::mainOrbit.get();
  ASSERT_NE(orbit, nullptr);
  // Set to true first, so that finding it false afterwards proves focusStation cleared it.
  orbit->smoothLookAt = true;
  hooks.focusStation();
  EXPECT_EQ(orbit->Target(), &SpaceStationBehaviour::playerStation->gameObject());
  EXPECT_FALSE(orbit->smoothLookAt) << "at once";

  hooks.showScene(true);
  EXPECT_FALSE(find("HomeScene")->activeSelf());
  EXPECT_FALSE(find("Main Camera")->activeSelf()) << "the map's camera shows it";
  hooks.showScene(false);
  EXPECT_TRUE(find("HomeScene")->activeSelf());
  EXPECT_TRUE(find("Main Camera")->activeSelf());

  CameraEffect* effect = CameraEffect::m_mainCameraEffect.get();
  ASSERT_NE(effect, nullptr);
  // Lit first, so that the hook has something to switch off.
  effect->ShowHighlight();
  hooks.highlightOff();
  // Joined with && so that a camera without a highlight effect also passes here; that the shipped
  // camera has one is checked in the next test.
  EXPECT_FALSE(effect->m_highlight && effect->m_highlight->enabled());
}

// The package's main camera carries the four image effects its CameraEffect switches:
// blur, bloom and outline start off, the flares keep the scene's state, and a building
// picked in the station screen lights its outline until the screen goes back.
TEST_F(HomeSceneWiringTest, TheShippedMainCameraCarriesItsEffects) {
  build();
  CameraEffect* effect = CameraEffect::m_mainCameraEffect.get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(&effect->gameObject(), find("Main Camera"));
  ASSERT_TRUE(effect->m_flare && effect->m_bloom && effect->m_blur && effect->m_highlight);
  EXPECT_TRUE(effect->m_flare->enabled());
  EXPECT_FALSE(effect->m_bloom->enabled());
  EXPECT_FALSE(effect->m_blur->enabled());
  EXPECT_FALSE(effect->m_highlight->enabled());
  effect->ShowBlur();
  EXPECT_TRUE(effect->m_blur->enabled());
  effect->HideAll();

  // An object carrying an outline colour (here the bare slot, with one added) lights it when selected.
  plat::GameObject* slot = Building_View::Hooks().findBuildingObject(6);
  ASSERT_NE(slot, nullptr);
  HighlighterColor& outline = slot->AddComponent<HighlighterColor>();
  // The added component is put into a known dark state first, so the glow found after the
  // selection can only come from the selection.
  outline.DisableHighlighter();
  outline.setEnabled(false);
  ASSERT_TRUE(outline.m_h);
  EXPECT_FALSE(outline.m_h->highlighted());
  // The building is an empty one; the outline is found on the slot object passed along with it.
  // Two things must light: the camera's highlight effect and the object's own outline, and the
  // hook below has to undo both.
  BuildingBehaviour::OnSelectEffect(std::make_shared<Building>(), slot);
  EXPECT_TRUE(effect->m_highlight->enabled());
  EXPECT_TRUE(outline.m_h->highlighted());
  Building_View::Hooks().highlightOff();
  EXPECT_FALSE(effect->m_highlight->enabled());
  EXPECT_FALSE(outline.m_h->highlighted());
}

// A tap on empty space as the client wires it: the tapped slot's hologram goes, the
// defence editor's edit is cancelled when its state asks, and a running battle other than
// an attack-fleet one takes the camera back to the package's battle scene.
TEST_F(HomeSceneWiringTest, ATapOnEmptySpaceDropsTheHologramCancelsTheDefenceEditAndFacesTheBattle) {
  // The destructor clears the statics on each way out, including an early return from an
  // assertion. As the test's first local it is destroyed after the others but before the fixture's
  // rig, so the references are dropped while the rig still stands.
  struct Reset {
    ~Reset() {
      BuildingBaseBehaviour::currentBaseBehaviour.reset();
      BuildingBaseBehaviour::holoObj.reset();
      DefendEdit_Model::ResetStatics();
      DefendEdit_View::inDefendEditMode = false;
    }
  } reset;
  build();
  plat::GameObject* battleScene = BuildBattleScene();
  ASSERT_NE(battleScene, nullptr);
  rig.h.frames(1);
  TBOrbit* orbit = TBOrbit::mainOrbit.get();
  ASSERT_NE(orbit, nullptr);
  plat::GameObject* planet = find("HomeScene")->FindChild("homeworld");

  plat::GameObject* slot = find("HomeScene")->FindChild("spacestation/base_1");
  ASSERT_NE(slot, nullptr);
  // Set by hand to stand for an earlier tap on this slot.
  BuildingBaseBehaviour::currentBaseBehaviour = slot->GetComponent<BuildingBaseBehaviour>();
  ASSERT_TRUE(BuildingBaseBehaviour::currentBaseBehaviour);
  // A second handle to the same object. A handle tests false once its object is destroyed, so this
  // one shows the destruction itself and not merely that holoObj was cleared.
  const plat::Ref<plat::GameObject> holo(&rig.h.engine().CreateObject("holo"));
  BuildingBaseBehaviour::holoObj = holo;
  // A default gesture carries no selected object, which is what a tap on empty space looks like.
  orbit->OnTap(plat::Gesture{});
  // A frame is run first, so a destruction put off to the end of the frame has happened.
  rig.h.frames(1);
  EXPECT_FALSE(holo) << "the hologram is destroyed";

  struct Edit {
    bool slider;
    bool editing;
    std::int32_t mode;
    bool cancelled;
  };
  // Either flag is enough to cancel: the second row goes from MOVE_MODE to IDLE_MODE because the
  // editor is open, while the third has neither flag and keeps MOVE_MODE. The first row is idle
  // already, so what it shows is that sliderchange is lowered.
  for (const Edit& e : {Edit{true, false, DefendEdit_Model::IDLE_MODE, true},
                        Edit{false, true, DefendEdit_Model::MOVE_MODE, true},
                        Edit{false, false, DefendEdit_Model::MOVE_MODE, false}}) {
    DefendEdit_Model::sliderchange = e.slider;
    DefendEdit_View::inDefendEditMode = e.editing;
    DefendEdit_Model::EditModeIndex(e.mode);
    orbit->OnTap(plat::Gesture{});
    EXPECT_FALSE(DefendEdit_Model::sliderchange);
    EXPECT_EQ(DefendEdit_Model::EditModeIndex(), e.cancelled ? DefendEdit_Model::IDLE_MODE : e.mode)
        << e.slider << e.editing;
  }

  struct Battle {
    BattleState state;
    BattleType mode;
    bool faced;
  };
  // The first row meets both conditions and turns the camera. The second fails on its mode and the
  // third on its state, so each condition is tested alone. The row with BATTLE_END stands last,
  // which leaves the static state there when the loop ends.
  for (const Battle& b : {Battle{BattleState::BATTLE_IN_BATTLE, BattleType::PVE, true},
                          Battle{BattleState::BATTLE_IN_BATTLE, BattleType::SLG_ATTACK_FORMATION, false},
                          Battle{BattleState::BATTLE_END, BattleType::PVE, false}}) {
    // Turned to the planet before each row, so a target left over from the row before cannot pass
    // for a result.
    orbit->Target(planet);
    ASSERT_EQ(orbit->Target(), planet);
    BattleManager::sceneState = b.state;
    BattleManager::battleMode = b.mode;
    orbit->OnTap(plat::Gesture{});
    EXPECT_EQ(orbit->Target(), b.faced ? battleScene : planet) << static_cast<int>(b.mode);
  }
}

// A tap on a station slot as the client wires it acts only outside a battle state and
// while the defence layout editor is closed.
TEST_F(HomeSceneWiringTest, ATapOnASlotIsHeldBackDuringABattleStateOrTheDefenceEditor) {
  // Restores the statics however the test ends; sceneState is included because the rows below set
  // battle states on it.
  struct Reset {
    ~Reset() {
      BuildingBaseBehaviour::currentBaseBehaviour.reset();
      BattleManager::sceneState = BattleState::BATTLE_END;
      DefendEdit_View::inDefendEditMode = false;
    }
  } reset;
  build();
  BuildingBaseBehaviour* slot = SpaceStationBehaviour::playerStation->bases[1].get();
  ASSERT_NE(slot, nullptr);
  struct Case {
    BattleState state;
    bool editor;
    bool selected;
  };
  // Each of the first three rows has one reason to hold the tap back: a battle being ready, a
  // battle running, or the editor open. The last has none, and only there does the slot become the
  // current one.
  for (const Case& c : {Case{BattleState::BATTLE_READY, false, false}, Case{BattleState::BATTLE_IN_BATTLE, false, false},
                        Case{BattleState::BATTLE_END, true, false}, Case{BattleState::BATTLE_END, false, true}}) {
    // Cleared for each row, so a selection can only come from that row's tap.
    BuildingBaseBehaviour::currentBaseBehaviour.reset();
    BattleManager::sceneState = c.state;
    DefendEdit_View::inDefendEditMode = c.editor;
    plat::Gesture tap;
    tap.selection = plat::Ref<plat::GameObject>(&slot->gameObject());
    slot->OnTap(tap);
    EXPECT_EQ(BuildingBaseBehaviour::currentBaseBehaviour.get(), c.selected ? slot : nullptr)
        << static_cast<int>(c.state) << " editor " << c.editor;
  }
}

// The package's battle scene, which "universe" is built with: the driver with its
// anchors and fleet groups, the player's commands and the orbit view settings beside it.
TEST(BattleSceneWiringTest, PackageSceneCarriesTheDriverItsCommandsAndAnchors) {
  testing_support::LogCapture log;
  HomeSceneRig rig;
  // This test builds no home scene. Both calls come before the battle scene is built, which
  // carries battle commands and a camera adapter as components.
  InstallBattleSession();
  RegisterCameraComponents();
  plat::GameObject* scene = BuildBattleScene();
  ASSERT_NE(scene, nullptr);
  rig.h.frames(1);
  BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(&driver->gameObject(), scene);
  EXPECT_NE(scene->GetComponent<BattleCommands>(), nullptr);
  EXPECT_NE(scene->GetComponent<Corvane::Camera::TBOrbitAdapter>(), nullptr);
  ASSERT_EQ(driver->attackFleets.size(), 6u);
  for (std::size_t i = 0; i < driver->attackFleets.size(); ++i) {
    ASSERT_NE(driver->attackFleets[i].get(), nullptr) << i;
    // A fleet's stored index must equal its place in the list, so that either can be used to find
    // it.
    EXPECT_EQ(driver->attackFleets[i]->fleetIndex, std::int32_t(i));
  }
  EXPECT_EQ(driver->ava_defenders.size(), 6u);
  EXPECT_EQ(driver->ava_attackers.size(), 6u);
  EXPECT_EQ(driver->show_attackers.size(), 6u);
  // Goes over the addresses of the three members, so the references themselves are read and not
  // copied.
  for (const auto* anchor : {&driver->colonizeshipPoint, &driver->slg_ava_view, &driver->colon_atk}) {
    EXPECT_NE(anchor->get(), nullptr);
  }
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
}

// The package's sky box switches the main camera's sky among its materials, and the
// station light follows its curve.
TEST_F(HomeSceneWiringTest, TheSkyBoxShowsItsPresetsOnTheMainCamera) {
  build();
  SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance();
  ASSERT_NE(sky, nullptr);
  // Lights and materials are both indexed by preset, so lists of different length would leave a
  // preset without one of them.
  ASSERT_EQ(sky->materials.size(), sky->lights.size()) << "one material a preset";
  plat::Camera* camera = plat::Camera::main();
  ASSERT_NE(camera, nullptr);
  plat::Skybox* shown = camera->gameObject().GetComponent<plat::Skybox>();
  ASSERT_NE(shown, nullptr);
  // The sky box must hold the very component on the main camera; one on another object would
  // change nothing the player sees.
  EXPECT_EQ(sky->skybox.get(), shown);
  sky->setSkybox(SkyBoxBehaviour::PVP);
  ASSERT_NE(shown->material, nullptr);
  EXPECT_EQ(shown->material->name, "Sky_PVP");
  // Chosen before time is advanced, since the lamp read below belongs to this preset.
  sky->setSkybox(SkyBoxBehaviour::MAIN_STATION);
  plat::GameObject* lamp = sky->lights[SkyBoxBehaviour::MAIN_STATION]->FindChild("Light");
  ASSERT_NE(lamp, nullptr);
  auto* control = lamp->GetComponent<LightingControl>();
  ASSERT_NE(control, nullptr);
  ASSERT_TRUE(control->curve) << "the curve is scene data";
  rig.h.advance(1.0f);
  // After one second the curve has lifted the light above its base value. Only the direction is
  // checked, so the curve's shape can change within that.
  EXPECT_GT(lamp->GetComponent<Light>()->intensity, control->baseValue);
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
}

// A keyed curve runs straight between its keys and holds its end values beyond them.
TEST(KeyedCurveTest, StraightBetweenKeysAndFlatBeyond) {
  const auto curve = KeyedCurve({{0.0f, 0.0f}, {2.0f, 1.0f}, {4.0f, 0.0f}});
  // At 1 the curve is halfway between (0, 0) and (2, 1), giving 0.5, and at 3 halfway down again,
  // also 0.5. At -1 and 9, outside the keys, it keeps the first and last key's value, both 0.
  for (const auto& [t, value] : std::vector<std::pair<float, float>>{{-1.0f, 0.0f}, {1.0f, 0.5f}, {2.0f, 1.0f},
                                                                      {3.0f, 0.5f}, {9.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(curve(t), value) << t;
  }
  // A single key makes a constant: asked at 0, before its key at 1, it still gives 3.
  EXPECT_FLOAT_EQ(KeyedCurve({{1.0f, 3.0f}})(0.0f), 3.0f);
}

// The home planet's name tag binds to the planet and shows on the main screen's layer.
TEST_F(HomeSceneWiringTest, TheHomePlanetBindsItsNameTag) {
  build();
  PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get();
  ASSERT_NE(planet, nullptr);
  DUIAdapter* tag = planet->nameTag.get();
  ASSERT_NE(tag, nullptr) << "the planet's tag called bindPlanetTag";
  EXPECT_TRUE(tag->isVisiable);
  ASSERT_TRUE(tag->uiObj);
  EXPECT_TRUE(tag->uiObj->activeSelf());
  plat::GameObject* layer = DUIManager::Instance()->GetTagObj(DUIManager::UiTag::MainScreen);
  ASSERT_NE(layer, nullptr);
  // The tag's object hangs under the main screen's layer, not under the planet, so it is shown and
  // hidden with that screen.
  EXPECT_EQ(tag->uiObj->transform().parent(), &layer->transform());
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
}

}  // namespace
