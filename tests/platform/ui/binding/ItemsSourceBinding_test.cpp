/*
 * Follows an ItemsSourceBinding from a model's Items to the row objects under "Rows" as items are
 * added, removed, replaced, moved and cleared. The fixture shows a list template and sets the
 * model as its context; the binding then makes a row per item, with the item as the row's own
 * context, and links the item back through itemObject. The binding holds rows in list order while
 * the grid lays them out in child order, and the two part once rows are reused or moved. Layout
 * and destruction are checked after a frame has run.
 */
#include "platform/ui/binding/ItemsSourceBinding.h"

#include <gtest/gtest.h>

#include "platform/core/TreeChanges.h"
#include "platform/res/Package.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/template/Template.h"
#include "tests/support/HarnessProbe.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"
#include "tests/support/UiTestModels.h"

namespace {

using plat::GameObject;
using testing_support::PlayerItem;
using testing_support::PlayerListModel;

class ItemsSourceBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::ui::Localization::SetTable("EN", {{"list_title", "Players"}});
    model.Items.add(std::make_shared<PlayerItem>("Ann"));
    model.Items.add(std::make_shared<PlayerItem>("Bo"));
    list = &ui.show(*plat::ui::Template::Load(package, "uikit/List"));
    list->GetComponent<plat::ui::DataContext>()->SetContext(&model);
    ui.frames(1);
  }
  // The table is static state and would otherwise stay set for later tests.
  void TearDown() override { plat::ui::Localization::Reset(); }

  plat::ui::ItemsSourceBinding& binding() { return *list->FindChild("Rows")->GetComponent<plat::ui::ItemsSourceBinding>(); }
  std::vector<std::string> shownNames() {
    std::vector<std::string> names;
    // A place without a row shows as "?", so a null row fails the comparison instead of crashing
    // the test.
    for (GameObject* row : binding().rows()) {
      names.push_back(row ? row->FindChild("Name")->GetComponent<plat::ui::Label>()->text : "?");
    }
    return names;
  }

  // Outlives the engine: probes record their destruction into it.
  testing_support::CallList calls;
  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  plat::Package package{CORVANE_TEST_DATA_DIR "/package"};
  // Members are destroyed in reverse order, so the model goes before the harness: bindings still
  // alive at the end of a test see their list die first.
  PlayerListModel model;
  GameObject* list = nullptr;
};

TEST_F(ItemsSourceBindingTest, ShowsOneRowPerItemAndFollowsTheList) {
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Ann", "Bo"}));
  // One init for the one row made, and the item's link leads to that row.
  EXPECT_EQ(model.Items.at(0)->inits, 1);
  EXPECT_EQ(model.Items.at(0)->itemObject.get(), binding().row(0));

  // Taken as a baseline, so warnings logged while the list was first shown do not count against
  // the new rows.
  const int unresolved = log.count(plat::LogLevel::Warning, "Binding path not found");
  // Before a frame runs the list goes Ann, Cy, Bo, then Cy, Bo, then Cy, Di.
  model.Items.insert(1, std::make_shared<PlayerItem>("Cy"));
  model.Items.removeAt(0);
  model.Items.replace(1, std::make_shared<PlayerItem>("Di"));
  ui.frames(1);
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Cy", "Di"}));
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Binding path not found"), unresolved)
      << "a new row's bindings wake on its item, never on the list's context";
  // The grid laid the rows out in list order, one cell apart.
  EXPECT_FLOAT_EQ(binding().row(1)->transform().localPosition().y - binding().row(0)->transform().localPosition().y, -60.0f);

  // No frame runs before the check: a changed property reaches its label at once.
  model.Items.at(0)->NameProperty.set("Cyra");
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Cyra", "Di"}));

  model.Items.clear();
  // Gives the destroyed rows a frame to leave the tree before the children are counted.
  ui.frames(1);
  EXPECT_TRUE(binding().rows().empty());
  EXPECT_EQ(list->FindChild("Rows")->childCount(), 1u) << "only the inactive pattern row is left";
}

