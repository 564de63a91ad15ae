/*
 * Runs one AR viewing from OnEnable to OnDisable. Enabling saves and turns off the other cameras,
 * starts the session and subscribes to its frame and anchor events. The first frame lets Update()
 * begin copying the session's pose to the camera, and the first anchor that finds a ship creates
 * the copy that the gestures act on. A handle of 0 means not subscribed. Disabling restores the
 * cameras and destroys both the copy and this object, so the next viewing needs a new object.
 */
#include "hub/scene/ARIOSComponent.h"

#include <algorithm>
#include <cmath>

#include "core/Messenger.h"
#include "hub/scene/ARIOSConfig.h"
#include "hub/scene/PlanetBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/gesture/Recognizers.h"
#include "platform/log/Log.h"

namespace {

plat::ar::WorldTrackingConfiguration configuration() {
  if (auto* config = dynamic_cast<ARIOSConfig*>(GeneralManager::FindManager("ARIOSConfig"))) {
    return config->sessionConfiguration();
  }
  // Without the manager, a temporary object supplies the default settings from the class.
  return ARIOSConfig{}.sessionConfiguration();
}

void setLayers(plat::GameObject& object, int layer) {
  object.setLayer(layer);
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (plat::GameObject* child = object.GetChild(i)) setLayers(*child, layer);
  }
}

}  // namespace

bool ARIOSConfig::Install() {
  return GeneralManager::SetFactory("ARIOSConfig", [] { return std::make_unique<ARIOSConfig>(); });
}

void ARIOSComponent::Awake() {
  plat::GameObject& self = gameObject();
  // These names must match the strings tested in ReceiveGesture(); the finger count tells the two
  // drags apart.
  plat::EnsureGesture<plat::DragRecognizer>(self, "OnDefaultDrag").fingers = 1;
  plat::EnsureGesture<plat::DragRecognizer>(self, "OnDefaultDrag2").fingers = 2;
  plat::EnsureGesture<plat::PinchRecognizer>(self, "OnPinch");
}

void ARIOSComponent::OnEnable() {
  plat::Engine& engine = plat::Engine::current();
  m_camera = plat::Ref<plat::Camera>(gameObject().GetComponent<plat::Camera>());
  // The AR camera may itself be the main one; it must then stay on, and there is nothing to save.
  if (plat::Camera* main = plat::Camera::main(); main && main != m_camera.get()) {
    m_SavedCamera = plat::Ref<plat::Camera>(main);
    main->gameObject().SetActive(false);
  }
  if (plat::Camera* own = m_camera.get()) own->setEnabled(true);
  for (auto* ui : engine.FindObjectsOfType<plat::ui::UiCamera>()) {
    // Takes the first UI camera that draws layer 8, by a mask of -1 (every layer) or by bit 256,
    // and leaves the others alone.
    if (ui->cullingMask == -1 || (ui->cullingMask & (1 << kUiLayer)) != 0) {
      m_SavedUICamera = plat::Ref<plat::ui::UiCamera>(ui);
      ui->gameObject().SetActive(false);
      break;
    }
  }
  m_SavedParentTransform = plat::Ref<plat::GameObject>(gameObject().parent());
  // With no parent, the local pose written in Update() is also the world pose, the same space in
  // which the copy is placed.
  gameObject().SetParent(nullptr, true);
  transform().setPosition(plat::Vector3::zero);

  plat::ar::ArSession* session = plat::ar::CurrentSession();
  const plat::ar::WorldTrackingConfiguration config = configuration();
  // The cameras are already swapped here. Leaving listenedSession_ null keeps Update() idle, and
  // OnDisable() still brings the saved cameras back.
  if (!session || !session->IsSupported(config)) {
    plat::log::warning("AR world tracking is not supported here");
    return;
  }
  session->Run(config, true, true);
  listenedSession_ = session;
  // The handlers hold a Ref and test it, so an event that arrives after the component has gone
  // does nothing.
  const plat::Ref<ARIOSComponent> self(this);
  frameHandle_ = session->frameUpdated.Add([self](const plat::ar::CameraFrame& frame) {
    if (ARIOSComponent* c = self.get()) c->FirstFrameUpdate(frame);
  });
  anchorHandle_ = session->anchorAdded.Add([self](const plat::ar::PlaneAnchor& anchor) {
    if (ARIOSComponent* c = self.get()) c->OnARAnchorAdded(anchor);
  });
}

