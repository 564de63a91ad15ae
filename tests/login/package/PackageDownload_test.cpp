/*
 * Takes PackageDownload tasks from the address to the installed package, or to the warning that
 * ends them. A task made with mandatory false fetches a patch and applies it to the installed
 * package; with true it fetches the whole package. Most tests use the real HTTP client against a
 * local server, while the progress test ends its request by hand. The tests call step() until it
 * returns false, then compare the state, the data folder and the hook calls gathered in Shown.
 */
#include "login/package/PackageDownload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "login/package/PackageFile.h"
#include "platform/web/CurlHttpClient.h"
#include "tests/login/package/PatchFiles.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::FakeHttpServer;
using testing_support::TempDir;
namespace fs = std::filesystem;

// Filled by the hooks made in task(). They write through the fixture, so assigning an empty Shown
// between cases also works for tasks made later.
struct Shown {
  std::vector<std::string> infos;
  std::vector<double> progress;
  std::vector<std::string> warnings;
  std::vector<std::string> installs;
  int emailLoginHidden = 0;
};

class PackageDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::log::setMainThread();
    oldBytes = testing_support::noiseBytes(200'000, 3);
    newBytes = oldBytes;
    // Four bytes replace four, so the rest keeps its place, and the 10,000 bytes added next make
    // the new package 210,000 bytes long.
    newBytes.replace(5000, 4, "ver2");
    newBytes += testing_support::noiseBytes(10'000, 4);
    installed = dir.write("installed.apk", oldBytes);
    ASSERT_TRUE(testing_support::makePatch(installed, dir.write("new.apk", newBytes), dir / "patch.vcdiff"));
    patch = dir.read("patch.vcdiff");
    // Starts out empty, so whatever is found in it later was put there by the task or by the test
    // itself.
    fs::create_directory(data());
  }

  fs::path data() const { return dir / "data"; }

  // Reads installed and patchProgram at the time of the call, so a test that changes them has to
  // do so first. Without an http argument the task gets the real client.
  std::unique_ptr<PackageDownload> task(std::string url, bool mandatory, std::string version = "2.0.1",
                                        std::shared_ptr<plat::web::HttpClient> http = nullptr) {
    PackageDownloadSetup setup;
    setup.http = http ? http : web;
    setup.dataFolder = data();
    setup.installedPackage = installed;
    setup.maxVersion = std::move(version);
    setup.patchProgram = patchProgram;
    PackageDownloadHooks hooks;
    hooks.hideEmailLogin = [this] { ++shown.emailLoginHidden; };
    hooks.showInfo = [this](const std::string& key) { shown.infos.push_back(key); };
    hooks.showProgress = [this](double fraction) {
      // Drops a value only when it equals the one before it. Frames without progress leave no
      // entry, while the fall from 1.0 back to 0.0 is kept.
      if (shown.progress.empty() || shown.progress.back() != fraction) shown.progress.push_back(fraction);
    };
    hooks.warn = [this](const std::string& key) { shown.warnings.push_back(key); };
    hooks.installApp = [this](const std::string& path) { shown.installs.push_back(path); };
    return std::make_unique<PackageDownload>(std::move(setup), std::move(hooks), std::move(url), mandatory);
  }

  // Steps frames until the task ends; the cap only keeps a broken build from hanging the run.
  static void run(PackageDownload& download) {
    const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (download.step()) {
      // A failed ASSERT leaves only run(); the calling test goes on to its own checks.
      ASSERT_LT(std::chrono::steady_clock::now(), cap) << "the package task did not end";
      std::this_thread::yield();
    }
  }

  // Goes with the default version of task(); another version gives another file name.
  fs::path package() const { return data() / "kes_v2.0.1.apk"; }

  // Declared first, so it is destroyed last, after the server and the client.
  TempDir dir;
  testing_support::LogCapture log;
  FakeHttpServer server;
  std::shared_ptr<plat::web::HttpClient> web = std::make_shared<plat::web::CurlHttpClient>(packageHttpSettings());
  fs::path patchProgram = testing_support::kPatchProgram;
  std::string oldBytes, newBytes, patch;
  fs::path installed;
  Shown shown;
};

