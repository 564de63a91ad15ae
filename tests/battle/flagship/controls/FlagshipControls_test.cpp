/*
 * Drives the flagship's piloting controls through simulated input and checks what they report: the
 * stick, the boost area, the cannon and missile buttons and the chase camera. Input reaches a
 * control through its handlers or the engine's input object, then frames or steps are run so that
 * the control can react. Results are read from the control's own state, from local callbacks, or
 * from messages counted by a small listener struct. The boost timing also depends on a singleton
 * timer manager, whose routine has to be started on an object before delays can run out.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/flagship/controls/DrivePanel2Buttons.h"
#include "battle/flagship/controls/DriveShipCameraFollow.h"
#include "battle/flagship/controls/DriveShipSliderArea.h"
#include "battle/flagship/controls/Joystick.h"
#include "battle/units/WeaponBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Sprite.h"
#include "tests/support/FlagshipRig.h"

namespace {

using testing_support::FlagshipRig;

// Counts the piloting events raised on the bus.
struct ControlEvents {
  int fire = 0;
  int stop = 0;
  std::vector<std::int32_t> missiles;
  // The listeners are registered with this object's address, so it has to stay where it was built
  // while they are registered; the tests keep it as a local that is never moved.
  std::vector<Messenger::Subscription> subscriptions;
  ControlEvents() {
    subscriptions.emplace_back(Messenger::AddListener(EGameEvent::E_DriveShip_Cannon_Fire, this, &ControlEvents::onFire));
    subscriptions.emplace_back(
        Messenger::AddListener(EGameEvent::E_DriveShip_Cannon_Stop_Fire, this, &ControlEvents::onStop));
    subscriptions.emplace_back(
        Messenger::AddListener(EGameEvent::E_DriveShip_Missile_Fire, this, &ControlEvents::onMissile));
  }
  void onFire() { ++fire; }
  void onStop() { ++stop; }
  void onMissile(std::int32_t index) { missiles.push_back(index); }
};

// An empty behaviour that serves as the host for a routine, because routines are started on a
// component.
class ControlTimerScan : public plat::Behaviour {};

// Runs the timer manager's routine on a new object, so that delayed events come due as time
// advances. The calm timer test below relies on it.
void startTimerScan(plat::Engine& engine) {
  engine.CreateObject("Boot").AddComponent<ControlTimerScan>().StartRoutine("timer", TimeEventManager::Instance().timer());
}

TEST(FlagshipStick, ADragIsHeldWithinMaxRangeAndReportedNormalisedWithoutDeadZone) {
  FlagshipRig f;
  JoystickBehaviour& stick = f.engine().CreateObject("Joystick").AddComponent<JoystickBehaviour>();
  std::vector<std::pair<float, float>> moved;
  stick.onJoystickMoved.Add(&moved, [&moved](float x, float y) { moved.emplace_back(x, y); });
  // With a range of 50, the drag of 80 is cut to 50 and reported as 1.0. The next drag of -30
  // starts from the cut position, giving 20 and 20 / 50 = 0.4. The last one reports 0.5 / 50 =
  // 0.01, so even a tiny offset gets through.
  stick.OnTouchMove({80.0f, 0.0f});
  EXPECT_FLOAT_EQ(stick.m_MoveDistance.x, 50.0f);
  stick.OnTouchMove({-30.0f, 0.0f});
  stick.OnTouchMove({0.0f, 0.5f});
  ASSERT_EQ(moved.size(), 3u);
  EXPECT_FLOAT_EQ(moved[0].first, 1.0f);
  EXPECT_FLOAT_EQ(moved[0].second, 0.0f);
  EXPECT_FLOAT_EQ(moved[1].first, 0.4f);
  EXPECT_FLOAT_EQ(moved[2].second, 0.01f);
}

TEST(FlagshipStick, AHeldAxisMovesTheKnobOnePixelPerFrameAndItsReleaseHidesTheStick) {
  FlagshipRig f;
  plat::GameObject& area = f.engine().CreateObject("JoystickArea");
  plat::GameObject& knob = f.engine().CreateObject("Joystick", &area);
  JoystickBehaviour& stick = knob.AddComponent<JoystickBehaviour>();
  JoystickAreaBehaviour& touchArea = area.AddComponent<JoystickAreaBehaviour>();
  int released = 0;
  stick.onJoyStickReleased.Add(&released, [&released] { ++released; });
  f.rig.harness().frames(1);
  EXPECT_FALSE(knob.activeSelf());

  plat::Input& input = f.engine().input();
  input.SetAxis("Horizontal", 1.0f);
  // The axis is held for three frames at one unit per frame, hence a distance of 3. Setting the
  // axis back to zero then has to hide the knob and raise the release event once.
  f.rig.harness().frames(3);
  EXPECT_TRUE(knob.activeSelf());
  EXPECT_FLOAT_EQ(stick.m_MoveDistance.x, 3.0f);
  input.SetAxis("Horizontal", 0.0f);
  f.rig.harness().frames(1);
  EXPECT_FALSE(knob.activeSelf());
  EXPECT_EQ(released, 1);

  // Disabled (outside manual piloting) the axes move nothing.
  touchArea.setEnabled(false);
  input.SetAxis("Vertical", 1.0f);
  f.rig.harness().frames(2);
  EXPECT_FALSE(knob.activeSelf());
  input.SetAxis("Vertical", 0.0f);
}

TEST(FlagshipBoost, TheBoostOutlastsTheReleaseByDelayAndOnlyTheNextReleaseCancelsTheCalmTimer) {
  FlagshipRig f;
  startTimerScan(f.engine());
  DriveShipSliderArea& boost = f.engine().CreateObject("SliderArea").AddComponent<DriveShipSliderArea>();
  f.rig.harness().frames(1);
  EXPECT_FLOAT_EQ(boost.speedAdd, CommonSetting::Tuning().星舰加速);
  EXPECT_FLOAT_EQ(boost.Speed(), 0.0f);

  boost.OnPress(true);
  EXPECT_FLOAT_EQ(boost.Speed(), boost.speedAdd);
  f.rig.Steps(5);
  boost.OnPress(false);
  // Keeps the event itself, so that the second release can be shown to leave the same one in
  // place. A new event here would restart the delay and lengthen the boost.
  const std::shared_ptr<DelyEvent> firstCalm = boost.e;
  ASSERT_NE(firstCalm, nullptr);
  boost.OnPress(false);  // a second release changes nothing
  EXPECT_EQ(boost.e, firstCalm);
  // At 0.02 s a step, 74 steps end at 1.48 s and two more at 1.52 s, so these checks bracket the
  // moment the boost ends.
  f.rig.Steps(74);  // 1.48 s
  EXPECT_FLOAT_EQ(boost.Speed(), boost.speedAdd);
  f.rig.Steps(2);
  EXPECT_FLOAT_EQ(boost.Speed(), 0.0f);

  // Pressed again before the calm timer fires: it still fires, the boost stays.
  boost.OnPress(false);
  boost.OnPress(true);
  boost.OnPress(false);
  // Holding the pointer keeps the old event alive, so its address can't be reused and the later
  // comparison with the new event stays meaningful.
  const std::shared_ptr<DelyEvent> pending = boost.e;
  boost.OnPress(true);
  // Long enough for the pending event to fire while the area is pressed. It clears the handle and
  // leaves the manager, yet the speed stays up, and the release that follows can create a fresh
  // event.
  f.rig.harness().advance(1.7f);
  EXPECT_EQ(boost.e, nullptr);
  EXPECT_FALSE(TimeEventManager::Instance().contains(*pending));
  EXPECT_FLOAT_EQ(boost.Speed(), boost.speedAdd);
  boost.OnPress(false);
  EXPECT_NE(boost.e, nullptr);
  EXPECT_NE(boost.e, pending);
  // The last release left an event waiting in the manager, which is shared through Instance() and
  // would otherwise carry it into later tests.
  TimeEventManager::Instance().Release();
}

TEST(FlagshipBoost, APressureTouchBoostsFromTheSettingsForce) {
  FlagshipRig f;
  DriveShipSliderArea& boost = f.engine().CreateObject("SliderArea").AddComponent<DriveShipSliderArea>();
  plat::Input& input = f.engine().input();
  const float force = CommonSetting::Tuning()._3DTouch触发力;
  plat::Touch touch(1, {100.0f, 100.0f}, plat::TouchPhase::Stationary);
  struct Case {
    bool supported;
    float pressure;
    plat::TouchPhase phase;
    bool boosted;
  };
  // The threshold is inclusive: exactly the configured force boosts, 0.01 less doesn't. An ended
  // touch or a device without pressure support doesn't boost, however hard the press. The rows
  // share one boost area, so a false row after a true one also shows that the boost is dropped
  // again.
  const Case cases[] = {{true, force, plat::TouchPhase::Stationary, true},
                        {true, force - 0.01f, plat::TouchPhase::Moved, false},
                        {true, force + 1.0f, plat::TouchPhase::Moved, true},
                        {true, force + 1.0f, plat::TouchPhase::Ended, false},
                        {false, force + 1.0f, plat::TouchPhase::Stationary, false}};
  for (const Case& c : cases) {
    input.setTouchPressureSupported(c.supported);
    touch.pressure = c.pressure;
    touch.phase = c.phase;
    input.SetTouches({touch});
    f.rig.harness().frames(1);
    EXPECT_EQ(boost.speedUP, c.boosted) << c.pressure;
  }
  input.SetTouches({});
  input.setTouchPressureSupported(false);
}

TEST(FlagshipCannonButton, HeldItFiresAtOnceThenEveryTenthOfASecondAndStopsOnceAtTheRelease) {
  FlagshipRig f;
  ControlEvents events;
  DrivePanel2CannonButton& button = f.engine().CreateObject("BtnCannonFire").AddComponent<DrivePanel2CannonButton>();
  f.rig.harness().frames(1);
  button.OnPress(true);
  EXPECT_EQ(events.fire, 1);
  // One shot came with the press; 0.35 s adds those at 0.1, 0.2 and 0.3 s, making four.
  f.rig.harness().advance(0.35f);
  EXPECT_EQ(events.fire, 4);
  button.OnPress(false);
  f.rig.harness().advance(0.5f);
  EXPECT_EQ(events.fire, 4);
  EXPECT_EQ(events.stop, 1);

  // A guide click acts as a press and release in one: one more shot, one more stop, and no repeats
  // during the 0.3 s that follow.
  button.GuideOnClick();
  f.rig.harness().advance(0.3f);
  EXPECT_EQ(events.fire, 5);
  EXPECT_EQ(events.stop, 2);
}

TEST(FlagshipMissileButton, TheFillIsTheCooldownLeftOverAttackcdAndAClickFiresItsLauncher) {
  FlagshipRig f;
  ControlEvents events;
  DriveShip& ship = f.Spawn();
  plat::GameObject& object = f.engine().CreateObject("BtnMissile2");
  plat::ui::Sprite& cd = f.engine().CreateObject("CD", &object).AddComponent<plat::ui::Sprite>();
  // Starts from a non-zero fill, so that reading 0 after the frame proves the button wrote it.
  cd.setFillAmount(0.7f);
  DrivePanel2MissileButton& button = object.AddComponent<DrivePanel2MissileButton>();
  button.MissileWeaponIndex = 2;
  // Launcher numbers start at 1 and the list at 0, so launcher 2 is entry 1. The two must match,
  // or the fill would show another launcher's cooldown than the one a click fires.
  button.weaponBehaviour = ship.GetMissileWeaponList()[1];
  f.rig.harness().frames(1);
  EXPECT_FLOAT_EQ(cd.fillAmount, 0.0f) << "a ready launcher shows an empty fill";

  WeaponBehaviour& weapon = *button.weaponBehaviour;
  ship.OnMissileFire(2);
  f.rig.Steps(1);
  f.rig.harness().frames(1);
  ASSERT_GT(weapon.RemainCD(), 0.0f);
  EXPECT_NEAR(cd.fillAmount, weapon.RemainCD() / weapon.m_weapon->attackcd, 1e-4f);
  // With a total cooldown of zero the ratio has no usable value, and the fill is expected to fall
  // back to 0.
  weapon.m_weapon->attackcd = 0.0f;
  f.rig.harness().frames(1);
  EXPECT_FLOAT_EQ(cd.fillAmount, 0.0f);

  button.OnClick();
  EXPECT_EQ(events.missiles, (std::vector<std::int32_t>{2}));
}

}  // namespace

namespace {

TEST(FlagshipChaseCamera, ItEasesBehindAndAboveTheTargetAndDropsTheRoll) {
  FlagshipRig f;
  plat::GameObject& target = f.engine().CreateObject("target");
  target.transform().setPosition({10.0f, 0.0f, 0.0f});
  target.transform().setEulerAngles({0.0f, 90.0f, 30.0f});
  plat::GameObject& eye = f.engine().CreateObject("eye");
  DriveShipCameraFollow& follow = eye.AddComponent<DriveShipCameraFollow>();
  follow.Follow(0.02f);  // no target: nothing moves
  EXPECT_EQ(eye.transform().position(), plat::Vector3());
  follow.Target = target;
  // With a yaw of 90 degrees forward is +x, so the distance term puts the wanted point at x = 10 -
  // 0.8 = 9.2. The eye starts at the origin and covers a fifth of the way in one 0.02 s step,
  // reaching x = 1.84.
  const plat::Vector3 wanted =
      target.transform().position() - target.transform().forward() * 0.8f + target.transform().up() * 0.3f;
  follow.Follow(0.02f);
  const plat::Vector3 moved = eye.transform().position();
  EXPECT_NEAR(moved.x, wanted.x * 0.2f, 1e-4f);
  EXPECT_NEAR(moved.y, wanted.y * 0.2f, 1e-4f);
  EXPECT_NEAR(moved.z, wanted.z * 0.2f, 1e-4f);
  // After 200 steps the remaining gap, multiplied by 0.8 each time, is negligible. The eye then
  // has the target's yaw, but its roll is 0 although the target is rolled by 30 degrees.
  for (int i = 0; i < 200; ++i) follow.Follow(0.02f);
  EXPECT_NEAR((eye.transform().position() - wanted).magnitude(), 0.0f, 1e-3f);
  const plat::Vector3 angles = eye.transform().eulerAngles();
  EXPECT_NEAR(angles.y, 90.0f, 0.05f);
  EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
}

}  // namespace
