/*
 * Runs the small look-and-feel components of scene objects from the engine's callbacks. The fade,
 * the scrolling texture and the flicker compute their state from the game clock in Update, the
 * circle is redrawn each frame, and the highlighter and particle components act when they wake or
 * are enabled. Components fetched in Awake or OnEnable may be missing, and the later calls then do
 * nothing.
 */
#include "hub/scene/VisualScripts.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/math/Random.h"
#include "ui/services/scene/MaterialKit.h"

namespace {

float gameNow() { return plat::Engine::current().time().time(); }

float smoothStep(float a, float b, float t) {
  const float u = t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : t;
  return a + (b - a) * u * u * (3.0f - 2.0f * u);
}

constexpr float kCircleStartDegrees = 20.0f;

}  // namespace

void AlphaBehaviour::FadeOut(bool out) {
  if (out == fadeOut) return;
  fadeOut = out;
  startTime = gameNow();
  fadeOver = false;
}

void AlphaBehaviour::Update() {
  if (fadeOver) return;
  // A duration of 0 or less jumps to the end value in the next Update.
  const float t = duration > 0.0f ? (gameNow() - startTime) / duration : 1.0f;
  alpha = fadeOut ? smoothStep(1.0f, 0.0f, t) : smoothStep(0.0f, 1.0f, t);
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    if (plat::GameObject* child = gameObject().GetChild(i)) Corvane::Utils::MaterialKit::alphaEeffect(*child, alpha);
  }
  // The clamp in smoothStep makes these end values reachable; once there, the children are no
  // longer touched.
  if ((fadeOut && alpha <= 0.0f) || (!fadeOut && alpha >= 1.0f)) fadeOver = true;
}

void ScaleChange::OnEnable() {
  p = plat::Ref<plat::ParticleSystem>(gameObject().GetComponent<plat::ParticleSystem>());
  // The effect's own duration replaces the one set in the scene.
  if (p) duration = p->duration;
  transform().setLocalScale(plat::Vector3::one * startSize);
  startTime = gameNow();
  StartRoutine("Change", Change());
}

plat::Routine ScaleChange::Change() { co_await plat::NextFrame{}; }

void UVAnimate::Awake() {
  if (auto* renderer = gameObject().GetComponent<plat::Renderer>()) targetMaterial = renderer->sharedMaterial();
}

void UVAnimate::Update() {
  if (!targetMaterial) return;
  const float now = gameNow();
  // Computed from absolute time, not added up, so several components with equal settings on one
  // shared material agree.
  targetMaterial->SetTextureOffset("_MainTex", {now * UVSpeedX + UVOffsetX, now * UVSpeedY + UVOffsetY});
}

void FlashLine::Update() {
  mAccTime += plat::Engine::current().time().deltaTime();
  if (mAccTime <= flashTime) return;
  if (auto* line = gameObject().GetComponent<plat::LineRenderer>()) {
    for (const auto& material : line->materials()) {
      if (material) material->SetTextureOffset("_MainTex", {plat::Random::global().Range(-RandomRangeOffset, RandomRangeOffset), 0.0f});
    }
  }
  // Keeps the remainder so the rhythm holds: 0.13 s gathered against a flashTime of 0.1 leaves
  // 0.03.
  mAccTime -= flashTime;
}

void CircleRender::Draw() {
  line = plat::Ref<plat::LineRenderer>(gameObject().GetComponent<plat::LineRenderer>());
  plat::LineRenderer* l = line.get();
  if (!l || segments <= 0) return;
  l->startWidth = width;
  l->endWidth = width;
  l->useWorldSpace = false;
  l->setPositionCount(segments + 1);
  for (std::int32_t i = 0; i <= segments; ++i) {
    // With 100 segments the points are 3.6 degrees apart, and the last, at 380 degrees, falls on
    // the first.
    const float degrees = kCircleStartDegrees + static_cast<float>(i) * 360.0f / static_cast<float>(segments);
    const float a = degrees * static_cast<float>(M_PI) / 180.0f;
    l->SetPosition(i, {std::sin(a) * scale, std::cos(a) * scale, 0.0f});
  }
}

void HighlighterColor::Awake() {
  // Overrides whatever end colour the scene has set.
  flashingEndColor = kFlashingEnd;
  auto* h = gameObject().GetComponentIfAny<plat::Highlighter>();
  if (!h) h = &gameObject().AddComponent<plat::Highlighter>();
  m_h = plat::Ref<plat::Highlighter>(h);
}

void HighlighterColor::Apply() {
  plat::Highlighter* h = m_h.get();
  if (!h) return;
  h->seeThrough = m_seeThrough;
  h->FlashingOn(m_color, flashingEndColor, flashingFrequency);
}

void HighlighterColor::EnableHightlighter() {
  if (plat::Highlighter* h = m_h.get()) h->setEnabled(true);
}

void HighlighterColor::DisableHighlighter() {
  if (plat::Highlighter* h = m_h.get()) h->setEnabled(false);
}

void AsteroidFieldInstance::Awake() {
  // Missing entries leave the shared references as they were.
  if (asteroidFields.empty()) return;
  planetAsteroidField = asteroidFields[0];
  if (asteroidFields.size() > 1) spaceStationField = asteroidFields[1];
}
