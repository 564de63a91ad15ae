/*
 * Draws a march's curved line with its two end markers, moves the fleet model along it and clears
 * up on arrival. Draw sets the march, the ends and the curve height, then writes the line at once
 * or starts a routine that adds a vertex per frame. FixedUpdate runs the rest: marker growth, the
 * retraction of the line, and the model's movement until the march time is over, after which
 * finishStep takes over. All positions come from march_curve with the same ends and height, so the
 * model stays on the drawn line.
 */
#include "strategy/map/DrawLine.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "platform/core/Engine.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Renderer.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "strategy/map/FleetOffset.h"
#include "strategy/map/MarchCurve.h"
#include "strategy/map/MarchDisplayParts.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgGrid.h"
#include "ui/services/ResourcesLoader.h"

namespace {

constexpr float kGrowDelaySeconds = 0.1f;
constexpr float kGrowRate = 0.1f;
// Must stay below kMarkerScale: the growth only approaches that scale, so a higher bound would
// never be reached.
constexpr float kGrownAt = 11.5f;
// Each step leaves four fifths of the scale: from 1.0 a start marker needs 11 steps to pass 0.1,
// an end marker 31 to pass 0.001.
constexpr float kShrinkRate = 0.2f;
constexpr float kStartShrunkAt = 0.1f;
// A float shrink only approaches zero; below this the end marker counts as gone.
constexpr float kEndShrunkAt = 1e-3f;
constexpr float kSpareScale = 0.6f;
constexpr float kRingScale = 0.3f;
const plat::Vector3 kLineStartLift{1.0f, 1.0f, 0.0f};

// Start and end colours of a line: another corps, a foreign march of the own corps
// or none, an own march.
const plat::Color kOtherCorps{1.0f, 0.0f, 0.0f, 1.0f};
const plat::Color kOtherCorpsEnd{152.0f / 255.0f, 9.0f / 255.0f, 9.0f / 255.0f, 1.0f};
const plat::Color kCompany{0.0f, 0.0f, 1.0f, 1.0f};
const plat::Color kCompanyEnd{0.0f, 0.0f, 60.0f / 255.0f, 1.0f};
const plat::Color kOwn{0.0f, 1.0f, 0.0f, 1.0f};

float physicsStep() { return plat::Engine::current().time().fixedDeltaTime(); }

// Falls back to the default size while no board exists, so models and ring can be scaled before it
// does.
float cellSize() {
  const SlgGrid* board = SlgGrid::instance();
  return board ? board->boxSize() : SlgGrid::kDefaultCellSize;
}

void setScale(plat::GameObject* object, float s) {
  if (object) object->transform().setLocalScale({s, s, s});
}

}  // namespace

plat::Vector3 DrawLine::CalculateCubicBezierPoint(float t, const plat::Vector3& p1, const plat::Vector3& c,
                                                  const plat::Vector3& p2) {
  return march_curve::Point(t, p1, c, p2);
}

// Turns march time into a curve position: 30 of 120 gives t = 0.25. Without a march or with a
// total of 0 the result is the end point. Times past the total stay at the end, while negative
// ones run on before the start, down to t = -1.
plat::Vector3 DrawLine::GetBezierPoint(float time) const {
  float t = 1.0f;
  const std::int32_t total = marchFleet ? marchFleet->totalTime() : 0;
  if (total > 0) {
    t = time / static_cast<float>(total);
    // clamp would let a NaN through, so it is caught first and treated as arrived.
    t = std::isnan(t) ? 1.0f : std::clamp(t, -1.0f, 1.0f);
  }
  return march_curve::Point(t, sPos, march_curve::Control(sPos, tPos, static_cast<float>(High())), tPos);
}

// Runs at each Draw and rents the models and markers as children of this object. It reads
// marchFleet and ifCompany to choose curModel, so both must be set before it.
void DrawLine::Init() {
  lineRender = plat::Ref<plat::LineRenderer>(gameObject().GetComponent<plat::LineRenderer>());
  const plat::Ref<plat::GameObject> self(&gameObject());
  const float spare = kSpareScale * cellSize();
  for (std::size_t i = 0; i < models.size(); ++i) {
    const std::string name = "SLG_CS_0" + std::to_string(i + 1);
    models[i] = ResourcesLoader::RentBattleObjTrans(name, plat::Vector3::zero, plat::Quaternion::identity, self);
    if (plat::GameObject* model = models[i].get()) {
      setScale(model, spare);
      model->SetActive(false);
    }
  }
  // Markers begin hidden at scale 0; Draw places and shows them, and the scale then grows or is
  // set at once.
  for (plat::Ref<plat::GameObject>* marker : {&startPoint, &endPoint}) {
    const std::string_view name = marker == &startPoint ? "starPoint" : "endPoint";
    *marker = ResourcesLoader::RentBattleObjTrans(name, plat::Vector3::zero, plat::Quaternion::identity, self);
    setScale(marker->get(), 0.0f);
    if (plat::GameObject* object = marker->get()) object->SetActive(false);
  }
  // Stays empty when the display has no model for the march, or an own march has uid 0; movement
  // and rise then do nothing.
  curModel = {};
  SlgArmyMarch* display = SlgArmyMarch::instance();
  if (!display || !marchFleet) return;
  if (ifCompany) {
    if (const auto* arrow = display->otherFleet.find(marchFleet->otherName)) curModel = *arrow;
  } else if (marchFleet->uid() != 0) {
    curModel = plat::Ref<plat::GameObject>(display->ModelOf(*marchFleet));
  }
}

