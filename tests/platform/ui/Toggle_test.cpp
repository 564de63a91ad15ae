/*
 * Builds three toggles of one group and clicks through them, checking the order of the change
 * events, the alpha of each mark and which toggle the group calls active. The first clicks show
 * that one toggle stays on; the last shows how a toggle may leave the group with none.
 */
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include "platform/ui/Sprite.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/UiDriver.h"

namespace {

using plat::ui::TemplateBuilder;

TEST(ToggleTest, AGroupKeepsOneOn) {
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  auto tab = [](const char* name, float x, bool on) {
    return TemplateBuilder(name)
        .position({x, 0, 0})
        .component("Widget")
        .component("Collider")
        .component("Toggle", {{"group", 4}, {"startsActive", on}, {"activeSprite", "Mark"}})
        .child(TemplateBuilder("Mark").component("Sprite"));
  };
  plat::GameObject& bar = ui.show(*TemplateBuilder("Tabs").child(tab("A", -200, true)).child(tab("B", 0, false)).child(tab("C", 200, false)).build());
  auto toggle = [&](const char* name) { return bar.FindChild(name)->GetComponent<plat::ui::Toggle>(); };
  auto mark = [&](const char* name) { return bar.FindChild(std::string(name) + "/Mark")->GetComponent<plat::ui::Sprite>()->alpha(); };
  std::vector<std::string> changes;
  std::vector<plat::bind::Subscription> subscriptions;
  for (const char* name : {"A", "B", "C"}) {
    // The name is captured by value because the loop variable is gone by the time a click calls
    // the listener.
    subscriptions.push_back(toggle(name)->onChange.connect([&, name](bool on) { changes.push_back(std::string(name) + (on ? "+" : "-")); }));
  }
  EXPECT_FLOAT_EQ(mark("A"), 1.0f);
  EXPECT_FLOAT_EQ(mark("B"), 0.0f);

  EXPECT_TRUE(ui.click("UIRoot/Tabs/B"));
  EXPECT_TRUE(ui.click("UIRoot/Tabs/B"));
  // The toggle that was on goes off before the new one reports that it is on.
  EXPECT_EQ(changes, (std::vector<std::string>{"A-", "B+"})) << "a second click leaves the one that is on";
  EXPECT_EQ(plat::ui::Toggle::GetActiveToggle(4), toggle("B"));
  EXPECT_FLOAT_EQ(mark("A"), 0.0f);

  // With this flag, a click on the toggle that is on turns it off, so the group has no active
  // toggle left.
  toggle("B")->optionCanBeNone = true;
  EXPECT_TRUE(ui.click("UIRoot/Tabs/B"));
  EXPECT_EQ(plat::ui::Toggle::GetActiveToggle(4), nullptr);
}

}  // namespace