// Works once: it opens Update(), drops its own subscription and narrows the ray mask from all
// layers to layer 18, where the copy is put.
void ARIOSComponent::FirstFrameUpdate(const plat::ar::CameraFrame&) {
  sessionStarted = true;
  if (listenedSession_ && frameHandle_) listenedSession_->frameUpdated.Remove(frameHandle_);
  frameHandle_ = 0;
  rayMask = 1 << kCopyLayer;
}

void ARIOSComponent::Update() {
  plat::Camera* camera = m_camera.get();
  plat::ar::ArSession* session = plat::ar::CurrentSession();
  if (!camera || !sessionStarted || !session || session != listenedSession_) return;
  const plat::ar::CameraFrame pose = session->camera();
  camera->transform().setLocalPosition(pose.position);
  camera->transform().setLocalRotation(pose.rotation);
  projection = pose.projection;
}

void ARIOSComponent::OnARAnchorAdded(const plat::ar::PlaneAnchor& anchor) {
  PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get();
  ColonizeShipBehaviour* ship = planet ? planet->playerColonialShip.get() : nullptr;
  // Returning here keeps the subscription, so a later anchor tries again.
  if (!ship) {
    plat::log::warning("no colony ship to show in AR");
    return;
  }
  plat::GameObject& copy = plat::Instantiate(ship->gameObject());
  m_ShowObject = plat::Ref<plat::GameObject>(&copy);
  plat::Transform& t = copy.transform();
  t.setPosition(anchor.position);
  if (plat::Camera* camera = m_camera.get()) t.LookAt(camera->transform().position(), plat::Vector3::up);
  // Only the heading towards the camera is kept, so the copy stands upright even when the camera
  // looks from above. A heading of 130 degrees becomes 190 after the extra turn of 60.
  t.setEulerAngles({0.0f, t.eulerAngles().y, 0.0f});
  t.Rotate(plat::Vector3::up, kExtraTurnDegrees);
  t.setLocalScale(plat::Vector3::one * kCopyScale);
  m_ShowObjectFx.clear();
  for (auto* fx : copy.GetComponentsInChildren<plat::ParticleSystem>(true)) {
    fx->scaleWithHierarchy = true;
    m_ShowObjectFx.emplace_back(fx);
  }
  m_ShowObjectRl.clear();
  // Kept because OnPinch() adjusts line widths and end points by hand.
  for (auto* line : copy.GetComponentsInChildren<plat::LineRenderer>(true)) m_ShowObjectRl.emplace_back(line);
  for (auto* trail : copy.GetComponentsInChildren<plat::TrailRenderer>(true)) trail->time = 0.0f;
  setLayers(copy, kCopyLayer);
  Messenger::Broadcast(EGameEvent::E_ShowShip_Success);
  // Dropped only after a copy exists, so further surfaces do not create a second one.
  if (listenedSession_ && anchorHandle_) listenedSession_->anchorAdded.Remove(anchorHandle_);
  anchorHandle_ = 0;
}

bool ARIOSComponent::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  if (method == "OnPinch") {
    OnPinch(gesture);
  } else if (method == "OnDefaultDrag") {
    OnDefaultDrag(gesture);
  } else if (method == "OnDefaultDrag2") {
    OnDefaultDrag2(gesture);
  } else {
    return Behaviour::ReceiveGesture(method, gesture);
  }
  return true;
}