void DrawLine::Draw(const std::shared_ptr<FleetMarch>& march, bool immediately) {
  marchFleet = march;
  Init();
  // Unlike the models above, the ring is loaded once and kept for later draws; finishStep only
  // hides it.
  if (!marchCircle.get()) {
    marchCircle = ResourcesLoader::loadInstance("MarchCircle", plat::Ref<plat::GameObject>(&gameObject()));
    if (plat::GameObject* ring = marchCircle.get()) {
      setScale(ring, kRingScale * cellSize());
      rowLine = plat::Ref<plat::LineRenderer>(ring->GetComponent<plat::LineRenderer>());
    }
  }
  if (plat::GameObject* ring = marchCircle.get()) ring->SetActive(true);
  if (!march) return;
  const plat::Vector3 offset = FleetOffset::Horizontal(march->fname, march->ftype());
  // Only the start is lifted, by 1 in x and y; the fleet's own offset applies to both ends.
  sPos = SlgArmyMarch::CellCenter(march->starX, march->starY) + offset + kLineStartLift;
  tPos = SlgArmyMarch::CellCenter(march->endX, march->endY) + offset;
  if (plat::GameObject* marker = startPoint.get()) {
    marker->SetActive(true);
    marker->transform().setPosition(sPos);
  }
  if (plat::GameObject* marker = endPoint.get()) {
    marker->SetActive(true);
    marker->transform().setPosition(tPos);
  }
  // Half the whole-number distance: 25.7 becomes 25 and then 12. It must be set before either
  // drawing path, as both bend the curve by it.
  High(plat::Mathf::TruncateToInt((tPos - sPos).magnitude()) / 2);
  if (immediately) {
    DrawCurveImmediately(sPos, tPos);
  } else {
    StartRoutine("DrawCurve", DrawCurve(sPos, tPos));
  }
}

// Writes the line with everything before curve position `from` pulled up to that point. With 10
// segments and 0.35, vertices 1 to 3 stand at 0.35 and 4 to 10 at 0.4 to 1.0. From 1 on, all
// vertices share one point and the line has no length.
void DrawLine::writeVertices(float from) {
  plat::LineRenderer* line = lineRender.get();
  if (!line || SEGMENT_COUNT < 1) return;
  // Written in place (the line keeps its storage from frame to frame) from local copies
  // of the ends, which the writes cannot alias.
  const std::int32_t count = SEGMENT_COUNT;
  const plat::Vector3 p1 = sPos;
  const plat::Vector3 p2 = tPos;
  const plat::Vector3 c = march_curve::Control(p1, p2, static_cast<float>(High()));
  // A vertex the retraction has passed (max(from, t) is from) stands at its point,
  // computed once.
  const plat::Vector3 retracted = march_curve::Point(from, p1, c, p2);
  const std::span<plat::Vector3> points = line->WritePositions(count);
  for (std::int32_t i = 1; i <= count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    plat::Vector3& point = points[static_cast<std::size_t>(i - 1)];
    // The first vertex has t = 1/count, not 0, so a full line is pinned to the start here.
    if (from <= 0.0f && i == 1) {
      point = p1;
    } else {
      point = from < t ? march_curve::Point(t, p1, c, p2) : retracted;
    }
  }
}

// Gives the finished state without animation: full-size markers and every vertex. Clearing
// `drawing` marks the line as complete for OnDisable.
void DrawLine::DrawCurveImmediately(const plat::Vector3& p1, const plat::Vector3& p2) {
  sPos = p1;
  tPos = p2;
  setScale(startPoint.get(), kMarkerScale);
  setScale(endPoint.get(), kMarkerScale);
  writeVertices(0.0f);
  drawing = false;
}

