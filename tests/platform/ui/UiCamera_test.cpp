/*
 * Drives the UI camera with injected touches and checks which object gets them, in what order its
 * events come, and which camera serves a layer. Most tests show a template through the UI driver,
 * click by path or touch a screen point, and then read a model, a log of events or the object
 * found there. The last test compares the ray with a slow walk of the object tree after each of a
 * long chain of changes. The camera's hooks are static, so the test that sets them clears them
 * again.
 */
#include "platform/ui/UiCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/res/Package.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Collider.h"
#include "platform/ui/ColliderBox.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/template/Template.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"
#include "tests/support/UiTestModels.h"

namespace {

using plat::GameObject;
using plat::Vector2;
using plat::ui::TemplateBuilder;
using testing_support::DialogModel;

// Writes every UI event its object gets into a shared log.
class Recorder : public plat::Behaviour, public plat::ui::UiEventHandler {
 public:
  // Must be set before the first event, since note writes through it. Recorders that share one log
  // show the order of events across objects.
  std::shared_ptr<std::vector<std::string>> log;
  void note(const std::string& what) { log->push_back(gameObject().name() + ":" + what); }
  void OnUiPress(bool pressed) override { note(pressed ? "press" : "release"); }
  void OnUiClick() override { note("click"); }
  void OnUiDragStart() override { note("dragStart"); }
  void OnUiDrag(Vector2) override { note("drag"); }
  void OnUiDragEnd() override { note("dragEnd"); }
  void OnUiDrop(GameObject& dragged) override { note("drop(" + dragged.name() + ")"); }
  void OnUiTooltip(bool show) override { note(show ? "tooltip" : "untooltip"); }
};

class UiCameraTest : public ::testing::Test {
 protected:
  // Members are built in this order: the log listens before the harness starts, and the driver
  // needs a finished harness.
  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  plat::Package package{CORVANE_TEST_DATA_DIR "/package"};
  DialogModel model;

  GameObject& showDialog() {
    std::shared_ptr<const plat::ui::Template> dialog = plat::ui::Template::Load(package, "uikit/Dialog");
    EXPECT_NE(dialog, nullptr);
    GameObject& made = ui.show(*dialog);
    // From here on the dialog's bindings read this test's model, so a test changes the dialog by
    // setting the model's properties and reads its clicks from the model's counters.
    made.GetComponent<plat::ui::DataContext>()->SetContext(&model);
    return made;
  }

