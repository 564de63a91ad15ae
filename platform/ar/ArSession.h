#pragma once
// The device's AR session as a service: world-tracking configurations, running and
// pausing, the first-frame and anchor-added notices, the camera pose and projection.
// No device here has one; FakeArSession stands in (tests, desktop) and is driven by
// hand. Main thread only: notices run inside the calls that deliver them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace plat::ar {

enum class WorldAlignment { Gravity, GravityAndHeading, Camera };
enum PlaneDetection : std::uint32_t { kPlaneNone = 0, kPlaneHorizontal = 1, kPlaneVertical = 2 };
enum class EnvironmentTexturing { None, Manual, Automatic };

struct WorldTrackingConfiguration {
  WorldAlignment alignment = WorldAlignment::Gravity;
  std::uint32_t planeDetection = kPlaneNone;
  bool getPointCloud = false;
  bool enableLightEstimation = false;
  bool enableAutoFocus = false;
  EnvironmentTexturing environmentTexturing = EnvironmentTexturing::None;
  // Tracked images, reference image and object groups, a saved world map: none used.
  std::int32_t maximumTrackedImages = 0;
  std::string referenceImagesGroup;
  std::string referenceObjectsGroup;
  std::string worldMapPath;
};

struct CameraFrame {
  Vector3 position;
  Quaternion rotation = Quaternion::identity;
  Matrix4x4 projection = Matrix4x4::identity;
};

struct PlaneAnchor {
  std::string identifier;
  Vector3 position;
};

// Listener lists whose handles stay valid while a notice runs.
template <class... Args>
class Notice {
 public:
  using Handler = std::function<void(Args...)>;
  std::int32_t Add(Handler handler) {
    entries_.push_back({++last_, std::move(handler)});
    return last_;
  }
  // Unknown or removed handles do nothing.
  void Remove(std::int32_t handle) {
    for (auto& e : entries_) {
      if (e.id == handle) e.handler = nullptr;
    }
  }
  void Send(Args... args) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
      Handler h = entries_[i].handler;
      if (h) h(args...);
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
  }
  std::size_t size() const {
    std::size_t n = 0;
    for (const auto& e : entries_) n += e.handler != nullptr;
    return n;
  }

 private:
  struct Entry {
    std::int32_t id;
    Handler handler;
  };
  std::vector<Entry> entries_;
  std::int32_t last_ = 0;
};

class ArSession {
 public:
  virtual ~ArSession() = default;
  virtual bool IsSupported(const WorldTrackingConfiguration& configuration) const = 0;
  virtual void Run(const WorldTrackingConfiguration& configuration, bool resetTracking, bool removeExistingAnchors) = 0;
  virtual void Pause() = 0;
  virtual CameraFrame camera() const = 0;

  Notice<const CameraFrame&> frameUpdated;
  Notice<const PlaneAnchor&> anchorAdded;
};

// A session driven by the test or the desktop host.
class FakeArSession final : public ArSession {
 public:
  bool supported = true;
  bool running = false;
  std::int32_t runs = 0;
  std::int32_t pauses = 0;
  bool lastResetTracking = false;
  bool lastRemoveAnchors = false;
  WorldTrackingConfiguration lastConfiguration;
  CameraFrame pose;

  bool IsSupported(const WorldTrackingConfiguration&) const override { return supported; }
  void Run(const WorldTrackingConfiguration& configuration, bool resetTracking, bool removeExistingAnchors) override;
  void Pause() override;
  CameraFrame camera() const override { return pose; }

  // Delivers a frame with the pose, or an anchor, while running.
  void DeliverFrame();
  void DeliverAnchor(const PlaneAnchor& anchor);
};

// The device's session; null on a device without one.
ArSession* CurrentSession();
void SetCurrentSession(std::shared_ptr<ArSession> session);

}  // namespace plat::ar
