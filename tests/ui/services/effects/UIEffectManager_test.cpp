/*
 * Runs the effect manager through the life of its three kinds of effect: temporary, permanent and
 * flying. The fixture installs packaged templates, a scene camera and an inactive root with anchor
 * and pool, then activates the root and listens for arrivals. Tests show effects, advance time in
 * quarter-second frames and check which list holds an effect, whether its copy went idle and which
 * arrivals were announced. Loader and messenger state is shared by the process, so it is reset
 * before and after each test.
 */
#include "ui/services/effects/UIEffectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/scene/SceneReference.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/services/TemplateBook.h"

namespace {

using plat::GameObject;
using plat::Vector3;

class UIEffectManagerTest : public ::testing::Test {
 protected:
  // Frames of 0.25 s are exact in binary floating point, so twenty of them add up to 5 s without
  // rounding and the frame counts below can be exact.
  UIEffectManagerTest() : h(0.25f) {
    ResourcesLoader::ResetForTests();
    Messenger::ResetForTests();
    for (const char* name : {"UI_Eff_coin_finish", "Eff_Fly_yellow", "UI_Eff_coin_finish_yellow"}) {
      book.addPackaged(name);
    }
    book.install();

    GameObject& camera = h.engine().CreateObject("2dCamera");
    camera.AddComponent<plat::ui::UiCamera>();
    GameObject& references = h.engine().CreateObject("SceneReference");
    // The reference object is activated only once the camera has been entered in its list, so
    // activation finds the list filled.
    references.SetActive(false);
    references.AddComponent<SceneReference>().references.emplace_back(camera);
    references.SetActive(true);

    GameObject& root = h.engine().CreateObject("UIEffect");
    root.SetActive(false);
    anchor = &h.engine().CreateObject("EffectAnchor", &root);
    // The offset of 7 in z separates the anchor's origin from the world's, so a local position of
    // zero means something different from a world position of zero.
    anchor->transform().setPosition(Vector3{0, 0, 7});
    pool = &h.engine().CreateObject("Pool", &root);
    h.engine().CreateObject("Camera", &root).AddComponent<plat::ui::UiCamera>();
    manager = &root.AddComponent<UIEffectManager>();
    root.SetActive(true);

    arrivals = Messenger::AddListener(
        EGameEvent::E_Arrive, Listener<std::string>(this, "arrive", [this](const std::string& name) {
          arrived.push_back(name);
        }));
  }
  ~UIEffectManagerTest() override {
    ResourcesLoader::ResetForTests();
    Messenger::ResetForTests();
  }

  testing_support::Harness h;
  uisvc_testing::TemplateBook book;
  GameObject* anchor = nullptr;
  GameObject* pool = nullptr;
  UIEffectManager* manager = nullptr;
  Messenger::Handle arrivals;
  std::vector<std::string> arrived;
};

TEST_F(UIEffectManagerTest, TemporaryEffectsLastFiveSecondsAndOneIdleCopyIsKept) {
  // The spaces around the name are trimmed: the copy below carries the bare name, and both calls
  // end up sharing one pool entry.
  manager->ShowTemporaryEffect(" UI_Eff_coin_finish ", Vector3::zero);
  manager->ShowOneEffect("UI_Eff_coin_finish", Vector3::zero);
  ASSERT_EQ(manager->temporaryEffects.size(), 2u);
  // The copies are held by reference because the manager's list is emptied later. Such a reference
  // tests false once its object is destroyed, which the checks after the expiry use.
  plat::Ref<GameObject> first = manager->temporaryEffects[0]->obj;
  plat::Ref<GameObject> second = manager->temporaryEffects[1]->obj;
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->name(), "UI_Eff_coin_finish");
  EXPECT_EQ(first->parent(), anchor);
  EXPECT_EQ(first->layer(), 14);
  EXPECT_EQ(first->transform().localPosition(), Vector3::zero) << "the zero vector is the anchor's origin";

  // Nineteen frames make 4.75 s, just short of the limit; the twentieth reaches 5 s.
  h.frames(19);
  EXPECT_EQ(manager->temporaryEffects.size(), 2u);
  h.frames(1);
  EXPECT_TRUE(manager->temporaryEffects.empty()) << "ends in the frame that reaches 5 s";
  EXPECT_EQ(manager->effectDic.size(), 1u);
  // The list is walked from its end: the later one goes idle, the earlier is destroyed.
  EXPECT_TRUE(second);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(second->parent(), pool);
  EXPECT_FALSE(first) << "a second idle copy of one name is destroyed";

