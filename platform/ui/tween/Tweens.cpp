/*
 * Drives position, scale, rotation, alpha, colour and size of a game object from one value to
 * another. The static Begin methods go through the begin template, which finds or adds the
 * component, takes the current value as the start and plays forward. From then on the base class
 * calls OnUpdate with an eased factor, and OnUpdate blends from and to and writes the result
 * through setValue.
 */
#include "platform/ui/tween/Tweens.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

namespace {

// Starts T on the object from its current value; setTarget sets `to`.
template <class T, class SetTarget>
T& begin(GameObject& object, float duration, SetTarget setTarget) {
  // A tween of this type already on the object is reused, so a new Begin redirects a running tween
  // from the value it has reached.
  T* tween = object.GetComponentIfAny<T>();
  if (!tween) tween = &object.AddComponent<T>();
  tween->SetStartToCurrentValue();
  setTarget(*tween);
  tween->duration = duration;
  tween->style = TweenStyle::Once;
  tween->Play(true);
  // Comes after Play(true), because the factor it resets to depends on the direction: 0 when
  // playing forward.
  tween->ResetToBeginning();
  if (duration <= 0.0f) {
    // Sets the end value without waiting for a frame. This path does not go through finish, so
    // onFinished is not raised.
    tween->Sample(1.0f, true);
    tween->setEnabled(false);
  }
  return *tween;
}

// Not clamped: an ease that overshoots to 1.1 takes a move from 10 to 20 as far as 21.
Vector3 lerp(const Vector3& a, const Vector3& b, float f) { return a * (1.0f - f) + b * f; }

}  // namespace

Vector3 TweenPosition::value() const { return worldSpace ? transform().position() : transform().localPosition(); }

void TweenPosition::setValue(const Vector3& v) {
  if (worldSpace) {
    transform().setPosition(v);
    return;
  }
  if (Widget* widget = gameObject().GetComponentIfAny<Widget>(); widget && widget->isAnchored()) {
    // An anchored widget is moved by an offset in x and y: from local (10, 5) to (30, 5) it gets
    // (20, 0).
    const Vector3 delta = v - transform().localPosition();
    widget->MoveRect({delta.x, delta.y});
    return;
  }
  transform().setLocalPosition(v);
}

void TweenPosition::OnUpdate(float factor, bool) { setValue(lerp(from, to, factor)); }

TweenPosition& TweenPosition::Begin(GameObject& object, float duration, const Vector3& position, bool worldSpace) {
  TweenPosition* existing = object.GetComponentIfAny<TweenPosition>();
  if (!existing) existing = &object.AddComponent<TweenPosition>();
  // Must be set before begin reads the start value, since value() picks world or local position by
  // this flag. That is why the component is looked up or added here first; begin then finds it
  // again.
  existing->worldSpace = worldSpace;
  return begin<TweenPosition>(object, duration, [&](TweenPosition& t) { t.to = position; });
}

Vector3 TweenScale::value() const { return transform().localScale(); }
void TweenScale::setValue(const Vector3& v) { transform().setLocalScale(v); }
void TweenScale::OnUpdate(float factor, bool) { setValue(lerp(from, to, factor)); }
TweenScale& TweenScale::Begin(GameObject& object, float duration, const Vector3& scale) {
  return begin<TweenScale>(object, duration, [&](TweenScale& t) { t.to = scale; });
}

Quaternion TweenRotation::value() const { return transform().localRotation(); }
void TweenRotation::setValue(const Quaternion& q) { transform().setLocalRotation(q); }
// The angles are blended as plain numbers, so a turn from 350 to 10 degrees runs back through 180
// and not the short way over 360.
void TweenRotation::OnUpdate(float factor, bool) { setValue(Quaternion::Euler(lerp(from, to, factor))); }
TweenRotation& TweenRotation::Begin(GameObject& object, float duration, const Vector3& eulerDegrees) {
  return begin<TweenRotation>(object, duration, [&](TweenRotation& t) { t.to = eulerDegrees; });
}

float TweenAlpha::value() const {
  if (const Widget* widget = gameObject().GetComponentIfAny<Widget>()) return widget->alpha();
  if (const Panel* panel = gameObject().GetComponentIfAny<Panel>()) return panel->alpha;
  // With neither a widget nor a panel the alpha reads as 1, and setValue changes nothing.
  return 1.0f;
}
void TweenAlpha::setValue(float alpha) {
  if (Widget* widget = gameObject().GetComponentIfAny<Widget>()) {
    widget->setAlpha(alpha);
  } else if (Panel* panel = gameObject().GetComponentIfAny<Panel>()) {
    panel->alpha = alpha;
  }
}
void TweenAlpha::OnUpdate(float factor, bool) { setValue(from + (to - from) * factor); }
TweenAlpha& TweenAlpha::Begin(GameObject& object, float duration, float alpha) {
  return begin<TweenAlpha>(object, duration, [&](TweenAlpha& t) { t.to = alpha; });
}

Color TweenColor::value() const {
  const Widget* widget = gameObject().GetComponentIfAny<Widget>();
  return widget ? widget->color : Color::white;
}
void TweenColor::setValue(const Color& color) {
  if (Widget* widget = gameObject().GetComponentIfAny<Widget>()) widget->color = color;
}
void TweenColor::OnUpdate(float factor, bool) { setValue(Color::LerpUnclamped(from, to, factor)); }
TweenColor& TweenColor::Begin(GameObject& object, float duration, const Color& color) {
  return begin<TweenColor>(object, duration, [&](TweenColor& t) { t.to = color; });
}

Vector2 TweenSize::value() const {
  const Widget* widget = gameObject().GetComponentIfAny<Widget>();
  return widget ? Vector2{static_cast<float>(widget->width), static_cast<float>(widget->height)} : Vector2{};
}
void TweenSize::setValue(const Vector2& size) {
  if (Widget* widget = gameObject().GetComponentIfAny<Widget>()) {
    // Rounded to whole units, halves away from zero: halfway between 100 and 105 is 102.5, which
    // gives 103.
    widget->width = static_cast<int>(std::lround(size.x));
    widget->height = static_cast<int>(std::lround(size.y));
  }
}
void TweenSize::OnUpdate(float factor, bool) { setValue(from * (1.0f - factor) + to * factor); }
TweenSize& TweenSize::Begin(GameObject& object, float duration, const Vector2& size) {
  return begin<TweenSize>(object, duration, [&](TweenSize& t) { t.to = size; });
}

}  // namespace plat::ui