  // A full-screen panel at a depth with one collider of the given size at the origin.
  GameObject& showCover(int depth, int width, int height) {
    // The tests use depth 5 for a cover behind the dialog and 20 for one in front of it.
    return ui.show(*TemplateBuilder("Cover")
                        .component("Panel", {{"depth", depth}})
                        .child(TemplateBuilder("Shield")
                                   .component("Widget", {{"width", width}, {"height", height}})
                                   .component("Collider"))
                        .build());
  }
};

TEST_F(UiCameraTest, ClicksReachTheButtonOverTheBackground) {
  showDialog();
  model.MsgProperty.set("Leave the corps?");
  EXPECT_EQ(ui.text("UIRoot/Dialog/Msg"), "Leave the corps?");

  EXPECT_TRUE(ui.click("UIRoot/Dialog/Ok"));
  EXPECT_TRUE(ui.click("UIRoot/Dialog/Cancel"));
  // The background takes this click itself, so neither counter moves because of it.
  EXPECT_TRUE(ui.click("UIRoot/Dialog/Bg"));
  EXPECT_EQ(model.confirmed, 1);
  EXPECT_EQ(model.cancelled, 1);
}

TEST_F(UiCameraTest, AHigherPanelCoversAndALowerOneDoesNot) {
  GameObject& dialog = showDialog();
  const Vector2 ok = ui.screenPointOf(*dialog.FindChild("Ok"));

  GameObject& below = showCover(5, 960, 640);
  EXPECT_TRUE(ui.click("UIRoot/Dialog/Ok"));
  EXPECT_EQ(model.confirmed, 1);
  plat::Destroy(below);

  showCover(20, 960, 640);
  ::testing::AssertionResult covered = ui.click("UIRoot/Dialog/Ok");
  EXPECT_FALSE(covered);
  // The driver's click reports who is in the way instead of just failing.
  EXPECT_NE(std::string(covered.message()).find("covered by 'Shield'"), std::string::npos);
  // A raw tap at the button's point skips the driver's check and shows that the touch itself does
  // not get through the cover.
  ui.tap(ok);
  EXPECT_EQ(model.confirmed, 1);
}

// A cover shrunk to nothing, by its own scale or its parent's, across x or y, hides
// nothing; grown back, it covers again.
TEST_F(UiCameraTest, AColliderScaledToNothingCoversNothing) {
  showDialog();
  GameObject& cover = showCover(20, 960, 640);
  GameObject& shield = *cover.FindChild("Shield");
  // In turn: both axes flat, y alone, x alone, and the parent flat while the shield keeps its own
  // scale.
  const std::pair<GameObject*, plat::Vector3> flat[] = {
      {&shield, {0, 0, 0}}, {&shield, {1, 0, 1}}, {&shield, {0, 1, 1}}, {&cover, {0, 0, 0}}};
  int confirmed = 0;
  for (const auto& [object, scale] : flat) {
    object->transform().setLocalScale(scale);
    EXPECT_TRUE(ui.click("UIRoot/Dialog/Ok")) << object->name() << " " << scale.x << "," << scale.y;
    // The count rises by one in each pass, so a click that slipped through the restored cover
    // would show up in the next pass as a number too high.
    EXPECT_EQ(model.confirmed, ++confirmed);
    object->transform().setLocalScale({1, 1, 1});
    EXPECT_FALSE(ui.click("UIRoot/Dialog/Ok")) << object->name();
  }
}

TEST_F(UiCameraTest, ADisabledOrInactiveButtonTakesNoClick) {
  GameObject& dialog = showDialog();
  const Vector2 ok = ui.screenPointOf(*dialog.FindChild("Ok"));

  model.CanConfirmProperty.set(false);
  // The button is disabled through its binding here, and through its object being inactive further
  // down. Both must stop the click, but the first leaves the object active.
  EXPECT_FALSE(ui.click("UIRoot/Dialog/Ok"));
  // The touch falls through to the background.
  EXPECT_EQ(ui.objectAt(ok), dialog.FindChild("Bg"));
  ui.tap(ok);
  EXPECT_EQ(model.confirmed, 0);

  model.CanConfirmProperty.set(true);
  dialog.FindChild("Ok")->SetActive(false);
  EXPECT_FALSE(ui.click("UIRoot/Dialog/Ok"));
  dialog.FindChild("Ok")->SetActive(true);
  EXPECT_TRUE(ui.click("UIRoot/Dialog/Ok"));
  EXPECT_EQ(model.confirmed, 1);
}

TEST_F(UiCameraTest, AWidgetClippedAwayByItsPanelIsNotHit) {
  GameObject& list = ui.show(*TemplateBuilder("Clip")
                                  .component("Panel", {{"clipping", "Clip"}, {"baseClipRegion", {0, 0, 200, 200}}})
                                  .child(TemplateBuilder("Inside").component("Widget", {{"width", 50}, {"height", 50}}).component("Collider"))
                                  .child(TemplateBuilder("Outside")
                                             .position({300, 0, 0})
                                             .component("Widget", {{"width", 50}, {"height", 50}})
                                             .component("Collider"))
                                  .build());
  EXPECT_TRUE(ui.click("UIRoot/Clip/Inside"));
  EXPECT_FALSE(ui.click("UIRoot/Clip/Outside"));
  // The region is centred on the panel and reaches 100 units each way, while "Outside" spans 275
  // to 325. Its collider is there, but being clipped away it takes no touch, and nothing lies
  // behind it.
  EXPECT_EQ(ui.objectAt(ui.screenPointOf(*list.FindChild("Outside"))), nullptr);
}

TEST_F(UiCameraTest, RoutesPressClickDragDropAndTooltipInOrder) {
  GameObject& stage = ui.show(*TemplateBuilder("Stage")
                                   .component("Panel")
                                   .child(TemplateBuilder("Card").position({-200, 0, 0}).component("Widget").component("Collider"))
                                   .child(TemplateBuilder("Slot").position({200, 0, 0}).component("Widget").component("Collider"))
                                   .build());
  auto events = std::make_shared<std::vector<std::string>>();
  for (const char* name : {"Card", "Slot"}) stage.FindChild(name)->AddComponent<Recorder>().log = events;
  // Both points are taken once up front, since the gestures report events but do not move the
  // objects.
  const Vector2 card = ui.screenPointOf(*stage.FindChild("Card"));
  const Vector2 slot = ui.screenPointOf(*stage.FindChild("Slot"));
  plat::input::TouchInjector& touches = ui.runtime().touches();

  struct Case {
    const char* name;
    std::function<void()> gesture;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"click", [&] { ui.tap(card); }, {"Card:press", "Card:release", "Card:click"}},
      {"drag and drop",
       [&] {
         touches.Press(1, card);
         // Both moves are injected before a frame runs, yet each arrives as its own drag, the
         // first with dragStart before it. The release goes to the card, then the slot under the
         // finger gets the drop, and dragEnd comes last.
         touches.Move(1, (card + slot) * 0.5f);
         touches.Move(1, slot);
         touches.Release(1);
         ui.frames(4);
       },
       {"Card:press", "Card:dragStart", "Card:drag", "Card:drag", "Card:release", "Slot:drop(Card)", "Card:dragEnd"}},
      {"released elsewhere is no click",
       [&] {
         touches.Press(1, card);
         // Two moves give a single drag here, as the step of 5 pixels is too short to count as
         // one. No object lies at the release point, so there is neither a drop nor a click.
         touches.Move(1, card + Vector2{5, 0});
         touches.Move(1, Vector2{480, 600});
         touches.Release(1);
         ui.frames(4);
       },
       {"Card:press", "Card:dragStart", "Card:drag", "Card:release", "Card:dragEnd"}},
      {"tooltip",
       [&] {
         touches.Press(1, card);
         // This frame lets the press arrive before the clock moves on. Holding still for 1.1 s
         // then brings the tooltip, and the release hides it and still counts as a click.
         ui.frames(1);
         h.advance(1.1f);
         touches.Release(1);
         ui.frames(1);
       },
       {"Card:press", "Card:tooltip", "Card:release", "Card:untooltip", "Card:click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is shared by all the cases, so it is emptied to leave just the events of this
    // gesture.
    events->clear();
    c.gesture();
    EXPECT_EQ(*events, c.expected);
  }
}

TEST_F(UiCameraTest, TouchHooksSeeClicksAndDragEnds) {
  GameObject& dialog = showDialog();
  std::vector<std::string> seen;
  plat::ui::UiCamera::SetClickHook([&](const plat::ui::TouchRecord& touch) {
    // During the hook clickTime still holds the time before this press, so the difference is
    // positive and to_string turns the true into "1".
    seen.push_back("click " + touch.pressed->name() + " after " + std::to_string(touch.pressTime - touch.clickTime > 0.0f));
  });
  plat::ui::UiCamera::SetDragEndHook([&](const plat::ui::TouchRecord& touch) { seen.push_back("drag " + touch.pressed->name()); });
  EXPECT_TRUE(ui.click("UIRoot/Dialog/Bg"));
  EXPECT_TRUE(ui.click("UIRoot/Dialog/Bg"));
  EXPECT_TRUE(ui.drag("UIRoot/Dialog/Cancel", {0, 50}));
  // The hooks refer to a local vector, so they must be cleared before it goes. The click after
  // this leaves no entry, which proves that they are off.
  plat::ui::UiCamera::SetClickHook(nullptr);
  plat::ui::UiCamera::SetDragEndHook(nullptr);
  EXPECT_TRUE(ui.click("UIRoot/Dialog/Bg"));
  EXPECT_EQ(seen, (std::vector<std::string>{"click Bg after 1", "click Bg after 1", "drag Cancel"}));
  EXPECT_EQ(plat::ui::UiCamera::selectedObject(), dialog.FindChild("Bg"));
}

TEST_F(UiCameraTest, ConvertsBetweenWorldViewportAndScreen) {
  plat::ui::UiCamera& camera = ui.camera();
  const plat::Vector3 world{0.5f, -0.25f, 0.0f};
  const plat::Vector3 screen = camera.WorldToScreenPoint(world);
  // The screen is 960 by 640 and the view reaches 1.5 units sideways and 1 unit up from its
  // centre. So x is 480 + 160 = 640 and y is 320 - 80 = 240.
  EXPECT_FLOAT_EQ(screen.x, 480.0f + 0.5f / 1.5f * 480.0f);
  EXPECT_FLOAT_EQ(screen.y, 320.0f - 0.25f * 320.0f);
  const plat::Vector3 back = camera.ScreenToWorldPoint(screen);
  EXPECT_NEAR(back.x, world.x, 1e-5f);
  EXPECT_NEAR(back.y, world.y, 1e-5f);
  EXPECT_FLOAT_EQ(camera.WorldToViewportPoint(camera.ViewportToWorldPoint({0.25f, 0.75f, 0})).x, 0.25f);

  // With just the bit of layer 8 set, the camera shows no other layer, so the search for layer 5
  // comes back empty.
  camera.cullingMask = 1 << 8;
  EXPECT_EQ(plat::ui::UiCamera::FindCameraForLayer(8), &camera);
  EXPECT_EQ(plat::ui::UiCamera::FindCameraForLayer(5), nullptr);
}

// Of the cameras that show a layer (and, for an object, take its events) the one of
// the highest depth is found; of equal depths the one enabled first.
TEST_F(UiCameraTest, TheCameraForALayerIsTheFrontmostThatShowsIt) {
  auto add = [&](const char* name, float depth, int culling, int events) -> plat::ui::UiCamera& {
    auto& camera = h.engine().CreateObject(name).AddComponent<plat::ui::UiCamera>();
    camera.depth = depth;
    camera.cullingMask = culling;
    // An event mask of -1 has every bit set, so such a camera takes events on each layer that it
    // shows.
    camera.eventReceiverMask = events;
    return camera;
  };
  plat::ui::UiCamera& base = ui.camera();
  base.cullingMask = 1 << 1 | 1 << 2;
  plat::ui::UiCamera& high = add("High", 5, 1 << 2 | 1 << 3, 1 << 3);
  plat::ui::UiCamera& tie = add("Tie", 5, 1 << 3 | 1 << 4, -1);
  plat::ui::UiCamera& low = add("Low", -1, 1 << 4 | 1 << 5, -1);
  struct Case {
    int layer;
    const plat::ui::UiCamera* forLayer;
    const plat::ui::UiCamera* forObject;
  };
  // On layer 2 "High" is in front but takes no events there, so an object gets the base camera. On
  // layer 3 "High" and "Tie" have equal depths and the one enabled first wins. No camera shows
  // layer 6.
  const Case cases[] = {
      {1, &base, &base}, {2, &high, &base}, {3, &high, &high}, {4, &tie, &tie}, {5, &low, &low}, {6, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    GameObject& object = h.engine().CreateObject("Shown");
    object.setLayer(c.layer);
    EXPECT_EQ(plat::ui::UiCamera::FindCameraForLayer(c.layer), c.forLayer);
    EXPECT_EQ(plat::ui::UiCamera::FindCameraFor(object), c.forObject);
  }
  // A disabled camera drops out of the search, which leaves layer 3 to the other camera of the
  // same depth.
  high.setEnabled(false);
  EXPECT_EQ(plat::ui::UiCamera::FindCameraForLayer(3), &tie);
}

TEST_F(UiCameraTest, OutsideEventsTheCurrentCameraIsTheLastEventsElseTheFrontmost) {
  GameObject& frontObject = h.engine().CreateObject("Front");
  auto& front = frontObject.AddComponent<plat::ui::UiCamera>();
  front.depth = 5;
  // This camera does not show the dialog's layer, so it takes none of the clicks, but its depth of
  // 5 still makes it the frontmost.
  front.cullingMask = 1 << 20;
  // A touch that hits nothing makes no camera current.
  ui.tap({2, 2});
  EXPECT_EQ(plat::ui::UiCamera::current(), &front);

  showDialog();
  EXPECT_TRUE(ui.click("UIRoot/Dialog/Ok"));
  // The camera of the last event stays current after the event is over, even with another one in
  // front of it.
  EXPECT_EQ(plat::ui::UiCamera::current(), &ui.camera());

  // Destroying the camera of the last event must also make the platform forget it, so that current
  // falls back to the frontmost instead of a dead object. The driver's camera is gone after this,
  // so it comes last.
  h.engine().DestroyImmediate(ui.camera());
  EXPECT_EQ(plat::ui::UiCamera::current(), &front);
}


// Whether a point in the collider's plane lies in its box, worked out afresh: its own
// centre and size, or with a zero size the rectangle of the widget its object has now.
bool boxHolds(const plat::ui::Collider& collider, const plat::Vector3& local) {
  plat::Vector3 center = collider.center;
  plat::Vector3 size = collider.size;
  // All three sizes must be zero for the widget to count. Without a widget the box stays empty and
  // holds nothing but its centre.
  if (size.x == 0 && size.y == 0 && size.z == 0) {
    if (const auto* widget = collider.gameObject().GetComponent<plat::ui::Widget>()) {
      const std::array<plat::Vector3, 4> corners = widget->localCorners();
      // Corners 0 and 2 lie opposite each other, so their middle is the centre for any pivot. A
      // 700 wide widget with its pivot on the left has its centre 350 to the right of its object.
      center = (corners[0] + corners[2]) * 0.5f;
      size = {static_cast<float>(widget->width), static_cast<float>(widget->height), 0};
    }
  }
  // Points on the edge count as inside, and z is left out because the point already lies in the
  // collider's plane.
  return std::fabs(local.x - center.x) <= size.x * 0.5f && std::fabs(local.y - center.y) <= size.y * 0.5f;
}

// What the ray must find, read the long way: every object active in the hierarchy of
// the active scene, then the persistent one, depth first (an object's colliders before
// its children), keeping the enabled colliders on event layers that contain the point
// and are not clipped away.
std::vector<plat::ui::Collider*> collidersByWalk(const plat::Engine& engine, const plat::ui::UiCamera& camera,
                                                 const plat::Vector3& world) {
  std::vector<plat::ui::Collider*> found;
  const plat::SceneManager& scenes = engine.scenes();
  // The order of the two scenes matters as well as their content, because the walk's order later
  // decides between hits of equal depth.
  for (const plat::Scene* scene : {&scenes.activeScene(), &scenes.persistentScene()}) {
    for (const GameObject* root : scene->GetRootObjects()) {
      for (plat::ui::Collider* collider : root->GetComponentsInChildren<plat::ui::Collider>()) {
        const GameObject& object = collider->gameObject();
        // Turning the point into the object's own space brings in every move and scale above it.
        // Layers and clipping are asked of the platform, so it is the box and the tree that get an
        // independent check here.
        if (collider->isActiveAndEnabled() && camera.takesEventsOn(object.layer()) &&
            boxHolds(*collider, object.transform().InverseTransformPoint(world)) &&
            plat::ui::Panel::IsVisibleThroughPanels(object, world)) {
          found.push_back(collider);
        }
      }
    }
  }
  return found;
}

// The depths a hit on the object must carry, worked out afresh: the nearest panel's on
// the object or above it, and the object's own widget's or else the highest of the
// widgets below it on active objects.
bool freshWidgetDepth(const GameObject& object, int& depth) {
  // An object's own widget wins even when one below it is deeper. On false the depth is left as
  // the caller set it.
  if (const auto* own = object.GetComponent<plat::ui::Widget>()) {
    depth = own->depth;
    return true;
  }
  bool found = false;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    int below = 0;
    const GameObject* child = object.GetChild(i);
    // An inactive child is skipped along with everything under it.
    if (!child->activeInHierarchy() || !freshWidgetDepth(*child, below)) continue;
    // The first widget found is taken whatever the caller's value was, so a negative depth is not
    // lost against a starting zero.
    if (!found || below > depth) depth = below;
    found = true;
  }
  return found;
}

std::pair<int, int> freshDepths(const GameObject& object) {
  std::pair<int, int> depths{0, 0};
  for (const GameObject* at = &object; at; at = at->parent()) {
    // The nearest panel ends the search even when it is disabled, because nothing here asks
    // whether it is enabled. Objects without a panel or a widget keep zeros.
    if (const auto* panel = at->GetComponent<plat::ui::Panel>()) {
      depths.first = panel->depth;
      break;
    }
  }
  freshWidgetDepth(object, depths.second);
  return depths;
}

TEST_F(UiCameraTest, TheRayFindsWhatAWalkOfTheObjectsFindsInTheWalksOrder) {
  plat::Engine& engine = h.engine();
  auto make = [&](const char* name, GameObject* parent, int colliders = 1) -> GameObject& {
    GameObject& object = engine.CreateObject(name, parent);
    // A box this size reaches 2000 units each way, so an object near the origin is hit until a
    // step moves, hides or clips it. A count of 0 makes an object without a collider.
    for (int i = 0; i < colliders; ++i) object.AddComponent<plat::ui::Collider>().size = {4000, 4000, 0};
    return object;
  };
  GameObject& a = make("A", nullptr);
  // Two colliders on one object must give two hits.
  GameObject& a1 = make("A1", &a, 2);
  GameObject& a11 = make("A11", &a1);
  GameObject& a2 = make("A2", &a, 0);
  GameObject& a21 = make("A21", &a2);
  a21.AddComponent<plat::ui::Widget>().depth = 3;
  GameObject& b = make("B", nullptr);
  b.AddComponent<plat::ui::Panel>().depth = 2;
  GameObject& b1 = make("B1", &b);
  GameObject& b2 = make("B2", &b);
  GameObject& far = make("Far", &b);
  // At 9000 its box begins at 7000, so the ray misses it until a later step brings it back.
  far.transform().setLocalPosition({9000, 0, 0});
  GameObject& kept = make("Kept", nullptr);
  // This moves the object to the persistent scene, which the walk reads after the active one.
  engine.DontDestroyOnLoad(kept);
  GameObject& late = make("Late", nullptr);
  // A collider of zero size, its box from its widget; the point 300 units to its left.
  GameObject& boxed = make("Boxed", nullptr);
  // It has no widget yet either, so its box is a single point 300 units away and the ray misses
  // it.
  boxed.GetComponent<plat::ui::Collider>()->size = {};
  boxed.transform().setLocalPosition({300, 0, 0});
  // Looked up anew on each call, because the steps destroy the widget and add others; a stored
  // pointer would go stale.
  auto widgetOf = [&] { return boxed.GetComponent<plat::ui::Widget>(); };
  // The point the ray is cast at, in an object's own plane.
  auto pointIn = [&](const GameObject& object) {
    return object.transform().InverseTransformPoint(ui.camera().ScreenToWorldPoint({480, 320, 0}));
  };
  // Filled by one step and used by later ones, so the steps have to run in the order given.
  GameObject* shown = nullptr;
  GameObject* bare = nullptr;
  // A second collider under "Kept" ("Far" stays marked: it was below "B" when that was).
  auto second = [&]() -> GameObject& { return *kept.FindChild("Kept2"); };

  // Each step changes the tree; after each the ray and the walk must agree.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"as made", [] {}},
      {"a parent deactivated", [&] { a1.SetActive(false); }},
      {"active again, a collider disabled", [&] {
         a1.SetActive(true);
         a1.GetComponent<plat::ui::Collider>()->setEnabled(false);
       }},
      {"enabled again", [&] { a1.GetComponent<plat::ui::Collider>()->setEnabled(true); }},
      {"moved first among its siblings", [&] { a2.SetSiblingIndex(0); }},
      {"and last again", [&] { a2.SetSiblingIndex(1); }},
      {"a root moved last among the roots", [&] { a.SetSiblingIndex(99); }},
      {"moved under an earlier parent", [&] { late.SetParent(&a1); }},
      {"moved before its old siblings", [&] { b2.SetParent(&a); }},
      {"moved under an inactive parent", [&] {
         // The new parent is made inactive before the move, so "B1" must vanish from the hits by
         // the move alone, though its own active flag does not change.
         a2.SetActive(false);
         b1.SetParent(&a2);
       }},
      {"out of the inactive parent to a root", [&] { b1.SetParent(nullptr); }},
      {"clipped away by a panel above", [&] {
         a2.SetActive(true);
         auto& clip = a2.AddComponent<plat::ui::Panel>();
         // The region spans 4995 to 5005, far from the point, so the colliders under this object
         // still cover the point but no longer count.
         clip.clipping = plat::ui::Clipping::Clip;
         clip.baseClipRegion = {5000, 0, 10, 10};
       }},
      {"the layer outside the events", [&] {
         // Every layer but 3 still takes events, so this step hides just the object that is put on
         // that layer.
         ui.camera().eventReceiverMask = ~(1 << 3);
         a11.setLayer(3);
       }},
      {"an ancestor moved off the point", [&] { a.transform().setLocalPosition({3000, 0, 0}); }},
      {"scaled back over it", [&] { a1.transform().setLocalScale({10, 1, 1}); }},
      {"back in place", [&] {
         // At 3000 the boxes spanned 1000 to 5000 and missed the point at 0. The x scale of 10
         // then stretched A1's box to 20000 each way, back over it.
         a.transform().setLocalPosition({});
         a1.transform().setLocalScale({1, 1, 1});
       }},
      {"a narrow widget on the zero size collider", [&] { boxed.AddComponent<plat::ui::Widget>().width = 100; }},
      {"the widget widened over the point", [&] { widgetOf()->width = 700; }},
      {"its pivot moved to the left edge", [&] { widgetOf()->pivot = plat::ui::Pivot::Left; }},
      {"the pivot on the right edge", [&] { widgetOf()->pivot = plat::ui::Pivot::Right; }},
      {"centred again and narrowed", [&] {
         // The point lies at -300 in this object's plane. A width of 100 or 500 reaches 50 or 250
         // and misses, 700 reaches 350 and hits. With the pivot on the left the 700 runs from 0 to
         // the right and misses, and on the right it runs from -700 to 0 and hits.
         widgetOf()->pivot = plat::ui::Pivot::Center;
         widgetOf()->width = 500;
       }},
      {"the widget destroyed", [&] { engine.DestroyImmediate(*widgetOf()); }},
      {"a taller widget added", [&] {
         auto& widget = boxed.AddComponent<plat::ui::Widget>();
         widget.width = 700;
         widget.height = 50;
       }},
      {"the widget marked for destruction", [&] { engine.Destroy(*widgetOf()); }},
      {"a second widget under the marked one", [&] { boxed.AddComponent<plat::ui::Widget>().width = 601; }},
      {"the collider's own box", [&] { boxed.GetComponent<plat::ui::Collider>()->size = {10, 10, 0}; }},
      {"its centre on the point", [&] { boxed.GetComponent<plat::ui::Collider>()->center = {-300, 0, 0}; }},
      {"a collider added to a kept object", [&] { make("Kept2", &kept); }},
      {"a copy of a subtree", [&] { engine.Instantiate(a, &b); }},
      {"marked for destruction", [&] {
         // Destroy just marks; the objects go at the end of the frame. The ray and the walk must
         // agree in between as well.
         engine.Destroy(a11);
         engine.Destroy(*b.GetComponent<plat::ui::Collider>());
       }},
      {"a child of a marked object moved out", [&] {
         // The mark comes before the move, so "Far" goes with the rest at the frame's end although
         // it has left its marked parent by then.
         engine.Destroy(b);
         far.SetParent(&kept);
         far.transform().setLocalPosition({});
       }},
      {"destroyed at the frame's end", [&] { h.frames(1); }},
      {"destroyed at once", [&] { engine.DestroyImmediate(a1); }},
      // Plain fields that nothing announces: a cast at the same point must see each.
      {"nothing changed", [] {}},
      {"a hit's widget deeper", [&] { widgetOf()->depth = 9; }},
      {"a hit's panel deeper", [&] { kept.AddComponent<plat::ui::Panel>().depth = 4; }},
      {"that panel's depth alone", [&] { kept.GetComponent<plat::ui::Panel>()->depth = -1; }},
      {"its clipping on, the region away", [&] {
         // The 10 unit region starts 5000 off the point. The offset of -5000 in the next step
         // brings it back, and the 300 added after that moves it off again.
         auto* panel = kept.GetComponent<plat::ui::Panel>();
         const plat::Vector3 at = pointIn(kept);
         panel->baseClipRegion = {at.x + 5000, at.y, 10, 10};
         panel->clipping = plat::ui::Clipping::Clip;
       }},
      {"the region's offset brings it back", [&] {
         kept.GetComponent<plat::ui::Panel>()->clipOffset = {-5000, 0};
       }},
      {"the region moved off the point", [&] {
         plat::Vector4& region = kept.GetComponent<plat::ui::Panel>()->baseClipRegion;
         region.x += 300;
       }},
      {"the clipping off", [&] { kept.GetComponent<plat::ui::Panel>()->clipping = plat::ui::Clipping::None; }},
      {"the panel disabled", [&] { kept.GetComponent<plat::ui::Panel>()->setEnabled(false); }},
      {"a collider's layer alone", [&] { second().setLayer(3); }},
      {"the camera's event mask alone", [&] { ui.camera().eventReceiverMask = -1; }},
      {"the culling mask, which the events follow", [&] { ui.camera().cullingMask = ~(1 << 3); }},
      {"the culling mask back", [&] { ui.camera().cullingMask = -1; }},
      {"a collider's own box off the point", [&] {
         // The box spans 95 to 105 from the point and misses. A width of 400 around the same
         // centre spans -100 to 300 and hits, and with the centre at 300 it spans 100 to 500 and
         // misses again.
         auto* collider = second().GetComponent<plat::ui::Collider>();
         collider->size = {10, 10, 0};
         collider->center = pointIn(second()) + plat::Vector3{100, 0, 0};
       }},
      {"its size alone over the point", [&] { second().GetComponent<plat::ui::Collider>()->size = {400, 10, 0}; }},
      {"its centre alone off again", [&] {
         second().GetComponent<plat::ui::Collider>()->center = pointIn(second()) + plat::Vector3{300, 0, 0};
       }},
      {"a zero size box from a narrow widget", [&] {
         auto* collider = boxed.GetComponent<plat::ui::Collider>();
         // A zero size hands the box back to the widget, whose width then decides again: 100
         // misses the point and 700 covers it.
         collider->size = plat::Vector3{};
         collider->center = plat::Vector3{};
         widgetOf()->width = 100;
       }},
      {"the widget widened over the point alone", [&] { widgetOf()->width = 700; }},
      {"its height alone", [&] { widgetOf()->height = 0; }},
      {"its height back", [&] { widgetOf()->height = 600; }},
      {"its pivot alone", [&] { widgetOf()->pivot = plat::ui::Pivot::Left; }},
      {"a collider under an object without behaviours", [&] {
         // The parent has no component that could notice its being switched off, yet the collider
         // below it must leave the hits and come back with it.
         bare = &make("Bare", nullptr, 0);
         make("UnderBare", bare);
       }},
      {"that object deactivated", [&] { bare->SetActive(false); }},
      {"active again", [&] { bare->SetActive(true); }},
      {"a widget below a hit without its own", [&] {
         // "Holder" has a collider but no widget, so its hit takes its depth from the widget
         // below: 6, then 7, then 0 once that child is inactive.
         GameObject& holder = make("Holder", &kept);
         shown = &engine.CreateObject("Shown", &holder);
         shown->AddComponent<plat::ui::Widget>().depth = 6;
       }},
      {"that widget's depth alone", [&] { shown->GetComponent<plat::ui::Widget>()->depth = 7; }},
      {"its object deactivated", [&] { shown->SetActive(false); }},
  };
  const Vector2 screen{480, 320};
  plat::ui::UiCamera& camera = ui.camera();
  // Worked out once, as no step moves the camera.
  const plat::Vector3 world = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
  for (const auto& [name, change] : steps) {
    SCOPED_TRACE(name);
    // The changes add up, so a step's result depends on all those before it.
    change();
    const std::vector<plat::ui::UiHit> hits = camera.RaycastAll(screen);
    // Keyed by collider, so that the order of the hits plays no part until the last check.
    std::map<const plat::ui::Collider*, std::pair<int, int>> depths;
    for (const plat::ui::UiHit& hit : hits) depths[hit.collider] = {hit.panelDepth, hit.widgetDepth};
    std::vector<plat::ui::Collider*> expected = collidersByWalk(engine, camera, world);
    // Equal counts, with each expected collider present, mean that both sides found the same set.
    // It stops here on a mismatch, since the lookups below would add missing keys to the map.
    ASSERT_EQ(depths.size(), expected.size());
    for (const plat::ui::Collider* collider : expected) {
      ASSERT_TRUE(depths.contains(collider));
      EXPECT_EQ(depths[collider], freshDepths(collider->gameObject())) << collider->gameObject().name();
    }
    // Front first; of equal depths the later in the walk.
    std::reverse(expected.begin(), expected.end());
    // Pairs compare the panel's depth first, then the widget's. The sort is stable, so equal
    // depths keep the reversed order: a walk of X, Y, Z where Y alone is deeper ends as Y, Z, X.
    std::stable_sort(expected.begin(), expected.end(), [&](const plat::ui::Collider* x, const plat::ui::Collider* y) {
      return depths[x] > depths[y];
    });
    std::vector<const plat::ui::Collider*> got;
    for (const plat::ui::UiHit& hit : hits) got.push_back(hit.collider);
    EXPECT_EQ(got, std::vector<const plat::ui::Collider*>(expected.begin(), expected.end()));
  }
}

}  // namespace
