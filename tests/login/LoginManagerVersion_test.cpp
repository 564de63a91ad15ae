/*
 * Drives the package version check from the request to the download offer, on the rig's fake
 * clock. UpdatePackageReq sends the check unless it is held back, and UpdatePackage_Rsp then
 * stores the latest version and either removes that version's package file or shows an offer.
 * Accepting the offer announces the download and starts a timer that later offers the whole
 * package. The manager's updating flag links the two halves, since it stops a new check while an
 * offer is open.
 */
#include <gtest/gtest.h>

#include "proto/versionCheck.pb.h"
#include "tests/login/LoginManagerRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TempDir.h"

namespace loginmgr_tests {
namespace {

TEST(LoginManagerVersion, VersionCheckBytes) {
  Rig rig;
  // The bytes are compared exactly, so everything that feeds them is pinned: the static channel
  // and platform state is reset, the version is set by hand and the language is the rig's "EN".
  GameComponent::ResetForTests();  // default channel and platform, no device identifiers
  rig.manager->version = "1.2";
  rig.manager->UpdatePackageReq();
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(testing_support::hexOf(std::string(rig.sent[0].bytes.begin(), rig.sent[0].bytes.end())),
            "29 23 0B 0D 00 00 00 08 01 10 02 1A 03 31 2E 32 22 02 45 4E");
  EXPECT_EQ(rig.sent[0].watchMain, 0);
  // The quick login check has run although no reply was fed in, so the login does not wait for the
  // version answer.
  EXPECT_EQ(rig.quickLoginChecks, 1);
}

TEST(LoginManagerVersion, VersionsCompareNumberByNumber) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // Parts compare as numbers: 10 beats 9, 02 equals 2 and a missing part counts as 0. Letters
  // still decide when the numbers tie. The twenty-digit part is too large for 64 bits, yet must
  // compare as equal so that .1 against .2 settles the order.
  for (const Case& c : {Case{"1.10", "1.9", 1}, Case{"1.2.9", "1.2.10", -1}, Case{"1.2", "1.2.0", 0},
                        Case{"2.0", "10.0", -1}, Case{"1.02", "1.2", 0}, Case{"1.2b", "1.2a", 1},
                        Case{"", "", 0}, Case{"99999999999999999999.1", "99999999999999999999.2", -1}}) {
    EXPECT_EQ(LoginManager::CompareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
    // Swapping the arguments must flip the sign, which catches a rule applied to one side only.
    EXPECT_EQ(LoginManager::CompareVersions(c.b, c.a), -c.order) << c.b << " vs " << c.a;
  }
}

TEST(LoginManagerVersion, CheckIsSkippedOnlyWhileANewerVersionIsKnownOrAnUpdateRuns) {
  struct Case {
    const char* maxVersion;
    const char* installed;
    bool updating;
    bool sent;
  };
  // The first two rows would come out the other way round if versions were compared as plain text,
  // where "1.2.9" sorts after "1.2.10" and "1.10" before "1.9". An empty known version never holds
  // the check back.
  for (const Case& c : {Case{"1.2.9", "1.2.10", false, true}, Case{"1.10", "1.9", false, false},
                        Case{"", "1.0", false, true}, Case{"1.0", "1.0", false, true},
                        Case{"1.0", "1.0", true, false}}) {
    Rig rig;
    rig.manager->m_maxVersion = c.maxVersion;
    rig.manager->version = c.installed;
    rig.manager->updating = c.updating;
    rig.manager->UpdatePackageReq();
    EXPECT_EQ(rig.sent.size(), c.sent ? 1u : 0u) << c.maxVersion << " / " << c.installed;
    EXPECT_EQ(rig.quickLoginChecks, 1);  // the login starts either way
  }
}

TEST(LoginManagerVersion, XiaomiLeavesTheLoginStartToTheScreen) {
  Rig rig;
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::xiaomi;
  rig.manager->UpdatePackageReq();
  // On this platform the request only raises a flag in place of the quick login check, while the
  // version check itself is still sent.
  EXPECT_TRUE(rig.manager->isXiaomiLoadOver);
  EXPECT_EQ(rig.quickLoginChecks, 0);
  EXPECT_EQ(rig.sent.size(), 1u);
}

TEST(LoginManagerVersion, ReplyWithoutDownloadRemovesOnlyThatVersionsPackage) {
  testing_support::TempDir dir;
  dir.write("kes_v1.4.apk", "new");
  dir.write("kes_v1.3.apk", "old");
  Rig rig;
  // With the rig's recorder in place the files would stay on disk and the checks below would say
  // nothing.
  rig.manager->services().removeFile = {};  // the real removal
  rig.manager->services().persistentDataPath = [&] { return dir.path(); };
  Proto::CERTIFY_CLIENT_CHECK_VERSION reply;
  reply.set_latest_version("1.4");
  // The flag is set but no update address is given, and no offer appears: need_update alone does
  // not start a download.
  reply.set_need_update(true);
  rig.replyMessage(&LoginManager::UpdatePackage_Rsp, 1311, reply);
  EXPECT_EQ(rig.manager->m_maxVersion, "1.4");
  EXPECT_FALSE(std::filesystem::exists(dir / "kes_v1.4.apk"));
  EXPECT_TRUE(std::filesystem::exists(dir / "kes_v1.3.apk"));
  EXPECT_FALSE(rig.manager->updating);
  EXPECT_TRUE(rig.dialogs.empty());
}

TEST(LoginManagerVersion, VersionTextThatLeavesTheFolderDeletesNothing) {
  // The version text becomes part of a file name, so separators or bare dots must not reach the
  // removal. It is still stored as the latest version.
  for (const char* version : {"../1.4", "a/b", "..", "."}) {
    Rig rig;
    Proto::CERTIFY_CLIENT_CHECK_VERSION reply;
    reply.set_latest_version(version);
    rig.replyMessage(&LoginManager::UpdatePackage_Rsp, 1311, reply);
    EXPECT_TRUE(rig.removed.empty()) << version;
    EXPECT_EQ(rig.manager->m_maxVersion, version);
  }
}

TEST(LoginManagerVersion, UpdateOfferCancelRestartsLoginWithoutANewCheck) {
  Rig rig;
  rig.manager->version = "1.0";
  Proto::CERTIFY_CLIENT_CHECK_VERSION reply;
  reply.set_latest_version("1.0");  // not newer: only `updating` holds the check back
  reply.set_update_url("https://dl.test/p");
  reply.set_package_size_notice("12 MB");
  rig.replyMessage(&LoginManager::UpdatePackage_Rsp, 1311, reply);
  EXPECT_TRUE(rig.manager->updating);
  ASSERT_EQ(rig.dialogs.size(), 1u);
  EXPECT_EQ(rig.dialogs[0].text, "12 MB");
  EXPECT_TRUE(rig.dialogs[0].translated);

  // Cancel starts the login again while updating is still set. If the flag were cleared first, the
  // equal versions would let a second check go out and the offer would come back.
  rig.dialogs[0].cancel();
  EXPECT_EQ(rig.quickLoginChecks, 1);
  EXPECT_TRUE(rig.sent.empty());
}

TEST(LoginManagerVersion, UpdateOfferConfirmStartsDownloadAndLaterOffersTheWholePackage) {
  for (const bool whole : {true, false}) {
    Rig rig;
    auto heard = rig.listen<std::string, bool>(EGameEvent::E_UpdatePackage_Rsp);
    Proto::CERTIFY_CLIENT_CHECK_VERSION reply;
    reply.set_latest_version("2.0");
    reply.set_update_url("https://dl.test/p");
    reply.set_need_update(whole);
    reply.set_package_size_notice("size");
    reply.set_complete_package_notice("full_notice");
    reply.set_complete_package_url("https://dl.test/full");
    rig.replyMessage(&LoginManager::UpdatePackage_Rsp, 1311, reply);
    rig.dialogs.at(0).confirm();
    ASSERT_EQ(heard->size(), 1u);
    EXPECT_EQ(heard->at(0), std::make_tuple(std::string("https://dl.test/p"), whole));

    // The wait depends on need_update: 600 seconds when set, 300 otherwise, counted from the
    // confirm. Stopping one second short and then stepping onto the limit pins the exact moment.
    const double wait = whole ? 600.0 : 300.0;
    rig.advance(wait - 1);
    EXPECT_EQ(rig.dialogs.size(), 1u);
    rig.advance(1);
    ASSERT_EQ(rig.dialogs.size(), 2u);
    EXPECT_EQ(rig.dialogs[1].text, "full_notice");
    EXPECT_FALSE(rig.dialogs[1].translated);
    rig.dialogs[1].confirm();
    EXPECT_EQ(rig.opened, std::vector<std::string>{"https://dl.test/full"});
    EXPECT_EQ(rig.quits, 1);
    // Both buttons end the program, so the count goes from 1 to 2.
    rig.dialogs[1].cancel();
    EXPECT_EQ(rig.quits, 2);
  }
}

TEST(LoginManagerVersion, MalformedReplyIsLoggedAndChangesNothing) {
  Rig rig;
  rig.manager->m_maxVersion = "1.0";
  // The first reply announces 5 bytes but brings one, the second has a negative size. Both must be
  // caught inside the handler and logged once each, before the known version is overwritten.
  EXPECT_NO_THROW(rig.reply(&LoginManager::UpdatePackage_Rsp, 1311, Bytes().i32(5).u8(0x0A)));
  EXPECT_NO_THROW(rig.reply(&LoginManager::UpdatePackage_Rsp, 1311, Bytes().i32(-1)));
  EXPECT_EQ(rig.manager->m_maxVersion, "1.0");
  EXPECT_TRUE(rig.dialogs.empty());
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error, "UpdatePackage_Rsp malformed"), 2);
}

}  // namespace
}  // namespace loginmgr_tests
