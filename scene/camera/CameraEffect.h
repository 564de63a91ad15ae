#pragma once
// The main camera's image effects as the screens switch them: blur behind full-screen
// panels, outline highlighting of selected objects, lens flares, and the jump-in effect.
// Every caller goes through m_mainCameraEffect; an effect missing on the camera object
// makes its operations no-ops.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ImageEffects.h"

// An object's switchable outline (the scene's highlighter colour component derives from it).
class HighlightSwitch : public plat::Behaviour {
 public:
  virtual void EnableHightlighter() = 0;
  virtual void DisableHighlighter() = 0;

 protected:
  HighlightSwitch() = default;
  HighlightSwitch(const HighlightSwitch& other) = default;
};

class CameraEffect : public plat::Behaviour {
 public:
  static constexpr const char* kJumpInTemplate = "jumpIn";
  static inline plat::Ref<CameraEffect> m_mainCameraEffect;

  plat::Ref<plat::GameObject> m_jumpInPos;
  plat::Ref<plat::LensFlare> m_flare;
  plat::Ref<plat::BloomEffect> m_bloom;
  plat::Ref<plat::BlurEffect> m_blur;
  plat::Ref<plat::OutlineEffect> m_highlight;
  std::vector<plat::Ref<HighlightSwitch>> m_highlighters;

  // The instance's switches, for callers without one at hand.
  static void ShowBloom() {}
  static void HideBloom() {}
  static void SetFlareOnMain(bool visible) {
    if (CameraEffect* effect = m_mainCameraEffect.get()) effect->SetFlare(visible);
  }

  void ShowBlur() { SetBlur(true); }
  void HideBlur() { SetBlur(false); }
  void SetBlur(bool on);
  void ShowHighlight();
  void AddHighLighter(HighlightSwitch* highlighter);
  void HideHighlight();
  void ClearHighlighters();
  void HideAll();
  void SetFlare(bool visible);
  // Rents a "jumpIn" effect and puts it under m_jumpInPos; nothing when none is had.
  void makeJumpInEffect();

  void Awake() override;
  void OnDestroy() override;
};
