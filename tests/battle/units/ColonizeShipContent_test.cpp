// What the colony ship model holds around its hull: skins, turrets on their mounts,
// guards, hulks, the refineries' shape, and what its listeners and ClearAll do.
#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeRefinery.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/TurretBaseBehaviour.h"
#include "battle/units/TurretBehaviour.h"
#include "core/tables/rows/ColonizeStationSignals.h"
#include "core/tables/rows/Progress.h"
#include "platform/render/Material.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/fleets/CombatUnit.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/DebrisBehaviour.h"
#include "tests/battle/units/ColonizeShipRig.h"
#include "tests/battle/units/RecordingRefinery.h"
#include "tests/support/LogCapture.h"

namespace {

using colonize_ship_testing::ColonizeShipStage;
using colonize_ship_testing::EditorStandIn;
using plat::ui::TemplateBuilder;

// Answers the names made up for these tests first, then the test package, then the shared unit
// templates. A name handled here therefore wins over one of the same name further down.
std::shared_ptr<const plat::ui::Template> contentTemplates(std::string_view path) {
  const std::string name(path);
  // A skin effect: its first child shows in defend shape, its second in attack shape.
  if (path == "skin_fx") return TemplateBuilder(name).child(TemplateBuilder("defendPart")).child(TemplateBuilder("attackPart")).build(name);
  if (path == "debris_s") return TemplateBuilder(name).component("DebrisBehaviour").build(name);
  if (path == "guard") {
    return TemplateBuilder(name)
        .component("BoxCollider")
        .component("Rigidbody")
        .component("GuardBehaviour")
        .child(TemplateBuilder(GuardBehaviour::kGuardEffect))
        .build(name);
  }
  if (auto found = LoadTemplateFromPackage(path)) return found;
  return unit_models::unitTemplate(path);
}

// Adds the editor, the skins and the template source to the ship stage. The base constructor runs
// first, so the loader hooks set here are the ones in force when a test loads its model.
struct ContentStage : ColonizeShipStage {
  std::shared_ptr<EditorStandIn> editor = std::make_shared<EditorStandIn>();
  plat::OrderedMap<std::int16_t, std::shared_ptr<Skin>> skins;

  ContentStage() {
    // A stage is built anew for many cases in one process, so the type is registered only if the
    // registry does not have it yet.
    if (!plat::ui::TemplateRegistry::Has("DebrisBehaviour")) plat::ui::TemplateRegistry::Register<DebrisBehaviour>("DebrisBehaviour");
    ResourcesLoader::Hooks hooks;
    hooks.source = contentTemplates;
    ResourcesLoader::SetHooks(hooks);
    // The lookup is static and captures this stage, so it must be cleared before the skin map goes
    // away. An id that is not in the map gives null.
    ColonizeShipBehaviour::skinOf = [this](std::int16_t sid) -> std::shared_ptr<Skin> {
      std::shared_ptr<Skin>* skin = skins.find(sid);
      return skin ? *skin : nullptr;
    };
    plat::MaterialLibrary::Add(std::make_shared<plat::Material>("gold"));
  }
  // Runs before the members are destroyed and before the base destructor resets the loader, so the
  // skin lookup is gone while the map it reads still exists.
  ~ContentStage() {
    ColonizeShipBehaviour::skinOf = {};
    Player::player.reset();
  }

  // A skin of the type-1 ship; the default row 1001 names skin 1002.
  void AddSkins(bool withDefaultRow = true) {
    // The default row goes into the table, while the skins themselves go into the map behind
    // skinOf. Skin 1003 gets neither a path nor an effect path, which makes it the case that
    // clears.
    auto defaultRow = std::make_shared<Skin>();
    defaultRow->sid = 1001;
    defaultRow->defaultSkin = 1002;
    if (withDefaultRow) tables->skinSameple.Add(defaultRow);
    auto gold = std::make_shared<Skin>();
    gold->sid = 1002;
    gold->path = "gold";
    gold->effectPath = "skin_fx";
    skins.insert(1002, gold);
    auto plain = std::make_shared<Skin>();
    plain->sid = 1003;
    skins.insert(1003, plain);
  }

