// The e-mail login road after the stored files were damaged between two
// runs: the settings file cut short, the secure store's key or ciphertext
// damaged or open to other users. The damaged file is kept beside the new
// one, the login pop-up asks again for what was lost, and the typed account
// logs in as on a first start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/account/AccountPopupServices.h"
#include "login/account/EmailLogin_View.h"
#include "login/road/LoginRoad.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sys/FilePrefs.h"
#include "platform/sys/Prefs.h"
#include "platform/sys/SecureStore.h"
#include "tests/login/RoadDriver.h"
#include "tests/support/FakeCertifyServer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CertifyScript;
using testing_support::FakeCertifyServer;
using testing_support::FakeClock;
using testing_support::FakeGameServer;
using testing_support::LogCapture;
using testing_support::TempDir;
using road_testing::RoadTest;
using road_testing::roadSettings;
using road_testing::testPackage;

constexpr const char* kEmail = "pilot@mail.com";
constexpr const char* kPassword = "Secret#77";

// What the login pop-up offered when it opened.
struct Offered {
  std::string email;
  std::string password;
};

class DamagedStoredFiles : public RoadTest {
 protected:
  void TearDown() override {
    setAccountPopupServices({});
    RoadTest::TearDown();
  }

  // One run of the client on the data folder: waits for the e-mail login
  // pop-up, notes what it offered, types the account where the pop-up left a
  // field empty, logs in and waits until the certify server accepted it.
  std::optional<Offered> run(const fs::path& data) {
    LoginRoad::ResetProcessForTests();
    FakeGameServer game;
    CertifyScript script;
    script.gameServers = {game.address()};
    FakeCertifyServer certify(script);
    auto clock = std::make_shared<FakeClock>();
    LoginRoad road(roadSettings(certify.address(), testPackage(), data, clock));
    failure = "the road did not start";
    if (!road.start()) return std::nullopt;
    EmailLogin_View* view = nullptr;
    road_testing::ServerPacer pacer;
    const bool opened = pacer.runUntil(road, *clock, certify, game, [&] {
      plat::GameObject* object = road.engine().Find("EmailLogin_View(Clone)");
      view = object ? object->GetComponent<EmailLogin_View>() : nullptr;
      return view && view->m_model && view->m_model->UIState();
    });
    failure = "no e-mail login pop-up";
    if (!opened) return std::nullopt;
    Offered offered{view->Email->value(), view->Password->value()};
    if (offered.email.empty()) view->Email->setValue(kEmail);
    if (offered.password.empty()) view->Password->setValue(kPassword);
    view->OnFinish(false);
    const std::size_t loginsBefore = certify.count(FakeCertifyServer::kConnectPortReq, 8);
    failure = "no login button";
    if (!view->m_model->Invoke("Login")) return std::nullopt;
    LoginManager* manager = FindLoginManager();
    // Accepted: the client keeps the account and its password as typed.
    const bool accepted = manager && pacer.runUntil(road, *clock, certify, game, [&] {
      if (certify.count(FakeCertifyServer::kConnectPortReq, 8) == loginsBefore || manager->UserId.empty()) return false;
      const auto saved = manager->services().savedPassword ? manager->services().savedPassword() : std::nullopt;
      return manager->prefs().GetString("Email") == kEmail && saved == std::optional<std::string>(kPassword);
    });
    failure = "the login was not accepted and kept";
    if (!accepted) return std::nullopt;
    failure.clear();
    return offered;
  }

  // Why the last run() gave nothing.
  std::string failure;
};

TEST_F(DamagedStoredFiles, ACutSettingsFileLosesTheAccountWhichIsAskedForAgain) {
  TempDir first;
  ASSERT_TRUE(run(first.path())) << failure;
  const std::string whole = first.read(plat::FilePrefs::kFileName);
  ASSERT_NE(whole.find(kEmail), std::string::npos);
  // Every tenth offset is read by the settings' own test; the road takes
  // about eight of them, spread over the file, each a whole second start.
  const std::size_t stride = 10 * std::max<std::size_t>(1, whole.size() / 80);
  for (std::size_t cut = 0; cut < whole.size(); cut += stride) {
    SCOPED_TRACE(cut);
    TempDir data;
    fs::copy(first.path(), data.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    data.write(plat::FilePrefs::kFileName, whole.substr(0, cut));
    LogCapture log;
    const std::optional<Offered> offered = run(data.path());
    ASSERT_TRUE(offered) << "the road logs in again: " << failure;
    EXPECT_EQ(offered->email, "");
    EXPECT_EQ(offered->password, kPassword) << "the secure store is untouched";
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "damaged"), 1);
    EXPECT_EQ(data.read(std::string(plat::FilePrefs::kFileName) + ".corrupt"), whole.substr(0, cut));
    EXPECT_EQ(plat::FilePrefs(data.path()).GetString("Email"), kEmail) << "the account typed again is kept";
  }
}

TEST_F(DamagedStoredFiles, ADamagedOrExposedSecureStoreLosesThePasswordWhichIsAskedForAgain) {
  TempDir first;
  ASSERT_TRUE(run(first.path())) << failure;
  const fs::path secure = first.path() / "secure";
  const std::string key = plat::SecureStore::kKeyFileName;
  const std::string sealed = plat::SecureStore::kDataFileName;
  ASSERT_TRUE(fs::exists(secure / key));
  ASSERT_TRUE(fs::exists(secure / sealed));

  struct Case {
    const char* name;
    std::string file;  // below "secure"
    std::function<void(const fs::path&)> damage;
    std::string keptAs;
  };
  const auto rewrite = [](std::function<std::string(std::string)> change) {
    return [change](const fs::path& file) {
      const std::string bytes = change(road_testing::readFile(file));
      fs::remove(file);
      std::ofstream(file, std::ios::binary) << bytes;
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    };
  };
  const Case cases[] = {
      {"key cut short", key, rewrite([](std::string k) { return k.substr(0, 10); }), key + ".bad"},
      {"key of other bytes", key, rewrite([](std::string k) { return std::string(k.size(), '\x5a'); }),
       sealed + ".corrupt"},
      {"key open to others", key,
       [](const fs::path& file) { fs::permissions(file, fs::perms::group_read, fs::perm_options::add); },
       key + ".bad"},
      {"ciphertext altered", sealed, rewrite([](std::string d) {
         nlohmann::json doc = nlohmann::json::parse(d);
         std::string& hex = doc["entries"]["Password"].get_ref<std::string&>();
         hex[hex.size() / 2] = hex[hex.size() / 2] == '0' ? '1' : '0';
         return doc.dump();
       }), sealed + ".corrupt"},
      {"ciphertext cut short", sealed, rewrite([](std::string d) { return d.substr(0, d.size() / 2); }),
       sealed + ".corrupt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir data;
    fs::copy(first.path(), data.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    c.damage(data.path() / "secure" / c.file);
    LogCapture log;
    const std::optional<Offered> offered = run(data.path());
    ASSERT_TRUE(offered) << "the road logs in again: " << failure;
    EXPECT_EQ(offered->email, kEmail) << "the settings are untouched";
    EXPECT_EQ(offered->password, "") << "the saved password is gone";
    EXPECT_GE(log.count(plat::LogLevel::Warning, "Secure store"), 1);
    EXPECT_TRUE(fs::exists(data.path() / "secure" / c.keptAs)) << c.keptAs;
    plat::SecureStore reopened(data.path() / "secure" / sealed, data.path() / "secure" / key);
    EXPECT_EQ(reopened.Get("Password"), std::optional<std::string>(kPassword)) << "the password typed again is kept";
  }
}

}  // namespace
