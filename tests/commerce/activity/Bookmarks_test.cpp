// The activities screen's bookmark and the novice sub-tab: titles by the
// owning entry's kind, and the selection each announces with itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commerce/activity/SubtypeItem.h"
#include "core/Messenger.h"
#include "ui/cells/PassCells.h"

namespace {

// Builds cells for matching and mismatched pairs of record and kind, then listens for what a
// selected cell sends. Titles depend on the pair, while the index is taken from the record in each
// case.
TEST(BookmarkItem, TitlesFollowTheKindAndSelectingAnnouncesTheCell) {
  Proto::ActivitySubType subType;
  subType.set_name("sub_name");
  subType.set_index(4);
  Proto::Advert advert;
  advert.set_sub_name("advert_name");
  advert.set_index(2);
  Proto::Notice notice;
  notice.set_title("notice_title");
  notice.set_index(7);
  struct Case {
    const char* what;
    std::shared_ptr<BookmarkItem> cell;
    std::string title;
    std::int32_t index;
  };
  // Kinds 1 and 2 show the sub-type's name, 3 the advert's sub name and 4 the notice's title. A
  // record that does not fit its kind leaves the title empty but still gives its index.
  const Case cases[] = {
      {"task sub-type", std::make_shared<BookmarkItem>(subType, 1), "sub_name", 4},
      {"exchange sub-type", std::make_shared<BookmarkItem>(subType, 2), "sub_name", 4},
      {"advert", std::make_shared<BookmarkItem>(advert, 3), "advert_name", 2},
      {"notice", std::make_shared<BookmarkItem>(notice, 4), "notice_title", 7},
      {"a sub-type under the advert kind", std::make_shared<BookmarkItem>(subType, 3), "", 4},
      {"another kind", std::make_shared<BookmarkItem>(notice, 5), "", 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.cell->TitleProperty.get(), c.title) << c.what;
    EXPECT_EQ(c.cell->m_index, c.index) << c.what;
  }
  // Refresh keeps the title of a kind without one; SetTitle sets it.
  const auto& cell = cases[0].cell;
  cell->Refresh(6, 9);
  EXPECT_EQ(cell->TitleProperty.get(), "sub_name");
  EXPECT_EQ(cell->m_type, 6);
  EXPECT_EQ(cell->m_index, 9);
  cell->SetTitle("own");
  EXPECT_EQ(cell->TitleProperty.get(), "own");

  std::shared_ptr<BookmarkItem> heardBookmark;
  std::shared_ptr<SubtypeItem> heardSubtype;
  int heard = 0;
  // The handlers write to the locals above by reference, so the subscriptions are declared after
  // them and are destroyed first.
  const Messenger::Subscription bookmarks(Messenger::AddListener(
      EGameEvent::E_SelectSubtype, Listener<std::shared_ptr<BookmarkItem>>(&heard, "bookmark", [&](const auto& item) {
        heardBookmark = item;
        ++heard;
      })));
  const Messenger::Subscription subtypes(Messenger::AddListener(
      EGameEvent::E_Select_Novice_Subtype, Listener<std::shared_ptr<SubtypeItem>>(&heard, "subtype", [&](const auto& item) {
        heardSubtype = item;
        ++heard;
      })));
  cases[2].cell->OnSelect();
  // Shared pointers compare by address, so this proves that the selected cell itself was sent and
  // not a copy of it.
  EXPECT_EQ(heardBookmark, cases[2].cell);
  auto novice = std::make_shared<SubtypeItem>(subType);
  EXPECT_EQ(novice->TitleProperty.get(), "sub_name");
  EXPECT_EQ(novice->m_index, 4);
  novice->OnSelect();
  EXPECT_EQ(heardSubtype, novice);
  // A cell nobody holds has nobody to tell.
  BookmarkItem loose(advert, 3);
  loose.OnSelect();
  // Two in all, one from the bookmark and one from the novice sub-tab. The cell made on the stack
  // has no shared owner, so it has no handle of itself to send.
  EXPECT_EQ(heard, 2);
}

}  // namespace
