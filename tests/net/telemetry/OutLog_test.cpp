#include "net/telemetry/OutLog.h"

#include <gtest/gtest.h>

#include "tests/support/FakeHttp.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using plat::LogLevel;

class OutLogTest : public ::testing::Test {
 protected:
  void SetUp() override { OutLog::ClearForTests(); }
  void TearDown() override { OutLog::ClearForTests(); }

  testing_support::LogCapture log;
  std::shared_ptr<testing_support::FakeHttpClient> http = std::make_shared<testing_support::FakeHttpClient>();
  bool playing = true;
  OutLog out{http, [this] { return playing; }};
};

TEST_F(OutLogTest, CollectsErrorsAndKeepsTheLastLines) {
  out.HandleLog("warned", "t0", LogLevel::Warning);
  out.HandleLog("failed", "t1", LogLevel::Error);
  EXPECT_EQ(OutLog::mWriteTxt(), (std::vector<std::string>{"failed", "t1"}));
  for (int i = 0; i < 30; ++i) out.Log({"line", std::to_string(i)});
  ASSERT_EQ(OutLog::mLines().size(), OutLog::kMaxLines);
  EXPECT_EQ(OutLog::mLines().front(), "line, 9");
  EXPECT_EQ(OutLog::mLines().back(), "line, 29");
  playing = false;
  out.Log({"idle"});
  EXPECT_EQ(OutLog::mLines().back(), "line, 29");
}

TEST_F(OutLogTest, UploadsTheFileAsAForm) {
  testing_support::TempDir dir;
  out.outpath = dir.write("out.log", std::string("log\0bytes", 9));
  out.url = "http://127.0.0.1/upload";
  out.filename = "player.log";
  out.UpFileToSever("ignored");
  ASSERT_EQ(http->calls().size(), 1u);
  const auto& call = http->calls()[0];
  EXPECT_EQ(call.request->url(), "http://127.0.0.1/upload");
  ASSERT_EQ(call.fields.size(), 2u);
  EXPECT_EQ(call.fields[0].name, "fileName");
  EXPECT_EQ(call.fields[0].value, "player.log");
  EXPECT_EQ(call.fields[1].name, "content");
  EXPECT_EQ(call.fields[1].value, std::string("log\0bytes", 9));
  EXPECT_TRUE(call.fields[1].binary);
}

TEST_F(OutLogTest, FailedOrRefusedUploadIsLoggedAsError) {
  testing_support::TempDir dir;
  out.outpath = dir.write("out.log", "x");
  out.url = "http://127.0.0.1/upload";
  struct Case {
    long status;
    const char* body;
    const char* logged;
  };
  for (const Case& c : {Case{0, "", "timed out"}, Case{200, "false", "refused"}, Case{200, "true", nullptr}}) {
    log.clear();
    out.UpFileToSever("");
    http->last().complete(c.status, c.body, c.status == 0 ? "timed out" : "");
    out.Update();
    out.Update();
    EXPECT_EQ(log.count(LogLevel::Error), c.logged ? 1 : 0) << c.body;
    if (c.logged) {
      EXPECT_TRUE(log.contains(c.logged));
    }
  }
}

TEST_F(OutLogTest, MissingFileIsNotUploaded) {
  testing_support::TempDir dir;
  out.outpath = dir / "absent.log";
  out.url = "http://127.0.0.1/upload";
  out.UpFileToSever("");
  EXPECT_TRUE(http->calls().empty());
  EXPECT_EQ(log.count(LogLevel::Warning, "not read"), 1);
}

}  // namespace
