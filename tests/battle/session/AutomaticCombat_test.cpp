// The auto-combat: weapon and target preferences, the switch's delayed start, the help
// throttle and the chain of fleets thrown in.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "tests/battle/session/FleetRecords.h"
#include "tests/battle/session/SessionUnits.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"

namespace {

using AmmoType = TacticalWeaponState::AmmoType;
using BattleAmmo = TacticalWeaponState::BattleAmmo;
using Id = AutomaticCombatStateID;
using plat::Vector3;
using testing_support::UnitSetup;

// Has no behaviour of its own; it is a host for the routine that drives the timers, without which
// no delay in these tests would run out.
class TimerScan : public plat::Behaviour {};

using session_fakes::at;

// Surrounds the manager with fakes on both sides: the carried list answers its questions about
// ammunition, the fake fleet stands as the attacker, and listeners write down its shots, throws
// and state changes. The listeners and the ammunition hook capture this object, so it has to stay
// where it was built.
struct AutoRig {
  testing_support::BattleRig rig;
  AutomaticCombatStateManager* manager = nullptr;
  std::vector<BattleAmmo> carried;
  std::shared_ptr<session_fakes::FakeFleet> fleet = std::make_shared<session_fakes::FakeFleet>();
  std::vector<std::pair<std::int32_t, Vector3>> shots;
  std::vector<std::int32_t> thrown;
  std::vector<Id> switches;
  // Declared after the vectors that the listeners write to, and therefore destroyed before them.
  Messenger::Subscription onShot, onThrow, onState;

  AutoRig() {
    // Hands out a copy of the first entry of that type, so a test changes what the manager sees by
    // editing the carried list, and the manager sees it at its next question.
    AutomaticCombatStateManager::realBattleAmmo = [this](AmmoType type) -> std::optional<BattleAmmo> {
      for (const BattleAmmo& a : carried)
        if (a.type == type) return a;
      return std::nullopt;
    };
    BattleManager::attacker(fleet);
    auto& boot = rig.harness().engine().CreateObject("Boot");
    manager = &boot.AddComponent<AutomaticCombatStateManager>();
    // Sits on the manager's own object, so destroying that object stops the timers as well.
    boot.AddComponent<TimerScan>().StartRoutine("timer", TimeEventManager::Instance().timer());
    onShot = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_Automatic_TacticalWeapon,
        Listener<std::int32_t, Vector3>(this, "shot", [this](const std::int32_t& slot, const Vector3& at) {
          shots.emplace_back(slot, at);
        })));
    onThrow = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_Automatic_Battleship,
        Listener<std::int32_t>(this, "throw", [this](const std::int32_t& index) { thrown.push_back(index); })));
    onState = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_Change_AutomaticState, Listener<Id>(this, "state", [this](const Id& id) { switches.push_back(id); })));
  }
  // Both are static and would outlive the rig: the hook holds a pointer to this object, and the
  // next test would otherwise start with this fleet.
  ~AutoRig() {
    AutomaticCombatStateManager::realBattleAmmo = nullptr;
    BattleManager::attacker(nullptr);
  }
  TacticalWeaponState& tactical() { return *manager->tacticalWeapon(); }
  // The default target list "4" is the kind that an ordinary ship answers to, so one enemy ship is
  // enough for a weapon to have a target.
  void carry(AmmoType type, std::int32_t slot, std::int32_t count, std::string targets = "4") {
    carried.push_back({type, slot, count, std::move(targets)});
  }
  // Enters no state by itself; the first one comes after a delay, so a test has to wait before it
  // looks.
  void switchOn() {
    manager->isAutomaticCombat(true);
    manager->SetBegainStateId();
  }
  void wait(float seconds) { rig.harness().advance(seconds); }
};

// The two refused additions leave the four states as they are, and so does deleting the null id.
// Deleting Idle is the one change that counts, 4 - 1 = 3.
TEST(AutomaticCombat, TheManagerRegistersItsFourStatesOnceAndRefusesRepeats) {
  AutoRig r;
  EXPECT_EQ(AutomaticCombatStateManager::Instance.get(), r.manager);
  EXPECT_EQ(r.manager->states.size(), 4u);
  testing_support::LogCapture log;
  r.manager->AddState(nullptr);
  r.manager->AddState(std::make_shared<BattleshipState>());
  EXPECT_TRUE(log.contains("FSM ERROR: Null reference is not allowed"));
  EXPECT_TRUE(log.contains("FSM ERROR:Already has this state"));
  r.manager->DeleteState(Id::NullStateId);
  r.manager->DeleteState(Id::Idle);
  EXPECT_EQ(r.manager->states.size(), 3u);
}

