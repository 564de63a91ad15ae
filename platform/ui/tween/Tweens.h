#pragma once
// The property tweens. Each has from/to, the property `value` it drives, and a
// Begin(object, duration, to) that starts it from the current value (a duration of 0 or
// less sets the end value at once and leaves the tween disabled).
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/tween/Tweener.h"

namespace plat {
class GameObject;
}

namespace plat::ui {

class TweenPosition : public Tweener {
 public:
  Vector3 from;
  Vector3 to;
  bool worldSpace = false;

  Vector3 value() const;
  virtual void setValue(const Vector3& value);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { setValue(from); }
  void SetCurrentValueToEnd() { setValue(to); }

  static TweenPosition& Begin(GameObject& object, float duration, const Vector3& position, bool worldSpace = false);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

class TweenScale : public Tweener {
 public:
  Vector3 from = Vector3::one;
  Vector3 to = Vector3::one;

  Vector3 value() const;
  void setValue(const Vector3& value);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static TweenScale& Begin(GameObject& object, float duration, const Vector3& scale);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// Euler degrees, interpolated per axis.
class TweenRotation : public Tweener {
 public:
  Vector3 from;
  Vector3 to;

  Quaternion value() const;
  void setValue(const Quaternion& value);
  void SetStartToCurrentValue() override { from = value().eulerAngles(); }
  void SetEndToCurrentValue() override { to = value().eulerAngles(); }

  static TweenRotation& Begin(GameObject& object, float duration, const Vector3& eulerDegrees);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// The alpha of the object's widget, else of its panel.
class TweenAlpha : public Tweener {
 public:
  float from = 1.0f;
  float to = 1.0f;

  float value() const;
  void setValue(float alpha);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static TweenAlpha& Begin(GameObject& object, float duration, float alpha);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// The colour of the object's widget.
class TweenColor : public Tweener {
 public:
  Color from = Color::white;
  Color to = Color::white;

  Color value() const;
  void setValue(const Color& color);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static TweenColor& Begin(GameObject& object, float duration, const Color& color);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// The width and height of the object's widget.
class TweenSize : public Tweener {
 public:
  Vector2 from{100.0f, 100.0f};
  Vector2 to{100.0f, 100.0f};

  Vector2 value() const;
  void setValue(const Vector2& size);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static TweenSize& Begin(GameObject& object, float duration, const Vector2& size);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace plat::ui
