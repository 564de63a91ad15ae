/*
 * Checks which addresses OpenUrl hands on, first to an opener that records them, then through
 * HostUrlOpener to a DesktopHost. The opener and the current host are set globally, so a test that
 * replaces them puts them back for those that follow.
 */
#include "platform/ui/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/DesktopHost.h"
#include "tests/support/LogCapture.h"

namespace {

struct RecordingOpener : plat::ui::UrlOpener {
  std::vector<std::string> opened;
  void Open(std::string_view url) override { opened.emplace_back(url); }
};

TEST(UrlOpenerTest, OpensOnlyWebAddresses) {
  testing_support::LogCapture log;
  auto opener = std::make_shared<RecordingOpener>();
  plat::ui::SetUrlOpener(opener);
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme matches in either case, something must follow the slashes, and the addresses with a
  // space or a line break are refused.
  const Case cases[] = {
      {"https://support.example.com/help?id=3", true},
      {"HTTP://example.com", true},
      {"http://", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;end", false},
      {"https://exa mple.com", false},
      {"https://example.com/\n", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::ui::OpenUrl(c.url), c.opens) << c.url;
  EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://support.example.com/help?id=3", "HTTP://example.com"}));
  // Nine cases, two of them opened: the other seven make seven warnings.
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Link not opened"), 7);

  plat::ui::SetUrlOpener(nullptr);
  // With no opener set, even a good address reports false.
  EXPECT_FALSE(plat::ui::OpenUrl("https://example.com"));
  plat::ui::SetUrlOpener(plat::ui::HostUrlOpener());
}

TEST(UrlOpenerTest, ThePlatformsBrowserIsTheHostsAndADesktopHostRecordsIt) {
  auto host = std::make_shared<plat::DesktopHost>();
  const std::shared_ptr<plat::Host> before = plat::currentHost();
  plat::setCurrentHost(host);
  plat::ui::SetUrlOpener(plat::ui::HostUrlOpener());
  EXPECT_TRUE(plat::ui::OpenUrl("https://example.com/a?b=1"));
  EXPECT_FALSE(plat::ui::OpenUrl("https://"));
  // The refused address leaves no call on the host.
  EXPECT_EQ(host->calls(), (std::vector<plat::HostCall>{{"OpenURL", {"https://example.com/a?b=1"}}}));
  plat::setCurrentHost(before);
}

}  // namespace
