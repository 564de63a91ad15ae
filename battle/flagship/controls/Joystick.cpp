/*
 * Splits the stick in two: the area decides when the stick is active and where it stands, and the
 * stick turns summed movement into a knob position and an offset. Activating the stick runs its
 * OnEnable, which zeroes the offset and fixes the origin of the drag. The area also announces the
 * press and the release, while the stick reports its own moves.
 */
#include "battle/flagship/controls/Joystick.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiCamera.h"

namespace {

plat::ui::UiCamera* cameraFor(const plat::GameObject& object) {
  // The camera of the object's layer is preferred; the search by object is the fallback.
  plat::ui::UiCamera* camera = plat::ui::UiCamera::FindCameraForLayer(object.layer());
  return camera ? camera : plat::ui::UiCamera::FindCameraFor(object);
}

// The world point of a screen point at world depth 0.
plat::Vector3 worldPointAt(const plat::ui::UiCamera& camera, plat::Vector2 screen) {
  plat::Vector3 world = camera.ScreenToWorldPoint(plat::Vector3(screen.x, screen.y, 0.0f));
  world.z = 0.0f;
  return world;
}

}  // namespace

void JoystickBehaviour::Awake() {
  if (plat::GameObject* stick = gameObject().FindChild("Stick")) m_StickWidget = plat::Ref<plat::GameObject>(stick);
}

void JoystickBehaviour::OnEnable() {
  m_MoveDistance = plat::Vector2();
  if (const plat::ui::TouchRecord* touch = plat::ui::UiCamera::currentTouch()) {
    m_TouchBeginPos = touch->position;
    return;
  }
  if (plat::ui::UiCamera* camera = cameraFor(gameObject())) {
    const plat::Vector3 screen = camera->WorldToScreenPoint(gameObject().transform().position());
    m_TouchBeginPos = plat::Vector2(screen.x, screen.y);
  }
}

void JoystickBehaviour::OnDisable() {
  m_MoveDistance = plat::Vector2();
  // Centres the knob, so the next showing does not begin with the old offset.
  if (m_StickWidget) m_StickWidget->transform().setLocalPosition(plat::Vector3());
}

void JoystickBehaviour::OnTouchMove(plat::Vector2 delta) {
  m_MoveDistance = m_MoveDistance + delta;
  const float length = m_MoveDistance.magnitude();
  // The shortened offset is what is kept, so overshoot is forgotten and a drag back acts at once.
  // With a range of 50, an offset of (60, 80) has length 100, becomes (30, 40) and is reported as
  // (0.6, 0.8).
  if (length > MaxRange && length > 0.0f) m_MoveDistance = m_MoveDistance * (MaxRange / length);
  placeKnob(m_TouchBeginPos + m_MoveDistance);
  // The knob has moved by now; only the report is skipped. The range test also guards the
  // divisions below.
  if (onJoystickMoved.empty() || MaxRange <= 0.0f) return;
  onJoystickMoved.Invoke(m_MoveDistance.x / MaxRange, m_MoveDistance.y / MaxRange);
}

void JoystickBehaviour::placeKnob(plat::Vector2 screenPoint) {
  if (!m_StickWidget) return;
  if (plat::ui::UiCamera* camera = cameraFor(*m_StickWidget)) {
    m_StickWidget->transform().setPosition(worldPointAt(*camera, screenPoint));
  }
}

void JoystickAreaBehaviour::Awake() {
  if (plat::GameObject* child = gameObject().FindChild("Joystick")) {
    if (JoystickBehaviour* stick = child->GetComponent<JoystickBehaviour>()) Joystick = plat::Ref<JoystickBehaviour>(stick);
  }
  // Taken before a touch can move the stick; Update puts the stick back here when the axes bring
  // it up.
  if (Joystick) orginPos = Joystick->gameObject().transform().localPosition();
  hideStick();
}

void JoystickAreaBehaviour::OnEnable() {
  IsDown = false;
  hideStick();
}

void JoystickAreaBehaviour::OnDisable() {
  IsDown = false;
  hideStick();
}

void JoystickAreaBehaviour::hideStick() {
  if (Joystick) Joystick->gameObject().SetActive(false);
}

bool JoystickAreaBehaviour::stickShown() const { return Joystick && Joystick->gameObject().activeSelf(); }

void JoystickAreaBehaviour::OnUiPress(bool pressed) {
  IsDown = pressed;
  if (!enabled() || !Joystick) return;
  if (!pressed) {
    // Hidden before the release is announced, so listeners find the stick already down.
    hideStick();
    Joystick->onJoyStickReleased.Invoke();
    return;
  }
  plat::GameObject& stick = Joystick->gameObject();
  // Activation comes first: OnEnable takes the origin from the touch itself, so moving the stick
  // afterwards does not shift it.
  stick.SetActive(true);
  const plat::ui::TouchRecord* touch = plat::ui::UiCamera::currentTouch();
  if (plat::ui::UiCamera* camera = cameraFor(stick); camera && touch) {
    stick.transform().setPosition(worldPointAt(*camera, touch->position));
  }
  Joystick->onJoystickPressed.Invoke();
}

void JoystickAreaBehaviour::OnUiDrag(plat::Vector2 delta) {
  if (enabled() && IsDown && Joystick) Joystick->OnTouchMove(delta);
}

void JoystickAreaBehaviour::Update() {
  if (!Joystick) return;
  const plat::Input& input = plat::Engine::current().input();
  const float horizontal = input.GetAxis("Horizontal");
  const float vertical = input.GetAxis("Vertical");
  if (horizontal != 0.0f || vertical != 0.0f) {
    if (!stickShown()) {
      Joystick->gameObject().transform().setLocalPosition(orginPos);
      Joystick->gameObject().SetActive(true);
    }
    // The offset builds up over frames: with a range of 50, an axis held at 1 reports 0.02, then
    // 0.04, and reaches 1 after 50 frames.
    Joystick->OnTouchMove(plat::Vector2(horizontal, vertical));
  } else if (stickShown() && !IsDown) {
    // Idle axes count as a release only while no finger is down; otherwise a resting finger would
    // lose the stick.
    hideStick();
    Joystick->onJoyStickReleased.Invoke();
  }
}
