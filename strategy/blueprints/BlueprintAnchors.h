#pragma once
// The anchors the blueprint panels give their card list and top tip icon when the
// device asks for anchors, on the panel's layout root.
#include "ui/services/widgets/LayoutAnchors.h"

inline constexpr LayoutAnchors kCardListAnchors{{0.0f, 71}, {1.0f, 25}, {0.0f, 77}, {0.5f, 144}};
inline constexpr LayoutAnchors kTopTipAnchors{{0.0f, 68}, {0.0f, 130}, {1.0f, -211}, {1.0f, -149}};

bool BlueprintPanelsNeedAnchors();
