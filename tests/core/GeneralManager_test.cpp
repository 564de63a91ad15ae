/*
 * Drives the static GeneralManager with scripted managers that write their calls to a shared
 * journal. Factories are set first, InitManager then builds the managers in a fixed order, and the
 * Initialize, UnInitialize and RegistNetHandler walks visit those that exist. Protocol handlers
 * are a separate table, looked up by id. Since all of this state is static, the fixture resets it
 * around each test.
 */
#include "core/GeneralManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

// Shared by all scripted managers, so the order of its entries is the order in which a walk
// reached them.
std::vector<std::string> journal;

// Stands in for a subsystem's real manager; throws from the calls named in `failOn`.
class ScriptedManager : public IManager {
 public:
  ScriptedManager(std::string name, std::string failOn) : name_(std::move(name)), failOn_(std::move(failOn)) {}
  void Initialize() override { step("Initialize"); }
  void UnInitialize() override { step("UnInitialize"); }
  void RegistNetHandler() override { step("RegistNetHandler"); }

 private:
  // The entry is written before the throw, so a failing call still shows up in the journal as
  // reached.
  void step(const std::string& call) {
    journal.push_back(name_ + "." + call);
    if (call == failOn_) throw std::runtime_error(name_ + " failed " + call);
  }
  std::string name_;
  std::string failOn_;
};

// Each scripted manager needs its own class, because managers are also looked up by concrete type
// and one class may fill only one slot.
class ScriptedMission final : public ScriptedManager {
 public:
  ScriptedMission() : ScriptedManager("MissionManager", "Initialize") {}
};
class Login final : public ScriptedManager {
 public:
  Login() : ScriptedManager("LoginManager", "") {}
};
// Fails in the same call as ScriptedMission, which gives one walk two failures and shows which of
// them reaches the caller.
class Push final : public ScriptedManager {
 public:
  Push() : ScriptedManager("PushMessageManager", "Initialize") {}
};

class GeneralManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resetting before the test as well as after it keeps factories, managers and handlers set
    // elsewhere in the process from leaking in. SetFactory also depends on it, as it refuses
    // changes once the managers are made.
    GeneralManager::ResetForTests();
    journal.clear();
  }
  void TearDown() override { GeneralManager::ResetForTests(); }
};

TEST_F(GeneralManagerTest, CreatesTheFortyFiveInFixedOrderOnce) {
  const auto& order = GeneralManager::ManagerOrder();
  ASSERT_EQ(order.size(), 45u);
  EXPECT_EQ(order.front(), "ARIOSConfig");
  EXPECT_EQ(order[26], "POP_IDConfrimManager");
  EXPECT_EQ(order[33], "ShipStateManger");
  EXPECT_EQ(order.back(), "PushMessageManager");

  // Before InitManager nothing exists yet: lookup by type throws, while lookup by name returns
  // null.
  EXPECT_THROW(GeneralManager::GetManager<Login>(), ManagerNotFound);
  EXPECT_EQ(GeneralManager::FindManager("LoginManager"), nullptr);
  ASSERT_TRUE(GeneralManager::SetFactory("LoginManager", [] { return std::make_unique<Login>(); }));

  // A manager without a factory (its library is not linked
  // here) is left out; the others are made.
  GeneralManager::InitManager();
  Login* first = &GeneralManager::GetManager<Login>();
  // Only LoginManager was given a factory, so of the 45 names it alone may yield a manager.
  for (auto name : order) EXPECT_EQ(GeneralManager::FindManager(name) != nullptr, name == "LoginManager") << name;
  EXPECT_EQ(GeneralManager::FindManager("MissionManager"), nullptr);
  EXPECT_EQ(GeneralManager::FindManager("FestivalActivityManager"), nullptr);
  GeneralManager::InitManager();
  // A second InitManager must keep the existing objects; the same address shows that Login was not
  // built again.
  EXPECT_EQ(&GeneralManager::GetManager<Login>(), first);
  EXPECT_EQ(GeneralManager::FindManager("LoginManager"), first);
  // Login derives from ScriptedManager, yet asking for the base finds nothing: the lookup needs
  // the exact class.
  EXPECT_THROW(GeneralManager::GetManager<ScriptedManager>(), ManagerNotFound);
}

