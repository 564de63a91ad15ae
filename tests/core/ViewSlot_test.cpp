/*
 * Checks a slot that hands out the currently registered view, or null with a warning when there is
 * none. The slot holds the address of a view owned elsewhere, and warnings are remembered per
 * method name so that repeated calls do not flood the log.
 */
#include "core/ViewSlot.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

struct Screen {
  int calls = 0;
};

TEST(ViewSlot, ACallWithoutAViewIsLoggedOncePerMethodUntilOneIsRegistered) {
  testing_support::LogCapture log;
  ViewSlot<Screen> slot("ScreenView");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(slot.For("Show"), nullptr);
    EXPECT_EQ(slot.For("Hide"), nullptr);
  }
  // Six calls without a view, but two method names, hence two warnings.
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 2);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "ScreenView::Show called with no view registered"), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "ScreenView::Hide"), 1);

  Screen screen;
  slot.Register(screen);
  EXPECT_EQ(slot.For("Show"), &screen);
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 2) << "a registered view is used silently";

  // Taking the view off also forgets which methods were reported.
  slot.Unregister(screen);
  EXPECT_EQ(slot.For("Show"), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "ScreenView::Show"), 2) << "a new lapse is reported again";
}

TEST(ViewSlot, OnlyTheRegisteredViewTakesItselfOff) {
  ViewSlot<Screen> slot("ScreenView");
  Screen first;
  Screen second;
  slot.Register(first);
  slot.Register(second);
  EXPECT_EQ(slot.get(), &second) << "the later registration replaces the earlier";
  // The replaced view unregisters late, which must not clear its successor.
  slot.Unregister(first);
  EXPECT_EQ(slot.get(), &second);
  slot.Unregister(second);
  EXPECT_EQ(slot.get(), nullptr);
}

}  // namespace
