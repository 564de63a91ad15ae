#include "net/pump/LoginReturn.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Corvane::Net;

class RecordingManager final : public IManager {
 public:
  explicit RecordingManager(std::vector<std::string>& steps) : steps_(steps) {}
  void Initialize() override {}
  void UnInitialize() override { steps_.push_back("managers"); }
  void RegistNetHandler() override {}

 private:
  std::vector<std::string>& steps_;
};

class LoginReturnTest : public ::testing::Test {
 protected:
  LoginReturnTest() {
    GeneralManager::ResetForTests();
    GeneralManager::SetFactory("ARIOSConfig", [this] { return std::make_unique<RecordingManager>(steps); });
    GeneralManager::InitManager();
    hooks.ui.releasePanels = [this] {
      steps.push_back("panels");
      return panelsExist;
    };
    hooks.releaseTimers = [this] { steps.push_back("timers"); };
    hooks.releaseTriggers = [this] {
      steps.push_back("triggers");
      if (triggersFail) throw std::runtime_error("trigger list locked");
    };
    hooks.login.setReloadFlags = [this](bool reload) { steps.push_back(reload ? "reload" : "no reload"); };
    hooks.accountPlatform = [this] { return channel; };
  }
  ~LoginReturnTest() override { GeneralManager::ResetForTests(); }

  std::size_t run(bool reload) {
    const LoginReturnContext context{hooks, [this](std::string_view m) { steps.push_back("host " + std::string(m)); },
                                     [this](std::string_view s) { steps.push_back("load " + std::string(s)); }};
    const auto list = loginReturnSteps(context, reload);
    return runGuardedSteps(list);
  }

  ClientHooks hooks;
  std::vector<std::string> steps;
  bool panelsExist = true;
  bool triggersFail = false;
  AccountPlatform channel = AccountPlatform::Brightmoor;
};

TEST_F(LoginReturnTest, RunsEveryStepInOrder) {
  EXPECT_EQ(run(true), 7u);
  EXPECT_EQ(steps, (std::vector<std::string>{"panels", "managers", "timers", "triggers", "reload", "host SetLogout",
                                             "load login"}));
}

TEST_F(LoginReturnTest, TheOverseasChannelAlsoSignsOut) {
  channel = AccountPlatform::haiwai;
  run(false);
  EXPECT_EQ(steps, (std::vector<std::string>{"panels", "managers", "timers", "triggers", "no reload",
                                             "host SetLogout", "host SignOut", "load login"}));
}

TEST_F(LoginReturnTest, WithoutThePanelManagerNothingElseRuns) {
  panelsExist = false;
  testing_support::LogCapture log;
  EXPECT_EQ(run(true), 0u);
  EXPECT_EQ(steps, std::vector<std::string>{"panels"});
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(LoginReturnTest, AFailingStepAbandonsTheRestTheSceneLoadIncluded) {
  triggersFail = true;
  testing_support::LogCapture log;
  EXPECT_EQ(run(true), 3u);
  EXPECT_EQ(steps, (std::vector<std::string>{"panels", "managers", "timers", "triggers"}));
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "trigger engine: trigger list locked"), 1);
}

}  // namespace
