/*
 * Runs a typewriter over a label at a fixed frame time and checks the text shown along the way, at
 * its end, after a reset and after an early finish.
 */
#include "platform/ui/Typewriter.h"

#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "tests/support/Harness.h"

namespace {

TEST(TypewriterTest, RevealsShownCharactersOnTheGameClock) {
  testing_support::Harness h(0.05f);
  plat::GameObject& object = h.engine().CreateObject("Tip");
  auto& label = object.AddComponent<plat::ui::Label>();
  label.text = "[ff0000]星际[-] war";
  auto& writer = object.AddComponent<plat::ui::Typewriter>();
  writer.charsPerSecond = 10;
  int finished = 0;
  plat::bind::Subscription s = writer.onFinished.connect([&] { ++finished; });

  h.frames(1);  // started; the first Update already counts its frame
  h.advance(0.25f);
  // The first frame's 0.05 s and these 0.25 s make 0.3 s, or three characters at 10 a second. The
  // colour codes take no time and are not shown.
  EXPECT_EQ(label.shownText(), "星际 ");
  h.advance(1.0f);
  EXPECT_EQ(label.shownText(), "星际 war");
  EXPECT_EQ(finished, 1);

  label.text = "next tip";
  writer.ResetToBeginning();
  EXPECT_EQ(label.shownText(), "");
  // Finishing early shows the whole text at once and also fires onFinished, hence the count of
  // two.
  writer.Finish();
  EXPECT_EQ(label.shownText(), "next tip");
  EXPECT_EQ(finished, 2);
}

}  // namespace
