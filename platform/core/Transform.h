#pragma once
// The pose of a GameObject: local position, rotation and scale relative to its parent,
// and the world pose composed through the parent chain.
#include <cstdint>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace plat {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  // The parent's transform, or null for a root object.
  Transform* parent() const;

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

  // Copies the local pose (Instantiate).
  void CopyLocalPose(const Transform& other);

  // Every pose write (and a change of parent) stamps the transform with the next value of
  // one process-wide counter, so the physics world resynchronises only what moved since
  // its last look: a pose is stale when any stamp up its parent chain is newer.
  std::uint64_t writeStamp() const { return writeStamp_; }
  static std::uint64_t lastWriteStamp() { return writeCounter_; }
  void markWritten() { writeStamp_ = ++writeCounter_; }

 private:
  GameObject* owner_;
  Vector3 localPosition_{};
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;
  std::uint64_t writeStamp_ = ++writeCounter_;
  static inline std::uint64_t writeCounter_ = 0;
};

}  // namespace plat
