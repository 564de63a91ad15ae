#include "tools/OneLineText.h"

#include <gtest/gtest.h>

namespace {

// A time left prints alike whatever the run's clock shows, while other figures stay.
TEST(OneLineTextTest, TimeLeftPrintsAsOneMarkWhateverItsUnits) {
  struct Case {
    const char* shown;
    const char* printed;
  };
  const Case cases[] = {
      {"Fight starts in 59s", "Fight starts in #"},
      {"Fight starts in 1m0s", "Fight starts in #"},
      {"ends 2d3h, 29m58s left", "ends #, # left"},
      {"line one\nline two", "line one\\nline two"},
      {"Level 12, 3/5 done", "Level 12, 3/5 done"},
      {"mission_12 x5s2", "mission_12 x5s2"},
      {"42 ships", "42 ships"},
  };
  for (const Case& c : cases) EXPECT_EQ(client_road::OneLine(c.shown), c.printed) << c.shown;
}

}  // namespace
