#include "ui/services/binding/UIDataRecorder.h"

#include <gtest/gtest.h>

#include "core/tables/SampleFactoryComponent.h"
#include "platform/ui/Screen.h"
#include "tests/core/boot/BootTestEnvironment.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "ui/shell/UiTagList.h"

namespace {

using Corvane::UI::UiTag;

TEST(UIDataRecorderTest, TouchesFallIntoTheNineCellsOfThePanel) {
  plat::ui::Screen::setSize(900, 600);
  UIData row;
  row.row1 = row.row2 = row.column1 = row.column2 = 1.0f / 3.0f;
  struct Case {
    plat::Vector2 at;
    std::int32_t cell;
  };
  for (const Case& c : {Case{{10, 10}, 1}, Case{{450, 300}, 5}, Case{{890, 590}, 9}, Case{{890, 10}, 3},
                        Case{{10, 590}, 7}, Case{{450, 10}, 2}}) {
    EXPECT_EQ(UIDataRecorder::PosIndexIn(row, c.at), c.cell) << c.at.x << "," << c.at.y;
  }
  testing_support::LogCapture log;
  EXPECT_EQ(UIDataRecorder::GetPosIndex({450, 300}, UiTag::MainScreen), 1);
  EXPECT_TRUE(log.contains("data record null, uitag is MainScreen"));
  plat::ui::Screen::setSize(960, 640);
}

// The package's table: every panel a touch can be recorded on finds its row under its
// tag's value, so a walk through all panels logs no missing row.
TEST(UIDataRecorderTest, EveryPanelOfThePackageFindsItsRowByItsTag) {
  boot_testing::BootTestEnvironment env;
  testing_support::Harness h;
  h.engine().CreateObject("Boot").AddComponent<SampleFactoryComponent>();
  plat::ui::Screen::setSize(900, 600);
  for (const UiTag tag : Corvane::UI::AllUiTags()) {
    if (tag == UiTag::None) continue;
    EXPECT_EQ(UIDataRecorder::GetPosIndex({450, 300}, tag), 5) << Corvane::UI::UiTagName(tag);
  }
  EXPECT_EQ(env.log.count(plat::LogLevel::Warning, "data record null"), 0);
  // The main screen's own row, bands of a quarter, a half and a quarter: a touch at 0.27 of
  // the height is in its middle band, and in the lowest band of a panel cut in thirds.
  EXPECT_EQ(UIDataRecorder::GetPosIndex({450, 160}, UiTag::MainScreen), 5);
  EXPECT_EQ(UIDataRecorder::GetPosIndex({450, 160}, UiTag::Login), 2);
  EXPECT_EQ(UIDataRecorder::GetPosIndex({10, 590}, UiTag::MainScreen), 7);
  plat::ui::Screen::setSize(960, 640);
}

}  // namespace
