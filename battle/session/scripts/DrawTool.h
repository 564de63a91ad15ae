#pragma once
// Debugging shapes drawn on an object: outlines through its line renderer and
// solid fans in one shared object "mesh". Nothing here takes part in a battle.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace plat {
class Animator;
class GameObject;
class LineRenderer;
class Transform;
}  // namespace plat

// The drawn mesh of a solid shape: its points and triangle fan.
class DrawMesh : public plat::Behaviour {
 public:
  std::vector<plat::Vector3> vertices;
  std::vector<std::int32_t> triangles;
};

class DrawTool {
 public:
  DrawTool() = delete;

  // Outlines through t's line renderer (added when missing).
  static plat::LineRenderer& DrawLine(plat::Transform& t, const plat::Vector3& start, const plat::Vector3& end);
  static plat::LineRenderer& DrawSector(plat::Transform& t, const plat::Vector3& center, float angle, float radius);
  static plat::LineRenderer& DrawCircle(plat::Transform& t, const plat::Vector3& center, float radius);
  static plat::LineRenderer& DrawRectangle(plat::Transform& t, const plat::Vector3& bottomMiddle, float length,
                                           float width);
  static plat::LineRenderer& DrawRectangle2D(plat::Transform& t, float distance, float length, float width);

  // Solid shapes fill the shared "mesh" object, returned.
  static plat::GameObject& DrawSectorSolid(plat::Transform& t, const plat::Vector3& center, float angle, float radius);
  static plat::GameObject& DrawCircleSolid(plat::Transform& t, const plat::Vector3& center, float radius);
  static plat::GameObject& DrawRectangleSolid(plat::Transform& t, const plat::Vector3& bottomMiddle, float length,
                                              float width);
  static plat::GameObject& DrawRectangleSolid2D(plat::Transform& t, float distance, float length, float width);

  // The points of each outline.
  static std::vector<plat::Vector3> SectorPoints(const plat::Transform& t, const plat::Vector3& center, float angle,
                                                 float radius);
  static std::vector<plat::Vector3> CirclePoints(const plat::Transform& t, const plat::Vector3& center, float radius);
  static std::vector<plat::Vector3> RectanglePoints(const plat::Transform& t, const plat::Vector3& bottomMiddle,
                                                    float length, float width);
  static std::vector<plat::Vector3> Rectangle2DPoints(const plat::Transform& t, float distance, float length,
                                                      float width);

 private:
  static plat::LineRenderer& Outline(plat::Transform& t, std::vector<plat::Vector3> points);
  static plat::GameObject& Solid(std::vector<plat::Vector3> points);
};

enum class DrawType : std::int32_t {
  DrawSector = 0,
  DrawCircle = 1,
  DrawRectangle = 2,
  DrawRectangle2D = 3,
  DrawSectorSolid = 4,
  DrawCircleSolid = 5,
  DrawRectangleSolid = 6,
  DrawRectangleSolid2D = 7,
};

// Shows a model at a normalised animation time with one shape drawn on it.
class DebugDistanceAngle : public plat::Behaviour {
 public:
  std::string modelName;
  std::string animationName;
  float time = 0.0f;
  std::int32_t drawType = 0;
  float distance = 0.0f;
  float angle = 0.0f;
  float radius = 0.0f;
  float length = 0.0f;
  float width = 0.0f;

  plat::GameObject* model() const { return model_.get(); }

  void Start() override;
  void Update() override;

 private:
  plat::Ref<plat::GameObject> model_;
  plat::Ref<plat::Animator> animator_;
};