TEST_F(ItemsSourceBindingTest, AClickOnARowSelectsItsItemThenRunsTheListsCommand) {
  std::vector<int> reported;
  // A plain index marks a selection and 100 more marks the command, so one vector records the
  // order of both.
  plat::bind::Subscription selection = model.Items.onSelectionChanged([&] { reported.push_back(model.Items.selectedIndex()); });
  // The list's select command sees the new selection.
  model.onPing = [&] { reported.push_back(100 + model.Items.selectedIndex()); };

  EXPECT_TRUE(ui.selectRow("UIRoot/List/Rows", 1));
  EXPECT_TRUE(ui.selectRow("UIRoot/List/Rows", 1));
  EXPECT_TRUE(ui.selectRow("UIRoot/List/Rows", 0));
  // The selection is reported before the command, and clicking row 1 again reports again although
  // the index stays the same.
  EXPECT_EQ(reported, (std::vector<int>{1, 101, 1, 101, 0, 100}));
  EXPECT_EQ(model.Items.selectedItem()->NameProperty.get(), "Ann");
}

TEST_F(ItemsSourceBindingTest, RowsReachTheListModelWithADepthPath) {
  // The row's context is its item, but the ping is counted on the list's model, so the path has to
  // climb out of the row.
  EXPECT_TRUE(ui.click("UIRoot/List/Rows/Row/Ping"));
  EXPECT_EQ(model.pings, 1);
  // The button's own click does not select the row.
  EXPECT_EQ(model.Items.selectedIndex(), -1);
}

TEST_F(ItemsSourceBindingTest, TheTitleFormatLocalisesItsKey) {
  model.TitleProperty.set(2);
  EXPECT_EQ(ui.text("UIRoot/List/Title"), "Players (2)");
  // Setting another table redraws the title by itself; the value 2 is not set again.
  plat::ui::Localization::SetTable("CN", {{"list_title", "玩家"}});
  EXPECT_EQ(ui.text("UIRoot/List/Title"), "玩家 (2)");
}

TEST_F(ItemsSourceBindingTest, ReusedRowsWaitHiddenAndShowTheNextItemAsANewRowWould) {
  binding().reuseRows = true;
  GameObject& rows = *list->FindChild("Rows");
  GameObject* kept = binding().row(1);
  const auto bo = model.Items.at(1);
  // Marks the row, so that a state left over from Bo would show once the row serves Cy.
  bo->PickedProperty.set(true);
  model.Items.removeAt(1);
  EXPECT_FALSE(kept->activeSelf());
  EXPECT_FALSE(kept->destroying());
  EXPECT_EQ(bo->itemObject.get(), nullptr) << "the item that left reaches the row no more";

  const auto cy = std::make_shared<PlayerItem>("Cy");
  model.Items.insert(0, cy);
  ui.frames(1);
  EXPECT_EQ(binding().row(0), kept);
  EXPECT_TRUE(kept->activeSelf());
  EXPECT_EQ(rows.GetChild(rows.childCount() - 1), kept) << "behind the others, where a new row goes";
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Cy", "Ann"}));
  EXPECT_FALSE(kept->FindChild("Selected")->GetComponent<plat::ui::Widget>()->enabled())
      << "its bindings follow the new item";
  EXPECT_EQ(cy->inits, 1);
  EXPECT_EQ(cy->itemObject.get(), kept);
  // Bo is still alive in this test, so a subscription left on him would overwrite the reused row's
  // label.
  bo->NameProperty.set("Bob");
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Cy", "Ann"})) << "the old item drives nothing";
  EXPECT_FLOAT_EQ(kept->transform().localPosition().y - binding().row(1)->transform().localPosition().y, -60.0f)
      << "laid out in child order as a new row";

  int selections = 0;
  plat::bind::Subscription selection = model.Items.onSelectionChanged([&] { ++selections; });
  // Handlers left from the row's first use would count this one click more than once.
  EXPECT_TRUE(ui.selectRow("UIRoot/List/Rows", 0));
  EXPECT_EQ(model.Items.selectedItem(), cy);
  EXPECT_EQ(selections, 1) << "one click handler on the reused row";

  // A kept row someone else destroyed is passed over; at most kKeptRows wait.
  model.Items.removeAt(0);
  // The row put aside when Cy left is destroyed from outside, so Di must get another row rather
  // than this one.
  plat::Destroy(*kept);
  model.Items.add(std::make_shared<PlayerItem>("Di"));
  for (int i = 0; i < 6; ++i) model.Items.add(std::make_shared<PlayerItem>("P" + std::to_string(i)));
  ui.frames(1);
  EXPECT_EQ(shownNames().front(), "Ann");
  EXPECT_EQ(shownNames().at(1), "Di");
  while (!model.Items.empty()) model.Items.removeAt(model.Items.size() - 1);
  ui.frames(1);
  // Eight items left one at a time; the children are now the pattern row and the rows kept hidden,
  // up to the limit.
  EXPECT_EQ(rows.childCount(), 1u + plat::ui::ItemsSourceBinding::kKeptRows);
  model.Items.clear();
  // Gives the last clear a shown row to destroy along with any that wait.
  model.Items.add(std::make_shared<PlayerItem>("Eve"));
  model.Items.clear();
  ui.frames(1);
  EXPECT_EQ(rows.childCount(), 1u) << "an emptied list destroys the kept rows with the others";
}

