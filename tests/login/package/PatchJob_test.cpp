/*
 * Runs PatchJob with the real decoder and with small scripts in its place. The job starts on
 * construction and works in the background, feeding the patch to the program's standard input and
 * turning its output into the target file. The tests therefore wait for done() before they read
 * error() or the result. A job that fails or is dropped must leave no file in the output folder.
 */
#include "login/package/PatchJob.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "tests/login/package/PatchFiles.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;
namespace fs = std::filesystem;

// Waits for the worker; the cap only keeps a broken build from hanging the run.
bool finishes(const PatchJob& job) {
  // Running out of time gives false, so the ASSERT_TRUE around each call stops the test before it
  // reads an unfinished job.
  const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!job.done()) {
    if (std::chrono::steady_clock::now() > cap) return false;
    std::this_thread::yield();
  }
  return true;
}

class PatchJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldBytes = testing_support::noiseBytes(300'000, 1);
    newBytes = oldBytes;
    // Five bytes change in place and 20,000 are added, so the new file has 320,000 bytes and most
    // of it can be copied from the old one.
    newBytes.replace(1000, 5, "hello");
    newBytes += testing_support::noiseBytes(20'000, 2);
    source = dir.write("old.apk", oldBytes);
    const fs::path wanted = dir.write("new.apk", newBytes);
    ASSERT_TRUE(testing_support::makePatch(source, wanted, dir / "patch.vcdiff"));
    patch = dir.read("patch.vcdiff");
    // A folder apart from the inputs, so that outputFolderEmpty() sees only what a job has made.
    fs::create_directory(dir / "out");
  }

  // An empty `from` stands for the source made in SetUp().
  std::unique_ptr<PatchJob> start(std::string patchBytes, fs::path program = testing_support::kPatchProgram,
                                   fs::path from = {}) {
    return std::make_unique<PatchJob>(program, from.empty() ? source : from,
                                      std::make_shared<const std::string>(std::move(patchBytes)), target());
  }
  fs::path target() const { return dir / "out" / "kes_v2.apk"; }
  bool outputFolderEmpty() const { return fs::is_empty(dir / "out"); }

  TempDir dir;
  std::string oldBytes, newBytes, patch;
  fs::path source;
};

TEST_F(PatchJobTest, AppliesPatchToSourceAndReportsLength) {
  auto job = start(patch);
  ASSERT_TRUE(finishes(*job));
  EXPECT_EQ(job->error(), "");
  EXPECT_EQ(dir.read("out/kes_v2.apk"), newBytes);
  EXPECT_EQ(job->outputLength(), static_cast<std::int64_t>(newBytes.size()));
  EXPECT_DOUBLE_EQ(job->progress(), 1.0);
  EXPECT_EQ(dir.files().size(), 4u);  // old, new, patch and the output: no temporary file left
}

TEST_F(PatchJobTest, FailuresLeaveNothingAtTheTarget) {
  std::string damaged = patch;
  for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 8; ++i) damaged[i] = static_cast<char>(~damaged[i]);
  // Same length as the right source, so the mismatch lies in the content alone.
  const fs::path otherSource = dir.write("other.apk", testing_support::noiseBytes(300'000, 9));
  struct Case {
    const char* name;
    std::string patch;
    fs::path program;
    fs::path source;
  } cases[] = {
      {"damaged", damaged, testing_support::kPatchProgram, {}},
      {"truncated", patch.substr(0, patch.size() / 2), testing_support::kPatchProgram, {}},
      {"empty", "", testing_support::kPatchProgram, {}},
      {"other source", patch, testing_support::kPatchProgram, otherSource},
      {"missing source", patch, testing_support::kPatchProgram, dir / "absent.apk"},
      {"missing program", patch, dir / "no-such-program", {}},
  };
  // All cases write to the same target, so each must leave the folder empty for the next. A
  // program that cannot be started also ends with done() and an error text.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto job = start(c.patch, c.program, c.source);
    ASSERT_TRUE(finishes(*job));
    EXPECT_NE(job->error(), "");
    EXPECT_TRUE(outputFolderEmpty());
  }
}

// A stand-in program shows what the decoder is started with.
TEST_F(PatchJobTest, RunsWithFixedArgumentsPatchOnInputAndEmptyEnvironment) {
  // The script's output becomes the target file: first its arguments, then the number of bytes it
  // read from its input, then its environment. Its tools are named by full path, so it needs no
  // PATH.
  const fs::path script = dir.write("show.sh", "#!/bin/sh\necho \"$*\"\n/usr/bin/wc -c\n/usr/bin/env\n");
  ::chmod(script.c_str(), 0755);
  ::setenv("XDELTA", "-f", 1);
  // xdelta3 takes extra options from the XDELTA variable. It is set in the test's own process here
  // to show that it is not passed on.
  auto job = start(patch, script);
  ASSERT_TRUE(finishes(*job));
  ::unsetenv("XDELTA");
  ASSERT_EQ(job->error(), "");
  const std::string shown = dir.read("out/kes_v2.apk");
  EXPECT_EQ(shown.substr(0, shown.find('\n')), "-d -c -D -R -s " + source.string());
  // The line breaks on both sides make the count a whole line: the program received exactly the
  // patch, to its last byte.
  EXPECT_NE(shown.find("\n" + std::to_string(patch.size()) + "\n"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("XDELTA"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("HOME="), std::string::npos) << shown;
}

TEST_F(PatchJobTest, DroppingARunningJobKillsTheProgram) {
  // Reads all its input and then sleeps, so the job stands at progress 1.0 without being done.
  // With exec the sleep takes over the shell's process, so killing the job's program ends the
  // sleep itself.
  const fs::path script = dir.write("hang.sh", "#!/bin/sh\n/bin/cat >/dev/null\nexec /bin/sleep 600\n");
  ::chmod(script.c_str(), 0755);
  auto job = start(patch, script);
  const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (job->progress() < 1.0 && std::chrono::steady_clock::now() < cap) std::this_thread::yield();
  // The loop above also ends at the time cap, so the value is checked again.
  ASSERT_DOUBLE_EQ(job->progress(), 1.0);
  EXPECT_FALSE(job->done());
  // A destructor that waited for the program without killing it would hold the test for 600
  // seconds.
  job.reset();
  EXPECT_TRUE(outputFolderEmpty());
}

}  // namespace
