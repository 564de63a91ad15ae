/*
 * Checks the account side of LoginManager through AccountRig: the bytes a request puts on the
 * wire, the effect of a reply, and what a malformed reply must leave alone. Requests are read back
 * from rig.sent together with the main and sub id to be watched for an answer. Replies are built
 * with Bytes or protoBody, passed to a handler through rig.reply, and judged by the manager's
 * fields, the events heard and the rig's recorded warnings, toasts, prefs and host calls. gtest
 * builds a new fixture for each TEST_F, so state carries over only within a test, and the rows of
 * ReplyEffects depend on that.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

#include "player/CommonManager.h"
#include "proto/resetPassword.pb.h"
#include "tests/login/LoginManagerAccountRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ProtoMessages.h"

namespace {

using login_tests::AccountRig;
using login_tests::Bytes;
using login_tests::protoBody;
using login_tests::kChannel;
using login_tests::kPlatform;
using login_tests::requestHead;
using login_tests::SentRequest;

// A reply handed to one of the manager's handlers; check, when set, reads its effect.
struct ReplyCase {
  const char* name;
  // A pointer to member lets one table drive different handlers, which works because they share
  // this signature of id and buffer.
  void (LoginManager::*handler)(std::int16_t, Corvane::Net::ByteBuffer&);
  // Passed on to the handler. The malformed-reply test also looks for it in the log, as in "reply
  // 1241".
  std::int16_t id;
  Bytes body;
  // The default lets the malformed-reply rows leave it out. ReplyEffects calls it without testing
  // it, so a row added there must set one: calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> check = {};
};

class LoginManagerAccount : public ::testing::Test {
 protected:
  LoginManager& m() { return *rig.manager; }
  AccountRig rig;
};

// A row is compared with the complete list of sends, so a request that goes out twice or carries
// one field too many fails just like a wrong byte.
TEST_F(LoginManagerAccount, RequestBytesAndWatchedIds) {
  // These three fields feed the requests: the guest number opens both binding bodies, and the
  // version numbers appear in the notice rows as the 16-bit values 3 and 12.
  m().touristNumber = "visitor9";
  m().version_MAIN = 3;
  m().version_SUB = 12;
  struct Case {
    const char* name;
    std::function<void()> call;
    // Appends what follows the head; the loop writes the main and sub id first.
    std::function<void(Bytes&)> body;
    std::int16_t main;
    std::uint8_t sub;
    // The id pair handed over with the send for watching. It need not match the ids sent, and 0
    // with 0 means that the request is not watched.
    std::int16_t watchMain;
    std::int32_t watchSub;
  };
  const std::vector<Case> cases = {
      {"registration", [&] { m().Registe("a@b.cn", "pw", "1234", "egg", "852"); },
       [](Bytes& b) {
         // The password-reset messages further down name most of these fixed values: Pixel is the
         // device, EN the language, fa the idfa and Android 13 the system version. The dialling
         // code comes last, behind the device block.
         b.text("a@b.cn").text("pw").text("1234").text("Pixel").text("EN").u8(kChannel).u8(kPlatform).text("egg");
         AccountRig::deviceFields(b.text("fa")).text("Android 13").text("852");
       },
       3039, 2, 3039, 2},
      {"overseas registration, watched as 3039/2", [&] { m().Registe("pilot_1", "pw", "egg"); },
       [](Bytes& b) {
         // This overload takes no check code and no dialling code, so both are missing here, and
         // the sub id is 7. The watch is still set on 3039/2, the pair that the ordinary
         // registration uses.
         b.text("pilot_1").text("pw").text("Pixel").text("EN").u8(kChannel).u8(kPlatform).text("egg");
         AccountRig::deviceFields(b.text("fa")).text("Android 13");
       },
       3039, 7, 3039, 2},
      {"binding", [&] { m().BindAccount("13800000000", "pw", "55", "egg", "86"); },
       [](Bytes& b) {
         // The first text is the manager's touristNumber, not an argument, so the field has to be
         // filled before a binding is sent.
         b.text("visitor9").text("13800000000").text("pw").text("55").text("Pixel").text("EN").u8(kChannel);
         b.u8(kPlatform).text("egg").text("fa").text("fv").text("sn").text("ai").text("Android 13").text("86");
       },
       3045, 1, 3045, 1},
      {"overseas binding", [&] { m().BindAccount("pilot_1", "pw", ""); },
       [](Bytes& b) {
         // Sent under the same 3045/1 as the ordinary binding, but without check code and dialling
         // code. The empty egg is still written as an empty text, which keeps the later fields in
         // their places.
         b.text("visitor9").text("pilot_1").text("pw").text("Pixel").text("EN").u8(kChannel).u8(kPlatform);
         b.text("").text("fa").text("fv").text("sn").text("ai").text("Android 13");
       },
       3045, 1, 3045, 1},
      {"bound number change", [&] { m().ChangeBindNum("13900000000", "pw", "77", "86"); },
       [](Bytes& b) { b.text("13900000000").text("pw").text("77").text("86"); }, 3045, 3, 3045, 3},
      {"guest number", [&] { m().SendGeTTouristNumber(); },
       [](Bytes& b) {
         b.text("Pixel").text("EN").u8(kChannel).u8(kPlatform);
         AccountRig::deviceFields(b.text("fa")).text("Android 13");
       },
       9001, 2, 9001, 2},
      {"password retrieval is not watched", [&] { m().RetrievePwd("a@b.cn"); },
       [](Bytes& b) { b.text("a@b.cn").text("EN"); }, 9001, 7, 0, 0},
      {"settings notice", [&] { m().GetNotice(true); },
       [](Bytes& b) { b.text("ANDROID").i16(3).i16(12).text("EN").u8(kChannel).u8(kPlatform); }, 3047, 1, 3047, 1},
      {"login notice", [&] { m().GetNotice(false); },
       [](Bytes& b) { b.text("ANDROID").i16(3).i16(12).text("EN").u8(kChannel).u8(kPlatform); }, 3046, 1, 3046, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the sends of earlier rows would remain in the list and the comparison below
    // would fail from the second row on.
    rig.sent.clear();
    c.call();
    Bytes expected = requestHead(c.main, c.sub);
    c.body(expected);
    // The expected list has exactly one element, so this checks the number of sends, the bytes and
    // the watched pair in one step.
    EXPECT_EQ(rig.sent, (std::vector<SentRequest>{{expected.data(), c.watchMain, c.watchSub}}));
  }
  // The overseas binding row passed an empty egg, so "egg2" can only have reached m_egg through
  // this call.
  m().BindAccount("pilot_1", "pw", "egg2");
  EXPECT_EQ(m().m_egg, "egg2") << "kept for the player-data request";
}

TEST_F(LoginManagerAccount, ChannelBindIsSizedProtobufAndNotWatched) {
  m().SendGoogleBind("google", "123");
  ASSERT_EQ(rig.sent.size(), 1u);
  const std::vector<std::uint8_t>& bytes = rig.sent[0].bytes;
  // Three head bytes come first, then a little-endian 32-bit size of 13 that counts the message
  // alone: two text fields, each with a two-byte prefix, make 2 + 6 and 2 + 3 bytes.
  EXPECT_EQ(testing_support::hexOf(std::string(bytes.begin(), bytes.end())),
            "E5 0B 04 0D 00 00 00 0A 06 67 6F 6F 67 6C 65 12 03 31 32 33");
  EXPECT_EQ(rig.sent[0].watchMain, 0);
  EXPECT_EQ(rig.sent[0].watchSub, 0);
}

// One method serves both the forgotten password and the password change. The rows differ only in
// the dialling code: a non-empty one goes into short_code, and an empty one leaves that field out
// of the expected message.
TEST_F(LoginManagerAccount, PasswordResetCarriesTheDeviceAndNoChannelCode) {
  m().version = "2.4.0";
  struct Case {
    const char* mode;
    const char* shortCode;
    const char* expected;
  };
  const Case cases[] = {
      {"forgotten password", "853",
       "platform: 2 account_platform: 2 version: '2.4.0' lang: 'EN' system_version: 'Android 13' device: 'Pixel' "
       "idfa: 'fa' idfv: 'fv' imei: 'sn' android_id: 'ai' account: 'acc' password: 'new' check_code: 'code' "
       "short_code: '853'"},
      {"change: no dialling code", "",
       "platform: 2 account_platform: 2 version: '2.4.0' lang: 'EN' system_version: 'Android 13' device: 'Pixel' "
       "idfa: 'fa' idfv: 'fv' imei: 'sn' android_id: 'ai' account: 'acc' password: 'new' check_code: 'code'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    rig.sent.clear();
    m().ModifyPwdReq("acc", "new", "code", c.shortCode);
    ASSERT_EQ(rig.sent.size(), 1u);
    const SentRequest& s = rig.sent[0];
    // The packet is taken apart in three pieces: bytes 0 to 2 are the head, 3 to 6 the size, and
    // the message starts at 7.
    EXPECT_EQ(std::vector<std::uint8_t>(s.bytes.begin(), s.bytes.begin() + 3), requestHead(9001, 12).data());
    EXPECT_EQ(s.watchMain, 9001);
    EXPECT_EQ(s.watchSub, 12);
    Proto::CLIENT_CERTIFY_RESET_PWD sentMessage;
    // The parse uses the real remaining length and not the size field, so a wrong size would pass
    // unnoticed here; it gets its own check below.
    ASSERT_TRUE(sentMessage.ParseFromArray(s.bytes.data() + 7, static_cast<int>(s.bytes.size()) - 7));
    std::int32_t size = 0;
    // The size starts at the odd offset 3, so it is copied out instead of being read through a
    // cast pointer. The copy takes the machine's byte order, which matches the wire on a
    // little-endian host.
    std::memcpy(&size, s.bytes.data() + 3, 4);
    EXPECT_EQ(static_cast<std::size_t>(size), s.bytes.size() - 7);
    testing_support::MessagePtr expected = testing_support::messageFromText("Proto.CLIENT_CERTIFY_RESET_PWD", c.expected);
    // The expected text is parsed at run time, so a misspelt field or type name has to stop the
    // test here, before the pointer is dereferenced.
    ASSERT_TRUE(expected);
    // Equals compares whole messages, so a field that was filled in by mistake fails as well as
    // one that is missing.
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(sentMessage, *expected))
        << sentMessage.ShortDebugString();
  }
}

TEST_F(LoginManagerAccount, VerificationGoesToTheHostAsOneText) {
  m().GetVerification("t1", "86", "a@b.cn", true, false);
  m().GetVerification_ModifyPwd("t2", "852", "13800000000", true);
  // The capture starts after the two good calls, so the single warning counted below belongs to
  // the call with the comma.
  testing_support::LogCapture log;
  m().GetVerification("t1", "86", "a,b@c.cn", false, false);
  // Only the first two requests appear, which shows that the third was stopped before it reached
  // the host.
  EXPECT_EQ(rig.hostCalls(), (std::vector<std::string>{"verify t1,86,a@b.cn", "verify t2,852,13800000000"}));
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "verify"), 1) << "a comma would shift the host's fields";
  EXPECT_TRUE(rig.sent.empty());
}

// The region decides which kinds of account text are accepted, and an accepted text also sets
// registerType, which a refused one must leave alone.
TEST_F(LoginManagerAccount, AccountTextCheckByRegion) {
  struct Case {
    std::int32_t region;
    // Optional, so that "no text at all" can be told from a text that is merely wrong.
    std::optional<std::string> text;
    bool accepted;
    std::int32_t kind;  // registerType after the check (starts at 0)
  };
  // Region 2 accepts "pilot_" and refuses a mail address. Region 1 accepts a mail address and the
  // eleven digits starting with 1, but not the same digits starting with 2. "visitor123" counts as
  // a guest in both, while region 0 refuses "pilot_".
  const Case cases[] = {
      {0, std::nullopt, false, 0},
      {1, std::string("visitor123"), true, LoginManager::Type_Tourist},
      {2, std::string("visitor123"), true, LoginManager::Type_Tourist},
      {2, std::string("pilot_"), true, LoginManager::Type_Mobile},
      {2, std::string("a@b.cn"), false, 0},
      {1, std::string("13800000000"), true, LoginManager::Type_Mobile},
      {1, std::string("23800000000"), false, 0},
      {1, std::string("a.b@mail.cn"), true, LoginManager::Type_Email},
      {0, std::string("pilot_"), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("<none>") + " in region " + std::to_string(c.region));
    m().region = c.region;
    // Set back for each row; otherwise a refused text would show the kind left by the row before
    // it, and the expected 0 would prove nothing.
    m().registerType = 0;
    EXPECT_EQ(m().CheckEmail(c.text), c.accepted);
    EXPECT_EQ(m().registerType, c.kind);
  }
}

TEST_F(LoginManagerAccount, GuestNumberIsSavedWithItsPasswordInTheProtectedStore) {
  // The listener has to be in place before the reply, since it records only what is raised
  // afterwards.
  auto heard = rig.listen<std::string, std::string>(EGameEvent::E_TouristLogin);
  m().registerType = LoginManager::Type_Tourist;
  rig.reply(&LoginManager::GET_TOURIST_NUMBER__RSP, 1117, Bytes().text("visitor77").text("s3cret").b(true));
  EXPECT_EQ(rig.hostCalls(), (std::vector<std::string>{"registe visitor77,1", "SetRegister Tourist,1"}));
  EXPECT_EQ(m().touristNumber, "visitor77");
  EXPECT_EQ(m().touristPassword, "s3cret");
  EXPECT_EQ(rig.prefs.GetString("Email"), "visitor77");
  // The account goes into the prefs, but the password must not: it is expected in the separate
  // store that the rig records as savedPassword.
  EXPECT_FALSE(rig.prefs.HasKey("Password"));
  EXPECT_EQ(rig.savedPassword, std::vector<std::string>{"s3cret"});
  ASSERT_EQ(heard->size(), 1u);
  EXPECT_EQ((*heard)[0], std::make_tuple(std::string("visitor77"), std::string("s3cret")));

  // An existing number: the host is not told again, the account is still replaced.
  rig.host->clearCalls();
  // The last field is now false, for a number that already existed. Account, password and event
  // are handled as before, and only the host calls drop out.
  rig.reply(&LoginManager::GET_TOURIST_NUMBER__RSP, 1117, Bytes().text("visitor78").text("pw2").b(false));
  EXPECT_TRUE(rig.hostCalls().empty());
  EXPECT_EQ(rig.prefs.GetString("Email"), "visitor78");
  EXPECT_EQ(rig.savedPassword.back(), "pw2");
  EXPECT_EQ(heard->size(), 2u);
}

// The rows run in order on one manager and lean on each other: the guest flag set by one row is
// kept by the refused binding and cleared by the successful one, and the warning and toast counts
// add up. Moving or inserting a row can change what later rows should expect.
TEST_F(LoginManagerAccount, ReplyEffects) {
  // The share-tips row at the end reads its result from CommonManager through GeneralManager, so
  // both must be set up before the table runs.
  EXPECT_TRUE(InstallCommonManager());
  GeneralManager::InitManager();
  auto registered = rig.listen<bool, std::string>(EGameEvent::E_Player_Registe_RSP);
  auto retrieved = rig.listen<bool, std::string>(EGameEvent::E_Password_Retrieve);
  auto bound = rig.listen<>(EGameEvent::PLAYER_BIND_ACCOUNT_RSP);
  auto guest = rig.listen<>(EGameEvent::E_Is_TouristLogin);
  auto codeSent = rig.listen<>(EGameEvent::E_Verification_ModifyPwd_RSP);
  const std::vector<ReplyCase> cases = {
      {"registration answer", &LoginManager::PLAYER_REGISTE_RSP, 1241, Bytes().b(false).text("taken"),
       [&] { EXPECT_EQ(registered->back(), std::make_tuple(false, std::string("taken"))); }},
      {"retrieval answer", &LoginManager::PLAYER_PASSWORD_RETRIEVE, 1242, Bytes().b(true).text("sent"),
       [&] { EXPECT_EQ(retrieved->back(), std::make_tuple(true, std::string("sent"))); }},
      {"guest flag", &LoginManager::IS_TOURIST_LOGIN, 1309, Bytes().b(true),
       [&] {
         EXPECT_TRUE(m().isTouristLogin);
         EXPECT_EQ(guest->size(), 1u);
       }},
      {"refused binding warns and keeps the guest flag", &LoginManager::PLAYER_BIND_ACCOUNT_RSP, 1308,
       Bytes().b(false).text("bind_fail"),
       [&] {
         EXPECT_EQ(rig.warnings.back(), "bind_fail");
         EXPECT_TRUE(m().isTouristLogin);
         // A refusal raises no event, so the list is still empty; the next row relies on that when
         // it expects exactly one entry.
         EXPECT_TRUE(bound->empty());
       }},
      {"binding", &LoginManager::PLAYER_BIND_ACCOUNT_RSP, 1308, Bytes().b(true),
       [&] {
         // A successful binding ends the guest state. Its body is the flag alone, as the text is
         // sent only with a refusal.
         EXPECT_FALSE(m().isTouristLogin);
         EXPECT_EQ(bound->size(), 1u);
       }},
      {"password reset", &LoginManager::ModifyPwd_RSP, 1314,
       protoBody("Proto.CERTIFY_CLIENT_RESET_PWD", "is_success: true result_msg: 'pwd_ok' new_password: 'x'"),
       [&] { EXPECT_EQ(rig.toasts, std::vector<std::string>{"pwd_ok"}); }},
      {"refused reset", &LoginManager::ModifyPwd_RSP, 1314,
       protoBody("Proto.CERTIFY_CLIENT_RESET_PWD", "result_msg: 'pwd_bad'"),
       [&] { EXPECT_EQ(rig.warnings.back(), "pwd_bad"); }},
      {"refusal without a text shows nothing", &LoginManager::ModifyPwd_RSP, 1314,
       protoBody("Proto.CERTIFY_CLIENT_RESET_PWD", ""),
       [&] {
         // By now the warnings are "bind_fail" and "pwd_bad" and the only toast is "pwd_ok".
         // Unchanged counts therefore show that a refusal without a text displays nothing.
         EXPECT_EQ(rig.warnings.size(), 2u);
         EXPECT_EQ(rig.toasts.size(), 1u);
       }},
      {"code sent without a text: no toast, still the event", &LoginManager::Verification_ModifyPwd_RSP, 1315,
       protoBody("Proto.CERTIFY_CLIENT_SEND_RESET_CHECKCODE", "is_success: true"),
       [&] {
         // Still the one toast from the successful reset, so the missing text did not produce an
         // empty toast.
         EXPECT_EQ(rig.toasts.size(), 1u);
         EXPECT_EQ(codeSent->size(), 1u);
       }},
      {"code refused", &LoginManager::Verification_ModifyPwd_RSP, 1315,
       protoBody("Proto.CERTIFY_CLIENT_SEND_RESET_CHECKCODE", "result_msg: 'too_often'"),
       [&] {
         EXPECT_EQ(rig.warnings.back(), "too_often");
         // The count stays at the 1 from the row above, because a refused code is not announced.
         EXPECT_EQ(codeSent->size(), 1u);
       }},
      {"bound number may change", &LoginManager::CanChangeBindNum, 5001,
       Bytes().b(true).text("https://dl.example.com/game"),
       [&] {
         // The address follows only when the flag is true. The next row sends false with nothing
         // behind it and must still be a complete reply.
         EXPECT_TRUE(m().canChangeBindnum);
         EXPECT_EQ(m().downloadGameUrl, "https://dl.example.com/game");
       }},
      {"false keeps the address", &LoginManager::CanChangeBindNum, 5001, Bytes().b(false),
       [&] {
         EXPECT_FALSE(m().canChangeBindnum);
         EXPECT_EQ(m().downloadGameUrl, "https://dl.example.com/game");
       }},
      {"an address that is no web link is not kept", &LoginManager::CanChangeBindNum, 5001,
       Bytes().b(true).text("file:///data/app.apk"),
       [&] {
         // Flag and address are judged separately: the permission is taken over, while the address
         // with the file scheme is dropped and the earlier one stays.
         EXPECT_TRUE(m().canChangeBindnum);
         EXPECT_EQ(m().downloadGameUrl, "https://dl.example.com/game");
       }},
      {"egg field", &LoginManager::ShowEgg, 2073, Bytes().b(true), [&] { EXPECT_TRUE(m().isShowEgg); }},
      {"share tips", &LoginManager::LOGIN_ADD_MESSAGE, 5002, Bytes().text("share_tip"),
       [&] { EXPECT_EQ(GeneralManager::GetManager<CommonManager>().shareAwardTips, "share_tip"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rig.reply(c.handler, c.id, c.body);
    c.check();
  }
}

// A reply that ends too early must be logged once and must not be applied in part, so a handler
// has to read all its fields before it changes anything.
TEST_F(LoginManagerAccount, MalformedRepliesAreLoggedAndApplyNothing) {
  auto registered = rig.listen<bool, std::string>(EGameEvent::E_Player_Registe_RSP);
  auto guestNumber = rig.listen<std::string, std::string>(EGameEvent::E_TouristLogin);
  // Both fields start with values that a half-applied reply would disturb, so the checks after the
  // loop can notice it.
  m().isTouristLogin = true;
  m().downloadGameUrl = "https://old.example.com";
  // The bodies break in different ways. The reset reply announces 40 bytes and carries 2; the code
  // reply has the right size of 2, but its field announces 5 bytes that do not follow; the share
  // tips announce 9 bytes and carry 1.
  const std::vector<ReplyCase> cases = {
      {"registration answer without its text", &LoginManager::PLAYER_REGISTE_RSP, 1241, Bytes().b(true)},
      {"guest number without the new-account flag", &LoginManager::GET_TOURIST_NUMBER__RSP, 1117,
       Bytes().text("visitor1").text("pw")},
      {"refused binding without its text", &LoginManager::PLAYER_BIND_ACCOUNT_RSP, 1308, Bytes().b(false)},
      {"empty guest flag", &LoginManager::IS_TOURIST_LOGIN, 1309, Bytes()},
      {"reset reply longer than the body", &LoginManager::ModifyPwd_RSP, 1314, Bytes().i32(40).u8(0x08).u8(1)},
      {"code reply that is no message", &LoginManager::Verification_ModifyPwd_RSP, 1315,
       Bytes().i32(2).u8(0x12).u8(0x05)},
      {"bind permission without its address", &LoginManager::CanChangeBindNum, 5001, Bytes().b(true)},
      {"share tips with a cut text", &LoginManager::LOGIN_ADD_MESSAGE, 5002, Bytes().u8(9).u8('a')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each row, so the count of 1 cannot be met by an earlier row's error.
    testing_support::LogCapture log;
    EXPECT_NO_THROW(rig.reply(c.handler, c.id, c.body));
    EXPECT_EQ(log.count(plat::LogLevel::Error, "reply " + std::to_string(c.id)), 1);
  }
  // This body did hold a readable true before the missing text, so an event here would mean that
  // the handler had acted before reading to the end.
  EXPECT_TRUE(registered->empty());
  EXPECT_TRUE(guestNumber->empty());
  EXPECT_EQ(m().touristNumber, "");
  EXPECT_FALSE(rig.prefs.HasKey("Email"));
  EXPECT_TRUE(m().isTouristLogin);
  // The cut reply carried true for this flag, so false shows that the flag is not stored until the
  // address has been read too.
  EXPECT_FALSE(m().canChangeBindnum);
  EXPECT_EQ(m().downloadGameUrl, "https://old.example.com");
  EXPECT_TRUE(rig.warnings.empty());
  EXPECT_TRUE(rig.toasts.empty());
}

TEST_F(LoginManagerAccount, PopPanelOfAMissingTemplateIsRefused) {
  testing_support::Harness harness;
  testing_support::LogCapture log;
  // A missing template gives a null panel and one warning with the template's name, so callers
  // have to expect null.
  EXPECT_EQ(m().LoadPopPanel("POP_NoSuchPanel", nullptr, {}), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "POP_NoSuchPanel"), 1);
}

}  // namespace