// Takes the ends by value, because the routine goes on after its caller has returned. The growth
// flags are set before the delay, so the markers can grow ahead of the line.
plat::Routine DrawLine::DrawCurve(plat::Vector3 p1, plat::Vector3 p2) {
  drawing = true;
  openScale = true;
  openScale2 = true;
  co_await plat::WaitForSeconds{kGrowDelaySeconds};
  const plat::Vector3 c = march_curve::Control(p1, p2, static_cast<float>(High()));
  for (std::int32_t i = 1; i <= SEGMENT_COUNT; ++i) {
    // Fetched anew each frame, since the renderer may be gone after a wait.
    if (plat::LineRenderer* line = lineRender.get()) {
      line->setPositionCount(i);
      const float t = static_cast<float>(i) / static_cast<float>(SEGMENT_COUNT);
      line->SetPosition(i - 1, i == 1 ? p1 : march_curve::Point(t, p1, c, p2));
    }
    co_await plat::WaitForEndOfFrame{};
  }
  drawing = false;
}

void DrawLine::OnDisable() {
  // A line disabled halfway would keep only the vertices added so far, so it is completed at once.
  if (drawing) DrawCurveImmediately(sPos, tPos);
}

// Closes a tenth of the remaining gap per step, then jumps to the full scale past kGrownAt. The
// scale is tracked in delta and not read from the marker, so the growth also ends when the marker
// is missing; delta returns to 0 for the next growth.
void DrawLine::growMarker(bool& growing, float& delta, const plat::Ref<plat::GameObject>& markerRef) {
  if (!growing) return;
  plat::GameObject* marker = markerRef.get();
  delta = plat::Mathf::Lerp(delta, kMarkerScale, kGrowRate);
  setScale(marker, delta);
  if (delta > kGrownAt) {
    growing = false;
    setScale(marker, kMarkerScale);
    delta = 0.0f;
  }
}

void DrawLine::FixedUpdate() {
  growMarker(openScale, scaleDelta, startPoint);
  growMarker(openScale2, scaleDelta2, endPoint);
  // The retraction runs in three phases, each raising the flag of the next: start marker, line,
  // end marker. Testing them in this order lets the next phase begin in the same step.
  if (startCircle) {
    if (plat::GameObject* marker = startPoint.get()) {
      const plat::Vector3 s = plat::Vector3::Lerp(marker->transform().localScale(), plat::Vector3::zero, kShrinkRate);
      marker->transform().setLocalScale(s);
      if (s.x <= kStartShrunkAt) {
        startCircle = false;
        lineFade = true;
        fadeDelta = 0.0f;
      }
    } else {
      // With no start marker to shrink, the line begins to retract at once.
      startCircle = false;
      lineFade = true;
      fadeDelta = 0.0f;
    }
  }
  if (lineFade) {
    // A lineFadeOut of 0.5 over 10 segments retracts 0.05 of the curve per step.
    fadeDelta += lineFadeOut / static_cast<float>(SEGMENT_COUNT);
    if (fadeDelta >= 1.0f) {
      lineFade = false;
      endCircle = true;
    }
    // Also written in the step that ends the phase, so the line is left collapsed and not a little
    // short of it.
    writeVertices(fadeDelta);
  }
  if (endCircle) {
    plat::GameObject* marker = endPoint.get();
    // A missing marker counts as scale 0, which ends the phase in this step.
    const plat::Vector3 s =
        marker ? plat::Vector3::Lerp(marker->transform().localScale(), plat::Vector3::zero, kShrinkRate) : plat::Vector3::zero;
    if (marker) marker->transform().setLocalScale(s);
    if (s.x <= kEndShrunkAt) {
      endCircle = false;
      setScale(marker, 0.0f);
    }
  }
  // Comes after the animations, so a line without a march still grows and retracts.
  if (!marchFleet) return;
  if (marchFleet->pastTime() < static_cast<float>(marchFleet->totalTime())) {
    ifMoving = true;
    FleetModelMove();
    return;
  }
  if (marchFleet->finish()) finishStep();
}

