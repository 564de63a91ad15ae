#pragma once
// Expects the four anchors of a widget or clipping panel held to one target with the
// (relative, absolute) edges given, each edge named in a failure.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "ui/services/widgets/LayoutAnchors.h"

namespace testing_support {

template <class Anchored>
void ExpectAnchoredTo(const Anchored& anchored, const plat::GameObject* target, const LayoutAnchors& edges) {
  const struct {
    const char* name;
    const decltype(anchored.leftAnchor)& anchor;
    LayoutAnchors::Edge expected;
  } all[] = {{"left", anchored.leftAnchor, edges.left},
             {"right", anchored.rightAnchor, edges.right},
             {"bottom", anchored.bottomAnchor, edges.bottom},
             {"top", anchored.topAnchor, edges.top}};
  for (const auto& e : all) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.anchor.target.get(), target);
    EXPECT_EQ(e.anchor.relative, e.expected.relative);
    EXPECT_EQ(e.anchor.absolute, e.expected.absolute);
  }
}

}  // namespace testing_support
