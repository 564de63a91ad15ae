#pragma once
// Small animation components: a tween set played once after the first frame, a
// position tween that can be held to one axis, and a frame animation of a sprite by
// numbered sprite names.
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tween/PlayTween.h"
#include "platform/ui/tween/Tweens.h"

class PlayTweenOnStart : public plat::Behaviour {
 public:
  // Plays the object's tween set forward at the end of its first frame.
  void Start() override;
  // Destroys the component's object.
  void Close();

 private:
  plat::Routine playAtEndOfFrame();
  plat::Ref<plat::ui::PlayTween> playTween_;
};

class TweenPositionXY : public plat::ui::TweenPosition {
 public:
  bool OnlyX = false;
  bool OnlyY = false;

  // With only one flag set the other axes keep their place; an anchored rectangle in
  // local space is moved through its anchors.
  void setValue(const plat::Vector3& value) override;

  void Awake() override;

 private:
  plat::Ref<plat::ui::Widget> mRect;
};

class PLEXOSpriteAnimate : public plat::Behaviour {
 public:
  std::string m_spritePrefix;
  std::int32_t m_startNum = 0;
  std::int32_t m_endNum = 0;
  bool m_isPlay = false;
  bool m_isLoop = false;
  // Seconds per frame.
  float m_duration = 1.0f;
  float m_currentTime = 0.0f;
  std::int32_t m_currentIndex = 0;

  void SetPlay(bool play, bool loop) {
    m_isPlay = play;
    m_isLoop = loop;
  }

  void Start() override;
  void Update() override;

 private:
  plat::Ref<plat::ui::Sprite> m_sprite;
};