  // The model with a renderer on its hull body and the stand-in editor.
  ColonizeShipBehaviour& Shown() {
    ColonizeShipBehaviour& model = Model();
    plat::GameObject::Create("hull", model.ShipBodyTrans.get()).AddComponent<plat::Renderer>();
    model.defendEdit = editor;
    // Model() has already run InitState once, but without a hull renderer or an editor. It runs
    // again so that the model starts with both in place.
    model.InitState();
    return model;
  }
  // Reads the first renderer only. An empty list, a lost renderer and a renderer without a
  // material all give "none".
  static std::string HullMaterial(const ColonizeShipBehaviour& model) {
    const plat::Renderer* renderer = model.material.empty() ? nullptr : model.material.front().get();
    return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->name : "none";
  }
  // Names the first child of the holder. A missing holder and an empty one both read as "none", so
  // a test that cares about the difference has to check the holder itself.
  static std::string EffectIn(const ColonizeShipBehaviour& model, const char* holder) {
    plat::GameObject* parent = model.gameObject().FindChild(holder);
    if (!parent || parent->childCount() == 0) return "none";
    return parent->GetChild(0)->name();
  }
};

TEST(ColonizeShipSkin, PutsOnTheNamedOrTheTypesDefaultSkinOnly) {
  struct Case {
    const char* what;
    std::int16_t sid;
    bool withDefaultRow;
    const char* material;
    const char* effect;
  };
  // Sid 0 goes through the default row: 0 finds row 1001, which names skin 1002, which brings
  // "gold" and "skin_fx". Where no skin is found the effect stays "old", whereas a skin that is
  // found but has no effect gives "none".
  const Case cases[] = {
      {"0 takes the default skin of the type", 0, true, "gold", "skin_fx(Clone)"},
      {"a skin by id", 1002, true, "gold", "skin_fx(Clone)"},
      {"a skin without material or effect clears the effect", 1003, true, "none", "none"},
      {"a skin the manager does not hold", 1009, true, "none", "old"},
      {"0 without the default row", 0, false, "none", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContentStage stage;
    stage.AddSkins(c.withDefaultRow);
    ColonizeShipBehaviour& model = stage.Shown();
    // Stands for an effect already worn. It tells a call that changes nothing ("old" is still
    // there) from one that clears the holder ("none").
    plat::GameObject::Create("old", model.m_skin.get());
    model.ChangeSkin(c.sid);
    EXPECT_EQ(ContentStage::HullMaterial(model), c.material);
    EXPECT_EQ(ContentStage::EffectIn(model, "Skin"), c.effect);
  }
}

TEST(ColonizeShipSkin, TheEffectShowsTheShapesPartAndMovesToTheAttackHolder) {
  for (bool withAttackHolder : {false, true}) {
    SCOPED_TRACE(withAttackHolder ? "with ChangeSkin" : "Skin only");
    ContentStage stage;
    stage.AddSkins();
    // Set before the model is built, because Model() binds the record and takes its shape from it.
    // The value 1 gives the attack shape here.
    stage.station->colonizeState = 1;
    ColonizeShipBehaviour& model = stage.Shown();
    // The holder is added to a model that is already initialised, and ChangeSkin still has to find
    // it.
    if (withAttackHolder) plat::GameObject::Create("ChangeSkin", &model.gameObject());
    model.ChangeSkin(1002);
    const char* attackHolder = withAttackHolder ? "ChangeSkin" : "Skin";
    ASSERT_EQ(ContentStage::EffectIn(model, attackHolder), "skin_fx(Clone)");
    plat::GameObject* effect = model.gameObject().FindChild(std::string(attackHolder) + "/skin_fx(Clone)");
    // Under "ChangeSkin" the first part is left as it was, every other one hidden.
    EXPECT_EQ(effect->FindChild("defendPart")->activeSelf(), withAttackHolder);
    EXPECT_EQ(effect->FindChild("attackPart")->activeSelf(), !withAttackHolder);
    EXPECT_EQ(effect->transform().localScale(), plat::Vector3::one);

    model.SetCurrentState(ShipState::Defend);
    model.ChangeHMSkin();
    ASSERT_EQ(ContentStage::EffectIn(model, "Skin"), "skin_fx(Clone)");
    // Looked up again by its new path, since the effect may have left the attack holder.
    effect = model.gameObject().FindChild("Skin/skin_fx(Clone)");
    EXPECT_TRUE(effect->FindChild("defendPart")->activeSelf());
    // The two models end differently in defend shape: with the attack holder both parts are
    // active, without it only the defend part is.
    EXPECT_EQ(effect->FindChild("attackPart")->activeSelf(), withAttackHolder);

    model.CloseSkin();
    EXPECT_FALSE(effect->activeSelf());
  }
}

// The switch hides the effect; at the keyframe a model with "ChangeSkin" shows it again
// under the new shape's holder, one without only re-arranges its parts.
TEST(ColonizeShipSkin, ASwitchHidesTheEffectAndTheKeyframeArrangesItForTheNewShape) {
  for (bool withAttackHolder : {false, true}) {
    SCOPED_TRACE(withAttackHolder ? "with ChangeSkin" : "Skin only");
    ContentStage stage;
    stage.AddSkins();
    ColonizeShipBehaviour& model = stage.Shown();
    if (withAttackHolder) plat::GameObject::Create("ChangeSkin", &model.gameObject());
    model.ChangeSkin(1002);
    // Held from before the switch to after the keyframe, so the later checks read this same effect
    // object and not a replacement.
    plat::Ref<plat::GameObject> effect(model.gameObject().FindChild("Skin/skin_fx(Clone)"));
    ASSERT_TRUE(effect);
    stage.frames(1);
    // The switch goes from the station's starting shape to attack, which is why the effect is
    // expected under "ChangeSkin" below when that holder exists.
    model.SetColnizeShipAnimator(false);
    EXPECT_FALSE(effect->activeSelf());
    // Sixty frames only have to be enough to reach the keyframe. The assertion on isTranslating
    // stops the test if they were not, before the effect is judged too early.
    stage.frames(60);
    ASSERT_FALSE(BattleManager::isTranslating) << "the keyframe came";
    EXPECT_EQ(ContentStage::EffectIn(model, withAttackHolder ? "ChangeSkin" : "Skin"), "skin_fx(Clone)");
    EXPECT_EQ(effect->activeSelf(), withAttackHolder);
    // Without the holder the attack part shows; under it every part but the first hides.
    EXPECT_EQ(effect->FindChild("attackPart")->activeSelf(), !withAttackHolder);
    EXPECT_EQ(effect->FindChild("defendPart")->activeSelf(), withAttackHolder);
  }
}

TEST(ColonizeShipSkin, AFailedEffectIsLoggedAndTheMaterialStays) {
  ContentStage stage;
  stage.AddSkins();
  (*stage.skins.find(1002))->effectPath = "missing_fx";
  ColonizeShipBehaviour& model = stage.Shown();
  // Opened after the model is set up, so it sees only what is logged from ChangeSkin on.
  testing_support::LogCapture log;
  model.ChangeSkin(1002);
  EXPECT_TRUE(log.contains("skin effect err,sid: 1002,path:missing_fx"));
  // Material and effect succeed or fail separately: a missing effect does not take back the
  // material of the same skin.
  EXPECT_EQ(ContentStage::HullMaterial(model), "gold");
  EXPECT_EQ(ContentStage::EffectIn(model, "Skin"), "none");
}

TEST(ColonizeShipContent, MountsShowTheRecordsTurretsAndFollowInstalls) {
  ContentStage stage;
  stage.station->forts->insert(2, unit_models::UnitStage::Turret("turret_a"));
  stage.station->forts->insert(5, unit_models::UnitStage::Turret("turret_a"));
  ColonizeShipBehaviour& model = stage.Shown();
  // Joins the indices of the mounts that hold a turret, in the order of model.bases. Slots 2 and 5
  // give "25", which stays readable because the indices used are single digits.
  auto shown = [&model] {
    std::string slots;
    for (const auto& mount : model.bases) {
      if (mount->turretObj) slots += std::to_string(mount->index);
    }
    return slots;
  };
  EXPECT_EQ(shown(), "25");
  EXPECT_EQ(model.findBase(2)->turretObj->parent(), &model.findBase(2)->gameObject());

  // Two resets in a row leave one turret object, the second turret remembered.
  auto second = unit_models::UnitStage::Turret("turret_a");
  model.findBase(2)->NormalResetTurret(second);
  // The count is taken a frame later, so that a replaced turret that goes at the end of the frame
  // is not counted.
  stage.frames(1);
  EXPECT_EQ(model.findBase(2)->gameObject().GetComponentsInChildren<TurretBehaviour>(false).size(), 1u);
  EXPECT_EQ(model.findBase(2)->m_turret, second);

  // Install and removal events reach the mount of their slot, whichever station they name.
  (void)installTurret(std::make_shared<ColonizeStation>(), 3, unit_models::UnitStage::Turret("turret_a"));
  (void)unInstallTurret(stage.station, 5);
  // Slot 5 was emptied and slot 3 filled, although the install named a new, unrelated station.
  // Slot 2 is untouched.
  EXPECT_EQ(shown(), "23");

  // A record without the slot's turret empties that mount on the next init.
  stage.station->forts->erase(2);
  model.init(stage.station, false);
  // Slot 3 is empty too: its turret came with an event for another station, so this record never
  // held it, and init follows the record alone.
  EXPECT_EQ(shown(), "");

  // Disabled, the model hears nothing.
  model.gameObject().SetActive(false);
  (void)installTurret(stage.station, 4, unit_models::UnitStage::Turret("turret_a"));
  EXPECT_EQ(shown(), "");
}

TEST(ColonizeShipContent, InstallLabelsOpenOnUnlockedSlotsOnly) {
  ContentStage stage;
  stage.station->unlockAmm = "1,2,4";
  auto turret = unit_models::UnitStage::Turret("turret_a");
  turret->level = 3;
  stage.station->forts->insert(2, turret);
  ColonizeShipBehaviour& model = stage.Shown();
  // All colliders start disabled, so a label without an "x" shows that opening the labels switched
  // its collider on.
  for (const auto& mount : model.bases) mount->gameObject().GetComponent<plat::phys::Collider>()->setEnabled(false);
  auto labels = [&model] {
    std::string shown;
    for (const auto& mount : model.bases) {
      if (!mount->m_IsDuiVisible) continue;
      const bool taps = mount->gameObject().GetComponent<plat::phys::Collider>()->enabled();
      // Each visible label reads as index, colon, level, with an "x" added when the mount cannot
      // be tapped. Slot 2 with its level 3 turret gives "2:3 ".
      shown += std::to_string(mount->index) + ":" + std::to_string(mount->m_level) + (taps ? " " : "x ");
    }
    return shown;
  };
  model.ShowInstallTurretDUI(true);
  // Slot 3 is missing because unlockAmm does not list it. Slots 1 and 4 are unlocked but empty, so
  // their level is 0.
  EXPECT_EQ(labels(), "1:0 2:3 4:0 ");
  model.ShowInstallTurretDUI(false);
  // Hidden labels are skipped by the helper, so this says nothing about whether the colliders stay
  // enabled.
  EXPECT_EQ(labels(), "");
}

TEST(ColonizeShipContent, GuardsAtTheOriginAreNotPlaced) {
  ContentStage stage;
  plat::GameObject& layout = plat::GameObject::Create("layout");
  // The layout stands away from the origin so that local and world placement give different
  // results.
  layout.transform().setPosition({100, 0, 0});
  // The position at zero sits in the middle of the list, so the test also shows that the guards
  // after it are still placed and keep their order.
  for (const plat::Vector3& at : {plat::Vector3{1, 0, 2}, plat::Vector3::zero, plat::Vector3{-3, 0, 4}}) {
    auto guard = std::make_shared<GuardSatellite>();
    guard->path = "guard";
    guard->position(at);
    stage.station->guards.push_back(guard);
  }
  ColonizeShipBehaviour& model = stage.Shown();
  model.defendRange = &plat::GameObject::Create("defendRange", &layout);
  // The second pass runs on the same model and again expects two guards, so InitGuards has to
  // replace the earlier ones, not add to them.
  for (bool local : {true, false}) {
    SCOPED_TRACE(local ? "local" : "world");
    model.InitGuards(local);
    ASSERT_EQ(stage.editor->guards.size(), 2u);
    // Read as local, (1, 0, 2) ends up at (101, 0, 2) in the world. Read as world, it stays where
    // it is.
    const plat::Vector3 offset = local ? plat::Vector3{100, 0, 0} : plat::Vector3::zero;
    EXPECT_EQ(stage.editor->guards[0]->transform().position(), (plat::Vector3{1, 0, 2} + offset));
    EXPECT_EQ(stage.editor->guards[1]->transform().position(), (plat::Vector3{-3, 0, 4} + offset));
    // The guards hang beside defendRange, under its parent, whichever way their positions are
    // read.
    EXPECT_EQ(stage.editor->guards[0]->gameObject().parent(), &layout);
  }
}

TEST(ColonizeShipContent, HulksFloatAroundTheHomeStationOnly) {
  for (bool home : {true, false}) {
    SCOPED_TRACE(home ? "the station defending home" : "another station");
    ContentStage stage;
    Player::player = std::make_shared<Player>();
    // In the first pass the model's own record is the station defending home. In the second
    // another record has that state, so the model must show no hulks although the player has some.
    auto homeStation = home ? stage.station : std::make_shared<ColonizeStation>();
    homeStation->state = ColonizeStation::DEFEND_HOME;
    Player::player->ColonizeStationList(std::make_shared<Player::StationList>(Player::StationList{homeStation}));
    SpaceHulk small;
    small.tonsLevel = 1;
    small.x = 4;
    small.z = -2;
    SpaceHulk unknown;
    unknown.tonsLevel = 9;  // no model
    Player::player->DebrisList = {small, unknown};
    ColonizeShipBehaviour& model = stage.Shown();
    model.initSpaceHulk();
    // Two hulks are listed but only one is made, since tonsLevel 9 has no model and is passed
    // over.
    ASSERT_EQ(model.debrisList.size(), home ? 1u : 0u);
    if (!home) continue;
    plat::GameObject& hulk = *model.debrisList[0];
    EXPECT_EQ(hulk.parent(), &model.gameObject());
    EXPECT_EQ(hulk.transform().localPosition(), (plat::Vector3{4, 0, -2}));
    const DebrisBehaviour* drift = hulk.GetComponent<DebrisBehaviour>();
    EXPECT_GE(drift->hulk.HP, 1);
    EXPECT_LE(drift->hulk.HP, 2);

    model.initSpaceHulk();  // shown again, not twice
    stage.frames(1);
    EXPECT_EQ(model.debrisList.size(), 1u);
    // The live children are counted as well as the list, because a correct list alone would not
    // reveal an old hulk left in the scene.
    EXPECT_EQ(model.gameObject().GetComponentsInChildren<DebrisBehaviour>(false).size(), 1u);
  }
}

TEST(ColonizeShipContent, RefineriesInTheEditorAndInBattleTakeTheShape) {
  ContentStage stage;
  ColonizeShipBehaviour& model = stage.Shown();
  RecordingRefinery editorRefinery;
  // The editor lists bare pointers while the battle list holds references to components. The same
  // two calls have to reach both.
  stage.editor->refineries = {&editorRefinery};
  auto& fighting = plat::GameObject::Create("refinery").AddComponent<RecordingRefinery>();
  model.fightBuildings.emplace_back(&fighting);
  stage.station->colonizeState = 1;
  model.SetRefineState();
  model.SetRefine("changeInt", 10);
  // With colonizeState at 1, SetRefineState sends 15 under "state", while SetRefine passes its
  // name and number on unchanged. The comparison also fixes the order of the two.
  const std::vector<std::pair<std::string, int>> expected{{"state", 15}, {"changeInt", 10}};
  EXPECT_EQ(editorRefinery.values, expected);
  EXPECT_EQ(fighting.values, expected);
}

TEST(ColonizeShipContent, ClearAllReleasesEverythingTheModelHolds) {
  ContentStage stage;
  stage.station->forts->insert(1, unit_models::UnitStage::Turret("turret_a"));
  ColonizeShipBehaviour& model = stage.Shown();
  plat::Ref<plat::GameObject> hulk(&plat::GameObject::Create("hulk", &model.gameObject()));
  model.debrisList.push_back(hulk);
  auto& ship = plat::GameObject::Create("ship").AddComponent<RecordingRefinery>();
  model.fightBuildings.emplace_back(&ship);
  // Setting up the model may already have cleared the editor, so only the difference made by
  // ClearAll is checked.
  const int clearedBefore = stage.editor->cleared;
  model.ClearAll();
  stage.frames(1);
  EXPECT_TRUE(model.debrisList.empty());
  EXPECT_FALSE(hulk);
  EXPECT_FALSE(model.fightBuildings[0]) << "the battle unit is destroyed, its entry kept";
  // The list keeps its length and the entry becomes an empty reference, so code that walks
  // fightBuildings after a ClearAll has to test each one.
  EXPECT_EQ(model.fightBuildings.size(), 1u);
  EXPECT_FALSE(model.findBase(1)->turretObj);
  EXPECT_EQ(stage.editor->cleared, clearedBefore + 1);
  EXPECT_EQ(model.colonizeStation, nullptr);
}

TEST(ColonizeShipContent, ListenersHandTheEditorItsListsWhileEnabled) {
  ContentStage stage;
  stage.AddSkins();
  ColonizeShipBehaviour& model = stage.Shown();
  // Model() calls init before the editor is attached, so nothing has been handed over yet. The
  // init below is the first one that the editor sees.
  EXPECT_EQ(stage.editor->calls, (std::vector<std::string>{}));
  model.init(stage.station, false);
  EXPECT_EQ(stage.editor->calls, (std::vector<std::string>{"units"}));
  stage.editor->calls.clear();

  ColonizeStationSignals::fleetsChange.emit({std::make_shared<CombatUnit>()});
  ColonizeStationSignals::guardsChange.emit({});
  EXPECT_EQ(stage.editor->calls, (std::vector<std::string>{"fleets 1", "guards 0"}));

  // A skin chosen in a list, then none (the record's own skin).
  Messenger::Broadcast(EGameEvent::E_colonizeStationSkinListChange, *stage.skins.find(1003));
  EXPECT_EQ(ContentStage::EffectIn(model, "Skin"), "none");
  // A null skin in the message means the choice was taken back, and the model then falls back to
  // the sid in its record.
  stage.station->m_skinSid = 1002;
  Messenger::Broadcast(EGameEvent::E_colonizeStationSkinListChange, std::shared_ptr<Skin>());
  EXPECT_EQ(ContentStage::EffectIn(model, "Skin"), "skin_fx(Clone)");

  // A new list rebinds the model to its station's new record, dredgers out.
  auto fresh = std::make_shared<ColonizeStation>();
  fresh->uid = stage.station->uid;
  auto other = std::make_shared<ColonizeStation>();
  // The other station comes first in the list, so the model has to find its record by uid and
  // cannot simply take the first.
  other->uid = 7;
  Messenger::Broadcast(EGameEvent::E_colonizeStationListChange,
                       std::make_shared<Player::StationList>(Player::StationList{other, fresh}));
  EXPECT_EQ(model.colonizeStation, fresh);
  // Only the last call is compared, so calls made earlier in the rebinding are left open.
  EXPECT_EQ(stage.editor->calls.back(), "units+dredgers");

  stage.editor->calls.clear();
  model.gameObject().SetActive(false);
  ColonizeStationSignals::fleetsChange.emit({});
  EXPECT_TRUE(stage.editor->calls.empty());
}

TEST(ColonizeShipContent, RefreshRebuildsTheUnitsWithDredgersAndKeepsTheHulks) {
  ContentStage stage;
  stage.station->forts->insert(2, unit_models::UnitStage::Turret("turret_a"));
  ColonizeShipBehaviour& model = stage.Shown();
  RecordingRefinery refinery;
  stage.editor->refineries = {&refinery};
  plat::Ref<plat::GameObject> hulk(&plat::GameObject::Create("hulk", &model.gameObject()));
  model.debrisList.push_back(hulk);
  stage.editor->calls.clear();

  stage.station->forts->erase(2);
  // The turret moves from slot 2 to slot 4 in the record alone, with no install event, so the
  // mounts can only learn of it through Refresh.
  stage.station->forts->insert(4, unit_models::UnitStage::Turret("turret_a"));
  stage.station->colonizeState = 1;
  model.Refresh();
  stage.frames(1);
  EXPECT_EQ(stage.editor->calls, (std::vector<std::string>{"units+dredgers"}));
  EXPECT_FALSE(model.findBase(2)->turretObj);
  EXPECT_TRUE(model.findBase(4)->turretObj);
  EXPECT_EQ(refinery.values, (std::vector<std::pair<std::string, int>>{{"state", 15}}));
  EXPECT_TRUE(hulk) << "the hulks are not shown again";
  EXPECT_EQ(model.debrisList.size(), 1u);

  // Without a record nothing is rebuilt.
  model.ClearAll();
  // Emptied after ClearAll, so that only calls made by Refresh are counted. ClearAll has also left
  // the model without a station.
  stage.editor->calls.clear();
  model.Refresh();
  EXPECT_TRUE(stage.editor->calls.empty());
}

TEST(ColonizeShipContent, TheEditorsShipsAndRefineriesHideTogetherAndGoBackToTheirRecords) {
  ContentStage stage;
  ColonizeShipBehaviour& model = stage.Shown();
  plat::GameObject& ship = plat::GameObject::Create("ship", &model.gameObject());
  plat::GameObject& refinery = plat::GameObject::Create("refinery", &model.gameObject());
  plat::GameObject& guard = plat::GameObject::Create("guard", &model.gameObject());
  // The recorded places differ from where the objects are put below, so only a real return to the
  // records can pass. The guard is a child of the model but has no place here, which is why hiding
  // leaves it alone.
  stage.editor->places = {{plat::Ref<plat::GameObject>(&ship), {1, 0, 2}},
                          {plat::Ref<plat::GameObject>(&refinery), {-3, 0, 5}}};
  for (plat::GameObject* moved : {&ship, &refinery}) {
    moved->transform().setLocalPosition({9, 9, 9});
    moved->transform().setLocalRotation(plat::Quaternion::Euler(0, 90, 0));
  }

  model.setUnitsVisiable(false);
  EXPECT_FALSE(ship.activeSelf());
  EXPECT_FALSE(refinery.activeSelf());
  EXPECT_TRUE(guard.activeSelf()) << "guards are not the editor's units here";
  model.setUnitsVisiable(true);
  EXPECT_TRUE(ship.activeSelf());
  EXPECT_TRUE(refinery.activeSelf());

  model.resetALlShipPosition();
  EXPECT_EQ(ship.transform().localPosition(), (plat::Vector3{1, 0, 2}));
  EXPECT_EQ(refinery.transform().localPosition(), (plat::Vector3{-3, 0, 5}));
  EXPECT_EQ(ship.transform().localRotation(), plat::Quaternion::identity);
  EXPECT_EQ(refinery.transform().localRotation(), plat::Quaternion::identity);

  // A unit destroyed meanwhile is passed over.
  plat::DestroyImmediate(ship);
  model.setUnitsVisiable(false);
  model.resetALlShipPosition();
  EXPECT_FALSE(refinery.activeSelf());
}

TEST(ColonizeShipContent, TheStateTextNamesTheShape) {
  ContentStage stage;
  plat::ui::Localization::SetTable("en", {{"Attack_State", "Attack"}, {"Defend_State", "Defence"}});
  ColonizeShipBehaviour& model = stage.Shown();
  model.SetCurrentState(ShipState::Attack);
  EXPECT_EQ(model.GetStateStr(), "Attack");
  model.SetCurrentState(ShipState::Defend);
  EXPECT_EQ(model.GetStateStr(), "Defence");
  // The text table is static, so it is reset here to keep these words out of later tests.
  plat::ui::Localization::Reset();
}

TEST(ColonizeShipRange, TheMarkerTrailsTheCameraDistanceWithinItsStepsInDefendModeOnly) {
  struct Case {
    float cameraDistance;
    float size;
  };
  // The size follows the distance but stays between the first and last range step: 2 is raised to
  // 4, 7 stays 7 and is not snapped to 8, and 30 is cut to 12.
  for (const Case& c : {Case{2, 4}, Case{7, 7}, Case{30, 12}}) {
    SCOPED_TRACE(c.cameraDistance);
    ContentStage stage;
    ColonizeShipBehaviour& model = stage.Shown();
    // The orbit's object stays inactive: only its distance is read.
    plat::GameObject& camera = plat::GameObject::Create("camera");
    camera.SetActive(false);
    TBOrbit& orbit = camera.AddComponent<TBOrbit>();
    orbit.distance = c.cameraDistance;
    TBOrbit::mainOrbit = &orbit;
    plat::GameObject& marker = plat::GameObject::Create("defendRange", &model.gameObject());
    model.defendRange = &marker;
    model.rangeSteps = {4, 8, 12};

    stage.rig.harness().fixedSteps(3);
    EXPECT_EQ(marker.transform().localScale(), plat::Vector3::one) << "not in defend mode";
    model.DefendMode(true);
    EXPECT_TRUE(marker.activeSelf());
    stage.rig.harness().fixedSteps(1);
    // One step behind: the first step still heads for the old size (zero).
    EXPECT_EQ(model.IdealScale, (plat::Vector3{c.size, c.size, c.size}));
    // The marker starts at scale 1 and covers a fifth of the way to zero in this step: 1 + (0 - 1)
    // * 0.2 = 0.8. All three cases therefore give the same value, whatever their target.
    EXPECT_NEAR(marker.transform().localScale().x, 0.8f, 1e-5f);
    EXPECT_TRUE(ColonizeShipBehaviour::inLerp);
    stage.rig.harness().fixedSteps(100);
    // The easing may stop just short of the target, hence the tolerance, and inLerp must have
    // dropped by then.
    EXPECT_NEAR(marker.transform().localScale().x, c.size, 0.011f);
    EXPECT_FALSE(ColonizeShipBehaviour::inLerp);
    model.DefendMode(false);
    EXPECT_FALSE(marker.activeSelf());
    // The main orbit is static, so it is cleared before the next case builds its own camera.
    TBOrbit::mainOrbit = {};
  }
}

TEST(ColonizeShipContent, TheListListenerIsLeftOutInBattle) {
  ContentStage stage;
  // Set before the model is built, so the battle state already holds when the model takes up its
  // listeners.
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  ColonizeShipBehaviour& model = stage.Shown();
  auto fresh = std::make_shared<ColonizeStation>();
  fresh->uid = stage.station->uid;
  Messenger::Broadcast(EGameEvent::E_colonizeStationListChange,
                       std::make_shared<Player::StationList>(Player::StationList{fresh}));
  // The new record has the same uid, which outside battle is enough to rebind the model. Keeping
  // the old one shows that the list was not heard.
  EXPECT_EQ(model.colonizeStation, stage.station);
  // The stage does not restore the scene state, so it is put back by hand for later tests.
  BattleManager::sceneState = BattleState::BATTLE_END;
}

}  // namespace