void ARIOSComponent::OnPinch(const plat::Gesture& gesture) {
  plat::GameObject* copy = m_ShowObject.get();
  if (!copy) return;
  const float s = copy->transform().localScale().x;
  // With m_ScaleValue at 10, a delta of 100 adds 0.01, so a scale of 0.1 becomes 0.11. The result
  // stays within 0.05 to 0.3.
  const float n = std::clamp(s + gesture.delta * 0.001f / m_ScaleValue, kMinScale, kMaxScale);
  copy->transform().setLocalScale(plat::Vector3::one * n);
  if (s == 0.0f) return;
  // Uses the clamped scale, so lines grow exactly as much as the model: 0.11 over 0.1 gives 1.1,
  // and at a limit the ratio is 1. The zero test above prevents a division by zero.
  const float ratio = n / s;
  for (const auto& ref : m_ShowObjectRl) {
    plat::LineRenderer* line = ref.get();
    if (!line) continue;
    line->widthMultiplier *= ratio;
    if (line->positionCount() > 1) line->SetPosition(1, line->GetPosition(1) * ratio);
  }
}

void ARIOSComponent::OnDefaultDrag(const plat::Gesture& gesture) {
  plat::GameObject* copy = m_ShowObject.get();
  plat::Camera* camera = m_camera.get();
  if (!copy || !camera) return;
  // Moving along the camera's own axes makes the copy follow the finger on screen; 100 units of
  // drag move it 0.05.
  const plat::Vector3 right = camera->transform().right().normalized();
  const plat::Vector3 up = camera->transform().up().normalized();
  copy->transform().setPosition(copy->transform().position() + right * (gesture.deltaMove.x * 0.001f / 2.0f) +
                                up * (gesture.deltaMove.y * 0.001f / 2.0f));
}

void ARIOSComponent::OnDefaultDrag2(const plat::Gesture& gesture) {
  plat::GameObject* copy = m_ShowObject.get();
  if (!copy) return;
  const float x = gesture.deltaMove.x;
  const float y = gesture.deltaMove.y;
  plat::Transform& t = copy->transform();
  // The larger movement decides the axis, and a tie tilts. With m_RotValue at 0.005, 100 units
  // sideways turn the copy by -20 degrees about the world's vertical.
  if (std::abs(x) > std::abs(y)) {
    t.Rotate(plat::Vector3::up, x * -0.001f / m_RotValue, plat::Space::World);
    return;
  }
  float z = t.eulerAngles().z;
  // Maps the roll to the range around zero, so 359.95 counts as -0.05. A roll within 0.1 of zero
  // tilts by -0.2 degrees per unit, a larger one by +0.2.
  if (z > 180.0f) z -= 360.0f;
  const float sign = std::abs(z) > 0.1f ? 1.0f : -1.0f;
  t.Rotate(plat::Vector3::right, sign * y * 0.001f / m_RotValue, plat::Space::Self);
}

void ARIOSComponent::stopListening() {
  // The stored pointer is used only while it is still the current session, since a replaced
  // session may no longer exist.
  if (listenedSession_ && listenedSession_ == plat::ar::CurrentSession()) {
    if (frameHandle_) listenedSession_->frameUpdated.Remove(frameHandle_);
    if (anchorHandle_) listenedSession_->anchorAdded.Remove(anchorHandle_);
  }
  frameHandle_ = anchorHandle_ = 0;
  listenedSession_ = nullptr;
}

void ARIOSComponent::OnDisable() {
  // Must come before stopListening(), which clears the pointer compared here.
  if (plat::ar::ArSession* session = plat::ar::CurrentSession(); session && session == listenedSession_) session->Pause();
  sessionStarted = false;
  stopListening();
  // The activeSelf test avoids a second deactivation when switching the object off is what led
  // here.
  if (plat::Camera* own = m_camera.get(); own && own->gameObject().activeSelf()) own->gameObject().SetActive(false);
  if (plat::Camera* saved = m_SavedCamera.get()) saved->gameObject().SetActive(true);
  if (plat::ui::UiCamera* ui = m_SavedUICamera.get()) ui->gameObject().SetActive(true);
  if (plat::GameObject* copy = m_ShowObject.get()) plat::Destroy(*copy);
  m_ShowObject.reset();
  plat::Destroy(gameObject());
  m_camera.reset();
}
