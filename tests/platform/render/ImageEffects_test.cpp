/*
 * Switches an outline between constant, flashing, disabled and off, and reads its state and its
 * colour at chosen times.
 */
#include "platform/render/ImageEffects.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"

namespace {

TEST(HighlighterTest, ConstantAndFlashingOutlines) {
  testing_support::Harness h;
  plat::GameObject& building = h.engine().CreateObject("Building");
  auto& outline = building.AddComponent<plat::Highlighter>();
  EXPECT_FALSE(outline.highlighted());
  outline.ConstantOn(plat::Color::red);
  EXPECT_TRUE(outline.highlighted());
  EXPECT_EQ(outline.ColorAt(3.0f), plat::Color::red);

  const plat::Color end{0.684f, 0.956f, 1.0f, 0.1f};
  // Replaces the constant red. At 0.5 cycles per second a cycle lasts 2 seconds, so the end colour
  // is reached at 1 and the start colour again at 2.
  outline.FlashingOn(plat::Color::white, end, 0.5f);
  EXPECT_EQ(outline.ColorAt(0.0f), plat::Color::white);
  EXPECT_EQ(outline.ColorAt(1.0f), end) << "half a cycle at 0.5 per second";
  EXPECT_EQ(outline.ColorAt(2.0f), plat::Color::white);

  outline.setEnabled(false);
  EXPECT_FALSE(outline.highlighted()) << "a disabled highlighter shows nothing";
  // Enabled again first, so that the next false comes from Off() and not from the disabled state.
  outline.setEnabled(true);
  outline.Off();
  EXPECT_FALSE(outline.highlighted());
  EXPECT_EQ(outline.ColorAt(0.0f).a, 0.0f);
}

}  // namespace
