#include "ui/services/binding/UIDataRecorder.h"

#include <gtest/gtest.h>

#include "platform/ui/Screen.h"
#include "tests/support/LogCapture.h"

namespace {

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
  EXPECT_EQ(UIDataRecorder::GetPosIndex({450, 300}, Corvane::UI::UiTag::MainScreen), 1);
  EXPECT_TRUE(log.contains("data record null, uitag is MainScreen"));
  plat::ui::Screen::setSize(960, 640);
}

}  // namespace
