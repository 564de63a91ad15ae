#include "tools/tour/BindingCensus.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/res/Package.h"
#include "platform/ui/Localization.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/template/Template.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/HarnessProbe.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"
#include "tests/support/UiTestModels.h"
#include "tools/tour/checks/BindingCheck.h"

namespace {

using plat::ui::TemplateBuilder;

std::string written(const client_road::BindingCensus& census) {
  const std::string file = testing::TempDir() + "binding_census_test.txt";
  EXPECT_TRUE(census.Write(file));
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  std::remove(file.c_str());
  return text.str();
}

// A binding whose path names no member of the model above it is written as dangling, with
// its object's path; one that names a member, a dotted path through a property holding
// nothing yet, and a tree with no model at all are not. A probed panel is named so.
TEST(BindingCensus, WritesTheBindingsThatNameNoMemberAndTheProbedPanels) {
  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  const auto button = [](const char* name, const char* path) {
    return TemplateBuilder(name).component("Widget").component("ClickCommandBinding", {{"path", path}});
  };
  const auto text = [](const char* name, const char* path) {
    return TemplateBuilder(name).component("Label").component("TextBinding", {{"path", path}});
  };
  const auto pattern = TemplateBuilder("Shop")
                           .component("DataContext")
                           .child(button("Ok", "Confirm"))
                           .child(TemplateBuilder("Row").child(button("Typo", "Confirn")))
                           .child(text("Message", "Msg"))
                           .child(text("Misspelt", "Mgs"))
                           .child(text("Deep", "Msg.Length"))
                           .build();
  client_road::BindingCensus census;
  plat::GameObject& bare = ui.show(*pattern);
  census.TakeProbed("Bare", bare);
  testing_support::DialogModel model;
  plat::GameObject& shop = ui.show(*pattern);
  shop.GetComponent<plat::ui::DataContext>()->SetContext(&model);
  census.TakePanel("Shop", shop);
  const std::string census_text = written(census);
  EXPECT_NE(census_text.find("dangling Shop Shop/Row/Typo Confirn\n"), std::string::npos) << census_text;
  EXPECT_NE(census_text.find("dangling Shop Shop/Misspelt Mgs\n"), std::string::npos) << census_text;
  EXPECT_NE(census_text.find("dangling Shop Shop/Deep Msg.Length\n"), std::string::npos)
      << "a name before a dot is read as an object: a text property holds none";
  EXPECT_EQ(census_text.find("Confirm\n"), std::string::npos);
  EXPECT_EQ(census_text.find("dangling Bare"), std::string::npos) << "a tree without a model cannot tell";
  EXPECT_NE(census_text.find("probed Bare\n"), std::string::npos);
  EXPECT_NE(census_text.find("panel Shop\n"), std::string::npos);
}


// The census writes the walk's taps as the check reads them: a path's blanks kept as one
// word, the why whole.
TEST(BindingCensus, WritesTheCommandWalksTapsAsTheCheckReadsThem) {
  client_road::BindingCensus taken;
  taken.TakePress("Shop", "Open");
  taken.TakeUnpressed("Shop", "Buy", "Shop/Good list[0]/Buy", "hidden after tapping Good list[0]");
  binding_check::Census census;
  binding_check::ReadCensus(written(taken), "census", census);
  ASSERT_TRUE(census.errors.empty()) << census.errors.front();
  EXPECT_TRUE(census.pressed.count({"Shop", "Open"}));
  EXPECT_TRUE(census.unpressed.at({"Shop", "Buy"}).count({"Shop/Good_list[0]/Buy", "hidden after tapping Good list[0]"}));
}

using testing_support::PlayerItem;

// A player row with a rank the "uikit/List" row template does not show. Its constructor
// needs a name and a record, as rows made from a reply do; it asks for a text of its rank.
struct RankRecord {
  int rank = 0;
};
class RankedPlayer : public PlayerItem {
 public:
  RankedPlayer(std::string name, const RankRecord& record, std::shared_ptr<const RankRecord> best)
      : PlayerItem(std::move(name)), RankProperty(plat::ui::Localization::Get("rank_" + std::to_string(record.rank))) {
    registerProperty("Rank", RankProperty);
    if (best) ++made;
  }
  plat::bind::Property<std::string> RankProperty;
  static inline int made = 0;
};

// The fixture's model with the list's items of the given type, registered as the
// template binds them.
template <class Item>
class ListModel : public plat::bind::Context {
 public:
  ListModel() {
    registerProperty("Title", TitleProperty);
    registerCollection("Items", Items);
    registerCommand("Ping", [] {});
  }
  plat::bind::Property<int> TitleProperty{0};
  plat::bind::ObservableList<Item> Items;
};

class BindingCensusTest : public ::testing::Test {
 protected:
  void TearDown() override {
    plat::ui::Localization::Reset();
    std::remove(file.c_str());
  }

  // The census of the list panel over the model, its list left empty, checked against an
  // empty table: the failures about the panel's members.
  template <class Item>
  std::vector<std::string> check(std::string& census) {
    ListModel<Item> model;
    plat::GameObject& list = ui.show(*plat::ui::Template::Load(package, "uikit/List"));
    list.GetComponent<plat::ui::DataContext>()->SetContext(&model);
    ui.frames(1);
    client_road::BindingCensus taken(client_road::BindingCensus::Samples::Blank);
    taken.TakePanel("List", list);
    EXPECT_TRUE(taken.Write(file));
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    census = text.str();
    binding_check::Census read;
    binding_check::ReadCensus(census, "census", read);
    std::vector<std::string> failures;
    for (std::string& failure :
         binding_check::Check(read, binding_check::Table{}, [](const std::string&) { return "ui"; }).failures) {
      if (failure.starts_with("List:")) failures.push_back(std::move(failure));
    }
    return failures;
  }

  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  plat::Package package{CORVANE_TEST_DATA_DIR "/package"};
  std::string file = ::testing::TempDir() + "binding_census_test.txt";
};

// An empty list's items are checked on a sample item made from blank arguments: the
// template's bound members pass, the one it leaves unbound fails; no list goes unchecked.
TEST_F(BindingCensusTest, AnEmptyListsItemsAreCheckedOnASampleItem) {
  std::string census;
  const std::vector<std::string> bound = check<PlayerItem>(census);
  EXPECT_TRUE(bound.empty()) << bound.front();
  EXPECT_NE(census.find("member List property Items[].Name PlayerItem bound"), std::string::npos) << census;
  EXPECT_NE(census.find("\nitems List Items\n"), std::string::npos) << census;
  EXPECT_EQ(census.find("\nempty "), std::string::npos) << census;

  const int made = RankedPlayer::made;
  const std::vector<std::string> unbound = check<RankedPlayer>(census);
  EXPECT_EQ(RankedPlayer::made, made + 1) << "the record share is a blank record, never null";
  ASSERT_EQ(unbound.size(), 1u) << census;
  EXPECT_EQ(unbound.front(),
            "List: property Items[].Rank of RankedPlayer is bound by no template and has no table entry");
  EXPECT_TRUE(plat::ui::Localization::MissingKeys().empty()) << "a sample's keys are blank data's, not a screen's";
}

}  // namespace
