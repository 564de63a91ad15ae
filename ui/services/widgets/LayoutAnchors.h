#pragma once
// Anchors a widget or clipping panel to a layout object: each edge as
// (relative, absolute) on the layout's rectangle.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

struct LayoutAnchors {
  struct Edge {
    float relative;
    int absolute;
  };
  Edge left, right, bottom, top;
};

// Holds the four edges of a widget or a clipping panel to `layout` and places them.
template <class Anchored>
void AnchorToLayout(Anchored* anchored, const plat::Ref<plat::GameObject>& layout, const LayoutAnchors& a) {
  if (!anchored || !layout) return;
  anchored->leftAnchor = {layout, a.left.relative, a.left.absolute};
  anchored->rightAnchor = {layout, a.right.relative, a.right.absolute};
  anchored->bottomAnchor = {layout, a.bottom.relative, a.bottom.absolute};
  anchored->topAnchor = {layout, a.top.relative, a.top.absolute};
  anchored->UpdateAnchors();
}
