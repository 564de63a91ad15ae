#pragma once
// The process-wide state of the boot, set up fresh for one test and put back
// afterwards: stored settings in memory, a package folder made from
// tests/data/package (its tables scrambled as the app's build step does), a
// Lua environment of the test's own, a recording host, and the boot's
// registries at process start.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/GeneralManager.h"
#include "core/boot/BootComponents.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "core/contents/GameContents.h"
#include "core/scene/SceneHooks.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/TableScramble.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "platform/host/DesktopHost.h"
#include "platform/res/Package.h"
#include "platform/script/LuaEnv.h"
#include "platform/sys/MemoryPrefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace boot_testing {

// Settings that count the writes of each key.
class CountingPrefs : public plat::MemoryPrefs {
 public:
  void SetInt(std::string_view key, std::int32_t value) override {
    ++writes[std::string(key)];
    plat::MemoryPrefs::SetInt(key, value);
  }
  std::map<std::string, int> writes;
};

inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class BootTestEnvironment {
 public:
  BootTestEnvironment() {
    resetProcess();
    namespace fs = std::filesystem;
    const std::uint32_t key = tableKey(TableSettings{}.seed);
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(CORVANE_TEST_DATA_DIR) / "package")) {
      if (!entry.is_regular_file()) continue;
      std::string relative = fs::relative(entry.path(), fs::path(CORVANE_TEST_DATA_DIR) / "package").generic_string();
      std::string bytes = readFile(entry.path());
      if (relative.rfind("sample.", 0) == 0) bytes = scramble(bytes, key);
      folder.write(relative, bytes);
    }
    prefs = std::make_shared<CountingPrefs>();
    host = std::make_shared<plat::DesktopHost>();
    plat::setCurrentHost(host);
    ProcessServices services;
    services.prefs = prefs;
    services.package = std::make_shared<plat::Package>(folder.path());
    services.lua = [this](const std::filesystem::path& scripts) -> plat::LuaEnv& {
      ++luaCreations;
      lua = std::make_unique<plat::LuaEnv>(scripts);
      return *lua;
    };
    setProcessServices(std::move(services));
  }

  ~BootTestEnvironment() {
    resetProcess();
    plat::setCurrentHost(std::make_shared<plat::DesktopHost>());
  }

  BootTestEnvironment(const BootTestEnvironment&) = delete;
  BootTestEnvironment& operator=(const BootTestEnvironment&) = delete;

  // Every line logged while the test runs.
  testing_support::LogCapture log;
  testing_support::TempDir folder;
  std::shared_ptr<CountingPrefs> prefs;
  std::shared_ptr<plat::DesktopHost> host;
  std::unique_ptr<plat::LuaEnv> lua;
  int luaCreations = 0;

 private:
  static void resetProcess() {
    setProcessServices({});
    setSceneHooks({});
    setTimerClock({});
    BootComponents::ResetForTests();
    GameComponent::ResetForTests();
    GeneralManager::ResetForTests();
    SampleFactoryComponent::setTables(nullptr);
    GameContents::setContents(nullptr);
    TimeEventManager::Instance().Release();
    TimeEventManager::Instance().setErrorReport({});
  }
};

}  // namespace boot_testing
