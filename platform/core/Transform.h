#pragma once
// The pose of a GameObject: local position, rotation and scale relative to its parent,
// and the world pose composed through the parent chain.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace plat {

class GameObject;

// Which axes a turn is about: the object's own or the world's.
enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  // The parent's transform, or null for a root object. Kept by the object as its parent
  // changes: every pose read walks it.
  Transform* parent() const { return parent_; }

  const Vector3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vector3& position) {
    localPosition_ = position;
    markWritten();
  }
  const Quaternion& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation;
    markWritten();
  }
  const Vector3& localScale() const { return localScale_; }
  void setLocalScale(const Vector3& scale) {
    localScale_ = scale;
    markWritten();
  }

  Vector3 position() const;
  void setPosition(const Vector3& position);
  Quaternion rotation() const;
  void setRotation(const Quaternion& rotation);
  // The product of the scales up the chain (rotation between them is not accounted for).
  Vector3 lossyScale() const;

  // Local point to world point and back. A zero scale component maps to 0 on the way back.
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;

  // Directions and turns (TransformTurns.cpp).
  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  // Rotation of a direction, no scale.
  Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  // Euler angles in degrees (Quaternion.h order), each read back in [0, 360).
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(const Vector3& angles) { setRotation(Quaternion::Euler(angles)); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(const Vector3& angles) { setLocalRotation(Quaternion::Euler(angles)); }
  // Turns by the Euler angles, or by angle degrees about axis, in the given space.
  void Rotate(const Vector3& eulerAngles, Space space = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
  // Points forward at the world point, up as close to worldUp as possible; a target at
  // the object's own position leaves the rotation as it is.
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) { LookAt(target.position(), worldUp); }
  // True for the transform itself and for any transform below it.
  bool IsChildOf(const Transform& ancestor) const;

  // Copies the local pose (Instantiate).
  void CopyLocalPose(const Transform& other);

  // Every pose write (and a change of parent) stamps the transform with the next value of
  // one process-wide counter, so the physics world resynchronises only what moved since
  // its last look: a pose is stale when any stamp up its parent chain is newer.
  std::uint64_t writeStamp() const { return writeStamp_; }
  static std::uint64_t lastWriteStamp() { return writeCounter_; }
  // Stamps the transform and logs its object once until the next TakeWrites.
  void markWritten();

  // The objects whose transforms were written since the last call, each once, so a
  // reader visits what moved and not everything. Past kWriteLogLimit objects the log
  // stops and reports an overflow instead: the reader then looks at everything.
  // An object whose destruction starts while listed is taken off the open log (null in its
  // place), so a reader that walks what it took at once meets no freed object.
  struct Writes {
    std::vector<GameObject*> objects;
    bool overflowed = false;
  };
  static constexpr std::size_t kWriteLogLimit = 4096;
  // Moves the log into `into` (emptied first) and starts the next; the log goes on in
  // `into`'s old storage, so a reader that keeps one Writes allocates nothing once grown.
  static void TakeWrites(Writes& into);

 private:
  GameObject* owner_;
  Transform* parent_ = nullptr;
  Vector3 localPosition_{};
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;
  std::uint64_t writeStamp_ = ++writeCounter_;
  std::uint64_t loggedInCycle_ = 0;
  // Its place in the log of the cycle it was logged in.
  std::size_t loggedAt_ = 0;
  friend class GameObject;
  // Called as its object's destruction starts.
  void takeOffLog();
  static inline std::uint64_t writeCounter_ = 0;
};

}  // namespace plat
