#include "platform/ui/binding/DataContext.h"

#include <gtest/gtest.h>

#include "platform/bind/Property.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"

namespace {

using plat::GameObject;
using plat::ui::TemplateBuilder;

class Named : public plat::bind::Context {
 public:
  explicit Named(std::string name) : NameProperty(std::move(name)) { registerProperty("Name", NameProperty); }
  plat::bind::Property<std::string> NameProperty;
};

class DataContextTest : public ::testing::Test {
 protected:
  // Outer panel > Middle (with its own context) > Inner (with its own) > the labels.
  GameObject& build() {
    auto label = [](const char* name, const char* path) {
      return TemplateBuilder(name).component("Label").component("TextBinding", {{"path", path}});
    };
    return ui.show(*TemplateBuilder("Outer")
                        .component("DataContext")
                        .child(TemplateBuilder("Middle").component("DataContext").child(
                            TemplateBuilder("Inner")
                                .component("DataContext")
                                .child(label("Near", "Name"))
                                .child(label("One", "#1.Name"))
                                .child(label("Two", "#2.Name"))
                                .child(label("Top", "##.Name"))
                                .child(label("Bad", "#x.Name"))))
                        .build());
  }
  std::string shown(GameObject& root, const char* name) {
    return root.FindChild(std::string("Middle/Inner/") + name)->GetComponent<plat::ui::Label>()->text;
  }

  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
};

TEST_F(DataContextTest, DepthPathsPickTheContextAbove) {
  GameObject& root = build();
  Named outer("outer"), middle("middle"), inner("inner");
  root.GetComponent<plat::ui::DataContext>()->SetContext(&outer);
  root.FindChild("Middle")->GetComponent<plat::ui::DataContext>()->SetContext(&middle);
  root.FindChild("Middle/Inner")->GetComponent<plat::ui::DataContext>()->SetContext(&inner);
  struct Case {
    const char* label;
    const char* shows;
  };
  for (const Case& c : {Case{"Near", "inner"}, Case{"One", "middle"}, Case{"Two", "outer"}, Case{"Top", "outer"},
                        Case{"Bad", "inner"}}) {
    EXPECT_EQ(shown(root, c.label), c.shows) << c.label;
  }
  EXPECT_GE(log.count(plat::LogLevel::Warning, "Failed to get binding context depth for: #x.Name"), 1);

  // Without a context of its own the inner level counts for nothing.
  root.FindChild("Middle/Inner")->GetComponent<plat::ui::DataContext>()->SetContext(nullptr);
  EXPECT_EQ(shown(root, "One"), "outer");
}

TEST_F(DataContextTest, AContextDestroyedFirstLeavesTheBindingsEmpty) {
  GameObject& root = build();
  {
    auto model = std::make_shared<Named>("gone soon");
    root.GetComponent<plat::ui::DataContext>()->SetContext(model.get());
    EXPECT_EQ(shown(root, "Top"), "gone soon");
  }
  // The labels keep their last text; nothing calls into the dead model.
  EXPECT_EQ(root.GetComponent<plat::ui::DataContext>()->context(), nullptr);
  EXPECT_EQ(shown(root, "Top"), "gone soon");
  ui.frames(2);

  // An owned context lives as long as the component holds it.
  auto kept = std::make_shared<Named>("kept");
  std::weak_ptr<Named> watch = kept;
  root.GetComponent<plat::ui::DataContext>()->SetContext(std::move(kept));
  EXPECT_EQ(shown(root, "Top"), "kept");
  plat::Destroy(root);
  ui.frames(1);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
