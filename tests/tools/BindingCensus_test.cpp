/*
 * Shows one template twice, first with no model and then with one set, takes both trees into a
 * single census and searches the text that census writes. As the two trees come from the same
 * pattern, only the model can account for their different lines. The order matters: each tree is
 * taken in the state it has at that moment, so the model has to be set before the second is taken.
 */
#include "tools/BindingCensus.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ui/binding/DataContext.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"
#include "tests/support/UiTestModels.h"

namespace {

using plat::ui::TemplateBuilder;

// Write takes a file path, so the text makes a round trip through the temp directory. The check is
// EXPECT_TRUE because gtest's ASSERT macros cannot be used in a function that returns a value.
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
TEST(BindingCensusTest, WritesTheBindingsThatNameNoMemberAndTheProbedPanels) {
  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  const auto button = [](const char* name, const char* path) {
    return TemplateBuilder(name).component("Widget").component("ClickCommandBinding", {{"path", path}});
  };
  const auto text = [](const char* name, const char* path) {
    return TemplateBuilder(name).component("Label").component("TextBinding", {{"path", path}});
  };
  // Confirn and Mgs are misspelt on purpose; correcting them would leave nothing to report. Typo
  // sits under Row so that its line must carry the whole path, Shop/Row/Typo.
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
  // A dangling line ends with the binding's path, so a wrongly reported Ok button would read
  // "dangling Shop Shop/Ok Confirm" and match here.
  EXPECT_EQ(census_text.find("Confirm\n"), std::string::npos);
  EXPECT_EQ(census_text.find("dangling Bare"), std::string::npos) << "a tree without a model cannot tell";
  EXPECT_NE(census_text.find("probed Bare\n"), std::string::npos);
  EXPECT_NE(census_text.find("panel Shop\n"), std::string::npos);
}

}  // namespace
