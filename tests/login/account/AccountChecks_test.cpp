/*
 * Pins the account field checks with tables of texts and expected results. The Mark functions only
 * grade a text as None, Correct or Mistake, while CheckLoginAccount also records the kind of
 * account in the account services. Those services are shared by the process, so each test first
 * installs empty ones to keep out what an earlier test left.
 */
#include "login/account/AccountChecks.h"

#include <gtest/gtest.h>

#include "login/account/AccountPopupServices.h"

namespace {

// One row: the text also labels a failure, so a broken rule can be told from the others in the
// table.
struct MarkCase {
  const char* text;
  FieldMark expected;
};

TEST(AccountChecks, EmailOrMobileMarkers) {
  setAccountPopupServices({});
  const MarkCase cases[] = {
      {"", FieldMark::None},
      {"10000000000", FieldMark::Correct},       // 1 and ten digits
      {"20000000000", FieldMark::Mistake},       // leading 2
      {"1000000000", FieldMark::Mistake},        // ten digits
      {"100000000000", FieldMark::Mistake},      // twelve digits
      {"+8613800000000", FieldMark::Mistake},    // country code
      {"a.b@mail.com", FieldMark::Correct},      // dot in the local part
      {" a@mail.com ", FieldMark::Correct},      // blanks around
      {"a+b@mail.com", FieldMark::Mistake},      // plus in the local part
      {"a@mail.comcom", FieldMark::Mistake},     // last part of six letters
      {"a@localhost", FieldMark::Mistake},       // domain without a dot
      {"visitor123", FieldMark::Mistake},        // guest numbers are not accounts here
  };
  for (const auto& c : cases) EXPECT_EQ(MarkEmailOrMobile(c.text), c.expected) << c.text;
}

// Both lengths are pinned at their edges: names of 6 and 16 characters pass while 3 and 17 fail,
// and passwords of 6 and 16 pass while 5 and 17 fail.
TEST(AccountChecks, AccountNamePasswordAndConfirmationMarkers) {
  setAccountPopupServices({});
  EXPECT_EQ(MarkAccountName(""), FieldMark::None);
  EXPECT_EQ(MarkAccountName("abc_12"), FieldMark::Correct);
  EXPECT_EQ(MarkAccountName("a-b_c1234567890Z"), FieldMark::Correct);  // 16
  EXPECT_EQ(MarkAccountName("abc"), FieldMark::Mistake);
  EXPECT_EQ(MarkAccountName("abcdefghijklmnopq"), FieldMark::Mistake);  // 17
  EXPECT_EQ(MarkAccountName("a@mail.com"), FieldMark::Mistake);

  EXPECT_EQ(MarkPassword(""), FieldMark::None);
  EXPECT_EQ(MarkPassword("12345"), FieldMark::Mistake);
  EXPECT_EQ(MarkPassword("123456"), FieldMark::Correct);
  EXPECT_EQ(MarkPassword("1234567890123456"), FieldMark::Correct);
  EXPECT_EQ(MarkPassword("12345678901234567"), FieldMark::Mistake);
  // Counted in characters, not bytes: six Chinese characters are a valid length.
  EXPECT_EQ(MarkPassword("密码密码密码"), FieldMark::Correct);

  // An empty confirmation gets no mark even though it differs from the password; otherwise the
  // comparison is exact, so a capital S is a mistake.
  EXPECT_EQ(MarkConfirmation("", "secret1"), FieldMark::None);
  EXPECT_EQ(MarkConfirmation("secret1", "secret1"), FieldMark::Correct);
  EXPECT_EQ(MarkConfirmation("Secret1", "secret1"), FieldMark::Mistake);
}

TEST(AccountChecks, LoginAccountByRegionRecordsTheKind) {
  setAccountPopupServices({});
  struct Case {
    const char* text;
    bool overseas;
    bool accepted;
    std::int32_t kind;
  };
  const Case cases[] = {
      {"visitor42", false, true, Type_Tourist},   {"visitor42", true, true, Type_Tourist},
      {"13800000000", false, true, Type_Mobile},  {"a@mail.com", false, true, Type_Email},
      {"player_one", true, true, Type_Mobile},    {"a@mail.com", true, false, 0},
      {"ab", true, false, 0},                     {"", false, false, 0},
      {"player_one", false, false, 0},
  };
  for (const auto& c : cases) {
    account_services::setRegisterType(0);
    const std::string text = c.text;
    EXPECT_EQ(CheckLoginAccount(&text, c.overseas), c.accepted) << c.text;
    EXPECT_EQ(account_services::registerType(), c.kind) << c.text;
  }
  // The text goes in by pointer, so no text at all is a separate case from the empty one in the
  // table, and is refused too.
  EXPECT_FALSE(CheckLoginAccount(nullptr, false));
}

}  // namespace