TEST_F(GeneralManagerTest, ReplacedFactoriesKeepTheOrderAndEveryWalkReachesAll) {
  testing_support::LogCapture log;
  ASSERT_TRUE(GeneralManager::SetFactory("PushMessageManager", [] { return std::make_unique<Push>(); }));
  ASSERT_TRUE(GeneralManager::SetFactory("LoginManager", [] { return std::make_unique<Login>(); }));
  ASSERT_TRUE(GeneralManager::SetFactory("MissionManager", [] { return std::make_unique<ScriptedMission>(); }));
  GeneralManager::InitManager();
  EXPECT_NE(dynamic_cast<Login*>(GeneralManager::FindManager("LoginManager")), nullptr);
  EXPECT_NO_THROW(GeneralManager::GetManager<ScriptedMission>());

  GeneralManager::RegistNetHandler();
  // The factories were set with PushMessageManager first, but the journal follows the fixed
  // manager order.
  EXPECT_EQ(journal, (std::vector<std::string>{"LoginManager.RegistNetHandler", "MissionManager.RegistNetHandler",
                                               "PushMessageManager.RegistNetHandler"}));

  // Two managers fail: the walk still reaches the rest, logs both, and the first failure reaches the caller.
  journal.clear();
  try {
    GeneralManager::Initialize();
    // FAIL returns from the test, so the checks after the catch run only when an error was thrown.
    FAIL() << "no error reached the caller";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "MissionManager failed Initialize");
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"LoginManager.Initialize", "MissionManager.Initialize",
                                               "PushMessageManager.Initialize"}));
  EXPECT_EQ(log.count(plat::LogLevel::Error, "MissionManager.Initialize failed"), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "PushMessageManager.Initialize failed"), 1);

  journal.clear();
  // Managers whose Initialize failed are still in place, so this walk visits all three, and none
  // of them is scripted to fail here.
  EXPECT_NO_THROW(GeneralManager::UnInitialize());
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(GeneralManagerTest, FactoryMisuseIsRefused) {
  testing_support::LogCapture log;
  EXPECT_FALSE(GeneralManager::SetFactory("NoSuchManager", [] { return std::make_unique<Login>(); }));
  EXPECT_FALSE(GeneralManager::SetFactory("LoginManager", nullptr));
  EXPECT_EQ(log.count(plat::LogLevel::Error), 2);

  // A factory that makes nothing, or a class already used, fails the whole fill.
  ASSERT_TRUE(GeneralManager::SetFactory("ARIOSConfig", [] { return std::make_unique<Push>(); }));
  // ARIOSConfig comes first in the order, so its Push is built before the empty LoginManager
  // result stops the fill. The null lookup below shows that the built manager is not kept.
  ASSERT_TRUE(GeneralManager::SetFactory("LoginManager", [] { return std::unique_ptr<IManager>(); }));
  EXPECT_THROW(GeneralManager::InitManager(), std::logic_error);
  EXPECT_EQ(GeneralManager::FindManager("ARIOSConfig"), nullptr);
  ASSERT_TRUE(GeneralManager::SetFactory("LoginManager", [] { return std::make_unique<Push>(); }));
  // Now both slots produce a Push, and the repeated class is refused just like the empty result.
  EXPECT_THROW(GeneralManager::InitManager(), std::logic_error);
  EXPECT_EQ(GeneralManager::FindManager("ARIOSConfig"), nullptr);

  // With a distinct class for LoginManager the fill succeeds, which shows that a failed fill can
  // be retried after its factory is replaced.
  ASSERT_TRUE(GeneralManager::SetFactory("LoginManager", [] { return std::make_unique<Login>(); }));
  GeneralManager::InitManager();
  EXPECT_FALSE(GeneralManager::SetFactory("LoginManager", [] { return std::make_unique<Login>(); }));
}

TEST_F(GeneralManagerTest, LastRegistrationWinsAndMissingIdsGiveNoHandler) {
  std::vector<int> seen;
  EXPECT_FALSE(GeneralManager::FindHandler(1001));
  // The second handler for 1001 pushes the negated id, so -1001 in the result proves that it
  // replaced the first instead of joining it.
  GeneralManager::RegistProtocal(1001, [&](int16_t id, Corvane::Net::ByteBuffer&) { seen.push_back(id); });
  GeneralManager::RegistProtocal(1001, [&](int16_t id, Corvane::Net::ByteBuffer&) { seen.push_back(-id); });
  GeneralManager::RegistProtocal(-5, [&](int16_t id, Corvane::Net::ByteBuffer&) { seen.push_back(id); });
  // Core sees the buffer type only by name; these handlers never touch it.
  alignas(std::max_align_t) unsigned char storage[64] = {};
  auto& buffer = *reinterpret_cast<Corvane::Net::ByteBuffer*>(storage);
  GeneralManager::FindHandler(1001)(1001, buffer);
  GeneralManager::FindHandler(-5)(-5, buffer);
  EXPECT_EQ(seen, (std::vector<int>{-1001, -5}));
  EXPECT_FALSE(GeneralManager::FindHandler(1002));
  // Registering a null handler has the same effect as having none: the lookup result tests false
  // again.
  GeneralManager::RegistProtocal(1001, nullptr);
  EXPECT_FALSE(GeneralManager::FindHandler(1001));
}

}  // namespace
