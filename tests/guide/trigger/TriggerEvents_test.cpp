#include "guide/trigger/BusEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "guide/trigger/Trigger.h"
#include "tests/guide/trigger/TriggerRig.h"

namespace {

using Corvane::UI::UiTag;

std::shared_ptr<Building> eventBuilding(std::int8_t type) {
  auto b = std::make_shared<Building>();
  b->type = type;
  return b;
}

// Hooks one event to a trigger recording its firings, raises the bus event, and
// tells whether the trigger fired; then releases it and checks that it is silent.
class TriggerEvents : public ::testing::Test {
 protected:
  TriggerEvents() { trigger_tests::journal().clear(); }

  bool fires(const std::shared_ptr<Corvane::Trigger::Event>& event, const std::function<void()>& raise) {
    auto t = std::make_shared<Corvane::Trigger::Trigger>();
    t->events = {event};
    t->actions = {trigger_tests::note("fired")};
    t->init();
    trigger_tests::journal().clear();
    raise();
    const bool fired = !trigger_tests::journal().empty();
    t->release();
    trigger_tests::journal().clear();
    raise();
    EXPECT_TRUE(trigger_tests::journal().empty()) << event->ToString() << " still heard after Release";
    return fired;
  }
};

template <class E>
std::shared_ptr<E> eventWith(const std::function<void(E&)>& set) {
  auto e = std::make_shared<E>();
  set(*e);
  return e;
}

TEST_F(TriggerEvents, EachEventFiresForWhatPassesItsTestOnly) {
  auto select = [](std::int32_t type) { return eventWith<WhenSelectBuilding>([=](WhenSelectBuilding& e) { e.buildingType = type; }); };
  auto click = [](std::int32_t type) { return eventWith<WhenClickBuilding>([=](WhenClickBuilding& e) { e.buildingType = type; }); };
  auto enter = [](UiTag tag) { return eventWith<WhenEnterUI>([=](WhenEnterUI& e) { e.ui = tag; }); };
  auto selected = [](std::int8_t type) {
    return [type] { Messenger::Broadcast(EGameEvent::E_buildSelectEvent, eventBuilding(type)); };
  };
  auto clicked = [](std::int8_t type) {
    return [type] { Messenger::Broadcast(EGameEvent::E_clickbuildingEvent, eventBuilding(type)); };
  };
  auto entered = [](UiTag tag) { return [tag] { Messenger::Broadcast(EGameEvent::E_UiSwitch_EnterUI, tag); }; };
  struct Case {
    const char* name;
    std::shared_ptr<Corvane::Trigger::Event> event;
    std::function<void()> raise;
    bool fires;
  };
  const Case cases[] = {
      {"select: the type", select(3), selected(3), true},
      {"select: another type", select(3), selected(4), false},
      {"select: 0 is any", select(0), selected(9), true},
      {"select: compared as 8 bits", select(256 + 3), selected(3), true},
      {"click: the type", click(5), clicked(5), true},
      {"click: another", click(5), clicked(6), false},
      {"enter: the panel", enter(UiTag::MainScreen), entered(UiTag::MainScreen), true},
      {"enter: another panel", enter(UiTag::MainScreen), entered(UiTag::StarMap), false},
      {"missions changed",
       std::make_shared<WhenMissionRefresh>(),
       [] { Messenger::Broadcast(EGameEvent::E_missionsChange, std::make_shared<Player::MissionMap>()); }, true},
      {"main ready", std::make_shared<WhenMainReady>(), [] { Messenger::Broadcast(EGameEvent::E_WhenMainReady); }, true},
      {"tap to continue", std::make_shared<WhenTapToContinue>(), [] { Messenger::Broadcast(EGameEvent::E_TapToContinue); }, true},
      {"back without a panel manager", eventWith<WhenBackUI>([](WhenBackUI& e) { e.toUi = UiTag::MainScreen; }),
       entered(UiTag::MainScreen), false},
  };
  for (const Case& c : cases) EXPECT_EQ(fires(c.event, c.raise), c.fires) << c.name;
}

TEST_F(TriggerEvents, TextFormsShowAnyForZero) {
  EXPECT_EQ(WhenSelectBuilding().ToString(), "[WhenSelectBuilding(any)]");
  EXPECT_EQ(eventWith<WhenClickBuilding>([](WhenClickBuilding& e) { e.buildingType = 4; })->ToString(), "[WhenclickBuilding(4)]");
  EXPECT_EQ(WhenEnterUI().ToString(), "[WhenEnterUI:None]");
}

}  // namespace
