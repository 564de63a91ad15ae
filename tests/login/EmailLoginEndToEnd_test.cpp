// The e-mail login over the whole road: the pop-up the network pump opens,
// the typed account and password, the certify server's login and what the
// client keeps of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "core/boot/GameComponent.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/account/AccountPopupServices.h"
#include "login/account/EmailLogin_View.h"
#include "login/popups/POP_TouristLogin.h"
#include "login/road/LoginRoad.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sys/Prefs.h"
#include "platform/sys/SecureStore.h"
#include "tests/login/RoadDriver.h"
#include "tests/support/FakeCertifyServer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::Bytes;
using testing_support::CertifyScript;
using testing_support::FakeCertifyServer;
using testing_support::FakeClock;
using testing_support::FakeGameServer;
using testing_support::TempDir;
using road_testing::findRequest;
using road_testing::RoadTest;
using road_testing::roadSettings;
using road_testing::runUntil;
using road_testing::testPackage;

bool contains(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& part) {
  return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

class EmailLoginEndToEnd : public RoadTest {
 protected:
  // The e-mail login panel once the road shows it; null when it never does.
  static EmailLogin_View* shownEmailLogin(LoginRoad& road, FakeClock& clock) {
    EmailLogin_View* view = nullptr;
    const bool shown = runUntil(road, clock, [&] {
      plat::GameObject* object = road.engine().Find("EmailLogin_View(Clone)");
      view = object ? object->GetComponent<EmailLogin_View>() : nullptr;
      return view && view->m_model && view->m_model->UIState();
    });
    return shown ? view : nullptr;
  }
  void TearDown() override {
    setAccountPopupServices({});
    RoadTest::TearDown();
  }
};

TEST_F(EmailLoginEndToEnd, TypedAccountLogsInAndOnlyTheSecureStoreKeepsThePassword) {
  TempDir data;
  FakeGameServer game;
  CertifyScript script;
  script.gameServers = {game.address()};
  FakeCertifyServer certify(script);
  auto clock = std::make_shared<FakeClock>();

  LoginRoad road(roadSettings(certify.address(), testPackage(), data.path(), clock));
  ASSERT_TRUE(road.start());

  EmailLogin_View* view = shownEmailLogin(road, *clock);
  ASSERT_NE(view, nullptr) << "the pump opens the e-mail login";

  // The road's own services keep the password: nothing here stands in for them.
  LoginManager* manager = FindLoginManager();
  ASSERT_NE(manager, nullptr);

  view->Email->setValue("pilot@mail.com");
  view->Password->setValue("Secret#77");
  view->OnFinish(false);
  ASSERT_TRUE(view->m_model->Invoke("Login"));

  ASSERT_TRUE(certify.waitFor(FakeCertifyServer::kConnectPortReq, 8));
  const auto requests = certify.requests();
  const testing_support::ServerRequest* login = findRequest(requests, FakeCertifyServer::kConnectPortReq, 8);
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(contains(login->payload, Bytes().text("pilot@mail.com").text("Secret#77").data()));

  ASSERT_TRUE(runUntil(road, *clock, [&] { return manager->prefs().HasKey("Email"); }))
      << "the accepted login stores the account";
  EXPECT_EQ(manager->prefs().GetString("Email"), "pilot@mail.com");
  EXPECT_EQ(manager->services().savedPassword ? manager->services().savedPassword() : std::nullopt,
            std::optional<std::string>("Secret#77"));
  // On disk: a store opened afresh on the data folder's files reads it back, and its key file is private.
  const std::filesystem::path secure = data.path() / "secure";
  plat::SecureStore reopened(secure / plat::SecureStore::kDataFileName, secure / plat::SecureStore::kKeyFileName);
  EXPECT_EQ(reopened.Get("Password"), std::optional<std::string>("Secret#77"));
  const auto keyMode = std::filesystem::status(secure / plat::SecureStore::kKeyFileName).permissions();
  EXPECT_EQ(keyMode & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  manager->prefs().Save();
  const std::string settingsText = data.read("settings.json");
  EXPECT_NE(settingsText.find("pilot@mail.com"), std::string::npos);
  EXPECT_EQ(settingsText.find("Secret#77"), std::string::npos) << "no password in the stored settings";
  for (const auto& file : data.files()) {
    if (file.filename() == "secure.dat") continue;
    EXPECT_EQ(data.read(std::filesystem::relative(file, data.path()).string()).find("Secret#77"), std::string::npos)
        << file;
  }
}

// Abroad, registering from the guest pop-up brings back the e-mail login the
// login manager holds: no second panel is made beside the hidden one.
TEST_F(EmailLoginEndToEnd, GuestRegisterAbroadShowsTheHeldEmailLogin) {
  TempDir data;
  FakeGameServer game;
  CertifyScript script;
  script.gameServers = {game.address()};
  FakeCertifyServer certify(script);
  auto clock = std::make_shared<FakeClock>();

  LoginRoad road(roadSettings(certify.address(), testPackage(), data.path(), clock));
  ASSERT_TRUE(road.start());

  EmailLogin_View* view = shownEmailLogin(road, *clock);
  ASSERT_NE(view, nullptr);
  LoginManager* manager = FindLoginManager();
  ASSERT_NE(manager, nullptr);
  // The overseas channel of the Android build.
  const AccountPlatform before = GameComponent::AccountPLATFORM_TYPE;
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  struct Restore {
    AccountPlatform value;
    ~Restore() { GameComponent::AccountPLATFORM_TYPE = value; }
  } restore{before};

  ASSERT_TRUE(view->m_model->Invoke("TouristLogin"));
  ASSERT_FALSE(view->m_model->UIState()) << "the e-mail login hides behind the guest pop-up";
  auto* guest = road.engine().FindObjectOfType<POP_TouristLogin>();
  ASSERT_TRUE(guest && guest->m_model);
  ASSERT_TRUE(guest->m_model->Invoke("Register"));
  road.frame();

  const auto panels = road.engine().FindObjectsOfType<EmailLogin_View>(true);
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(panels.front(), view);
  EXPECT_TRUE(view->m_model->UIState());
  auto held = manager->emailLoginView.lock();
  ASSERT_TRUE(held && held->isShown);
  EXPECT_TRUE(held->isShown());
}

}  // namespace
