/*
 * Drives the announcement popup from notice text to the tabs, body and picture it shows, with a
 * fake HTTP client standing in for downloads. The text is a list of entries split by [(#)], each
 * with fields split by [(@)]: tab name, body and an optional picture address. Tests open the popup
 * through the manager, pick tabs, then complete the captured requests by hand, which lets a reply
 * come late, fail or arrive after the popup has gone. The picture client and close callback are
 * static on the view, so each rig installs its own and clears them at the end.
 */
#include "social/chat/POP_Announce_View.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/ui/Texture.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/UiRig.h"

namespace {

using plat::web::HttpRequest;

constexpr const char* kPopupPath = "UIRoot/POP_Announce(Clone)";

// Binary mode keeps the picture bytes untouched by line-ending translation. A file that cannot be
// opened gives an empty string, not an error.
std::string noticeFixture(const char* name) {
  std::ifstream in(std::string(CORVANE_TEST_DATA_DIR) + "/chat/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class NoticeRig : public testing_support::StartedUiRig {
 public:
  NoticeRig() {
    POP_Announce_View::Register();
    POP_Announce_View::SetPictureClient(http);
    POP_Announce_View::onClose = [this] { ++closed; };
    makeManager();
  }
  // The rig is stopped while the client and callback are still in place, and only then are they
  // cleared. The close callback captures this rig, so leaving it set would let a later popup write
  // to a destroyed object.
  ~NoticeRig() {
    stop();
    POP_Announce_View::SetPictureClient(nullptr);
    POP_Announce_View::onClose = {};
  }

  POP_Announce_View& pop(const std::string& text) {
    manager->PopAnnounce(text, &ui.root());
    plat::GameObject* made = h.engine().Find(kPopupPath);
    EXPECT_NE(made, nullptr);
    return *made->GetComponent<POP_Announce_View>();
  }
  std::vector<std::string> tabNames(const POP_Announce_View& view) const {
    std::vector<std::string> names;
    for (const auto& tab : view.model->TabList.items()) names.push_back(tab->NameProperty.get());
    return names;
  }
  // A downloaded texture carries its address as its name, so one string tells apart the default
  // picture, a fetched one and no texture.
  std::string picture(const POP_Announce_View& view) const {
    const auto& shown = view.m_UiTexture->mainTexture;
    return shown ? shown->name : std::string("(none)");
  }

  std::shared_ptr<testing_support::FakeHttpClient> http = std::make_shared<testing_support::FakeHttpClient>();
  int closed = 0;
};

TEST(NoticePopupTest, NoticeTextsGiveTheirTabsBodiesAndPictures) {
  struct Case {
    const char* text;
    std::vector<std::string> tabs;
    const char* body;
    const char* picture;
  };
  // A repeated tab name keeps one tab with the later body, so the second case shows "two". Text
  // without a field separator makes no tab: alone it becomes the body with no picture, while among
  // other entries, like "lonely", it is dropped, as are empty entries. Names are trimmed, and an
  // opening bracket in a body is escaped to "[[]" so that a colour code stays visible.
  const Case cases[] = {
      {"News[(@)]Server opens at 10:00", {"News"}, "Server opens at 10:00", "SK_noticeBG"},
      {"A[(@)]one[(#)]A[(@)]two", {"A"}, "two", "SK_noticeBG"},
      {"hello", {}, "hello", "(none)"},
      {" Patch [(@)][ff0000]red[(@)]SK_noticeBG_2[(@)]extra[(#)]lonely[(#)][(#)]B[(@)]b", {"Patch", "B"},
       "[[]ff0000]red", "SK_noticeBG"},
      {"[(@)]", {""}, "", "SK_noticeBG"},
  };
  for (const Case& c : cases) {
    NoticeRig rig;
    POP_Announce_View& view = rig.pop(c.text);
    EXPECT_TRUE(view.model->UIStateProperty.get()) << c.text;
    EXPECT_EQ(rig.tabNames(view), c.tabs) << c.text;
    EXPECT_EQ(view.model->MsgProperty.get(), c.body) << c.text << ": shown as typed, never as markup";
    EXPECT_EQ(rig.picture(view), c.picture) << c.text;
    EXPECT_TRUE(rig.http->calls().empty()) << c.text;
  }
}

TEST(NoticePopupTest, TabsSwitchBodiesAndOnlyTheLatestPictureShows) {
  NoticeRig rig;
  POP_Announce_View& view =
      rig.pop("A[(@)]one[(@)]http://cdn.test/a.png[(#)]B[(@)]two[(#)]C[(@)]three[(@)]https://cdn.test/c.jpg");
  ASSERT_EQ(rig.http->calls().size(), 1u) << "the first tab fetches its picture";
  EXPECT_EQ(rig.http->last().url(), "http://cdn.test/a.png");
  // Kept aside because last() will mean another request once a further tab fetches; this one is
  // completed after the switch to tab B.
  auto slowA = rig.http->calls().at(0).request;
  rig.h.frames(1);  // the tab grid lays its rows out

  ASSERT_TRUE(rig.ui.selectRow(std::string(kPopupPath) + "/Content/Tabs", 1));
  EXPECT_EQ(view.model->MsgProperty.get(), "two");
  EXPECT_EQ(rig.picture(view), "SK_noticeBG");
  auto& tabs = view.model->TabList;
  EXPECT_FALSE(tabs.at(0)->ToggleProperty.get());
  EXPECT_TRUE(tabs.at(1)->ToggleProperty.get());

  slowA->complete(200, noticeFixture("notice_a.png"), {});
  rig.h.frames(2);
  EXPECT_EQ(rig.picture(view), "SK_noticeBG") << "tab A's late picture is stale";

  tabs.SelectItem(2);
  // Tab B has no address and fetched nothing, so tab C's request is the second.
  ASSERT_EQ(rig.http->calls().size(), 2u);
  rig.http->last().complete(200, noticeFixture("notice_b.jpg"), {});
  rig.h.frames(2);
  ASSERT_EQ(rig.picture(view), "https://cdn.test/c.jpg");
  EXPECT_EQ(view.m_UiTexture->mainTexture->width, 3);
  EXPECT_EQ(view.m_UiTexture->mainTexture->height, 5);

  tabs.SelectItem(0);
  rig.http->last().complete(200, noticeFixture("notice_a.png"), {});
  rig.h.frames(2);
  ASSERT_EQ(rig.picture(view), "http://cdn.test/a.png");
  // The two fixtures differ in size, 3 by 5 against 4 by 2, so this shows that the pixels were
  // replaced and not just the name.
  EXPECT_EQ(view.m_UiTexture->mainTexture->width, 4);
  EXPECT_EQ(view.m_UiTexture->mainTexture->height, 2);
}

TEST(NoticePopupTest, BadPicturesLeaveTheWidgetAsItWas) {
  struct Case {
    const char* name;
    const char* address;
    long status;
    std::string body;
    const char* error;
    float wait;
  };
  // The fixture 9000 wide: over the picture reader's cap of 8192 a side.
  std::string wide = noticeFixture("notice_a.png");
  // A PNG stores its width as four big-endian bytes at offset 16. 0x2328 is 35 * 256 + 40 = 9000,
  // and the explicit length 4 is needed because the literal starts with zero bytes.
  wide.replace(16, 4, std::string("\x00\x00\x23\x28", 4));
  // The first two addresses are turned down before any request, so their status and body go
  // unused. The too large and too slow cases start from a valid picture, leaving only the size or
  // the 16 second wait to fail them.
  const Case cases[] = {
      {"file address", "file:///etc/passwd", 0, "", "", 0},
      {"no host", "http:///a.png", 0, "", "", 0},
      {"not found", "http://cdn.test/p.png", 404, "", "", 0},
      {"refused", "http://cdn.test/p.png", 0, "", "connection refused", 0},
      {"not a picture", "http://cdn.test/p.png", 200, "<html>", "", 0},
      {"too large", "http://cdn.test/p.png", 200, noticeFixture("notice_a.png") + std::string(4 * 1024 * 1024, 'x'), "", 0},
      {"too slow", "http://cdn.test/p.png", 200, noticeFixture("notice_a.png"), "", 16.0f},
      {"wider than the cap", "http://cdn.test/p.png", 200, wide, "", 0},
  };
  for (const Case& c : cases) {
    NoticeRig rig;
    // The first tab has no address and shows the default picture, which gives the failed second
    // tab something to leave in place.
    POP_Announce_View& view = rig.pop(std::string("Keep[(@)]k[(#)]P[(@)]p[(@)]") + c.address);
    view.model->TabList.SelectItem(1);
    const bool fetched = !rig.http->calls().empty();
    EXPECT_EQ(fetched, std::string(c.address).starts_with("http://cdn")) << c.name;
    if (c.wait > 0) rig.h.advance(c.wait);
    if (fetched) rig.http->last().complete(c.status, c.body, c.error);
    rig.h.frames(2);
    EXPECT_EQ(rig.picture(view), "SK_noticeBG") << c.name << ": the first tab's picture stays";
    EXPECT_GE(rig.log.count(plat::LogLevel::Warning, "notice picture"), 1) << c.name;
  }
}

TEST(NoticePopupTest, CloseTellsTheQueueAndADownloadEndsWithThePopup) {
  NoticeRig rig;
  int heard = 0;
  // The subscription object must stay in scope for the listener to hear the close event.
  Messenger::Subscription sub(
      Messenger::AddListener(EGameEvent::E_Close_Anounce, Listener<>(&rig, "closed", [&heard] { ++heard; })));
  POP_Announce_View& view = rig.pop("P[(@)]p[(@)]http://cdn.test/p.png");
  view.back();
  EXPECT_NE(rig.h.engine().Find(kPopupPath), nullptr) << "back does nothing";
  ASSERT_TRUE(rig.ui.click(std::string(kPopupPath) + "/Content/Close"));
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(rig.closed, 1);
  // The popup is looked for only after a frame has run, and view must not be used from here on.
  rig.h.frames(1);
  EXPECT_EQ(rig.h.engine().Find(kPopupPath), nullptr);
  // The request outlives the popup that made it, so its reply must find nothing to update and
  // raise no exception.
  rig.http->last().complete(200, noticeFixture("notice_a.png"), {});
  rig.h.frames(2);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Exception), 0);
}

}  // namespace
