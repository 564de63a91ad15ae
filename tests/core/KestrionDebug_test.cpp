/*
 * Checks which level each KestrionDebug call writes, that EnableLog silences this class alone, and
 * how LogFormat fills its placeholder. LogCapture collects the written lines, and each check reads
 * them back by level or text. EnableLog is static, so its value outlasts a test.
 */
#include "core/KestrionDebug.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/LogCapture.h"

namespace {

using plat::LogLevel;

TEST(KestrionDebugTest, WritesEachLevelAndMutesOnlyItself) {
  testing_support::LogCapture log;
  KestrionDebug::Log("plain");
  KestrionDebug::LogWarning(42);
  // The second argument does not show in the text: the captured line is just "bad".
  KestrionDebug::LogError(std::string("bad"), &log);
  KestrionDebug::LogException(std::runtime_error("thrown"));
  ASSERT_EQ(log.lines().size(), 4u);
  EXPECT_EQ(log.count(LogLevel::Log, "plain"), 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "42"), 1);
  EXPECT_EQ(log.count(LogLevel::Error, "bad"), 1);
  EXPECT_EQ(log.count(LogLevel::Exception, "thrown"), 1);

  log.clear();
  KestrionDebug::EnableLog = false;
  KestrionDebug::Log("muted");
  KestrionDebug::LogError("muted");
  KestrionDebug::LogException(std::runtime_error("muted"));
  KestrionDebug::LogFormat("{0}", "muted");
  plat::log::info("others still write");
  // Must be restored before the test ends, or later LogFormat checks would capture no lines.
  KestrionDebug::EnableLog = true;
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "others still write");
}

TEST(KestrionDebugTest, FormatFillsOnlyItsPlaceholder) {
  struct {
    std::string_view format, argument, text;
  } cases[] = {
      {"no placeholder", "x", "no placeholder"},
      {"id {0} and {0}", "7", "id 7 and 7"},
      {"{1} {{0}} {", "a", "{1} {a} {"},  // other braces are written as they stand
      {"{0}", "{0}", "{0}"},
  };
  // In the third case only the inner "{0}" is replaced, so "{{0}}" becomes "{a}". In the last, the
  // inserted "{0}" is not expanded again.
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    KestrionDebug::LogFormat(c.format, c.argument);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, c.text);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Log);
  }
}

}  // namespace