TEST(AutomaticCombat, WeaponPreferencesByHelpModeAndLife) {
  AutoRig r;
  TacticalWeaponState& t = r.tactical();
  using V = std::vector<AmmoType>;
  EXPECT_EQ(t.GetAmmoType(), (V{AmmoType::ShockBomb, AmmoType::DecompositionBeam, AmmoType::Terminator,
                                AmmoType::Splitter, AmmoType::InterferenceBomb}));
  // In help mode the list holds healing weapons alone, and the ship's remaining life sets their
  // order: at 0.5 the potent one comes first, at 0.6 the other.
  t.needHelp = true;
  t.shipHpRate = 0.5f;
  EXPECT_EQ(t.GetAmmoType(), (V{AmmoType::PotentTreatment, AmmoType::TreatmentArm}));
  t.shipHpRate = 0.6f;
  EXPECT_EQ(t.GetAmmoType(), (V{AmmoType::TreatmentArm, AmmoType::PotentTreatment}));

  // Unequipped and used-up weapons are passed; with no own unit the interference bomb
  // and every healing weapon are too.
  struct Case {
    std::vector<BattleAmmo> carried;
    bool ownUnit;
    bool help;
    std::optional<AmmoType> chosen;
  };
  // In the first case the shock bomb has 3 left but slot 0, which means not equipped, and the
  // terminator has a slot but 0 left, so the choice falls through to the splitter. The other cases
  // change only the own unit to show that the same weapon is taken with one and passed without.
  const Case cases[] = {
      {{{AmmoType::ShockBomb, 0, 3, "4"}, {AmmoType::Terminator, 2, 0, "4"}, {AmmoType::Splitter, 3, 1, "4"}},
       false, false, AmmoType::Splitter},
      {{{AmmoType::InterferenceBomb, 1, 1, "4"}}, false, false, std::nullopt},
      {{{AmmoType::InterferenceBomb, 1, 1, "4"}}, true, false, AmmoType::InterferenceBomb},
      {{{AmmoType::TreatmentArm, 1, 1, "4"}}, true, true, AmmoType::TreatmentArm},
      {{{AmmoType::TreatmentArm, 1, 1, "4"}}, false, true, std::nullopt},
  };
  auto& own = r.rig.Ship("own", BattleCamp::Attacker);
  for (const Case& c : cases) {
    r.carried = c.carried;
    // Takes the unit off the list without destroying it, so a later case can put it back; the
    // check for an empty list keeps it from being entered twice.
    if (!c.ownUnit) std::erase(BattleSceneBehaviour::Attackers, plat::Ref<FightBehavior>(own));
    if (c.ownUnit && BattleSceneBehaviour::Attackers.empty()) BattleSceneBehaviour::Attackers.emplace_back(own);
    // Set anew in each round, because a failed choice clears it.
    t.needHelp = c.help;
    t.shipHpRate = 0.5f;
    EXPECT_EQ(t.ChooseAmmos(), c.chosen.has_value());
    if (c.chosen) {
      ASSERT_TRUE(t.ammo);
      EXPECT_EQ(t.ammo->type, *c.chosen);
      EXPECT_EQ(t.needHelp, c.help);
    } else {
      EXPECT_FALSE(t.ammo);
      EXPECT_FALSE(t.needHelp) << "a failed choice leaves help mode";
    }
  }
}

