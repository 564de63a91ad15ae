#pragma once
// The AR session settings, one instance for the process (a feature manager).
#include "core/GeneralManager.h"
#include "platform/ar/ArSession.h"

class ARIOSConfig final : public IManager {
 public:
  plat::ar::WorldAlignment startAlignment = plat::ar::WorldAlignment::Gravity;
  std::uint32_t planeDetection = plat::ar::kPlaneHorizontal | plat::ar::kPlaneVertical;
  bool getPointCloud = true;
  bool enableLightEstimation = false;
  bool enableAutoFocus = true;
  plat::ar::EnvironmentTexturing environmentTexturing = plat::ar::EnvironmentTexturing::None;

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override {}

  // World tracking with these values; no tracked images, groups or saved world map.
  plat::ar::WorldTrackingConfiguration sessionConfiguration() const {
    plat::ar::WorldTrackingConfiguration c;
    c.alignment = startAlignment;
    c.planeDetection = planeDetection;
    c.getPointCloud = getPointCloud;
    c.enableLightEstimation = enableLightEstimation;
    c.enableAutoFocus = enableAutoFocus;
    c.environmentTexturing = environmentTexturing;
    return c;
  }

  // Makes this class the one "ARIOSConfig"; call before GeneralManager::InitManager.
  static bool Install();
};