TEST_F(PackageDownloadTest, PatchIsAppliedToInstalledPackageAndInstalled) {
  server.serve("/pkg/patch.vcdiff", patch);
  auto download = task(server.url("/pkg/patch.vcdiff"), false);
  run(*download);

  EXPECT_EQ(download->state(), PackageDownload::State::Installed);
  EXPECT_EQ(shown.installs, std::vector<std::string>{package().string()});
  EXPECT_EQ(dir.read("data/kes_v2.0.1.apk"), newBytes);
  EXPECT_EQ(fs::directory_iterator(data())->path(), package());  // nothing else in the folder
  EXPECT_EQ(shown.infos, (std::vector<std::string>{kPackageDownloadKey, kPackageInstallPreKey}));
  EXPECT_TRUE(shown.warnings.empty());
  EXPECT_EQ(shown.emailLoginHidden, 1);
  // The log line names the length of the finished package first, then that of the downloaded
  // patch.
  EXPECT_TRUE(log.contains("len " + std::to_string(newBytes.size()) + " bytes:" + std::to_string(patch.size())));
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].method, "GET");
}

// The web request is ended by hand here, so each frame's progress is known.
TEST_F(PackageDownloadTest, ProgressShowsDownloadThenDecodeFromZero) {
  auto http = std::make_shared<testing_support::FakeHttpClient>();
  auto download = task("https://updates.test/patch", false, "2.0.1", http);
  ASSERT_TRUE(download->step());
  // With a total of 0 there is no fraction to work out, so progress stays at 0.0. The next report,
  // 250 of 1000, gives 0.25.
  http->last().reportProgress(500, 0);  // no size announced yet
  ASSERT_TRUE(download->step());
  EXPECT_EQ(download->progress(), 0.0);
  http->last().reportProgress(250, 1000);
  ASSERT_TRUE(download->step());
  http->last().reportProgress(750, 1000);
  ASSERT_TRUE(download->step());
  // A second frame at 750 of 1000 repeats 0.75, which Shown records once; the indexes below rely
  // on that.
  ASSERT_TRUE(download->step());
  http->last().complete(200, patch, "");
  run(*download);

  ASSERT_EQ(download->state(), PackageDownload::State::Installed);
  // The decode runs in its own time and may show any number of fractions in between, so only the
  // first five values and the last are fixed.
  ASSERT_GE(shown.progress.size(), 5u);
  EXPECT_EQ(shown.progress[0], 0.0);
  EXPECT_EQ(shown.progress[1], 0.25);
  EXPECT_EQ(shown.progress[2], 0.75);
  EXPECT_EQ(shown.progress[3], 1.0);  // the download has arrived
  EXPECT_EQ(shown.progress[4], 0.0);  // the decode starts again at 0
  EXPECT_EQ(shown.progress.back(), 1.0);
}

