/*
 * Checks over a loopback socket that sendServerLanguage stores the current language in the prefs
 * and announces it to the server, and that without a connection only the storing happens. The
 * fixture supplies the prefs and the client; Localization is process-wide, so the fixture's
 * destructor resets it for the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "login/settings/GameSetting.h"
#include "login/settings/GameSetting_View.h"
#include "net/GameTcpClient.h"
#include "platform/sys/MemoryPrefs.h"
#include "platform/ui/Localization.h"
#include "tests/support/HexBytes.h"
#include "tests/support/LoopbackPeer.h"

namespace {

using testing_support::LoopbackPeer;

class LanguageAnnouncementTest : public ::testing::Test {
 protected:
  ~LanguageAnnouncementTest() override {
    connection.DisConnect();
    plat::ui::Localization::Reset();
  }

  plat::MemoryPrefs prefs;
  Corvane::Net::GameTcpClient connection;
};

TEST_F(LanguageAnnouncementTest, StoresAndSendsTheCurrentLanguage) {
  LoopbackPeer peer;
  ASSERT_FALSE(connection.PreConect(LoopbackPeer::kHost, peer.portText()));
  ASSERT_FALSE(connection.Connect());
  ASSERT_TRUE(peer.accept());
  plat::ui::Localization::SetTable("CN", {});

  GameSetting_View::sendServerLanguage(prefs, connection);
  connection.CheckSend();

  auto frames = peer.receiveFrames(1);
  ASSERT_EQ(frames.size(), 1u);
  // C7 0B is 3015 with its low byte first, 01 follows, and 02 43 4E is the text CN behind its
  // length of 2.
  EXPECT_EQ(testing_support::hexOf(std::string(frames[0].begin(), frames[0].end())), "C7 0B 01 02 43 4E");
  EXPECT_EQ(prefs.GetString(GameSetting::LANG), "CN");
  EXPECT_TRUE(connection.GetWaitProtocals().empty()) << "nothing is awaited";
}

TEST_F(LanguageAnnouncementTest, WithoutConnectionStillStoresTheLanguage) {
  plat::ui::Localization::SetTable("VN", {});
  GameSetting_View::sendServerLanguage(prefs, connection);
  EXPECT_EQ(prefs.GetString(GameSetting::LANG), "VN");
  EXPECT_EQ(connection.queuedRequests(), 0u);
}

}  // namespace
