#pragma once
// Renderers as state: headless, nothing is drawn; the game sets materials, colours and
// shaders and reads bounds.
//
// Materials: a renderer shares its materials (sharedMaterials) until code reads
// materials() or material(), which replaces each shared one, once, by an instance of
// its own named "<name> (Instance)", so a change never reaches other renderers.
// Materials assigned with setMaterials/setMaterial are the renderer's own and keep
// their names. A copy made by Instantiate shares its original's materials again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

namespace plat {

using MaterialList = std::vector<std::shared_ptr<Material>>;

class Renderer : public Behaviour {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);

  // The box the drawn shape covers in the object's own space (authored with the mesh).
  Bounds localBounds;
  // The world box around localBounds as the object's pose places it.
  Bounds bounds() const;

  // Whether the last visibility pass found the bounds in an enabled camera's view (false
  // until a pass has seen it, and while the renderer is disabled).
  bool isVisible() const { return visible_; }
  // Tests decide visibility here in place of the cameras; nullopt gives it back to them.
  void forceVisibility(std::optional<bool> visible) { forced_ = visible; }

  void OnEnable() override;

  const MaterialList& sharedMaterials() const { return materials_; }
  void setSharedMaterials(MaterialList materials);
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void setSharedMaterial(std::shared_ptr<Material> material);

  const MaterialList& materials();
  void setMaterials(MaterialList materials);
  // Null when the renderer has no material.
  std::shared_ptr<Material> material();
  void setMaterial(std::shared_ptr<Material> material);

 private:
  MaterialList materials_;
  // Whether each slot holds this renderer's own material.
  std::vector<bool> owned_;

  friend class Visibility;
  std::optional<bool> forced_;
  bool visible_ = false;
  bool wasVisible_ = false;
  // The frame of the pass that last set visible_ (-1: none).
  std::int64_t visibilityFrame_ = -1;
};

// A renderer whose mesh deforms with a skeleton; units look for one among their children
// when their own object has no renderer.
class SkinnedMeshRenderer : public Renderer {};

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;

  // A new line has two points at the origin, as the engine's lines have.
  static constexpr int kDefaultPositionCount = 2;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points are at the origin; a negative count reads as 0.
  void setPositionCount(int count);
  // An index outside [0, positionCount) is ignored with a warning (reads give zero).
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  // Sets the count (as setPositionCount) and gives the points to write in place, so a
  // line rewritten each frame allocates nothing once grown. The span holds until the
  // count changes again.
  std::span<Vector3> WritePositions(int count) {
    setPositionCount(count);
    return positions_;
  }
  const std::vector<Vector3>& positions() const { return positions_; }

 private:
  std::vector<Vector3> positions_ = std::vector<Vector3>(kDefaultPositionCount);
};

class TrailRenderer : public Renderer {
 public:
  // Seconds a point of the trail lasts.
  float time = 5.0f;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  bool emitting = true;

  // Drops the points drawn so far.
  void Clear() { ++clears_; }
  std::int32_t clearCount() const { return clears_; }

 private:
  std::int32_t clears_ = 0;
};

}  // namespace plat
