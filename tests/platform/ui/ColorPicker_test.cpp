/*
 * Sets colours on a picker and listens to its change signal, to show that channels are brought
 * into the range 0 to 1 and that an unchanged colour is not reported.
 */
#include "platform/ui/ColorPicker.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace {

TEST(ColorPickerTest, KeepsUnitChannelsAndReportsOnlyChanges) {
  testing_support::Harness h;
  auto& picker = h.engine().CreateObject("Picker").AddComponent<plat::ui::ColorPicker>();
  std::vector<plat::Color> heard;
  plat::bind::Subscription s = picker.onChange.connect([&](const plat::Color& c) { heard.push_back(c); });

  picker.setValue({1.0f, 0.5f, 0.25f, 1.0f});
  picker.setValue({1.0f, 0.5f, 0.25f, 1.0f});
  // Out-of-range channels go to the nearer limit, 2 to 1 and -1 to 0, while NaN becomes 0.
  picker.setValue({2.0f, -1.0f, std::nanf(""), 0.5f});

  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[0].Equals({1.0f, 0.5f, 0.25f, 1.0f}));
  EXPECT_TRUE(picker.value().Equals({1.0f, 0.0f, 0.0f, 0.5f}));
}

}  // namespace