TEST_F(ItemsSourceBindingTest, AMovedItemKeepsItsShownRowWhichGoesBehindTheOthers) {
  GameObject& rows = *list->FindChild("Rows");
  model.Items.add(std::make_shared<PlayerItem>("Cy"));
  ui.frames(1);
  const auto ann = model.Items.at(0);
  GameObject* row = binding().row(0);
  const std::size_t children = rows.childCount();
  // Ann, Bo, Cy becomes Bo, Cy, Ann.
  model.Items.move(0, 2);
  ui.frames(1);
  EXPECT_EQ(binding().row(2), row);
  EXPECT_EQ(ann->itemObject.get(), row);
  EXPECT_EQ(ann->inits, 1) << "no new row, no second init";
  EXPECT_TRUE(row->activeSelf());
  EXPECT_EQ(rows.childCount(), children);
  EXPECT_EQ(rows.GetChild(rows.childCount() - 1), row) << "where a new row goes";
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Bo", "Cy", "Ann"}));
  ann->NameProperty.set("Anna");
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Bo", "Cy", "Anna"})) << "its bindings still follow it";
  EXPECT_FLOAT_EQ(row->transform().localPosition().y - binding().row(1)->transform().localPosition().y, -60.0f)
      << "laid out in child order";

  // Under an inactive list a moved row never leaves it, so nothing on it wakes on the way.
  GameObject* bo = binding().row(0);
  bo->AddComponent<testing_support::Probe>(calls, "bo");
  list->SetActive(false);
  // Drops the calls recorded by adding the probe and switching the list off, so the check below
  // sees the move alone.
  calls.take();
  model.Items.move(0, 2);
  EXPECT_EQ(rows.GetChild(rows.childCount() - 1), bo);
  EXPECT_EQ(bo->parent(), &rows);
  EXPECT_FALSE(bo->activeInHierarchy());
  EXPECT_EQ(calls.take(), std::vector<std::string>{});
}

