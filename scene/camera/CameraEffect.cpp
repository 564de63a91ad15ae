/*
 * Awake publishes this component as the main camera effect and gathers the image effects found on
 * the same object, and the other methods then switch those effects on and off. Highlighting pairs
 * one outline effect on the camera with a list of highlighted objects, and both are switched
 * together. The list holds references, so an object that has gone is skipped when the list is
 * cleared.
 */
#include "scene/camera/CameraEffect.h"

#include "scene/camera/SwitchRef.h"
#include "platform/math/Quaternion.h"
#include "ui/services/ResourcesLoader.h"

using Corvane::Camera::setOn;

// The last instance to awake becomes the main one. Blur, bloom and outline start off, while the
// flare keeps its state.
void CameraEffect::Awake() {
  m_mainCameraEffect = plat::Ref<CameraEffect>(this);
  m_flare = plat::Ref<plat::LensFlare>(gameObject().GetComponent<plat::LensFlare>());
  m_bloom = plat::Ref<plat::BloomEffect>(gameObject().GetComponent<plat::BloomEffect>());
  m_highlight = plat::Ref<plat::OutlineEffect>(gameObject().GetComponent<plat::OutlineEffect>());
  m_blur = plat::Ref<plat::BlurEffect>(gameObject().GetComponent<plat::BlurEffect>());
  setOn(m_blur, false);
  setOn(m_bloom, false);
  setOn(m_highlight, false);
}

// Clears the shared reference only if it still names this instance, so a newer one stays
// registered.
void CameraEffect::OnDestroy() {
  if (m_mainCameraEffect.get() == this) m_mainCameraEffect.reset();
}

void CameraEffect::SetBlur(bool on) { setOn(m_blur, on); }

// This empties the list, so objects must be added after it; any added before are switched off
// here.
void CameraEffect::ShowHighlight() {
  setOn(m_highlight, true);
  ClearHighlighters();
}

void CameraEffect::AddHighLighter(HighlightSwitch* highlighter) {
  if (!highlighter) return;
  m_highlighters.emplace_back(highlighter);
  highlighter->setEnabled(true);
  highlighter->EnableHightlighter();
}

void CameraEffect::HideHighlight() {
  setOn(m_highlight, false);
  ClearHighlighters();
}

void CameraEffect::ClearHighlighters() {
  // Taken first: switching a highlight off may add or clear others.
  std::vector<plat::Ref<HighlightSwitch>> listed;
  listed.swap(m_highlighters);
  for (const plat::Ref<HighlightSwitch>& entry : listed) {
    if (HighlightSwitch* highlighter = entry.get()) {
      highlighter->DisableHighlighter();
      highlighter->setEnabled(false);
    }
  }
}

void CameraEffect::HideAll() {
  HideHighlight();
  HideBlur();
}

void CameraEffect::SetFlare(bool visible) {
  plat::LensFlare* flare = m_flare.get();
  if (flare && flare->enabled() != visible) flare->setEnabled(visible);
}

void CameraEffect::makeJumpInEffect() {
  plat::Ref<plat::GameObject> effect =
      ResourcesLoader::rentObject(kJumpInTemplate, plat::Vector3::zero, plat::Quaternion::identity);
  if (!effect) return;
  effect->SetParent(m_jumpInPos.get());
  // The pose is set after parenting because it is relative to the new parent.
  effect->transform().setLocalPosition(plat::Vector3::zero);
  effect->transform().setLocalRotation(plat::Quaternion::identity);
}
