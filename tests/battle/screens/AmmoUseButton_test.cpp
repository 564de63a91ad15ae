// The in-battle weapon row: the slots laid out from the loadout, arming and disarming,
// the per-step charge held by a touch or aimed by auto-combat, the recorded shot, and
// the cool-downs and counts of the server's answers.
#include "battle/screens/fight/AmmoUseButton.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/record/RecordActions.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Combat.h"
#include "net/ByteBuffer.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/screens/FightRowsRig.h"

namespace ammo_use_button_test {

using battle_screens_testing::FightRowsRig;

// Prepares a weapon row with two open slots and a third one locked, a charge time of 2 s, and a
// camera through which the shots are aimed. Types 1 and 2 are in slots 1 and 2, while type 3 is in
// stock without a slot and must not appear in the row.
class WeaponRow : public ::testing::Test {
 protected:
  WeaponRow() {
    BattleManager::battleMode = BattleType::PVP;
    plat::Engine& engine = rig.h.engine();
    settings = &engine.CreateObject("Settings").AddComponent<CommonSetting>();
    settings->战术武器读条时间 = 2.0f;
    auto& camera = engine.CreateObject("camera");
    // Camera::main() finds the camera by this tag. Without it the shots would have no ray to be
    // compared with.
    camera.setTag("MainCamera");
    camera.AddComponent<plat::Camera>();
    // This supplies the unit behind the cool-down's number, so the checks can expect "3.00 s"
    // whatever the real language table says.
    plat::ui::Localization::SetTable("EN", {{"second", " s"}});
    auto building = std::make_shared<TacticsWeaponBuilding>();
    building->slotCount = 2;
    auto buildings = std::make_shared<Player::BuildingMap>();
    (*buildings)[Building::BLD_WEAPON_FACTORY] = building;
    Player::player->Buildings(buildings);
    for (std::int16_t sid : {601, 602}) rig.tables->weaponSample.Add(testing_support::row<Weapon>(sid));
    first = ammoRow(1, 3, 1, 601);
    second = ammoRow(2, 7, 2, 602);
    ammoRow(3, 9, 0, 601);
  }
  // Unlike the loadout itself, which RefreshAmmos builds, only the map of owned types is filled
  // here. Tests therefore call RefreshAmmos before they look at a button.
  static std::shared_ptr<Ammo> ammoRow(std::int8_t type, std::int32_t count, std::int32_t slot, std::int16_t weapon) {
    auto row = testing_support::row<Ammo>(std::int16_t(100 + type));
    row->type = type;
    row->weaponSid = weapon;
    row->buildIconPath = "ammo_icon_" + std::to_string(type);
    row->carryLimit = 5;
    row->Count = count;
    row->PosIndex = slot;
    AmmoManager::ammos.insert_or_assign(type, row);
    return row;
  }
  BattlePanel_Model& model() { return rig.model(); }
  std::shared_ptr<AmmoUseButton> button(std::size_t i) { return model().ammos.at(i); }
  // The slots laid out, the first with the widgets a layout gives it.
  void layOut() {
    // The buttons exist only after this call, so it has to come before button(0) is used below.
    model().RefreshAmmos();
    plat::Engine& engine = rig.h.engine();
    auto& slot = engine.CreateObject("Slot");
    engine.CreateObject("CD", &engine.CreateObject("Unlock", &slot)).AddComponent<plat::ui::Sprite>();
    auto& icon = engine.CreateObject("DragIcon", &slot);
    engine.CreateObject("Left", &engine.CreateObject("10", &icon)).AddComponent<plat::ui::Label>();
    engine.CreateObject("Right", &engine.CreateObject("11", &icon)).AddComponent<plat::ui::Label>();
    engine.CreateObject("12", &icon).AddComponent<plat::ui::Sprite>();
    // Hidden at first, so that a later check can tell that charging is what shows it.
    icon.SetActive(false);
    // Called once the whole tree is in place, as this is where the button gets its labels, sprites
    // and icon from the slot.
    button(0)->ItemObjectInit(slot);
  }
  static void touch(bool down) {
    plat::Engine::current().input().SetTouches(
        down ? std::vector<plat::Touch>{plat::Touch(0, plat::Vector2(300.0f, 200.0f), plat::TouchPhase::Stationary)}
             : std::vector<plat::Touch>{});
  }
  // Calls the charge step directly and not through the engine's clock, so the number of steps is
  // exact. Each step adds 0.02 s.
  void steps(int n) {
    for (int i = 0; i < n; ++i) rig.view().chargeArmedAmmo();
  }
  std::size_t shots() const {
    std::size_t n = 0;
    // The comparison adds 1 for each recorded shot. Other kinds of action in the record are left
    // out of the count.
    for (const auto& action : BattleSceneBehaviour::record->actions) n += action->type == UseAmmoAction::kType;
    return n;
  }