// The order of the kinds decides, not the distance: "1, 4" picks the station at 9 although the
// ship stands nearer at 5. A kind with no unit, such as 3 here, is passed over, a blank after the
// comma does no harm, and a list with no match gives null.
TEST(AutomaticCombat, TargetsFollowTheAmmunitionsListOfKinds) {
  AutoRig r;
  auto& station = r.rig.Unit("station", FightBehaviorType::colonizeShip, BattleCamp::Defender, at({0, 0, 9}));
  auto& ship = r.rig.Ship("ship", BattleCamp::Defender, at({0, 0, 5}));
  EXPECT_EQ(TacticalWeaponState::GetFightBehavior("4,1"), &ship);
  EXPECT_EQ(TacticalWeaponState::GetFightBehavior("1, 4"), &station);
  EXPECT_EQ(TacticalWeaponState::GetFightBehavior("3,1"), &station);
  EXPECT_EQ(TacticalWeaponState::GetFightBehavior(""), nullptr);
  EXPECT_EQ(TacticalWeaponState::GetFightBehavior("2"), nullptr);
  std::erase(BattleSceneBehaviour::Defenders, plat::Ref<FightBehavior>(ship));
  EXPECT_EQ(TacticalWeaponState::GetFightBehavior("4,1"), &station) << "only the colonize ship left";
}

// Goes through a whole round: delay, one shot, no ammunition left, fleets, nothing left at all,
// and finally the reset.
TEST(AutomaticCombat, SwitchedOnItFiresAfterTheDelayThenFallsBackToTheFleets) {
  AutoRig r;
  r.rig.Start();
  r.rig.Ship("own", BattleCamp::Attacker);
  r.rig.Ship("enemy", BattleCamp::Defender, at({1, 2, 3}));
  r.carry(AmmoType::Terminator, 2, 1);
  r.fleet->setArray({std::make_shared<session_fakes::FakeFormation>(3)});
  r.switchOn();
  // Must neither cancel the start for good nor bring it forward: nothing is entered after 0.1
  // seconds, and the weapon state is there after 0.3.
  r.manager->isAutomaticCombat(false);  // off and on again inside the delay
  r.manager->isAutomaticCombat(true);
  r.wait(0.1f);
  EXPECT_EQ(r.manager->CurrentStateID(), Id::NullStateId);
  r.wait(0.2f);
  ASSERT_EQ(r.manager->CurrentStateID(), Id::TacticalWeapon);
  // The second step is there to prove that the state does not fire again by itself while it waits
  // for the reply.
  r.rig.Steps(2);
  ASSERT_EQ(r.shots.size(), 1u) << "one shot per arming";
  // The weapon sits in slot 2 and the event carries 1: carried slots count from 1, the event's
  // from 0.
  EXPECT_EQ(r.shots[0].first, 1);
  EXPECT_EQ(r.shots[0].second, Vector3(1, 2, 3));

  // Has to be used up before the reply is handled, since the reply makes the manager choose again.
  // With no weapon left it turns to the fleets and throws slot 0 in at once.
  r.carried[0].BallteLastCount = 0;  // the reply took the last one
  r.manager->AMMO_USE_RSP(0, 0, 0);
  EXPECT_EQ(r.manager->CurrentStateID(), Id::Battleship);
  EXPECT_EQ(r.thrown, std::vector<std::int32_t>{0});

  // Without fleets either: only the id is cleared, the state object stays.
  r.manager->CurrentStateID(Id::TacticalWeapon);
  // Now neither a weapon nor a fleet is left, so the end of the cooldown has no state to go to.
  r.fleet->array().clear();
  r.manager->AmmosCd_Over();
  EXPECT_EQ(r.manager->CurrentStateID(), Id::NullStateId);
  EXPECT_EQ(r.manager->CurrentState(), &r.tactical());
  EXPECT_EQ(r.switches.back(), Id::TacticalWeapon) << "no event for the bare id";

  // Resetting with the id already clear leaves the object; off, it gets no steps.
  r.manager->ResetManager();
  EXPECT_FALSE(r.manager->isAutomaticCombat());
  EXPECT_EQ(r.manager->CurrentState(), &r.tactical());
  // Gives back the ammunition and the permission to fire, so the switch being off is the one thing
  // that can hold the shot back.
  r.carried[0].BallteLastCount = 1;
  r.tactical().canFire = true;
  r.rig.Steps(2);
  EXPECT_EQ(r.shots.size(), 1u);
}

