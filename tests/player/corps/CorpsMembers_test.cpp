// Members, positions and permissions of the corps record, and the member order.
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "tests/player/corps/CorpsRecordRig.h"

namespace {

// Goes through the setter, which looks the position up in the table and sets title. An id without
// a row, such as 42, leaves title null.
std::shared_ptr<CorpsMember> holding(std::int16_t positionSid) {
  auto member = std::make_shared<CorpsMember>();
  member->PositionSid(positionSid);
  return member;
}

// Sets the fields directly and skips the table, so a test can combine an id with limits that no
// row has.
std::shared_ptr<CorpsMember> withTitle(std::int16_t sid, std::int32_t limits) {
  auto member = std::make_shared<CorpsMember>();
  member->positionSid = sid;
  member->title = std::make_shared<CorpsPosition>();
  member->title->sid = sid;
  member->title->limits = limits;
  return member;
}

TEST_F(CorpsRecord, PermissionsFollowThePositionsBits) {
  struct Case {
    const char* what;
    std::shared_ptr<CorpsMember> member;
    // canAppoint, canOperatMember, canALLOWMEMBERJOIN, canModifyNotice, canOperation, canModifyTax, canSendEmail
    std::vector<bool> granted;
  };
  // Limits are a sum of bits. 9 is 8 + 1 and grants canAppoint and canALLOWMEMBERJOIN; 11 adds 2
  // and with it canOperatMember. 32 grants notices and operations, while 16384 grants operations
  // alone. Negative values are not read as bits: -1 grants everything, but -5 nothing, although
  // many of its bits are set. Id 1 has every right even with limits 0.
  const Case cases[] = {
      {"member (limits 0)", holding(0), {false, false, false, false, false, false, false}},
      {"limits -1", holding(1), {true, true, true, true, true, true, true}},
      {"id 1 with limits 0", withTitle(1, 0), {true, true, true, true, true, true, true}},
      {"limits 9: bits 1 and 8, not 11", holding(2), {true, false, true, false, false, false, false}},
      {"limits 11", withTitle(7, 11), {true, true, true, false, false, false, false}},
      {"limits 32: notices and so operations", holding(3), {false, false, false, true, true, false, false}},
      {"limits 512: tax", holding(4), {false, false, false, false, false, true, false}},
      {"limits 16384: operations by the mineral bit", withTitle(8, 16384), {false, false, false, false, true, false, false}},
      {"limits -5", withTitle(9, -5), {false, false, false, false, false, false, false}},
      {"no position row", holding(42), {false, false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    const CorpsMember& m = *c.member;
    const std::vector<bool> granted{m.canAppoint(),      m.canOperatMember(), m.canALLOWMEMBERJOIN(), m.canModifyNotice(),
                                    m.canOperation(),    m.canModifyTax(),    m.canSendEmail()};
    EXPECT_EQ(granted, c.granted) << c.what;
  }
  EXPECT_FALSE(holding(42)->title) << "an id not in the table gives no row";
  EXPECT_TRUE(holding(2)->HasTitle());
  // Position 1 has every permission, yet does not count as a title here.
  EXPECT_FALSE(holding(1)->HasTitle());
}

TEST_F(CorpsRecord, OnlyMembersWithoutAPositionCanBeSentOut) {
  const auto master = holding(1);
  EXPECT_TRUE(master->canOutMember(*holding(0)));
  // Even position 1 cannot send out a member who holds a position, and that includes another
  // holder of position 1.
  for (std::int16_t other : {1, 2, 3, 4}) EXPECT_FALSE(master->canOutMember(*holding(other))) << other;
  EXPECT_FALSE(holding(2)->canOutMember(*holding(0))) << "limits 9 lacks bit 2";
}

TEST_F(CorpsRecord, ActivityColours) {
  // Each limit belongs to the band above it. 0.7f is slightly less than the double 0.7, so
  // comparing with a double constant would move that case down to 22ac38.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "c74242"}, {0.39f, "c74242"}, {0.4f, "22ac38"}, {0.69f, "22ac38"}, {0.7f, "f2b61b"}, {1.0f, "f2b61b"}};
  for (const auto& [fraction, colour] : cases) EXPECT_EQ(GetActivityColor(fraction), colour) << fraction;
}

// Members named by letter with the rank keys (position id, rank score, week contribution).
struct Ranked {
  char name;
  std::int16_t position;
  std::int32_t rankScore, week;
};

// Positions are set through holding(), so the table supplies the title and with it the sort id and
// level used for ranking. The one-letter user id lets a whole order be written as a short text.
CorpsMemberList rankedMembers(const std::vector<Ranked>& keys) {
  CorpsMemberList list;
  for (const Ranked& k : keys) {
    auto m = holding(k.position);
    m->userId = std::string(1, k.name);
    m->rankScore = k.rankScore;
    m->weekContribution = k.week;
    list.push_back(m);
  }
  return list;
}

std::string namesOf(const CorpsMemberList& list) {
  std::string names;
  for (const auto& m : list) names += m->userId;
  return names;
}

TEST_F(CorpsRecord, MemberOrderIsTheExchangeProceduresIncludingAmongEqualKeys) {
  struct Case {
    std::vector<Ranked> members;
    const char* sorted;
  };
  // Worked by hand through the exchange steps.
  const Case cases[] = {
      {{{'a', 0, 1, 0}, {'b', 0, 1, 0}, {'c', 0, 2, 0}}, "cba"},
      {{{'a', 0, 2, 0}, {'b', 0, 1, 0}, {'c', 0, 1, 0}}, "abc"},
      {{{'a', 0, 0, 1}, {'b', 1, 0, 0}, {'c', 0, 0, 2}}, "bca"},
      // Positions 3 and 4 share a sort id; the level decides. No row sorts lowest.
      {{{'a', 42, 99, 99}, {'b', 4, 0, 0}, {'c', 3, 0, 0}, {'d', 0, 0, 0}}, "cbda"},
  };
  for (const Case& c : cases) {
    CorpsMemberList list = rankedMembers(c.members);
    SortMemberList(list);
    EXPECT_EQ(namesOf(list), c.sorted);
  }
}

TEST_F(CorpsRecord, NaturalMemberOrderIsByWeekContributionThenUserId) {
  const CorpsMemberList m = rankedMembers({{'a', 0, 0, 5}, {'b', 0, 0, 9}, {'c', 0, 0, 5}});
  // 9 comes before 5, so the larger contribution goes first; the user id decides only between
  // equal contributions.
  EXPECT_TRUE(m[1]->ContributesBefore(*m[0]));
  EXPECT_TRUE(m[0]->ContributesBefore(*m[2])) << "equal contributions: by user id";
  EXPECT_FALSE(m[2]->ContributesBefore(*m[0]));
  // A member never comes before itself, which a comparison must guarantee to be usable with the
  // standard sorts.
  EXPECT_FALSE(m[0]->ContributesBefore(*m[0]));
}

TEST_F(CorpsRecord, MemberOrderIsFullyOrderedForEveryPermutationWithTies) {
  // Keys with ties in every key: two equal masters, equal rank scores, equal weeks.
  const std::vector<Ranked> keys{{'a', 1, 5, 5}, {'b', 1, 5, 5}, {'c', 2, 9, 1}, {'d', 0, 3, 3},
                                 {'e', 0, 3, 4}, {'f', 0, 3, 4}, {'g', 42, 1, 1}};
  for (std::size_t n = 1; n <= keys.size(); ++n) {
    std::vector<int> order(n);
    // next_permutation reaches all orders only when it starts from the ascending one. For seven
    // members that is 5040 orders.
    std::iota(order.begin(), order.end(), 0);
    do {
      std::vector<Ranked> shuffled;
      for (int i : order) shuffled.push_back(keys[i]);
      CorpsMemberList list = rankedMembers(shuffled);
      SortMemberList(list);
      std::string names = namesOf(list);
      std::string expected = names;
      // With both texts sorted, equality means that no member was lost or doubled, whatever order
      // the sort produced.
      std::sort(expected.begin(), expected.end());
      std::string input;
      for (const Ranked& r : shuffled) input += r.name;
      std::sort(input.begin(), input.end());
      ASSERT_EQ(expected, input) << "a permutation of the members";
      for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        // Checks that no member ranks above the one directly before it. Equal neighbours pass, so
        // ties may stand either way round here; the hand-worked cases fix their exact order.
        ASSERT_FALSE(list[i + 1]->RanksAbove(*list[i])) << names;
      }
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

TEST_F(CorpsRecord, MemberBodyReadsEveryField) {
  testing_support::Bytes b;
  // Writes one complete member; the fields are read back below, and an empty buffer afterwards
  // shows that their widths agree.
  testing_support::corpsMember(b, {.userId = "u1", .roleName = "Ann", .position = 3, .level = 42, .hornorSid = 7,
                                   .rankScore = 900, .leftTime = 3600, .applied = true, .activity = 75, .cdTime = 2,
                                   .iconIndex = 4, .gender = 1, .weekContribution = 12, .worldSignUp = 1});
  auto buffer = testing_support::over(b);
  CorpsMember m;
  m.bytesRead(buffer);
  EXPECT_EQ(buffer.remaining(), 0);
  EXPECT_EQ(m.userId, "u1");
  EXPECT_EQ(m.roleName, "Ann");
  EXPECT_EQ(m.PositionSid(), 3);
  ASSERT_TRUE(m.title);
  // The 20 is not in the bytes. It comes from the table row for position 3, so reading the
  // position also has to look up its title.
  EXPECT_EQ(m.title->sortid, 20);
  EXPECT_EQ(m.playerLevel, 42);
  EXPECT_EQ(m.hornorSid, 7);
  EXPECT_EQ(m.rankScore, 900);
  EXPECT_EQ(m.leftTime, 3600);
  EXPECT_TRUE(m.applied);
  EXPECT_EQ(m.activity, 75);
  EXPECT_EQ(m.cdTime, 2);
  EXPECT_EQ(m.iconIndex, 4);
  EXPECT_EQ(m.gender, 1);
  EXPECT_EQ(m.weekContribution, 12);
  // Sent as the number 1 and kept as a flag.
  EXPECT_TRUE(m.worldApplied);
}

}  // namespace
