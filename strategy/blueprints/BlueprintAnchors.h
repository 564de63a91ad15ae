#pragma once
// The anchors the blueprint panels give their card list and top tip icon when the
// device asks for anchors: each edge as (relative, absolute) on the panel's layout root.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

struct LayoutAnchors {
  struct Edge {
    float relative;
    int absolute;
  };
  Edge left, right, bottom, top;
};

inline constexpr LayoutAnchors kCardListAnchors{{0.0f, 71}, {1.0f, 25}, {0.0f, 77}, {0.5f, 144}};
inline constexpr LayoutAnchors kTopTipAnchors{{0.0f, 68}, {0.0f, 130}, {1.0f, -211}, {1.0f, -149}};

bool BlueprintPanelsNeedAnchors();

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
