#pragma once
// Fog: the fog of war over a square area of the ground as a registry of revealers, each
// clearing a circle round its position (x, z). Nothing is drawn and nothing runs on a
// thread: adding and deleting revealers take effect at once, and IsRevealed answers
// from the revealers held now.
//
// The fog is a behaviour of one scene object; current() is the last one that woke and
// is still alive. Init sizes the area, Boot starts the fog, Shutdown stops it and drops
// every revealer. Revealers are shared records; the fog keeps those added until they
// are deleted or it shuts down.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

namespace plat::addons {

struct FogRevealer {
  enum class LineOfSight { None = 0 };
  bool isActive = false;
  LineOfSight lineOfSight = LineOfSight::None;
  Vector3 position;
  // Fully clear within the inner radius; the clearing ends at the outer one.
  float innerRadius = 0.0f;
  float outerRadius = 0.0f;
};

class Fog : public Behaviour {
 public:
  // The fog of the scene, or null.
  static Fog* current();

  // A square of `size` world units centred on origin; a size below 1 makes an empty area.
  void Init(int size, const Vector3& origin);
  void Boot();
  void Shutdown();
  bool running() const { return running_; }
  int size() const { return size_; }
  const Vector3& origin() const { return origin_; }

  static std::shared_ptr<FogRevealer> CreateRevealer() { return std::make_shared<FogRevealer>(); }
  // Adding one that is held already, or a null one, changes nothing.
  void AddRevealer(const std::shared_ptr<FogRevealer>& revealer);
  void DeleteRevealer(const std::shared_ptr<FogRevealer>& revealer);
  const std::vector<std::shared_ptr<FogRevealer>>& revealers() const { return revealers_; }

  // Whether the fog leaves the point clear: a stopped fog and the ground outside the area
  // hide nothing; inside it, the point must lie within the outer radius of an active
  // revealer.
  bool IsRevealed(const Vector3& point) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  bool running_ = false;
  int size_ = 0;
  Vector3 origin_;
  std::vector<std::shared_ptr<FogRevealer>> revealers_;
};

}  // namespace plat::addons
