#include "platform/ui/EventListener.h"

#include <gtest/gtest.h>

#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/UiDriver.h"

namespace {

TEST(EventListenerTest, OneCallbackPerEventAndNoneInACopy) {
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  plat::GameObject& button =
      ui.show(*plat::ui::TemplateBuilder("Btn").component("Widget").component("Collider").build());
  plat::ui::EventListener& listener = plat::ui::EventListener::Get(button);
  EXPECT_EQ(&plat::ui::EventListener::Get(button), &listener);
  std::vector<std::string> seen;
  listener.onPress = [&](plat::GameObject&, bool down) { seen.push_back(down ? "down" : "up"); };
  listener.onClick = [&](plat::GameObject&) { seen.push_back("first"); };
  listener.onClick = [&](plat::GameObject& object) { seen.push_back("click " + object.name()); };

  plat::GameObject& copy = plat::Instantiate(button, &ui.root());
  copy.transform().setLocalPosition({300, 0, 0});
  EXPECT_TRUE(ui.click("UIRoot/Btn"));
  EXPECT_TRUE(ui.click("UIRoot/Btn(Clone)"));
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click Btn"}));
}

}  // namespace
