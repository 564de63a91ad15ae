/*
 * Drives three independent components: one waits for the end of a frame before playing a tween
 * set, one filters the axes of a position tween, and one steps a sprite through numbered names.
 */
#include "ui/services/widgets/Animations.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void PlayTweenOnStart::Start() {
  playTween_ = gameObject().GetComponent<plat::ui::PlayTween>();
  StartRoutine(playAtEndOfFrame());
}

plat::Routine PlayTweenOnStart::playAtEndOfFrame() {
  co_await plat::WaitForEndOfFrame{};
  // The tween set is looked up again through its reference, as it may have gone during the wait.
  if (plat::ui::PlayTween* play = playTween_.get()) play->Play(true);
}

void PlayTweenOnStart::Close() { plat::Destroy(gameObject()); }

void TweenPositionXY::Awake() { mRect = gameObject().GetComponent<plat::ui::Widget>(); }

void TweenPositionXY::setValue(const plat::Vector3& v) {
  // Both flags set cancel each other and act like none, so the position moves freely.
  const bool onlyX = OnlyX && !OnlyY;
  const bool onlyY = OnlyY && !OnlyX;
  plat::ui::Widget* rect = mRect.get();
  if (rect && rect->isAnchored() && !worldSpace) {
    // MoveRect takes a step, not a target: going from x 10 to x 25 passes 15, and a held axis
    // passes 0.
    const plat::Vector3 delta = v - transform().localPosition();
    rect->MoveRect(plat::Vector2{onlyY ? 0.0f : delta.x, onlyX ? 0.0f : delta.y});
    return;
  }
  const plat::Vector3 current = worldSpace ? transform().position() : transform().localPosition();
  plat::Vector3 next = v;
  if (onlyX) next = plat::Vector3{v.x, current.y, current.z};
  if (onlyY) next = plat::Vector3{current.x, v.y, current.z};
  if (worldSpace) {
    transform().setPosition(next);
  } else {
    transform().setLocalPosition(next);
  }
}

void PLEXOSpriteAnimate::Start() {
  m_sprite = gameObject().GetComponent<plat::ui::Sprite>();
  m_currentTime = 0.0f;
}

void PLEXOSpriteAnimate::Update() {
  plat::ui::Sprite* sprite = m_sprite.get();
  if (!m_isPlay || !sprite || m_startNum < 0 || m_endNum < 1) return;
  // A run without looping ends here, once the index has passed the last number.
  if (m_currentIndex > m_endNum && !m_isLoop) return;
  if (m_currentTime < m_duration) {
    m_currentTime += engine().time().deltaTime();
    return;
  }
  m_currentTime = 0.0f;
  ++m_currentIndex;
  std::int32_t frame = m_currentIndex;
  // With start 1, end 3 and the index at 0, the frames are 01, 02, 03. The next step makes the
  // index 4 and shows 01 again; looping sets the index back to 1, otherwise it stays 4 and the
  // check above stops the animation.
  if (m_currentIndex > m_endNum) {
    frame = m_startNum;
    if (m_isLoop) m_currentIndex = m_startNum;
  }
  sprite->setSpriteName(fmt::format("{}{:02d}", m_spritePrefix, frame));
}
