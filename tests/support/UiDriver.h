#pragma once
// UiDriver: drives UI built from templates the way a player would, through injected
// touches routed by the UI cameras, on the engine harness's fake clock.
//
//   testing_support::Harness h;
//   testing_support::UiDriver ui(h);            // installs the UI runtime, camera and root
//   auto& panel = ui.show(*plat::ui::TemplateBuilder("Dialog")...build());
//   EXPECT_TRUE(ui.click("UIRoot/Dialog/Ok"));  // fails when inactive, without collider, covered
//   EXPECT_EQ(ui.text("UIRoot/Dialog/Msg"), "Hello");
//
// Paths are engine paths ("a/b", "/a/b"; GameObject::Find: active objects only).
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/math/Vector2.h"
#include "platform/ui/UiRuntime.h"
#include "tests/support/Harness.h"

namespace plat {
class GameObject;
}

namespace plat::ui {
class Template;
class TextInput;
class UiCamera;
}

namespace testing_support {

class UiDriver {
 public:
  // Installs the UI runtime on the harness's engine and makes "UIRoot" (layer 8, manual
  // height 640, screen 960 x 640) with a camera "UIRoot/Camera" showing every layer.
  explicit UiDriver(Harness& harness);
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  Harness& harness() { return *harness_; }
  plat::GameObject& root();
  plat::ui::UiCamera& camera();
  plat::ui::UiRuntime& runtime() { return *runtime_; }

  // Builds the template under the root (or under parent) and steps one frame.
  plat::GameObject& show(const plat::ui::Template& pattern, plat::GameObject* parent = nullptr);

  // Presses and releases over the object's collider, one frame each. Fails without
  // touching anything when the object is missing or inactive, has no enabled collider,
  // no camera sees it, or another widget covers the point.
  ::testing::AssertionResult click(std::string_view path);
  // The same for an object in hand (a row of a list, say, whose name its siblings share).
  ::testing::AssertionResult click(plat::GameObject& object) { return clickObject(object); }
  // Presses over the object's collider, keeps the finger down for `frames` frames (the
  // press-held events run each of them), releases and steps one frame more. Fails like click.
  ::testing::AssertionResult hold(std::string_view path, int frames);
  // Presses, moves by delta screen pixels (in `steps` moves), releases.
  ::testing::AssertionResult drag(std::string_view path, plat::Vector2 delta, int steps = 4);
  // Presses at a screen point and releases there (tests of what lies where).
  void tap(plat::Vector2 screenPoint);
  // Clicks the text input at the path so that it takes the focus (its onSelect hears true).
  ::testing::AssertionResult focus(std::string_view path);
  // Takes the focus off the text input at the path, which must hold it, and steps a frame.
  ::testing::AssertionResult blur(std::string_view path);
  // Clicks the text input at the path to select it, types the text and (with submit) submits it.
  ::testing::AssertionResult type(std::string_view path, std::string_view text, bool submit = false);
  // Drags the slider at the path to the value: the value changes, then the drag
  // ends. Fails when there is no active slider there.
  ::testing::AssertionResult slide(std::string_view path, float value);
  // Clicks row `index` of the list binding on the object at the path.
  ::testing::AssertionResult selectRow(std::string_view listPath, std::size_t index);
  // The shown text of the label at the path; empty, with a test failure, when there is none.
  std::string text(std::string_view path);

  // The screen point of the centre of an object's collider (or of its position), as the
  // camera that sees its layer projects it.
  plat::Vector2 screenPointOf(const plat::GameObject& object);
  // The object a touch at the screen point would reach, or null.
  plat::GameObject* objectAt(plat::Vector2 screenPoint);

  void frames(int count) { harness_->frames(count); }

 private:
  // The object at the path, or a failure naming why there is none.
  ::testing::AssertionResult find(std::string_view path, plat::GameObject*& object);
  ::testing::AssertionResult findInput(std::string_view path, plat::ui::TextInput*& input);
  // The screen point over the object's collider that a touch would reach, or a failure.
  ::testing::AssertionResult reachable(plat::GameObject& object, plat::Vector2& point);
  ::testing::AssertionResult clickObject(plat::GameObject& object);

  Harness* harness_;
  plat::ui::UiRuntime* runtime_;
  plat::Ref<plat::GameObject> root_;
  plat::Ref<plat::ui::UiCamera> camera_;
  int finger_ = 1;
};

}  // namespace testing_support