  manager->ShowPermenantEffect("UI_Eff_coin_finish", Vector3::zero);
  EXPECT_EQ(manager->permenantEffects.front()->obj.get(), second.get()) << "the idle copy is reused";
  EXPECT_TRUE(second->activeSelf());
  // The two effects shown together cost one read each. The permanent one adds none, because it
  // takes the idle copy.
  EXPECT_EQ(book.reads("UI_Eff_coin_finish"), 2);
}

TEST_F(UIEffectManagerTest, FlightArrivesAfterItsDistanceAtThreeUnitsASecond) {
  // The way from x = 1 to x = 4 is 3 units, so at 3 units a second the flight lasts 1 s. After 0.5
  // s the copy is near 1 + 1.5 = 2.5; at 0.9 s it has not arrived, and at 1.25 s it has.
  manager->ShowFlyEffect("Eff_Fly_yellow", Vector3{1, 0, 0}, Vector3{4, 0, 0});
  ASSERT_EQ(manager->flyEffects.size(), 1u);
  plat::Ref<GameObject> copy = manager->flyEffects[0]->obj;
  h.advance(0.5f);
  EXPECT_NEAR(copy->transform().position().x, 2.5f, 0.26f);
  h.advance(0.4f);
  EXPECT_TRUE(arrived.empty());
  h.advance(0.35f);
  EXPECT_EQ(arrived, std::vector<std::string>{"Eff_Fly_yellow"});
  EXPECT_TRUE(manager->flyEffects.empty());
  EXPECT_EQ(manager->effectDic.count("Eff_Fly_yellow"), 1u);
  // A further second shows that an arrival is announced once and not repeated by later frames.
  h.advance(1.0f);
  EXPECT_EQ(arrived.size(), 1u);
}

TEST_F(UIEffectManagerTest, AFlightToItsOwnStartArrivesThere) {
  // Start and target coincide, so the flight has length 0 and no direction. It must still place
  // the copy there and announce its arrival within two frames.
  manager->ShowFlyEffect("Eff_Fly_yellow", Vector3{2, 1, 0}, Vector3{2, 1, 0});
  ASSERT_EQ(manager->flyEffects.size(), 1u);
  plat::Ref<GameObject> copy = manager->flyEffects[0]->obj;
  EXPECT_EQ(copy->transform().position(), (Vector3{2, 1, 0}));
  h.frames(2);
  EXPECT_EQ(arrived, std::vector<std::string>{"Eff_Fly_yellow"});
  EXPECT_TRUE(manager->flyEffects.empty());
}

TEST_F(UIEffectManagerTest, HideAllPutsEverythingAwayWithoutArrival) {
  GameObject& start = h.engine().CreateObject("Chest");
  start.transform().setPosition(Vector3{1, 0, 0});
  // This hook gives a target position for the field "metal" and nothing for other fields. The two
  // calls below together leave one temporary effect and one flight.
  UIEffectManager::SetHooks({{}, [](std::string_view field) -> std::optional<Vector3> {
                               return field == "metal" ? std::optional<Vector3>(Vector3{9, 0, 0}) : std::nullopt;
                             }});
  manager->ShowReceiveRes(UIEffectManager::type_Metal, start);
  manager->ShowReceiveRes(4, start);
  EXPECT_EQ(manager->temporaryEffects.size(), 1u);
  EXPECT_EQ(manager->flyEffects.size(), 1u);
  EXPECT_EQ(manager->flyEffects[0]->name, "Eff_Fly_yellow");

  manager->HideAllEffect();
  // Five seconds is longer than the flight could take and as long as a temporary effect lasts, so
  // a timer still running would show up here as an arrival.
  h.advance(5.0f);
  EXPECT_TRUE(arrived.empty());
  EXPECT_TRUE(manager->flyEffects.empty());
  EXPECT_TRUE(manager->temporaryEffects.empty());
  // One entry for the temporary effect's name and one for the flight's: hiding returns the copies
  // to the pool.
  EXPECT_EQ(manager->effectDic.size(), 2u);
  EXPECT_FALSE(manager->gameObject().activeSelf());
  // The hooks are class-wide and would otherwise stay in force for later tests.
  UIEffectManager::SetHooks({});
}

TEST_F(UIEffectManagerTest, MissingEffectIsLoggedAndFliesNowhere) {
  testing_support::LogCapture log;
  manager->ShowFlyEffect("Eff_None", Vector3{1, 0, 0}, Vector3{2, 0, 0});
  manager->ShowTemporaryEffect("", Vector3::zero);
  EXPECT_TRUE(log.contains("can not find effect --Eff_None"));
  EXPECT_TRUE(manager->flyEffects.empty());
  // The wait gives a flight wrongly started for the missing name time to arrive, which its length
  // of 1 unit would allow.
  h.advance(2.0f);
  EXPECT_TRUE(arrived.empty());
}

}  // namespace
