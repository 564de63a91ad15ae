// The settings file against damage from outside: a file cut short anywhere,
// and a save killed at an arbitrary point by the system.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/sys/FilePrefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

// Enough keys that a save of them takes a while to write.
constexpr int kKeys = 40;

std::string keyName(int i) { return "key" + std::to_string(i); }

// Every value names its generation, so a file mixing two saves shows.
void fill(plat::Prefs& prefs, std::int32_t generation, int keys = kKeys) {
  prefs.SetInt("generation", generation);
  for (int i = 0; i < keys; ++i) {
    prefs.SetString(keyName(i), std::string(64, static_cast<char>('a' + i % 26)) + std::to_string(generation));
  }
}

// The generation the values hold, or -1 when they are not one whole generation.
std::int32_t wholeGeneration(const plat::Prefs& prefs) {
  const std::int32_t generation = prefs.GetInt("generation", -1);
  for (int i = 0; i < kKeys; ++i) {
    if (prefs.GetString(keyName(i)) != std::string(64, static_cast<char>('a' + i % 26)) + std::to_string(generation))
      return -1;
  }
  return generation;
}

TEST(FilePrefsDamage, AFileCutAtAnyOffsetIsKeptAsideAndNothingWrongIsRead) {
  TempDir source;
  {
    plat::FilePrefs prefs(source.path());
    fill(prefs, 7, 8);
    ASSERT_TRUE(prefs.Save());
  }
  const std::string whole = source.read(plat::FilePrefs::kFileName);
  ASSERT_GT(whole.size(), 500u);
  for (std::size_t cut = 0; cut < whole.size(); cut += 10) {
    SCOPED_TRACE(cut);
    TempDir dir;
    dir.write(plat::FilePrefs::kFileName, whole.substr(0, cut));
    LogCapture log;
    plat::FilePrefs prefs(dir.path());
    // A cut document never parses: the client starts from defaults, says so
    // once, and the cut file stays beside the new one.
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "damaged"), 1);
    EXPECT_TRUE(prefs.values().empty());
    EXPECT_EQ(dir.read(std::string(plat::FilePrefs::kFileName) + ".corrupt"), whole.substr(0, cut));
    prefs.SetInt("after", 1);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(plat::FilePrefs(dir.path()).GetInt("after"), 1);
  }
}

// Saves generation after generation, telling the parent over the pipe
// before each save starts; never returns.
[[noreturn]] void saveForever(const std::filesystem::path& folder, int tell, std::int32_t from) {
  plat::FilePrefs prefs(folder);
  for (std::int32_t generation = from + 1;; ++generation) {
    fill(prefs, generation);
    if (::write(tell, &generation, sizeof generation) != sizeof generation) ::_exit(3);
    if (!prefs.Save()) ::_exit(4);
  }
}

TEST(FilePrefsDamage, ASaveKilledAtAnyPointLeavesTheOldOrTheNewValues) {
  TempDir dir;
  std::int32_t last = 0;
  {
    plat::FilePrefs prefs(dir.path());
    fill(prefs, last);
    ASSERT_TRUE(prefs.Save());
  }
  std::mt19937 random(20261228);
  // How many saves the child starts before the kill, and how long past the
  // last start it is let run: the kill lands before, inside or after a save.
  std::uniform_int_distribution<int> savesBeforeKill(1, 3);
  std::uniform_int_distribution<int> spin(0, 200000);
  constexpr int kKills = 200;
  int killedMidSave = 0;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE(round);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      saveForever(dir.path(), pipeFds[1], last);
    }
    ::close(pipeFds[1]);
    const int saves = savesBeforeKill(random);
    std::int32_t started = last;
    for (int i = 0; i < saves; ++i) ASSERT_EQ(::read(pipeFds[0], &started, sizeof started), sizeof started);
    volatile int spun = 0;
    for (int i = spin(random); i > 0; --i) spun = spun + 1;
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself: " << status;
    // The child may have run ahead of what was read so far: the last save it began is the last it told.
    for (std::int32_t told = 0; ::read(pipeFds[0], &told, sizeof told) == sizeof told;) started = told;
    ::close(pipeFds[0]);

    // The save that had started last either reached the disk or left the one before it.
    LogCapture log;
    plat::FilePrefs prefs(dir.path());
    EXPECT_TRUE(log.lines().empty());
    const std::int32_t found = wholeGeneration(prefs);
    ASSERT_TRUE(found == started || found == started - 1) << "found " << found << ", last save started " << started;
    if (found == started - 1) ++killedMidSave;
    last = found;
  }
  // Kills landed inside a save often enough for the check to mean something.
  EXPECT_GT(killedMidSave, 0);
}

}  // namespace
