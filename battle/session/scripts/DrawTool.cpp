/*
 * Draws range shapes for sectors, circles and rectangles, as outlines or as filled areas. The
 * point builders only compute a path; Outline gives it to a line renderer on the transform's own
 * object, and Solid turns it into triangles on one mesh object shared by all callers. A second
 * solid shape therefore replaces the first, while outlines on different objects stand side by
 * side. DebugDistanceAngle loads a model in Start and redraws the chosen shape around it in each
 * Update.
 */
#include "battle/session/scripts/DrawTool.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "ui/services/ResourcesLoader.h"

namespace {

constexpr const char* kShader = "Unlit/Color";

// The one shared object the solid shapes fill, made again once it is gone.
plat::Ref<plat::GameObject>& sharedMesh() {
  static plat::Ref<plat::GameObject> mesh;
  return mesh;
}

// Turns the transform's forward direction about the world's vertical axis, so its height part
// stays the same. 0 degrees gives forward itself.
plat::Vector3 turned(const plat::Transform& t, float degrees) {
  return plat::Quaternion::AngleAxis(degrees, plat::Vector3::up) * t.forward();
}

}  // namespace

std::vector<plat::Vector3> DrawTool::SectorPoints(const plat::Transform& t, const plat::Vector3& center, float angle,
                                                  float radius) {
  // All 100 points start as the centre and the loop replaces only 1 to 98. Points 0 and 99 stay
  // there, which draws both straight edges and closes the outline.
  std::vector<plat::Vector3> points(100, center);
  for (int k = 1; k <= 98; ++k) {
    // With an angle of 100 the step is 1 degree: k = 1 gives -50 and k = 98 gives 47, measured
    // from forward.
    points[std::size_t(k)] = center + turned(t, float(k - 1) * angle / 100.0f - angle / 2.0f) * radius;
  }
  return points;
}

std::vector<plat::Vector3> DrawTool::CirclePoints(const plat::Transform& t, const plat::Vector3& center,
                                                  float radius) {
  std::vector<plat::Vector3> points;
  points.reserve(101);
  // 101 points for 100 steps of 3.6 degrees: the last stands at 360 degrees, on top of the first,
  // and closes the ring.
  for (int k = 0; k <= 100; ++k) points.push_back(center + turned(t, float(k) * 3.6f) * radius);
  return points;
}

std::vector<plat::Vector3> DrawTool::RectanglePoints(const plat::Transform& t, const plat::Vector3& bottomMiddle,
                                                     float length, float width) {
  const plat::Vector3 r = t.right() * (width / 2.0f);
  const plat::Vector3 f = t.forward() * length;
  const plat::Vector3& b = bottomMiddle;
  // Five points for four corners, the first repeated to close the outline. At the origin facing
  // +z, with length 5 and width 2, x and z run (-1,0), (-1,5), (1,5), (1,0), (-1,0).
  return {b - r, b - r + f, b + r + f, b + r, b - r};
}

std::vector<plat::Vector3> DrawTool::Rectangle2DPoints(const plat::Transform& t, float distance, float length,
                                                       float width) {
  // The shape lies in the x-y plane and ignores the forward vector; a positive y angle means
  // facing -x. With y = 180, x = 0, distance 2 and length 4, it runs from x = -2 to x = -6.
  const float facing = t.localEulerAngles().y > 0.0f ? -1.0f : 1.0f;
  const plat::Vector3 o = t.position() + plat::Vector3{facing * distance, 0.0f, 0.0f};
  const float h = width / 2.0f;
  const float l = facing * length;
  return {o + plat::Vector3{0, h, 0}, o + plat::Vector3{l, h, 0}, o + plat::Vector3{l, -h, 0},
          o + plat::Vector3{0, -h, 0}, o + plat::Vector3{0, h, 0}};
}

plat::LineRenderer& DrawTool::Outline(plat::Transform& t, std::vector<plat::Vector3> points) {
  plat::GameObject& object = t.gameObject();
  auto* line = object.GetComponent<plat::LineRenderer>();
  // The component is reused on later calls, so drawing every frame does not pile up renderers.
  if (!line) line = &object.AddComponent<plat::LineRenderer>();
  // A material that is already set is kept, colour included; the default one is made only for a
  // renderer without any.
  if (!line->sharedMaterial()) {
    auto material = std::make_shared<plat::Material>("DrawTool", kShader);
    material->setColor(plat::Color(0.61f, 0.45f, 0.09f, 0.2f));
    line->setSharedMaterial(std::move(material));
  }
  line->startWidth = 0.1f;
  line->endWidth = 0.1f;
  // The size has to be read before the next line moves the points away.
  line->setPositionCount(int(points.size()));
  line->SetPositions(std::move(points));
  return *line;
}

// Fills the points as a fan around point 0, so the shape must be wholly visible from that point.
// The returned object is the shared one, and the next call refills it.
plat::GameObject& DrawTool::Solid(std::vector<plat::Vector3> points) {
  plat::Ref<plat::GameObject>& mesh = sharedMesh();
  if (!mesh) {
    plat::GameObject& made = plat::Engine::current().CreateObject("mesh");
    made.transform().setPosition({0.0f, 0.1f, 0.0f});
    made.AddComponent<DrawMesh>();
    auto& renderer = made.AddComponent<plat::Renderer>();
    auto material = std::make_shared<plat::Material>("mesh", kShader);
    material->setColor(plat::Color(0.78f, 0.25f, 0.25f, 0.2f));
    renderer.setSharedMaterial(std::move(material));
    mesh = plat::Ref<plat::GameObject>(made);
  }
  // Not tested for null, because the mesh component is added whenever the object is made above.
  auto* drawn = mesh->GetComponent<DrawMesh>();
  drawn->triangles.clear();
  // n points give n - 2 triangles: four points give 0,1,2 and 0,2,3. Writing k + 2 on the left
  // keeps the unsigned size from wrapping, so fewer than three points simply give none.
  for (std::size_t k = 0; k + 2 < points.size(); ++k) {
    drawn->triangles.push_back(0);
    drawn->triangles.push_back(std::int32_t(k + 1));
    drawn->triangles.push_back(std::int32_t(k + 2));
  }
  // Moved only now, since the loop above still needs the size.
  drawn->vertices = std::move(points);
  return *mesh;
}

