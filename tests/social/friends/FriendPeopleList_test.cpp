/*
 * Drives a FriendPeopleList over a small scroll view built in the fixture and checks which entries
 * its rows show as the count changes and the content moves. A test attaches the list with
 * recorder(), which notes in one map the entry each row was last bound to. shown() reads that map
 * back for the active rows, while ShowWatch reads it through a static pointer to catch rows
 * enabled too early. The pointer is therefore valid only between the end of the fixture's
 * constructor and its destructor.
 */
#include "social/friends/FriendPeopleList.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/MultiRowWrapContent.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/UiDriver.h"

namespace {

using plat::GameObject;

// Counts the rows that became active before the list bound them: their bindings would
// wake against whatever context lies above the list.
struct ShowWatch : plat::Behaviour {
  // Static, so the watchers on all rows share one map and one counter; while the pointer is null
  // nothing is counted.
  static inline const std::map<GameObject*, int>* bound = nullptr;
  static inline int shownUnbound = 0;
  void OnEnable() override {
    if (bound && !bound->count(&gameObject())) ++shownUnbound;
  }
};
using plat::ui::TemplateBuilder;

// "LeftPanel/ScrollView": a 300 x 200 vertical view; its "WrapContent" holds rows 50 high.
class FriendPeopleListTest : public ::testing::Test {
 protected:
  FriendPeopleListTest() {
    GameObject& view = ui.show(*TemplateBuilder("ScrollView")
                                    .component("Panel", {{"clipping", "Clip"}, {"baseClipRegion", {0, -75, 300, 200}}})
                                    .component("ScrollView", {{"movement", "Vertical"}})
                                    .child(TemplateBuilder("WrapContent").component("MultiRowWrapContent", {{"itemSize", 50}}))
                                    .build());
    GameObject& row = h.engine().CreateObject("Row");
    row.AddComponent<plat::ui::Widget>().height = 50;
    // Null until the prototype is switched off, so its own OnEnable cannot be counted as an
    // unbound row.
    ShowWatch::bound = nullptr;
    row.AddComponent<ShowWatch>();
    row.SetActive(false);
    ShowWatch::bound = &bound;
    ShowWatch::shownUnbound = 0;
    scroll = view.GetComponent<plat::ui::ScrollView>();
    container = view.FindChild("WrapContent");
    list = FriendPeopleList(plat::Ref<plat::ui::ScrollView>(scroll),
                            plat::Ref<plat::ui::MultiRowWrapContent>(container->GetComponent<plat::ui::MultiRowWrapContent>()),
                            plat::Ref<GameObject>(row));
    h.frames(1);
  }
  // The map is destroyed before the harness that owns the rows, so the static pointer must let go
  // of it first.
  ~FriendPeopleListTest() override { ShowWatch::bound = nullptr; }
  FriendPeopleList::BindRow recorder() {
    // A reused row overwrites its entry but stays a key, so ShowWatch can only catch a row enabled
    // before its first binding.
    return [this](GameObject& row, int index) { bound[&row] = index; };
  }
  // The entries the active rows show, top first.
  std::vector<int> shown() const {
    // A multimap, so two rows at the same height both appear instead of one hiding the other.
    std::multimap<float, int, std::greater<>> byPlace;
    for (std::size_t i = 0; i < container->childCount(); ++i) {
      GameObject* row = container->GetChild(i);
      // at() throws when an active row was never bound, which fails the test.
      if (row->activeSelf()) byPlace.emplace(row->transform().localPosition().y, bound.at(row));
    }
    std::vector<int> out;
    for (const auto& [y, index] : byPlace) out.push_back(index);
    return out;
  }

  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  plat::ui::ScrollView* scroll = nullptr;
  GameObject* container = nullptr;
  FriendPeopleList list;
  std::map<GameObject*, int> bound;
};

TEST_F(FriendPeopleListTest, AttachingSizesTheRangeByTheCountAndMakesTwiceTheRowsThatFit) {
  struct Case {
    int count;
    int minIndex;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {0, -1, {}},  // the one possible row stays off
      {3, -3, {0, 1, 2}},
      {12, -12, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    // The eight rows outlive Detach, so without this a row left unbound by the next Attach would
    // pass on its old entry.
    bound.clear();
    list.Attach(c.count, recorder(), true);
    EXPECT_EQ(container->childCount(), 8u) << "2 x (200 / 50), made once";
    EXPECT_EQ(list.minIndex(), c.minIndex);
    EXPECT_EQ(list.maxIndex(), 0);
    EXPECT_EQ(shown(), c.shown) << c.count;
    list.Detach();
    EXPECT_FALSE(list.list()->enabled());
  }
}

TEST_F(FriendPeopleListTest, NoRowShowsBeforeTheListBoundIt) {
  list.Attach(3, recorder());
  list.Refresh(1, {0, -100});
  list.Refresh(5, {0, 0});
  EXPECT_EQ(ShowWatch::shownUnbound, 0);
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(FriendPeopleListTest, ARemovedRowMovesTheContentBackByARowBeforeTheRowsRefill) {
  list.Attach(12, recorder());
  scroll->MoveRelative({0, 250, 0});  // five rows down the list
  const float before = scroll->transform().localPosition().y;
  // One entry fewer goes with an offset of one row height: 12 to 11 entries, and 50 down from the
  // scrolled position.
  list.Refresh(11, {0, -50});
  EXPECT_FLOAT_EQ(scroll->transform().localPosition().y, before - 50.0f);
  EXPECT_EQ(list.minIndex(), -11);
  std::vector<int> now = shown();
  ASSERT_FALSE(now.empty());
  // shown() lists the top row first, so back() is the lowest row; entries 0 to 10 remain.
  EXPECT_LT(now.back(), 11) << "no row shows past the shorter list";
}

}  // namespace