// Requests come at 0, 2.5 and 3.2 seconds. The first is taken, the second dropped and the third
// taken, which also shows that a dropped request does not start the interval again. Nor does the
// request made while the switch is off, or the first one after it would be lost.
TEST(AutomaticCombat, AHelpRequestIsTakenAtMostOnceInThreeSecondsAndHealsTheHurtUnit) {
  AutoRig r;
  r.rig.Start();
  auto& hurt = r.rig.Ship("hurt", BattleCamp::Attacker, at({4, 0, 0}));
  r.carry(AmmoType::TreatmentArm, 3, 2);
  AutomaticCombatStateManager::Need_Add_Hp(0.5f, hurt);
  EXPECT_EQ(r.manager->CurrentStateID(), Id::NullStateId) << "nothing while the switch is off";
  r.manager->isAutomaticCombat(true);
  AutomaticCombatStateManager::Need_Add_Hp(0.5f, hurt);
  ASSERT_EQ(r.manager->CurrentStateID(), Id::TacticalWeapon);
  r.rig.Steps(1);
  ASSERT_EQ(r.shots.size(), 1u);
  EXPECT_EQ(r.shots[0].first, 2);
  EXPECT_EQ(r.shots[0].second, Vector3(4, 0, 0));

  // Clears the id by hand so that a later return to the weapon state can be told from never having
  // left it.
  r.manager->CurrentStateID(Id::NullStateId);
  r.wait(2.5f);
  AutomaticCombatStateManager::Need_Add_Hp(0.5f, hurt);
  EXPECT_EQ(r.manager->CurrentStateID(), Id::NullStateId) << "dropped inside the interval";
  r.wait(0.7f);
  AutomaticCombatStateManager::Need_Add_Hp(0.5f, hurt);
  EXPECT_EQ(r.manager->CurrentStateID(), Id::TacticalWeapon);
}

// Slot 1 has no ships, so the throws go 0, 2. The second comes more than 1.3 seconds after the
// first and is there after 0.5 more; the empty slot causes no throw event of its own.
TEST(AutomaticCombat, FleetsAreThrownInSlotBySlotPassingAnEmptyOneAndStopWhenSwitchedOff) {
  AutoRig r;
  using session_fakes::FakeFormation;
  r.fleet->setArray({std::make_shared<FakeFormation>(3), std::make_shared<FakeFormation>(0),
                     std::make_shared<FakeFormation>(5)});
  r.switchOn();
  r.wait(0.3f);
  ASSERT_EQ(r.manager->CurrentStateID(), Id::Battleship);
  EXPECT_EQ(r.thrown, std::vector<std::int32_t>{0});
  r.wait(1.3f);
  EXPECT_EQ(r.thrown, std::vector<std::int32_t>{0});
  r.wait(0.5f);
  EXPECT_EQ(r.thrown, (std::vector<std::int32_t>{0, 2}));
  r.wait(3.0f);
  EXPECT_EQ(r.thrown, (std::vector<std::int32_t>{0, 2})) << "the chain ends past the last slot";

  r.thrown.clear();
  // Going through the null id makes the next line a real entry into the state, and a new entry
  // starts the chain at slot 0 again.
  r.manager->CurrentStateID(Id::NullStateId);
  r.manager->CurrentStateID(Id::Battleship);
  EXPECT_EQ(r.thrown, std::vector<std::int32_t>{0});
  r.manager->isAutomaticCombat(false);
  // Longer than the gap between two throws, so a chain that was still alive would have thrown slot
  // 2 by now.
  r.wait(3.0f);
  EXPECT_EQ(r.thrown, std::vector<std::int32_t>{0});
}

// Compares with the number of timers after the rig is built, so timers that belong to others do
// not matter.
TEST(AutomaticCombat, NoTimerOutlivesTheManager) {
  std::size_t before = 0;
  {
    AutoRig r;
    before = TimeEventManager::Instance().count();
    r.manager->isAutomaticCombat(true);
    r.fleet->setArray({std::make_shared<session_fakes::FakeFormation>(1)});
    r.manager->SetBegainStateId();
    EXPECT_GT(TimeEventManager::Instance().count(), before);
    // Nothing advances the clock here, so the count can drop back only because the manager removes
    // its timers as it goes. The rig's own pointer to it dangles from now on, and the rig's
    // destructor does not touch it.
    plat::DestroyImmediate(r.manager->gameObject());
    EXPECT_EQ(TimeEventManager::Instance().count(), before);
    EXPECT_EQ(AutomaticCombatStateManager::Instance.get(), nullptr);
  }
}

}  // namespace