plat::LineRenderer& DrawTool::DrawLine(plat::Transform& t, const plat::Vector3& start, const plat::Vector3& end) {
  return Outline(t, {start, end});
}

plat::LineRenderer& DrawTool::DrawSector(plat::Transform& t, const plat::Vector3& center, float angle, float radius) {
  return Outline(t, SectorPoints(t, center, angle, radius));
}

plat::LineRenderer& DrawTool::DrawCircle(plat::Transform& t, const plat::Vector3& center, float radius) {
  return Outline(t, CirclePoints(t, center, radius));
}

plat::LineRenderer& DrawTool::DrawRectangle(plat::Transform& t, const plat::Vector3& bottomMiddle, float length,
                                            float width) {
  return Outline(t, RectanglePoints(t, bottomMiddle, length, width));
}

plat::LineRenderer& DrawTool::DrawRectangle2D(plat::Transform& t, float distance, float length, float width) {
  return Outline(t, Rectangle2DPoints(t, distance, length, width));
}

plat::GameObject& DrawTool::DrawSectorSolid(plat::Transform& t, const plat::Vector3& center, float angle,
                                            float radius) {
  std::vector<plat::Vector3> arc = SectorPoints(t, center, angle, radius);
  // The centre, then the 98 arc points.
  std::vector<plat::Vector3> points(arc.begin() + 1, arc.end() - 1);
  // The centre must be at index 0 to become the hub of the fan. That makes 99 points and 97
  // triangles.
  points.insert(points.begin(), center);
  return Solid(std::move(points));
}

plat::GameObject& DrawTool::DrawCircleSolid(plat::Transform& t, const plat::Vector3& center, float radius) {
  // The hub is the first rim point, not the centre, which still covers the disc because it is
  // convex. The last of the 99 triangles has no area, as its end point repeats the hub.
  return Solid(CirclePoints(t, center, radius));
}

plat::GameObject& DrawTool::DrawRectangleSolid(plat::Transform& t, const plat::Vector3& bottomMiddle, float length,
                                               float width) {
  std::vector<plat::Vector3> points = RectanglePoints(t, bottomMiddle, length, width);
  // Drops the repeated closing corner; the four left make two triangles, and a fifth would add an
  // empty one.
  points.resize(4);
  return Solid(std::move(points));
}

plat::GameObject& DrawTool::DrawRectangleSolid2D(plat::Transform& t, float distance, float length, float width) {
  std::vector<plat::Vector3> points = Rectangle2DPoints(t, distance, length, width);
  points.resize(4);
  return Solid(std::move(points));
}

void DebugDistanceAngle::Start() {
  // Without a name or a loaded model, model_ stays empty and Update returns at once.
  if (modelName.empty()) return;
  model_ = ResourcesLoader::loadInstance(modelName, plat::Ref<plat::GameObject>(gameObject()));
  plat::GameObject* model = model_.get();
  if (!model) return;
  model->transform().setLocalPosition({});
  // An animator is optional: without one the shapes are still drawn and only the animation step is
  // skipped.
  if (auto* animator = model->GetComponent<plat::Animator>()) animator_ = plat::Ref<plat::Animator>(*animator);
}

void DebugDistanceAngle::Update() {
  plat::GameObject* model = model_.get();
  if (!model) return;
  // 0 leaves the animator alone. Another value calls Play again in each frame with that same time.
  if (time != 0.0f) {
    if (plat::Animator* animator = animator_.get()) animator->Play(animationName, 0, time);
  }
  plat::Transform& t = model->transform();
  // The shapes follow the model, and the outlines' line renderer sits on the model's object, not
  // on this one. The 2D shapes take no centre, since they start from the transform's position
  // themselves.
  const plat::Vector3 at = t.position();
  // The fields are read anew each frame, so a changed type or size shows on the next Update. A
  // number outside the enumeration draws nothing.
  switch (static_cast<DrawType>(drawType)) {
    case DrawType::DrawSector: DrawTool::DrawSector(t, at, angle, radius); break;
    case DrawType::DrawCircle: DrawTool::DrawCircle(t, at, radius); break;
    case DrawType::DrawRectangle: DrawTool::DrawRectangle(t, at, length, width); break;
    case DrawType::DrawRectangle2D: DrawTool::DrawRectangle2D(t, distance, length, width); break;
    case DrawType::DrawSectorSolid: DrawTool::DrawSectorSolid(t, at, angle, radius); break;
    case DrawType::DrawCircleSolid: DrawTool::DrawCircleSolid(t, at, radius); break;
    case DrawType::DrawRectangleSolid: DrawTool::DrawRectangleSolid(t, at, length, width); break;
    case DrawType::DrawRectangleSolid2D: DrawTool::DrawRectangleSolid2D(t, distance, length, width); break;
    default: break;
  }
}
