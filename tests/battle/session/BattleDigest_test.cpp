/*
 * Compares whole digest lines with expected text: each case holds a digest and its line, so field
 * order, separators and the zero-padded hexadecimal of 0 and of the largest 64-bit value are all
 * pinned.
 */
#include "battle/session/BattleDigest.h"

#include <gtest/gtest.h>

namespace battle_digest_test {

TEST(BattleDigestLine, NamesKindModeStepsOutcomeAndSixteenHexDigits) {
  struct Case {
    BattleDigest digest;
    const char* line;
  };
  const Case cases[] = {
      {{false, BattleType::PVE, 1234, BattleOutcome::Win, 0x0123456789abcdefull},
       "battle digest kind=live mode=PVE steps=1234 outcome=win digest=0123456789abcdef"},
      {{true, BattleType::SLG_ATTACK_FORMATION, 0, BattleOutcome::ReplayEnd, 0},
       "battle digest kind=replay mode=SLG_ATTACK_FORMATION steps=0 outcome=replay-end digest=0000000000000000"},
      {{false, BattleType::PVP, 7, BattleOutcome::Timeout, 0xffffffffffffffffull},
       "battle digest kind=live mode=PVP steps=7 outcome=timeout digest=ffffffffffffffff"},
  };
  for (const Case& c : cases) EXPECT_EQ(BattleDigestLine(c.digest), c.line);
  // No case above ends as lose or quit, so these two names are checked on their own.
  EXPECT_STREQ(BattleOutcomeName(BattleOutcome::Lose), "lose");
  EXPECT_STREQ(BattleOutcomeName(BattleOutcome::Quit), "quit");
}

}  // namespace battle_digest_test
