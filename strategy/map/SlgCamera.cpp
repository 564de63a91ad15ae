/*
 * Turns drag gestures into camera motion over the map and taps into cell selection. ReceiveGesture
 * routes gestures by name: a tap acts at once, while a drag is only stored and then applied by
 * FixedUpdate. idealPos is where the camera should be and lastPos the goal of a glide. Awake must
 * run before Start, which uses the cached transform and takes the reference values for the drag
 * speed.
 */
#include "strategy/map/SlgCamera.h"

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MessageTable.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiCamera.h"
#include "player/map/Slg.h"
#include "core/Messenger.h"
#include "strategy/map/MapPanels.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/Slg_View.h"

namespace {
// The camera's position line of every physics step is a debugging aid: debug builds only.
#ifdef NDEBUG
constexpr bool kLogPositions = false;
#else
constexpr bool kLogPositions = true;
#endif
constexpr float kArrivedDistance = 1.0f;
constexpr float kDepthDragGain = 1.5f;
}  // namespace

bool SlgCamera::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  static const plat::MessageTable<SlgCamera> table{{"OnDefaultDrag", &SlgCamera::OnDefaultDrag},
                                                   {"OnTap", &SlgCamera::OnTap}};
  return table.Invoke(*this, method, gesture) || Behaviour::ReceiveGesture(method, gesture);
}

void SlgCamera::Awake() { cachedTransform = &transform(); }

void SlgCamera::Start() {
  // Over the centre of the base cell: the cell's indices are no world position.
  plat::Vector3 start{0.0f, kHeight, 0.0f};
  const GridPostion& base = Slg::instance().basePosition;
  // Without a board, or with a base off the board, the camera starts over the world origin.
  if (SlgGrid* board = SlgGrid::instance(); board && Slg::instance().OnBoard(base.m_x, base.m_y)) {
    const plat::Vector3 centre = board->GetCellCenter(base);
    start = {centre.x, kHeight, centre.z};
  }
  cachedTransform->setPosition(start);
  idealPos = currentPos = lastPos = start;
  logPosition();
  if (plat::Camera* camera = gameObject().GetComponent<plat::Camera>()) defaultFov = camera->fieldOfView;
  defaultSen = sensitivity;
}

void SlgCamera::logPosition() const {
  if (!kLogPositions || !plat::log::wants(plat::LogLevel::Log)) return;
  const plat::Vector3 p = cachedTransform->position();
  KestrionDebug::Log(fmt::format("相机坐标 ({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z));
}

void SlgCamera::FixedUpdate() {
  logPosition();
  const float dt = engine().time().deltaTime();
  if (dragGesture) {
    plat::Camera* camera = gameObject().GetComponent<plat::Camera>();
    // Keeps the drag speed in proportion to the field of view: with a start value of 60 and a
    // sensitivity of 0.1, zooming to 30 gives 0.05.
    if (camera && defaultFov > 0.0f) sensitivity = camera->fieldOfView * defaultSen / defaultFov;
    const plat::Vector2 movement = dragGesture->deltaMove;
    if (movement.x != 0.0f || movement.y != 0.0f) {
      const plat::Vector2 m = movement * (sensitivity * dt);
      const plat::Vector3 w = cachedTransform->right() * m.x + cachedTransform->up() * m.y;
      // Subtracted, so the camera moves against the drag and the map seems to follow the finger.
      // Height is dropped and depth is stretched: w of (2, 1, 2) shifts idealPos by (-2, 0, -3).
      idealPos -= plat::Vector3{w.x, 0.0f, w.z * kDepthDragGain};
      // This also sets lastPos to the new point, so a glide still running finds itself at its goal
      // below and ends in this step.
      idealPos = ConstrainToMoveArea(idealPos);
      const plat::Vector3 here = cachedTransform->position();
      cachedTransform->setPosition(smoothSpeed > 0.0f ? plat::Vector3::Lerp(here, idealPos, dt * smoothSpeed) : idealPos);
    }
    // Outside the movement test, so a finger held still switches the mode too.
    if (Slg_View* panel = CurrentMapPanel(); panel && panel->model) panel->model->ChangeMode(SlgShowMode::slg);
  }
  if (ifMove) {
    // Covers a share of the remaining way each step, 0.12 for a step of 0.02 s, so it slows down
    // and never quite lands; the distance test below ends it.
    idealPos = plat::Vector3::Lerp(idealPos, lastPos, dt * kGlideRate);
    cachedTransform->setPosition(idealPos);
    if (plat::Vector3::Distance(idealPos, lastPos) < kArrivedDistance) ifMove = false;
  }
}

plat::Vector3 SlgCamera::clampToArea(plat::Vector3 p) const {
  const plat::phys::BoxCollider* area = moveArea.get();
  if (!area) return p;
  const plat::Bounds box = area->bounds();
  return {plat::Mathf::Clamp(p.x, box.min().x, box.max().x), plat::Mathf::Clamp(p.y, box.min().y, box.max().y),
          plat::Mathf::Clamp(p.z, box.min().z, box.max().z)};
}

plat::Vector3 SlgCamera::ConstrainToMoveArea(plat::Vector3 p) {
  if (SlgGrid* board = SlgGrid::instance()) board->HideSelect(true);
  p = clampToArea(p);
  // Applied after the box, so the minimum height wins even where the box ends lower.
  if (p.y < kHeight) p.y = kHeight;
  currentPos = lastPos = p;
  return p;
}

void SlgCamera::MoveToTagetArea(plat::Vector3 p) {
  p = clampToArea(p);
  // The point is clamped before the stand-off is taken, so the camera itself may stand outside the
  // area: a clamped z of 300 puts it at 180.
  const plat::Vector3 placed{p.x, kHeight, p.z - kStandOff};
  cachedTransform->setPosition(placed);
  logPosition();
  ifMove = true;
  currentPos = lastPos = idealPos = placed;
}

void SlgCamera::OnDefaultDrag(const plat::Gesture& gesture) {
  if (gesture.phase == plat::GesturePhase::Ended) {
    dragGesture.reset();
  } else {
    // Stays in force for each physics step until the next gesture replaces it or the end of the
    // drag clears it.
    dragGesture = gesture;
  }
}

void SlgCamera::OnTap(const plat::Gesture& gesture) {
  if (plat::ui::UiCamera::IsOverUi(gesture.position)) return;
  if (SlgGrid* board = SlgGrid::instance()) board->RayPos(gesture.position);
  if (Slg_View* panel = CurrentMapPanel(); panel && panel->model && panel->model->ShowSlgFleetUI()) {
    Messenger::Broadcast(EGameEvent::E_SlgFleetUi_Show, false);
  }
}
