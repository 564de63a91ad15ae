/*
 * Checks how bool and int properties show and hide widgets, and who wins when a parent's
 * visibility meets a child's own binding. A property change reaches the binding, which passes the
 * object and the wanted state to the installed visibility applier; widgets and colliders are then
 * switched on or off while the objects stay active. That applier is shared state, so the test that
 * replaces it puts the old one back. The fading variant spreads the change over game time and
 * reports its end.
 */
#include "platform/ui/binding/VisibilityBinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bind/Property.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/FadeVisibilityBinding.h"
#include "platform/ui/binding/Visibility.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/UiDriver.h"

namespace {

using plat::GameObject;
using plat::ui::TemplateBuilder;

// Starting values matter to the tests: Open is true, Badge false and Tab 0, so a built box is
// shown with its badge hidden.
class Flags : public plat::bind::Context {
 public:
  Flags() {
    registerProperty("Open", OpenProperty);
    registerProperty("Badge", BadgeProperty);
    registerProperty("Tab", TabProperty);
  }
  plat::bind::Property<bool> OpenProperty{true};
  plat::bind::Property<bool> BadgeProperty{false};
  plat::bind::Property<int> TabProperty{0};
};

// Reads the widget's own enabled flag, not whether the object is active. The object must have a
// widget, as the pointer is not checked; a Sprite or Panel serves as one.
bool shown(GameObject& object) { return object.GetComponent<plat::ui::Widget>()->enabled(); }

class VisibilityBindingTest : public ::testing::Test {
 protected:
  // Builds a box whose root carries the named binding, tied to Open. Icon and Glow have no binding
  // and so depend on the root, while Badge follows its own property. The fields are taken by
  // value, so adding the path leaves the caller's object alone.
  GameObject& build(const char* rootBinding, nlohmann::json fields) {
    // Needs a JSON object or null: indexing any other kind by key throws. A path given by the
    // caller is overwritten.
    fields["path"] = "Open";
    GameObject& made =
        ui.show(*TemplateBuilder("Box")
                     .component("DataContext")
                     .component("Panel")
                     .component("Sprite")
                     .component("Collider")
                     .component(rootBinding, fields)
                     .child(TemplateBuilder("Icon").component("Sprite").child(TemplateBuilder("Glow").component("Sprite")))
                     .child(TemplateBuilder("Badge").component("Sprite").component("VisibilityBinding", {{"path", "Badge"}}))
                     .build());
    made.GetComponent<plat::ui::DataContext>()->SetContext(&flags);
    return made;
  }
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  Flags flags;
};

TEST_F(VisibilityBindingTest, HidesTheSubtreeAndKeepsChildBindingsOwnSay) {
  GameObject& box = build("VisibilityBinding", nlohmann::json::object());
  EXPECT_TRUE(shown(box));
  EXPECT_FALSE(shown(*box.FindChild("Badge")));

  flags.OpenProperty.set(false);
  for (const char* path : {"Icon", "Icon/Glow", "Badge"}) EXPECT_FALSE(shown(*box.FindChild(path))) << path;
  EXPECT_FALSE(box.GetComponent<plat::ui::Collider>()->enabled());
  EXPECT_TRUE(box.activeInHierarchy()) << "hidden, not deactivated: bindings go on following";

  // Open is still false here, so the badge appears inside a hidden box.
  flags.BadgeProperty.set(true);
  EXPECT_TRUE(shown(*box.FindChild("Badge"))) << "a child binding decides for itself";
  flags.BadgeProperty.set(false);
  // Badge went false while the box was hidden. Showing the box must restore that state and not
  // simply enable each widget below it.
  flags.OpenProperty.set(true);
  EXPECT_TRUE(shown(*box.FindChild("Icon/Glow")));
  EXPECT_FALSE(shown(*box.FindChild("Badge"))) << "showing the parent keeps a hidden child hidden";
}

// A button an enabled binding holds disabled stays untappable when its panel is shown
// again, and one the binding enables while hidden takes taps only once shown.
TEST_F(VisibilityBindingTest, ShowingKeepsAnEnabledBindingsSay) {
  GameObject& box = ui.show(*TemplateBuilder("Box")
                                 .component("DataContext")
                                 .component("Sprite")
                                 .component("VisibilityBinding", {{"path", "Open"}})
                                 .child(TemplateBuilder("Go")
                                            .component("Sprite")
                                            .component("Collider")
                                            .component("EnabledBinding", {{"path", "Badge"}}))
                                 .build());
  box.GetComponent<plat::ui::DataContext>()->SetContext(&flags);
  auto* go = box.FindChild("Go")->GetComponent<plat::ui::Collider>();
  // Badge starts false, so the button starts disabled. The steps below mean nothing otherwise,
  // hence the assert.
  ASSERT_FALSE(go->enabled());

  // Two conditions govern the collider, being shown and being enabled, and both must hold. A show
  // that switched on each collider in the subtree would fail here.
  flags.OpenProperty.set(false);
  flags.OpenProperty.set(true);
  EXPECT_FALSE(go->enabled()) << "shown again, the disabled button stays disabled";

  // The enabling arrives while the box is hidden, so it has to be remembered and take effect at
  // the next show.
  flags.OpenProperty.set(false);
  flags.BadgeProperty.set(true);
  EXPECT_FALSE(go->enabled()) << "enabled while hidden, it takes no taps yet";
  flags.OpenProperty.set(true);
  EXPECT_TRUE(go->enabled());
}

TEST_F(VisibilityBindingTest, EqualsShowsOneMarkPerStateOfAnInt) {
  // The property's value is compared as text, so int 0 matches "0". An array matches if one of its
  // entries does, and invert flips the result. With Tab at 0, Zero matches, NotOne is shown
  // because 0 is not 1, and the other three stay hidden.
  GameObject& tabs = ui.show(*TemplateBuilder("Tabs")
                                  .component("DataContext")
                                  .child(TemplateBuilder("Zero").component("Sprite").component(
                                      "VisibilityBinding", {{"path", "Tab"}, {"equals", "0"}}))
                                  .child(TemplateBuilder("One").component("Sprite").component(
                                      "VisibilityBinding", {{"path", "Tab"}, {"equals", "1"}}))
                                  .child(TemplateBuilder("NotOne").component("Sprite").component(
                                      "VisibilityBinding", {{"path", "Tab"}, {"equals", "1"}, {"invert", true}}))
                                  .child(TemplateBuilder("Missing").component("Sprite").component(
                                      "VisibilityBinding", {{"path", "NoSuch"}, {"equals", ""}}))
                                  .child(TemplateBuilder("OneOrTwo").component("Sprite").component(
                                      "VisibilityBinding", {{"path", "Tab"}, {"equals", nlohmann::json::array({"1", "2"})}}))
                                  .build());
  tabs.GetComponent<plat::ui::DataContext>()->SetContext(&flags);
  // Joins the names of the visible marks in a fixed order, so one comparison also catches a mark
  // that is shown when it should not be.
  const auto marks = [&] {
    std::string shownNames;
    for (const char* name : {"Zero", "One", "NotOne", "Missing", "OneOrTwo"}) {
      if (shown(*tabs.FindChild(name))) shownNames += std::string(shownNames.empty() ? "" : " ") + name;
    }
    return shownNames;
  };
  EXPECT_EQ(marks(), "Zero NotOne") << "an unresolved path equals nothing, not even the empty text";
  flags.TabProperty.set(1);
  EXPECT_EQ(marks(), "One OneOrTwo");
  // The second entry of the list matches 2, and NotOne returns because 2 is not 1.
  flags.TabProperty.set(2);
  EXPECT_EQ(marks(), "NotOne OneOrTwo");
  flags.TabProperty.set(3);
  EXPECT_EQ(marks(), "NotOne") << "a list of texts is no flag: 3 is none of them";
}

TEST_F(VisibilityBindingTest, TheGameMayInstallItsOwnRules) {
  std::vector<std::string> applied;
  // The callback refers to the local vector, so it must not stay installed after this test. It
  // passes on to SetObjectVisible, which handles the one object and not its children.
  plat::ui::VisibilityApplier previous = plat::ui::SetVisibilityApplier([&](GameObject& object, bool visible) {
    applied.push_back(object.name() + (visible ? "+" : "-"));
    plat::ui::SetObjectVisible(object, visible);
  });
  GameObject& box = build("VisibilityBinding", {{"invert", true}});
  flags.OpenProperty.set(false);
  // Put back before the checks, so the rule is gone whatever they find.
  plat::ui::SetVisibilityApplier(std::move(previous));
  // Setting the context hides Box, since Open is true and inverted, and then Badge, whose property
  // is false. Open going false shows Box again. Badge is not applied a second time.
  EXPECT_EQ(applied, (std::vector<std::string>{"Box-", "Badge-", "Box+"}));
  EXPECT_TRUE(shown(*box.FindChild("Icon"))) << "the installed rule left the children alone";
}

TEST_F(VisibilityBindingTest, AFadeRunsOnTheGameClockAndReportsItsEnd) {
  GameObject& box = build("FadeVisibilityBinding", {{"duration", 0.5}});
  auto* fade = box.GetComponent<plat::ui::FadeVisibilityBinding>();
  auto* panel = box.GetComponent<plat::ui::Panel>();
  std::vector<bool> ends;
  plat::bind::Subscription finished = fade->onFadeFinished.connect([&](bool visible) { ends.push_back(visible); });
  // The first state is applied at once, without a fade. The single entry in ends further down
  // shows that it raised no report either.
  EXPECT_FLOAT_EQ(panel->alpha, 1.0f);

  flags.OpenProperty.set(false);
  // Half of the 0.5 seconds has passed, so the alpha is about half.
  h.advance(0.25f);
  EXPECT_NEAR(panel->alpha, 0.5f, 0.05f);
  EXPECT_TRUE(shown(box)) << "still visible while it fades";
  // Brings the total to 0.55 seconds, past the duration. Only now is the widget switched off and
  // the end reported.
  h.advance(0.3f);
  EXPECT_FLOAT_EQ(panel->alpha, 0.0f);
  EXPECT_FALSE(shown(box));
  EXPECT_EQ(ends, (std::vector<bool>{false}));

  flags.OpenProperty.set(true);
  // Going the other way, the widget is switched on at the start, as a disabled one could not be
  // seen fading in.
  EXPECT_TRUE(shown(box));
  h.advance(0.6f);
  EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
  EXPECT_EQ(ends, (std::vector<bool>{false, true}));
}

}  // namespace