// Items moved together keep their rows, which take their new places and go behind the
// other children in one step, the range's last row first.
TEST_F(ItemsSourceBindingTest, ARangeMovedTogetherKeepsItsRowsWhichGoBehindTheOthers) {
  GameObject& rows = *list->FindChild("Rows");
  for (const char* name : {"Cy", "Di", "Ed"}) model.Items.add(std::make_shared<PlayerItem>(name));
  ui.frames(1);
  // Names of the last count children, which leaves out the pattern row. The count must not exceed
  // the number of children, as the unsigned subtraction would wrap.
  const auto tailNames = [&rows](std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = rows.childCount() - count; i < rows.childCount(); ++i) {
      names.push_back(rows.GetChild(i)->FindChild("Name")->GetComponent<plat::ui::Label>()->text);
    }
    return names;
  };
  // Keeps the first order as the index for the rest of the test: 0 Ann, 1 Bo, 2 Cy, 3 Di, 4 Ed.
  const std::vector<GameObject*> before = binding().rows();
  const std::size_t children = rows.childCount();
  const std::vector<std::shared_ptr<PlayerItem>> items = model.Items.items();

  // The arguments are the first index, the count and the destination.
  model.Items.moveRange(3, 2, 0);
  ui.frames(1);
  EXPECT_EQ(binding().rows(), (std::vector<GameObject*>{before[3], before[4], before[0], before[1], before[2]}));
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Di", "Ed", "Ann", "Bo", "Cy"}));
  EXPECT_EQ(rows.childCount(), children);
  EXPECT_EQ(tailNames(5), (std::vector<std::string>{"Ann", "Bo", "Cy", "Ed", "Di"}))
      << "as Ed, then Di moved first: the range's first row last";
  for (const auto& item : items) {
    EXPECT_EQ(item->inits, 1) << item->NameProperty.get() << ": no new row, no second init";
    EXPECT_TRUE(item->itemObject->activeSelf());
  }
  EXPECT_EQ(items[3]->itemObject.get(), before[3]);
  items[3]->NameProperty.set("Dee");
  EXPECT_EQ(shownNames().front(), "Dee") << "its bindings still follow it";
  EXPECT_FLOAT_EQ(before[3]->transform().localPosition().y - before[4]->transform().localPosition().y, -60.0f)
      << "laid out in child order";

  // Rows that stand where the move puts them are left alone.
  const std::uint64_t treeChanges = plat::TreeChanges::count();
  // The destination counts places after the range is taken out: Ann, Bo, Cy remain, so 3 is the
  // end. The children already stand as Ann, Bo, Cy, Ed, Dee, just as this move would leave them,
  // so the tree count must not change.
  model.Items.moveRange(0, 2, 3);
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Ann", "Bo", "Cy", "Dee", "Ed"}));
  EXPECT_EQ(tailNames(5), (std::vector<std::string>{"Ann", "Bo", "Cy", "Ed", "Dee"}));
  EXPECT_EQ(plat::TreeChanges::count(), treeChanges);

  // Under an inactive list moved rows never leave it, so nothing on them wakes on the way.
  before[1]->AddComponent<testing_support::Probe>(calls, "bo");
  list->SetActive(false);
  calls.take();
  // Bo and Cy are taken out of the list and go back in at 2 of Ann, Dee, Ed. Among the children Cy
  // goes to the end first, then Bo behind it.
  model.Items.moveRange(1, 2, 2);
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Ann", "Dee", "Bo", "Cy", "Ed"}));
  EXPECT_EQ(tailNames(5), (std::vector<std::string>{"Ann", "Ed", "Dee", "Cy", "Bo"}));
  EXPECT_EQ(before[1]->parent(), &rows);
  EXPECT_FALSE(before[1]->activeInHierarchy());
  EXPECT_EQ(calls.take(), std::vector<std::string>{});
}

TEST_F(ItemsSourceBindingTest, AListThatDiesFirstLeavesNoRowsAndNoDanglingCallbacks) {
  {
    PlayerListModel shortLived;
    shortLived.Items.add(std::make_shared<PlayerItem>("Eve"));
    // Passed by raw pointer, so the context does not keep the model alive past this block.
    list->GetComponent<plat::ui::DataContext>()->SetContext(&shortLived);
    ui.frames(1);
    EXPECT_EQ(binding().rows().size(), 1u);
  }
  ui.frames(1);
  // This goes to the model that was replaced as context, so the binding is not listening to it and
  // still has no collection.
  model.Items.add(std::make_shared<PlayerItem>("Fay"));
  EXPECT_TRUE(binding().collection() == nullptr);
  // The list is destroyed with its collection already gone. The fixture's pointer must not be used
  // after this, and TearDown does not touch it.
  plat::Destroy(*list);
  ui.frames(1);
}

}  // namespace
