#pragma once
// The least of the main camera's image effects: bloom and lens flare, kept as
// switches (nothing draws headless).
class CameraEffect {
 public:
  CameraEffect() = delete;
  static inline bool bloom = false;
  static inline bool flare = false;
  static void ShowBloom() { bloom = true; }
  static void HideBloom() { bloom = false; }
  static void SetFlare(bool on) { flare = on; }
};