TEST_F(PackageDownloadTest, WholePackageReplacesAnEarlierFileByteForByte) {
  std::string whole = testing_support::noiseBytes(50'000, 5);
  // A zero byte near the start would cut the file to 7 bytes if the body were handled as a C
  // string.
  whole[7] = '\0';
  server.serve("/full.apk", whole);
  dir.write("data/kes_v2.0.1.apk", "an earlier, partial download");
  patchProgram = dir / "no-decoder";  // a whole package needs none
  auto download = task(server.url("/full.apk"), true);
  run(*download);

  EXPECT_EQ(download->state(), PackageDownload::State::Installed);
  EXPECT_EQ(dir.read("data/kes_v2.0.1.apk"), whole);
  EXPECT_EQ(shown.installs, std::vector<std::string>{package().string()});
  // The second text, seen in the patch test, is absent because nothing has to be decoded.
  EXPECT_EQ(shown.infos, std::vector<std::string>{kPackageDownloadKey});
}

TEST_F(PackageDownloadTest, FailuresWarnAndLeaveNoPackage) {
  std::string damaged = patch;
  // Inverts 16 bytes in the middle, so the download succeeds and the failure comes from the
  // decoder.
  for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 16; ++i) damaged[i] = static_cast<char>(~damaged[i]);
  server.serve("/damaged", damaged);
  server.serve("/patch", patch);
  server.serve("/missing", FakeHttpServer::Reply{404, "<html>not here</html>"});
  // The body is a good patch, so only the status can make this case fail.
  server.serve("/broken", FakeHttpServer::Reply{500, patch});
  // Breaks off after a third, 70,000 of 210,000 bytes: status 200 alone does not make a download
  // complete.
  server.serve("/cut", FakeHttpServer::Reply{200, newBytes, newBytes.size() / 3});
  // As long as the real installed package but with other content, so a comparison of lengths would
  // not notice the difference.
  const fs::path otherInstall = dir.write("other.apk", testing_support::noiseBytes(200'000, 6));

  struct Case {
    const char* name;
    std::string url;
    bool mandatory;
    fs::path installedPackage;
    // A transfer that fails gives the download warning; a patch that arrives but cannot be applied
    // gives the install warning.
    const char* warning;
  } cases[] = {
      {"damaged patch", server.url("/damaged"), false, installed, kPackageInstallFailedKey},
      {"patch for another package", server.url("/patch"), false, otherInstall, kPackageInstallFailedKey},
      {"status 404", server.url("/missing"), true, installed, kPackageDownloadFailedKey},
      {"status 500 with a patch body", server.url("/broken"), false, installed, kPackageDownloadFailedKey},
      {"truncated body", server.url("/cut"), true, installed, kPackageDownloadFailedKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shown = {};
    // The table holds copies of the path made before the loop, so overwriting the member does not
    // change later cases.
    installed = c.installedPackage;
    auto download = task(c.url, c.mandatory);
    run(*download);
    EXPECT_EQ(download->state(), PackageDownload::State::Failed);
    EXPECT_NE(download->error(), "");
    EXPECT_EQ(shown.warnings, std::vector<std::string>{c.warning});
    EXPECT_TRUE(shown.installs.empty());
    // The folder is shared by all cases, so a file left by one would also fail those after it.
    EXPECT_TRUE(fs::is_empty(data()));
  }
}

// The first three cases pair a good version with an address that is not http or https, or has no
// scheme. The others pair a good address with a version that could lead the file name out of the
// folder or cut it short. Each case thus has one reason to be refused.
TEST_F(PackageDownloadTest, RefusedAddressesAndVersionTextsSendNothing) {
  struct Case {
    std::string url;
    std::string version;
  } cases[] = {
      {"ftp://127.0.0.1/patch", "2.0.1"},
      {"file:///etc/passwd", "2.0.1"},
      {"127.0.0.1/patch", "2.0.1"},
      {server.url("/patch"), "../2.0.1"},
      {server.url("/patch"), "a/b"},
      {server.url("/patch"), "a\\b"},
      {server.url("/patch"), ".."},
      {server.url("/patch"), "."},
      {server.url("/patch"), std::string("2\0.1", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url + " " + c.version);
    shown = {};
    auto download = task(c.url, true, c.version);
    run(*download);
    EXPECT_EQ(download->state(), PackageDownload::State::Failed);
    EXPECT_EQ(shown.warnings, std::vector<std::string>{kPackageDownloadFailedKey});
    EXPECT_TRUE(shown.installs.empty());
    // The refusal comes before a target path is set.
    EXPECT_TRUE(download->target().empty());
  }
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(fs::is_empty(data()));
}

}  // namespace
