/*
 * Checks which callbacks the listener on a button calls for simulated input. Both tests show a
 * button with a widget and a collider, fetch its listener with Get, and let the UiDriver click or
 * hold the object by its path. The handlers append to a list, so the order of press, release and
 * click is checked along with their number.
 */
#include "platform/ui/EventListener.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"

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
  // This assignment replaces the handler set just before, so "first" must not turn up in the list.
  listener.onClick = [&](plat::GameObject& object) { seen.push_back("click " + object.name()); };

  plat::GameObject& copy = plat::Instantiate(button, &ui.root());
  // Moved aside so that the two buttons do not lie on top of each other and each click reaches its
  // own.
  copy.transform().setLocalPosition({300, 0, 0});
  EXPECT_TRUE(ui.click("UIRoot/Btn"));
  EXPECT_TRUE(ui.click("UIRoot/Btn(Clone)"));
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click Btn"}));
}

TEST(EventListenerTest, AHeldPressStaysDownForItsFramesThenClicks) {
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  plat::GameObject& button =
      ui.show(*plat::ui::TemplateBuilder("Cell").component("Widget").component("Collider").build());
  plat::ui::EventListener& listener = plat::ui::EventListener::Get(button);
  std::vector<std::string> seen;
  int downFrames = 0;
  bool down = false;
  listener.onPress = [&](plat::GameObject&, bool pressed) {
    down = pressed;
    seen.push_back(pressed ? "down" : "up");
  };
  listener.onClick = [&](plat::GameObject&) { seen.push_back("click"); };
  plat::GameObject& counter = h.engine().CreateObject("Counter");
  struct Count : plat::Behaviour {
    std::function<void()> tick;
    void Update() override { tick(); }
  };
  // Adds one for each Update that runs while the button is down, which measures the hold in
  // frames.
  counter.AddComponent<Count>().tick = [&] { downFrames += down ? 1 : 0; };

  EXPECT_TRUE(ui.hold("UIRoot/Cell", 10));
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_GE(downFrames, 9) << "down through the held frames";
  EXPECT_LE(downFrames, 10);
  EXPECT_FALSE(ui.hold("UIRoot/Missing", 3));
}

}  // namespace
