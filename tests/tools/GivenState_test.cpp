#include "tools/GivenState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The steps as one text: "press X", "wait N", "type T", with the row first when named.
std::string steps(const binding_check::GivenState& state) {
  std::string text = state.row ? "row " + std::to_string(state.row) : "";
  for (const binding_check::StateStep& step : state.steps) {
    text += text.empty() ? "" : "; ";
    switch (step.kind) {
      case binding_check::StateStep::Kind::Press:
        text += "press " + step.command;
        break;
      case binding_check::StateStep::Kind::Wait:
        text += "wait " + std::to_string(step.seconds).substr(0, 3);
        break;
      case binding_check::StateStep::Kind::Type:
        text += "type " + step.text + " into " + step.input;
        break;
    }
  }
  return text;
}

// Each state the walk gives reads as its steps; each it cannot give reads as none; each
// that starts as a given state and does not read as one is an error naming what is wrong.
TEST(GivenStateTest, StatesReadAsTheirStepsOrAsTheirFault) {
  struct Case {
    const char* state;
    const char* steps;  // null: no given state
    const char* error;  // part of the error, or null for none
  };
  const Case cases[] = {
      {"after Produce: produce mode", "press Produce", nullptr},
      {"after Produce, RightClick: a later kind", "press Produce; press RightClick", nullptr},
      {"after Panel_Model::Open, 1.5 s: a nested model's button, then the tween", "press Panel_Model::Open; wait 1.5",
       nullptr},
      {"after ChatClick, typing hello there into InputMsg: a typed line", "press ChatClick; type hello there into InputMsg",
       nullptr},
      {"on row 2: another track", "row 1", nullptr},
      {"on row 3 after Open: the third row once opened", "row 2; press Open", nullptr},
      {"a corps: the corps tab shows only in one", nullptr, nullptr},
      {"afterwards: not a clause", nullptr, nullptr},
      {"after the panel opened: words", nullptr, "step \"the panel opened\""},
      {"after Open,Close: no blank after the comma", nullptr, "step \"Open,Close\""},
      {"after 6 s: too long a wait", nullptr, "a wait of \"6 s\""},
      {"after 0 s: no wait", nullptr, "a wait of \"0 s\""},
      {"after 1x s: no number", nullptr, "a wait of \"1x s\""},
      {"after typing  into InputMsg: nothing typed", nullptr, "\"typing\" reads"},
      {"after typing hello: no property", nullptr, "\"typing\" reads"},
      {"after typing hello into: no property", nullptr, "\"typing\" reads"},
      {"after Open", nullptr, "reads \"[on row N]"},
      {"after Open: ", nullptr, "reads \"[on row N]"},
      {"on row 1: the walk's own row", nullptr, "\"on row 1\""},
      {"on row two: no number", nullptr, "\"on row two\""},
      {"on row 2 then Open: no after", nullptr, "followed by"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const binding_check::GivenStateRead read = binding_check::ReadGivenState(c.state);
    ASSERT_EQ(read.given.has_value(), c.steps != nullptr) << read.error;
    if (read.given) {
      EXPECT_EQ(steps(*read.given), c.steps);
    }
    if (c.error) {
      EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    } else {
      EXPECT_EQ(read.error, "");
    }
  }
}

}  // namespace