  FightRowsRig rig;
  CommonSetting* settings = nullptr;
  std::shared_ptr<Ammo> first, second;
};

TEST_F(WeaponRow, SlotsFollowTheWeaponBuildingAndTheLoadout) {
  model().RefreshAmmos();
  ASSERT_EQ(model().ammos.size(), 3u);
  EXPECT_EQ(button(0)->IconProperty.get(), "ammo_icon_1");
  EXPECT_EQ(button(0)->CountProperty.get(), 3);
  EXPECT_FALSE(button(0)->IsEmptyProperty.get());
  EXPECT_EQ(button(1)->CountProperty.get(), 5) << "at most what a battle carries";
  EXPECT_TRUE(button(2)->IsLockProperty.get());
  EXPECT_TRUE(button(2)->IsEmptyProperty.get());
  // Filled by RefreshAmmos with types 1 and 2. Type 3 is owned but has no slot, so it stays out.
  EXPECT_EQ(AmmoManager::RealBattleAmmo.size(), 2u);
  EXPECT_EQ(second->BallteLastCount, 5);

  ammoRow(4, 2, 5, 601);
  model().RefreshAmmos();
  EXPECT_FALSE(AmmoManager::RealBattleAmmo.contains(4)) << "a slot past the row is left out";
  AmmoManager::ammos.erase(4);

  // In a 3v3 game the row is laid out from this map and not from the owned types. It holds only
  // type 1, so the second slot is empty although type 2 is still owned.
  AmmoManager::AmmoMap war;
  war.insert_or_assign(std::int8_t(1), first);
  AmmoManager::warAmmos = [&war] { return &war; };
  model().RefreshAmmos();
  EXPECT_FALSE(button(2)->IsLockProperty.get()) << "a 3v3 game opens all three";
  EXPECT_TRUE(button(1)->IsEmptyProperty.get());
  // The hook refers to the local map above and must not outlive it.
  AmmoManager::warAmmos = nullptr;
}

TEST_F(WeaponRow, AHeldChargeFiresOnStep101AndIsRecordedOnceWithItsFloats) {
  layOut();
  model().SetAmmosByIndex(0);
  ASSERT_EQ(model().LastAmmoSelected(), button(0));
  EXPECT_EQ(AmmoManager::battleUseAmmo, first);
  // Focus fire is held back as long as a weapon is armed, since the same touch is used for aiming
  // it.
  EXPECT_FALSE(BattleManager::canSetFire);
  touch(true);
  // 50 steps of 0.02 s are 1.0 s, half of the 2 s charge, which gives the 50%.
  steps(50);
  EXPECT_EQ(button(0)->left.get()->text, "1.0S");
  EXPECT_EQ(button(0)->right.get()->text, "50%");
  EXPECT_TRUE(button(0)->dragIcon.get()->activeSelf());
  steps(50);
  EXPECT_EQ(shots(), 0u) << "100 steps of 0.02 s sum to just below 2 s";
  steps(1);
  ASSERT_EQ(shots(), 1u);
  EXPECT_EQ(rig.requests.count(3006, 30), 1u);
  EXPECT_FALSE(button(0)->BeSelectedProperty.get());
  EXPECT_EQ(model().LastAmmoSelected(), button(0)) << "armed until the server answers";
  // Another 200 steps are 4 s, enough for nearly two more charges. The button is still armed, so
  // this shows that a shot already sent blocks a second one.
  steps(200);
  EXPECT_EQ(shots(), 1u);

  const auto& shot = static_cast<const UseAmmoAction&>(*BattleSceneBehaviour::record->actions.back());
  EXPECT_EQ(shot.weaponSid, 601);
  // The shot is booked for the coming frame, so the next FixedUpdate picks it up and a replay
  // carries it out at the same frame number.
  EXPECT_EQ(shot.frame, BattleSceneBehaviour::battleFrame + 1);
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  BattleSceneBehaviour::current.get()->FixedUpdate();
  ASSERT_EQ(BattleSceneBehaviour::lastFrameActions().size(), 1u) << "the next tick carries the shot out once";
  EXPECT_EQ(BattleSceneBehaviour::lastFrameActions().front().get(), &shot);
  EXPECT_EQ(BattleSceneBehaviour::battleFrame, shot.frame);
  const plat::Ray ray = plat::Camera::main()->ScreenPointToRay(plat::Vector3(300.0f, 200.0f, 0.0f));
  // The bytes are compared and not the values: a replay needs the very same floats, and == would
  // take 0.0 and -0.0 as equal.
  EXPECT_EQ(std::memcmp(&shot.origin, &ray.origin, sizeof ray.origin), 0);
  Corvane::Net::ByteBuffer written;
  BattleSceneBehaviour::record->bytesWrite(written);
  // A second buffer is made from the written bytes, so reading begins at the first byte.
  Corvane::Net::ByteBuffer bytes(written.byteArry());
  const auto read = BattleRecord::bytesRead(bytes);
  ASSERT_TRUE(read && read->actions.size() == 1u);
  const auto& back = static_cast<const UseAmmoAction&>(*read->actions.front());
  EXPECT_EQ(back.frame, shot.frame);
  EXPECT_EQ(std::memcmp(&back.origin, &shot.origin, sizeof shot.origin), 0);
  EXPECT_EQ(std::memcmp(&back.dir, &shot.dir, sizeof shot.dir), 0);
  EXPECT_EQ(std::memcmp(&back.up, &shot.up, sizeof shot.up), 0);
}

TEST_F(WeaponRow, LiftingTheFingerDropsTheCharge) {
  layOut();
  model().SetAmmosByIndex(0);
  touch(true);
  // 80 steps are 1.6 s. If lifting the finger kept them, the next 80 would go past 2 s and fire;
  // with the charge dropped it takes the full 101 again, 80 + 21.
  steps(80);
  touch(false);
  steps(1);
  EXPECT_FLOAT_EQ(button(0)->curTime, 0.0f);
  EXPECT_FLOAT_EQ(button(0)->percent.get()->fillAmount, 0.0f);
  EXPECT_FALSE(button(0)->dragIcon.get()->activeSelf());
  touch(true);
  steps(80);
  EXPECT_EQ(shots(), 0u) << "the charge starts again from 0";
  steps(21);
  EXPECT_EQ(shots(), 1u);
}

// There are two ways to disarm. Picking the armed button again allows focus fire at once, while
// clearing the selection in another way allows it only after setFireResetTime, here 0.5 s.
TEST_F(WeaponRow, RePickingDisarmsAndAllowsFocusFireAtOnceOtherDisarmsAfterTheInterval) {
  rig.view().setFireResetTime = 0.5f;
  model().RefreshAmmos();
  model().SetAmmosByIndex(0);
  model().SetAmmosByIndex(0);
  EXPECT_FALSE(model().LastAmmoSelected());
  EXPECT_FALSE(AmmoManager::battleUseAmmo);
  EXPECT_TRUE(BattleManager::canSetFire);

  model().SetAmmosByIndex(1);
  EXPECT_TRUE(button(1)->BeSelectedProperty.get());
  // Dragging another button disarms the one in use first, so two buttons are not armed together.
  model().OnDragAndReleaseAmmo(0);
  EXPECT_FALSE(button(1)->BeSelectedProperty.get());
  EXPECT_EQ(model().LastAmmoSelected(), button(0)) << "the dragged button is armed";
  model().LastAmmoSelected(nullptr);
  EXPECT_FALSE(BattleManager::canSetFire);
  rig.advance(0.7f);
  EXPECT_TRUE(BattleManager::canSetFire);
}

TEST_F(WeaponRow, AnswersCoolTheButtonsDownAndCorrectTheCounts) {
  struct Case {
    BattleType mode;
    std::int32_t ownedAfter;
  };
  for (const Case& c : {Case{BattleType::PVP, 6}, Case{BattleType::Drill, 7}}) {
    BattleManager::battleMode = c.mode;
    // The stock is set anew for each case, because the PVP answer has lowered it by one.
    second->Count = 7;
    first->Count = 0;
    model().RefreshAmmos();
    model().SetAmmosByIndex(1);
    // The last argument is the type that was used. Its button cools down for the second time, 10
    // s, and the other buttons that have weapons for the first, 3 s.
    model().AMMO_USE_RSP(3.0f, 10.0f, 2);
    EXPECT_TRUE(button(1)->isCDProperty.get());
    EXPECT_FLOAT_EQ(button(1)->currentTime, 10.0f);
    // The button falls from the 5 carried to 4 in both modes, while the owned stock falls from 7
    // to 6 only outside a drill.
    EXPECT_EQ(button(1)->CountProperty.get(), 4);
    EXPECT_EQ(second->Count, c.ownedAfter) << "a drill keeps the stock";
    EXPECT_FALSE(button(0)->isCDProperty.get()) << "no weapons owned: no cool-down";
    EXPECT_FALSE(model().LastAmmoSelected()) << "the armed button is disarmed";
    model().SetAmmosByIndex(1);
    EXPECT_FALSE(model().LastAmmoSelected()) << "cooling down";
  }
  first->Count = 3;
  model().RefreshAmmos();
  model().AMMO_USE_RSP(3.0f, 10.0f, 2);
  EXPECT_FLOAT_EQ(button(0)->currentTime, 3.0f);
  EXPECT_EQ(button(0)->TimeProperty.get(), "3.00 s");
  rig.advance(3.1f);
  EXPECT_FALSE(button(0)->isCDProperty.get());
  EXPECT_TRUE(button(1)->isCDProperty.get());
  // 3.1 + 7.1 = 10.2 s, just past the 10 s of the used type.
  rig.advance(7.1f);
  EXPECT_FALSE(button(1)->isCDProperty.get());

  // An error answer carries the type and its true count, and the button takes that count over. At
  // 0 it can no longer be armed.
  model().AMMO_USE_Err_RSP(2, 0);
  EXPECT_EQ(button(1)->CountProperty.get(), 0);
  model().SetAmmosByIndex(1);
  EXPECT_FALSE(model().LastAmmoSelected()) << "nothing left to arm";
}

TEST_F(WeaponRow, ACoolDownShowsTwoDecimalsAndNoneStartsAtZero) {
  AmmoUseButton slot(nullptr, plat::Vector3());
  slot.SetCDTime(0.0f);
  EXPECT_FALSE(slot.isCDProperty.get());
  slot.SetCDTime(9.5f);
  EXPECT_EQ(slot.TimeProperty.get(), "9.50 s");
  // DecreaseCount returns whether the slot is still cooling down. After 9.0 of 9.5 s it does,
  // after another 0.5 s nothing is left, and a call past the end also returns false without going
  // wrong.
  EXPECT_TRUE(slot.DecreaseCount(9.0f));
  EXPECT_FALSE(slot.DecreaseCount(0.5f));
  EXPECT_FALSE(slot.DecreaseCount(0.5f)) << "over";
}

TEST_F(WeaponRow, AutoCombatAimsAtItsPointWithoutATouch) {
  auto& automatic = rig.h.engine().CreateObject("Automatic").AddComponent<AutomaticCombatStateManager>();
  automatic.isAutomaticCombat(true);
  layOut();
  const plat::Vector3 point(1.0f, 0.0f, 30.0f);
  model().Automatic_TacticalWeapon(0, point);
  EXPECT_EQ(model().LastAmmoSelected(), button(0));
  // No finger is down, which would drop the charge of a player. In auto-combat the charge runs on
  // and fires at step 101 all the same.
  touch(false);
  steps(101);
  ASSERT_EQ(shots(), 1u);
  // The point in the world is projected to the screen and takes the place of the touch, so the
  // shot goes through the same aiming as a manual one.
  const plat::Vector3 aimed = plat::Camera::main()->WorldToScreenPoint(point);
  EXPECT_FLOAT_EQ(rig.view().firePos.x, aimed.x);
  EXPECT_FLOAT_EQ(rig.view().firePos.y, aimed.y);
  automatic.isAutomaticCombat(false);
}

}  // namespace ammo_use_button_test
