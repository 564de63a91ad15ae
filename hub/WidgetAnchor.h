#pragma once
// Inset anchors of the hub's widgets: each edge is a relative position on a
// frame (0 left or bottom, 1 right or top) plus an offset in UI pixels.
#include "platform/core/GameObject.h"

struct AnchorSide {
  float relative;
  int offset;
};

struct WidgetAnchor {
  AnchorSide left, right, bottom, top;
};

// Sizes and places the object's widget inside a frame of that size centred on
// its parent; an object without a widget is left as it is.
void ApplyAnchor(plat::GameObject& object, const WidgetAnchor& anchor, float frameWidth, float frameHeight);
