/*
 * Keeps the list of revealers and answers from it whether a ground point is clear. Awake and
 * OnDestroy maintain the shared reference behind current(), while Boot and Shutdown switch the
 * test in IsRevealed on and off.
 */
#include "platform/addons/Fog.h"

#include <algorithm>

#include "platform/core/Ref.h"

namespace plat::addons {

namespace {
Ref<Fog>& currentFog() {
  static Ref<Fog> fog;
  return fog;
}
}  // namespace

Fog* Fog::current() { return currentFog().get(); }

void Fog::Awake() { currentFog() = *this; }

void Fog::OnDestroy() {
  // A fog destroyed after a newer one woke must not clear the newer one's registration.
  if (currentFog().get() == this) currentFog().reset();
}

void Fog::Init(int size, const Vector3& origin) {
  size_ = std::max(size, 0);
  origin_ = origin;
}

void Fog::Boot() { running_ = true; }

void Fog::Shutdown() {
  running_ = false;
  revealers_.clear();
}

void Fog::AddRevealer(const std::shared_ptr<FogRevealer>& revealer) {
  // Records are compared by pointer, so two with equal values are both held.
  if (!revealer || std::find(revealers_.begin(), revealers_.end(), revealer) != revealers_.end()) return;
  revealers_.push_back(revealer);
}

void Fog::DeleteRevealer(const std::shared_ptr<FogRevealer>& revealer) { std::erase(revealers_, revealer); }

bool Fog::IsRevealed(const Vector3& point) const {
  if (!running_) return true;
  // The area reaches half its size each way: size 10 round x = 0 covers -5 to 5, edges included.
  const float half = static_cast<float>(size_) * 0.5f;
  if (point.x < origin_.x - half || point.x > origin_.x + half || point.z < origin_.z - half ||
      point.z > origin_.z + half) {
    return true;  // the fog covers its area only
  }
  return std::any_of(revealers_.begin(), revealers_.end(), [&](const std::shared_ptr<FogRevealer>& revealer) {
    const float dx = point.x - revealer->position.x;
    const float dz = point.z - revealer->position.z;
    return revealer->isActive && dx * dx + dz * dz <= revealer->outerRadius * revealer->outerRadius;
  });
}

}  // namespace plat::addons
