/*
 * Composes world poses by recursing up the parent chain, and keeps a process-wide log of the
 * objects whose transforms were written. World setters convert the value into the parent's space
 * and store it as local, so only local values are kept. Each pose write here ends in markWritten,
 * which stamps the transform and logs its owner once per cycle; TakeWrites hands the log over and
 * opens the next cycle.
 */
#include "platform/core/Transform.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/TransformStep.h"

namespace plat {
namespace {
float inverseOrZero(float f) { return f == 0.0f ? 0.0f : 1.0f / f; }
}  // namespace

// Scale, then rotation, then offset, then the same in each parent. Unrotated at (1, 0, 0) with
// scale 2, the point (3, 0, 0) becomes (7, 0, 0) in the parent's space.
Vector3 Transform::TransformPoint(const Vector3& point) const {
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
  const Transform* up = parent();
  return up ? up->TransformPoint(inParent) : inParent;
}

// Undoes the levels from the root down: the parent chain brings the point into the parent's space
// before this transform's own step.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  const Transform* up = parent();
  return InverseTransformFromParent(*this, up ? up->InverseTransformPoint(point) : point);
}

Vector3 InverseTransformFromParent(const Transform& transform, const Vector3& inParent) {
  const Vector3& scale = transform.localScale();
  // The inverse steps run in the opposite order to TransformPoint: offset off, rotation off, then
  // scale off.
  Vector3 unrotated = Quaternion::Inverse(transform.localRotation()) * (inParent - transform.localPosition());
  Vector3 inverseScale{inverseOrZero(scale.x), inverseOrZero(scale.y), inverseOrZero(scale.z)};
  return Vector3::Scale(inverseScale, unrotated);
}

Vector3 Transform::position() const {
  const Transform* up = parent();
  return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& position) {
  const Transform* up = parent();
  localPosition_ = up ? up->InverseTransformPoint(position) : position;
  markWritten();
}

Quaternion Transform::rotation() const {
  const Transform* up = parent();
  return up ? up->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quaternion& rotation) {
  const Transform* up = parent();
  // Chosen so that the parent's rotation times the stored one gives the requested rotation back.
  localRotation_ = up ? Quaternion::Inverse(up->rotation()) * rotation : rotation;
  markWritten();
}

Vector3 Transform::lossyScale() const {
  const Transform* up = parent();
  return up ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
}

namespace {
struct WriteLog {
  Transform::Writes writes;
  // Transforms logged in this cycle carry its number; TakeWrites starts the next.
  std::uint64_t cycle = 1;
};
// Made before any code runs and never destroyed: transforms that outlive the statics
// still look at it, and a write reaches it without a first-use check.
union WriteLogStorage {
  WriteLog log;
  constexpr WriteLogStorage() : log() {}
  ~WriteLogStorage() {}
};
constinit WriteLogStorage writeLogStorage;
WriteLog& writeLog() { return writeLogStorage.log; }

// The first write of an object in a cycle: out of line, so that the writes after it
// cost a compare.
[[gnu::noinline]] void logFirstWrite(WriteLog& log, GameObject* owner, std::uint64_t& loggedInCycle,
                                     std::size_t& loggedAt) {
  // Marked before the overflow check, so that after an overflow too each transform comes here only
  // once a cycle.
  loggedInCycle = log.cycle;
  if (log.writes.overflowed) return;
  if (log.writes.objects.size() >= Transform::kWriteLogLimit) {
    log.writes.overflowed = true;
    log.writes.objects.clear();
    return;
  }
  loggedAt = log.writes.objects.size();
  log.writes.objects.push_back(owner);
}
}  // namespace

void Transform::markWritten() {
  writeStamp_ = ++writeCounter_;
  WriteLog& log = writeLog();
  // loggedInCycle_ starts at 0 and the cycle at 1, so a new transform counts as not yet logged.
  if (loggedInCycle_ != log.cycle) [[unlikely]] logFirstWrite(log, owner_, loggedInCycle_, loggedAt_);
}

void Transform::takeOffLog() {
  WriteLog& log = writeLog();
  // loggedAt_ means something only in the cycle it was set, and an overflow empties the list
  // without resetting it; hence the cycle, bounds and owner checks.
  if (loggedInCycle_ != log.cycle || loggedAt_ >= log.writes.objects.size()) return;
  // Nulled, not erased, because the other transforms' loggedAt_ indices must stay true.
  if (log.writes.objects[loggedAt_] == owner_) log.writes.objects[loggedAt_] = nullptr;
}

void Transform::TakeWrites(Writes& into) {
  WriteLog& log = writeLog();
  // A new cycle number makes every transform count as unlogged at once, without visiting any.
  ++log.cycle;
  into.objects.clear();
  into.overflowed = false;
  std::swap(into, log.writes);
}

void Transform::CopyLocalPose(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  markWritten();
}

}  // namespace plat
