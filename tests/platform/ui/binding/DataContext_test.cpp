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

// Holds a Named under "Owner".
class Holder : public plat::bind::Context {
 public:
  explicit Holder(std::shared_ptr<Named> owner) : OwnerProperty(std::move(owner)) {
    registerProperty("Owner", OwnerProperty);
  }
  plat::bind::Property<std::shared_ptr<Named>> OwnerProperty;
};

class Nameless : public plat::bind::Context {};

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

// A row's bindings keep following their paths when the row is given one item after
// another: each shows what a binding made for the new item would, and hears only it.
TEST_F(DataContextTest, BindingsGivenAnotherContextFollowItAsNewBindingsWould) {
  auto label = [](const char* name, const char* path) {
    return TemplateBuilder(name).component("Label").component("TextBinding", {{"path", path}});
  };
  GameObject& row =
      ui.show(*TemplateBuilder("Row").component("DataContext").child(label("Own", "Name")).child(label("Deep", "Owner.Name")).build());
  auto* holder = row.GetComponent<plat::ui::DataContext>();
  auto text = [&row](const char* name) { return row.FindChild(name)->GetComponent<plat::ui::Label>()->text; };

  auto a = std::make_shared<Named>("a");
  auto b = std::make_shared<Named>("b");
  holder->SetContext(a);
  EXPECT_EQ(text("Own"), "a");
  holder->SetContext(b);
  EXPECT_EQ(text("Own"), "b");
  a->NameProperty.set("a2");
  EXPECT_EQ(text("Own"), "b") << "the item that left is not heard";
  b->NameProperty.set("b2");
  EXPECT_EQ(text("Own"), "b2");

  // A nested path is walked from the new item and follows its holder's changes.
  auto first = std::make_shared<Holder>(std::make_shared<Named>("first owner"));
  auto second = std::make_shared<Holder>(std::make_shared<Named>("second owner"));
  holder->SetContext(first);
  EXPECT_EQ(text("Deep"), "first owner");
  holder->SetContext(second);
  EXPECT_EQ(text("Deep"), "second owner");
  first->OwnerProperty.set(std::make_shared<Named>("not heard"));
  second->OwnerProperty.set(std::make_shared<Named>("third owner"));
  EXPECT_EQ(text("Deep"), "third owner");

  // An item without the name shows nothing and says so each time, as a new binding does.
  const int before = log.count(plat::LogLevel::Warning, "Binding path not found: Name");
  holder->SetContext(std::make_shared<Nameless>());
  EXPECT_EQ(text("Own"), "");
  holder->SetContext(std::make_shared<Nameless>());
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Binding path not found: Name") - before, 2);
  holder->SetContext(a);
  EXPECT_EQ(text("Own"), "a2");
}

}  // namespace
