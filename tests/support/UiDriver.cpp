/*
 * Turns paths and objects into injected touches and steps the harness's frames so that the UI
 * reacts before a call returns. The gestures that start from a path resolve it with find, then ask
 * reachable for a screen point that a raycast confirms belongs to that object, and only then
 * press. Failures travel back as assertion results, so a test sees which step stopped the gesture.
 * Text entry, focus removal and sliders act on the component directly once it is found. All
 * gestures share one finger, so each releases it before returning.
 */
#include "tests/support/UiDriver.h"

#include "platform/core/Engine.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/template/Template.h"

namespace testing_support {

using plat::GameObject;
using plat::Vector2;

// The runtime is installed before any UI component is added, and the camera object is made a child
// of the root, which gives it the path UIRoot/Camera.
UiDriver::UiDriver(Harness& harness) : harness_(&harness), runtime_(&plat::ui::UiRuntime::Install(harness.engine())) {
  plat::ui::Screen::setSize(960, 640);
  plat::Engine& engine = harness.engine();
  GameObject& rootObject = engine.CreateObject("UIRoot");
  rootObject.setLayer(8);
  rootObject.AddComponent<plat::ui::UiRoot>();
  GameObject& cameraObject = engine.CreateObject("Camera", &rootObject);
  cameraObject.setLayer(8);
  root_ = plat::Ref<GameObject>(rootObject);
  camera_ = plat::Ref<plat::ui::UiCamera>(cameraObject.AddComponent<plat::ui::UiCamera>());
}

// Dereferences the handle unchecked, so the root object must still exist; show relies on it
// whenever no parent is given.
GameObject& UiDriver::root() { return *root_; }

plat::ui::UiCamera& UiDriver::camera() { return *camera_; }

GameObject& UiDriver::show(const plat::ui::Template& pattern, GameObject* parent) {
  GameObject& made = pattern.Instantiate(harness_->engine(), parent ? parent : &root());
  frames(1);
  return made;
}

::testing::AssertionResult UiDriver::find(std::string_view path, GameObject*& object) {
  // The out pointer is written even on failure, when it is null.
  object = harness_->engine().Find(path);
  if (!object) return ::testing::AssertionFailure() << "no active object at '" << path << "'";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::reachable(GameObject& object, Vector2& point) {
  if (!object.activeInHierarchy()) return ::testing::AssertionFailure() << "'" << object.name() << "' is inactive";
  const plat::ui::Collider* collider = object.GetComponent<plat::ui::Collider>();
  if (!collider) return ::testing::AssertionFailure() << "'" << object.name() << "' has no collider";
  if (!collider->isActiveAndEnabled()) {
    return ::testing::AssertionFailure() << "the collider of '" << object.name() << "' is disabled";
  }
  const plat::ui::UiCamera* camera = plat::ui::UiCamera::FindCameraFor(object);
  if (!camera) return ::testing::AssertionFailure() << "no UI camera takes touches on '" << object.name() << "'";
  const plat::Vector3 screen = camera->WorldToScreenPoint(collider->worldCenter());
  point = {screen.x, screen.y};
  GameObject* top = objectAt(point);
  // Compares identity, so even a child of the object with its own collider on top counts as
  // covering it. The point is already written by then; callers must use it only on success. A null
  // top means that the raycast hit nothing at the collider's centre.
  if (top != &object) {
    return ::testing::AssertionFailure() << "'" << object.name() << "' is covered by '"
                                         << (top ? top->name() : std::string("nothing (clipped away)")) << "'";
  }
  return ::testing::AssertionSuccess();
}

GameObject* UiDriver::objectAt(Vector2 screenPoint) {
  std::optional<plat::ui::UiHit> hit = plat::ui::UiCamera::RaycastAllCameras(screenPoint);
  return hit ? hit->object : nullptr;
}

// Unlike reachable, this does not check for cover or activity. Without a camera for the object it
// returns a zero vector, which looks like a real screen point.
Vector2 UiDriver::screenPointOf(const GameObject& object) {
  const plat::ui::UiCamera* camera = plat::ui::UiCamera::FindCameraFor(object);
  if (!camera) return {};
  const plat::ui::Collider* collider = object.GetComponent<plat::ui::Collider>();
  const plat::Vector3 world = collider ? collider->worldCenter() : object.transform().position();
  const plat::Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

::testing::AssertionResult UiDriver::clickObject(GameObject& object) {
  Vector2 point;
  if (::testing::AssertionResult ok = reachable(object, point); !ok) return ok;
  runtime_->touches().Press(finger_, point);
  runtime_->touches().Release(finger_);
  // Two frames, one for the press and one for the release, so the click's handlers have run when
  // this returns.
  frames(2);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::click(std::string_view path) {
  GameObject* object = nullptr;
  if (::testing::AssertionResult ok = find(path, object); !ok) return ok;
  return clickObject(*object);
}

::testing::AssertionResult UiDriver::hold(std::string_view path, int heldFrames) {
  GameObject* object = nullptr;
  if (::testing::AssertionResult ok = find(path, object); !ok) return ok;
  Vector2 point;
  if (::testing::AssertionResult ok = reachable(*object, point); !ok) return ok;
  runtime_->touches().Press(finger_, point);
  // A count below 1 becomes 1, so at least one frame passes with the finger down before the
  // release is injected.
  frames(heldFrames < 1 ? 1 : heldFrames);
  runtime_->touches().Release(finger_);
  frames(1);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::drag(std::string_view path, Vector2 delta, int steps) {
  GameObject* object = nullptr;
  if (::testing::AssertionResult ok = find(path, object); !ok) return ok;
  Vector2 point;
  if (::testing::AssertionResult ok = reachable(*object, point); !ok) return ok;
  // Keeps at least one move, which then covers the whole delta; with no moves the drag would be a
  // plain click.
  if (steps < 1) steps = 1;
  plat::input::TouchInjector& touches = runtime_->touches();
  touches.Press(finger_, point);
  // Each point is measured from the start, not from the previous move, so rounding does not add
  // up. A delta of 100 pixels across in 4 steps gives offsets 25, 50, 75 and 100, the last being
  // exactly the delta.
  for (int i = 1; i <= steps; ++i) touches.Move(finger_, point + delta * (static_cast<float>(i) / static_cast<float>(steps)));
  touches.Release(finger_);
  // One frame each for the press, every move and the release: 4 steps take 6 frames.
  frames(steps + 2);
  return ::testing::AssertionSuccess();
}

// No reachability check, so the touch goes to whatever lies at the point, or to nothing.
void UiDriver::tap(Vector2 screenPoint) {
  runtime_->touches().Press(finger_, screenPoint);
  runtime_->touches().Release(finger_);
  frames(2);
}

::testing::AssertionResult UiDriver::findInput(std::string_view path, plat::ui::TextInput*& input) {
  GameObject* object = nullptr;
  if (::testing::AssertionResult ok = find(path, object); !ok) return ok;
  input = object->GetComponent<plat::ui::TextInput>();
  if (!input) return ::testing::AssertionFailure() << "'" << path << "' has no text input";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::focus(std::string_view path) {
  plat::ui::TextInput* input = nullptr;
  if (::testing::AssertionResult ok = findInput(path, input); !ok) return ok;
  if (::testing::AssertionResult ok = clickObject(input->gameObject()); !ok) return ok;
  // A click can land without the input taking the selection, so the result is checked here rather
  // than assumed.
  if (!input->isSelected()) return ::testing::AssertionFailure() << "'" << path << "' was not selected by the click";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::blur(std::string_view path) {
  plat::ui::TextInput* input = nullptr;
  if (::testing::AssertionResult ok = findInput(path, input); !ok) return ok;
  // Demands the focus first, so that a test cannot pass by blurring an input that never had it.
  if (!input->isSelected()) return ::testing::AssertionFailure() << "'" << path << "' has no focus to lose";
  plat::ui::UiCamera::SetSelectedObject(nullptr);
  frames(1);
  if (input->isSelected()) return ::testing::AssertionFailure() << "'" << path << "' kept the focus";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::type(std::string_view path, std::string_view text, bool submit) {
  if (::testing::AssertionResult ok = focus(path); !ok) return ok;
  // Looked up again because the click in focus ran frames, whose handlers may have changed what
  // stands at the path.
  plat::ui::TextInput* input = nullptr;
  if (::testing::AssertionResult ok = findInput(path, input); !ok) return ok;
  // Goes straight to the input, without key events. Nothing here clears the text it already holds.
  input->Insert(text);
  if (submit) input->Submit();
  frames(1);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::slide(std::string_view path, float value) {
  // No touch is injected, so reachable is not consulted and the slider needs no uncovered
  // collider. The value is set before the drag end is signalled, so end handlers see the new
  // value.
  GameObject* object = nullptr;
  if (::testing::AssertionResult ok = find(path, object); !ok) return ok;
  auto* slider = object->GetComponent<plat::ui::Slider>();
  if (!slider) return ::testing::AssertionFailure() << "'" << path << "' has no slider";
  slider->setValue(value);
  slider->OnUiDragEnd();
  frames(1);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::selectRow(std::string_view listPath, std::size_t index) {
  GameObject* object = nullptr;
  if (::testing::AssertionResult ok = find(listPath, object); !ok) return ok;
  auto* list = object->GetComponent<plat::ui::ItemsSourceBinding>();
  if (!list) return ::testing::AssertionFailure() << "'" << listPath << "' has no list binding";
  // The row comes from the binding by index, since rows may share a name that a path could not
  // tell apart. It must still pass the checks in reachable, so a row clipped out of view fails.
  GameObject* row = list->row(index);
  if (!row) return ::testing::AssertionFailure() << "'" << listPath << "' has no row " << index;
  return clickObject(*row);
}

std::string UiDriver::text(std::string_view path) {
  GameObject* object = harness_->engine().Find(path);
  const plat::ui::Label* label = object ? object->GetComponent<plat::ui::Label>() : nullptr;
  if (!label) {
    // A non-fatal failure: the test runs on with an empty string, yet is marked failed even if it
    // expected empty text.
    ADD_FAILURE() << "no active label at '" << path << "'";
    return {};
  }
  return label->shownText();
}

}  // namespace testing_support