// Runs in every physics step while the march reports its finish, not just once. marchFinished_,
// laidOutAtBase_ and playUp keep the one-time parts from repeating; the rest can be repeated
// without further effect on the line's objects.
void DrawLine::finishStep() {
  // Keeps the march alive through this step, even if OnFinish leads to marchFleet being replaced.
  const std::shared_ptr<FleetMarch> march = marchFleet;
  if (curModel.get() && playUp && !marchFinished_) {
    // Set before OnFinish, so a call that comes back here does not report the finish twice.
    marchFinished_ = true;
    // Puts an own model exactly on the end point, since its last move was at a time before the
    // total. A foreign arrow is left alone, as it is destroyed below.
    if (!ifCompany) curModel->transform().setPosition(GetBezierPoint(static_cast<float>(march->totalTime())));
    march->OnFinish();
  }
  ifMoving = false;
  SlgArmyMarch* display = SlgArmyMarch::instance();
  if (ifCompany) {
    if (display) {
      if (const auto* arrow = display->otherFleet.find(march->otherName)) {
        // Destroyed before the erase, because `arrow` points into the entry being erased.
        if (plat::GameObject* object = arrow->get()) plat::Destroy(*object);
        display->otherFleet.erase(march->otherName);
      }
    }
  } else if (display && display->ModelOf(*march)) {
    const Slg& slg = Slg::instance();
    // An own march that ends on the player's base has the fleet models laid out right on arrival,
    // without waiting for the rise.
    if (!laidOutAtBase_ && march->endX == slg.basePosition.m_x && march->endY == slg.basePosition.m_y) {
      laidOutAtBase_ = true;
      display->ShowFleetModel();
    }
    if (playUp) rise();
  }
  for (const plat::Ref<plat::GameObject>& model : models) {
    if (plat::GameObject* object = model.get()) object->SetActive(false);
  }
  if (plat::GameObject* ring = marchCircle.get()) ring->SetActive(false);
  if (PlayMarchEffect* effect = marchEffect.get()) effect->ShowEfffect(false);
  // Own marches have no march id; an empty one must not end a foreign record.
  if (display && !march->otherName.empty()) display->CompanyLineFinish(march->otherName);
}

// Lifts the model towards its fleet's offset height by a share of the gap per call: with a physics
// step of 0.02 and a deltaStep of 5 that is a tenth, so from 0 towards 40 it goes to 4, then 7.6.
void DrawLine::rise() {
  plat::GameObject* model = curModel.get();
  if (!model) return;
  const float target = FleetOffset::SetOffset(marchFleet->fname, marchFleet->ftype()).y;
  curHigh = plat::Mathf::Lerp(curHigh, target, physicsStep() * deltaStep);
  const plat::Vector3 at = model->transform().position();
  model->transform().setPosition({at.x, curHigh, at.z});
  // The approach never quite arrives, so a gap under 1 ends it. Clearing playUp stops further
  // calls from finishStep. A target at or below curHigh ends the rise in the first call.
  if (target - curHigh < 1.0f) {
    curHigh = target;
    playUp = false;
    if (SlgArmyMarch* display = SlgArmyMarch::instance()) display->ShowFleetModel();
  }
}

void DrawLine::FleetModelMove() {
  plat::GameObject* model = curModel.get();
  if (!model) return;
  if (!model->activeSelf()) model->SetActive(true);
  const plat::Vector3 p = GetBezierPoint(marchFleet->pastTime());
  // A point exactly at the origin is not used; the model keeps its last position for this step.
  if (p.x == 0.0f && p.y == 0.0f && p.z == 0.0f) return;
  model->transform().setPosition(p);
  // Aims at the end point at the model's own height, so the model turns sideways without tipping
  // along the curve.
  model->transform().LookAt({tPos.x, p.y, tPos.z});
  // The model's effect is looked up again only when the model changed, had none, or
  // its effect is going.
  PlayMarchEffect* effect = marchEffect.get();
  if (!effect || effect->destroying() || &effect->gameObject() != model) {
    marchEffect = plat::Ref<PlayMarchEffect>(model->GetComponent<PlayMarchEffect>());
    effect = marchEffect.get();
  }
  if (effect) effect->ShowEfffect(true);
  if (plat::LineRenderer* line = lineRender.get()) {
    // Tested before ifCompany: a march of another corps is red even if it is a foreign one. A
    // foreign march without a corps id falls through to blue.
    if (!marchFleet->corpsID.empty() && !Slg::instance().FleetIsSelf(marchFleet->corpsID)) {
      line->startColor = kOtherCorps;
      line->endColor = kOtherCorpsEnd;
    } else if (ifCompany) {
      line->startColor = kCompany;
      line->endColor = kCompanyEnd;
    } else {
      line->startColor = kOwn;
      line->endColor = kOwn;
    }
  }
  if (plat::GameObject* ring = marchCircle.get()) {
    // The ring follows below the model at height 0. Both ends of its line share x and z, so the
    // line stands upright between ring and model.
    ring->transform().setLocalPosition({p.x, 0.0f, p.z});
    if (plat::LineRenderer* drop = rowLine.get()) {
      const std::span<plat::Vector3> ends = drop->WritePositions(2);
      ends[0] = ring->transform().localPosition();
      ends[1] = p;
    }
  }
}
