/*
 * Runs a table of written state clauses through ReadGivenState and compares the result with the
 * steps, row and player flags expected of it. A clause has three possible outcomes: a given state
 * with no error, no state and no error when the text is not a clause at all, or no state with an
 * error when it starts as a clause but breaks its grammar. An accepted state goes on to
 * client_road::Described, so the steps are checked through the text the walk prints for them. The
 * cases share nothing, so their order does not matter.
 */
#include "tools/tour/checks/GivenState.h"

#include "tools/tour/TourGivenState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each state the walk gives reads as its steps (and whether only a veteran's run, or only a
// new player's, gives it);
// each it cannot give reads as none; each
// that starts as a given state and does not read as one is an error naming what is wrong.
TEST(GivenStateTest, StatesReadAsTheirStepsOrAsTheirFault) {
  // One clause and its outcome. The rows below fill the fields by position, so a case that sets
  // veteran must also write row, and one that sets newPlayer must write both before it. Steps and
  // error are never both set: null in both marks text that is passed over without complaint, as
  // with "afterwards", which merely begins like "after".
  struct Case {
    // The whole text as written, with the colon and the words after it. The colon is part of the
    // grammar: "after Open" and "after Open: " are both refused, for want of a description.
    const char* state;
    // An empty string differs from null here: "on row 2: another track" is a given state that
    // needs no steps, just another row.
    const char* steps;  // as the walk says them; null: no given state
    // Matched as a part of the message, so the wording around it may change without touching the
    // case.
    const char* error;  // a text the error holds, or null for none
    // Counted from 0, while the clause counts from 1: "on row 2" gives 1 and "on row 3" gives 2. A
    // clause naming no row gives 0, which is why "on row 1" is refused as the walk's own row.
    int row = 0;
    // Set by "as a veteran", which must come before the row and the steps.
    bool veteran = false;
    bool newPlayer = false;
  };
  // Rows inside a step stay with that step and keep their written number: "after EnterDetail on
  // row 3, Close" reads as "tapping EnterDetail on row 3" and leaves the state's own row at 0.
  // Commas with a blank part the steps, and " or " parts the ways of doing one step. A later way
  // is checked as strictly as the first, so "Open or 9 s" fails on its wait. Many accepted forms
  // sit beside near misses, such as choosing row 12 against rows 0 and 51; a new form should bring
  // both.
  const Case cases[] = {
      {"after Produce: produce mode", "tapping Produce", nullptr},
      {"after Produce, RightClick: a later kind", "tapping Produce, tapping RightClick", nullptr},
      {"after Panel_Model::Open, 1.5 s: a nested model's button, then the tween",
       "tapping Panel_Model::Open, waiting 1.5 s", nullptr},
      {"after ChatClick, typing hello there into InputMsg: a typed line",
       "tapping ChatClick, typing \"hello there\" into InputMsg", nullptr},
      {"on row 2: another track", "", nullptr, 1},
      {"on row 3 after Open: the third row once opened", "tapping Open", nullptr, 2},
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
      {"after Open, typing CODE1 into the field Layout/Gift/Field: an input bound to nothing",
       "tapping Open, typing \"CODE1\" into the field Layout/Gift/Field", nullptr},
      {"after typing CODE1 into the field Layout//Field: an empty name", nullptr, "into the field PATH"},
      {"after typing CODE1 into the field /Field: a path from no name", nullptr, "into the field PATH"},
      {"after typing CODE1 into the field Gift Field: a blank in the path", nullptr, "into the field PATH"},
      {"after typing CODE1 into the field : no path", nullptr, "\"typing\" reads"},
      {"after Open", nullptr, "reads \"[as a veteran | as a new player] [on row N]"},
      {"after Open: ", nullptr, "reads \"[as a veteran | as a new player] [on row N]"},
      {"on row 1: the walk's own row", nullptr, "\"on row 1\""},
      {"on row two: no number", nullptr, "\"on row two\""},
      {"on row 2 then Open: no after", nullptr, "followed by"},
      {"after choosing row 1 of shipButtons, tapping the station, tapping a placed unit: a unit placed and chosen",
       "choosing row 1 of shipButtons, tapping the station, tapping a placed unit", nullptr},
      {"on row 2 after choosing row 12 of Model::Items: a nested model's list", "choosing row 12 of Model::Items",
       nullptr, 1},
      {"after choosing row 0 of shipButtons: rows count from 1", nullptr, "\"choosing\" reads"},
      {"after choosing row 51 of shipButtons: past the last row", nullptr, "\"choosing\" reads"},
      {"after choosing row 1 shipButtons: no of", nullptr, "\"choosing\" reads"},
      {"after choosing row 1 of the ships: no list", nullptr, "\"choosing\" reads"},
      {"after tapping a star, Attack: a star chosen first", "tapping a star, tapping Attack", nullptr},
      {"after tapping the star: no such tap", nullptr, "step \"tapping the star\""},
      {"after tapping the stations: no such tap", nullptr, "step \"tapping the stations\""},
      {"after ChooseTurret, choosing row 1 of TurretList or ChooseGuard: a button on either tab",
       "tapping ChooseTurret, choosing row 1 of TurretList or tapping ChooseGuard", nullptr},
      {"on row 2 after Open or Show or 2 s: three ways", "tapping Open or tapping Show or waiting 2 s", nullptr, 1},
      {"after Open or : an empty way", nullptr, "step \"\""},
      {"after Open or 9 s: a faulty later way", nullptr, "a wait of \"9 s\""},
      {"as a veteran: a player past the guide", "", nullptr, 0, true},
      {"as a veteran on row 2 after Upgrade: the second row once opened", "tapping Upgrade", nullptr, 1, true},
      {"as a veteran after Upgrade, 1 s: an idle station", "tapping Upgrade, waiting 1 s", nullptr, 0, true},
      {"as a veteranship: no clause", nullptr, "\"as a veteran\" is followed"},
      {"as a veteran then Open: no after", nullptr, "\"as a veteran\" is followed"},
      {"as a veteran: ", nullptr, "\"as a veteran\" is followed"},
      {"as a new player after CreateCorps: the founding pages", "tapping CreateCorps", nullptr, 0, false, true},
      {"as a new player: a player in the guide", "", nullptr, 0, false, true},
      {"as a new player then Open: no after", nullptr, "\"as a new player\" is followed"},
      {"as a new playerish: no clause", nullptr, "\"as a new player\" is followed"},
      {"as a player past the guide: a state the walk cannot give", nullptr, nullptr},
      {"after EnterDetail on row 3, Close: a later row's button first", "tapping EnterDetail on row 3, tapping Close",
       nullptr},
      {"after EnterDetail on row 1: the first row is the plain tap", nullptr, "\"COMMAND on row N\""},
      {"after EnterDetail on row 51: past the last row", nullptr, "\"COMMAND on row N\""},
      {"after EnterDetail on row three: no number", nullptr, "\"COMMAND on row N\""},
      {"after the detail on row 2: no command", nullptr, "\"COMMAND on row N\""},
      {"after dragging the slider Layout/Convert/Slider to 0.5, Convert: an amount set, then converted",
       "dragging the slider Layout/Convert/Slider to 0.5, tapping Convert", nullptr},
      {"after dragging the slider Layout/Slider to 1.5: past the track's end", nullptr, "\"dragging\" reads"},
      {"after dragging the slider Layout/Slider to half: no number", nullptr, "\"dragging\" reads"},
      {"after dragging the slider to 0.5: no path", nullptr, "\"dragging\" reads"},
      {"after dragging the slider Layout//Slider to 1: an empty name", nullptr, "\"dragging\" reads"},
  };
  for (const Case& c : cases) {
    // Names the clause in any failure below, since the cases run through the same lines.
    SCOPED_TRACE(c.state);
    const binding_check::GivenStateRead read = binding_check::ReadGivenState(c.state);
    // Stops the test at the first mismatch instead of going on: a state read where none was
    // expected would otherwise be compared with null steps below. The reader's own error is
    // printed to show why a clause was refused.
    ASSERT_EQ(read.given.has_value(), c.steps != nullptr) << read.error;
    if (read.given) {
      EXPECT_EQ(client_road::Described(*read.given), c.steps);
      EXPECT_EQ(read.given->row, c.row);
      EXPECT_EQ(read.given->veteran, c.veteran);
      EXPECT_EQ(read.given->newPlayer, c.newPlayer);
    }
    // Checked for accepted and passed-over clauses too, so a state that reads well but still
    // leaves an error text fails.
    if (c.error) {
      EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    } else {
      EXPECT_EQ(read.error, "");
    }
  }
}

}  // namespace
