/*
 * Sets up a small battle without the game's boot: an engine harness, one scene object, the effect
 * table and a template source, with units spawned straight into the scene's side lists. Ready and
 * Start only switch the shared battle state; Steps then drives the engine until the battle clock
 * has moved as far as asked. Actions queued through InStep wait in the rig until StepActions runs
 * them inside a battle step. Much of the state is static and shared by the process, so the
 * constructor resets it and the destructor puts it back, which means two rigs must not be alive at
 * once.
 */
#include "tests/support/BattleRig.h"

#include "tests/support/LogCapture.h"
#include "tests/support/PackageTemplates.h"

#include <stdexcept>

#include <pugixml.hpp>

#include "battle/effects/BattleComponents.h"
#include "battle/buffs/ShieldBuffs.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleEndDigest.h"
#include "battle/session/BattleManager.h"
#include "core/RandomNew.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/TableXml.h"
#include "core/timer/TimeEventManager.h"
#include "platform/phys/Collider.h"
#include "platform/sim/DrawCheck.h"
#include "platform/sys/FileIo.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"

namespace testing_support {

namespace {

using plat::ui::TemplateBuilder;

// Runs the queued actions at the start of each battle step.
class StepActions : public plat::Behaviour {
 public:
  // A low order puts this ahead of behaviours with a higher one, so that they see an action's
  // effects within the same step.
  static constexpr int executionOrder = -100;
  std::vector<std::function<void()>>* pending = nullptr;
  void FixedUpdate() override {
    // Outside a running battle the queue is kept, so actions queued before Start run in the first
    // battle step.
    if (BattleManager::sceneState != BattleState::BATTLE_IN_BATTLE) return;
    // The queue is emptied before anything runs, because an action may queue another: that one
    // lands in the fresh list and waits for the next step instead of growing the vector being
    // walked.
    auto due = std::move(*pending);
    pending->clear();
    for (auto& action : due) action();
  }
};

// The effect templates of the fixture rows; the package's come first (the taunt line).
std::shared_ptr<const plat::ui::Template> effectTemplate(std::string_view path) {
  if (path == "fx_one") return TemplateBuilder("fx_one").child(TemplateBuilder("layer")).build("fx_one");
  if (path == "fx_two") {
    return TemplateBuilder("fx_two")
        .child(TemplateBuilder("layer"))
        .child(TemplateBuilder("flash").component("ParticleSystem", {{"duration", 0.5}, {"playOnAwake", false}}))
        .build("fx_two");
  }
  if (path == "fx_release" || path == "fx_pulse") {
    return TemplateBuilder(std::string(path)).build(std::string(path));
  }
  // Null means the path is not known here, and the lookup goes on to the sources a test has added.
  return nullptr;
}

// Only the battle effect rows are filled; the other tables stay empty, so code under test that
// looks up other samples finds no rows from here.
std::shared_ptr<SampleFactory> loadTables() {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  std::string text =
      plat::fileio::readFile(std::string(CORVANE_TEST_DATA_DIR) + "/tables/sample.battleeffect.xml", 1 << 20).bytes;
  pugi::xml_document document;
  tablexml::parse(document, text);
  tablexml::readRows(document, tables->battleEffectSample);
  return tables;
}

}  // namespace

BattleRig::BattleRig(double uptime) : harness_(std::make_unique<Harness>()) {
  RegisterServiceComponents();
  RegisterBattleComponents();
  ResourcesLoader::ResetForTests();
  ResourcesLoader::Hooks hooks;
  // The first source that knows the path wins: the package, then the fixture rows, then the added
  // sources in the order they were added. An added template therefore cannot replace a package
  // one. The hook holds this rig's address, so it must be dropped before the rig is gone.
  hooks.source = [this](std::string_view path) -> ResourcesLoader::TemplatePtr {
    if (auto held = PackageTemplateOrNone(path)) return held;
    if (auto found = effectTemplate(path)) return found;
    for (const auto& source : templates_) {
      if (auto found = source(path)) return found;
    }
    return nullptr;
  };
  // True in the ready state as well as in the running battle, since only BATTLE_END counts as
  // outside.
  hooks.inBattleScene = [] { return BattleManager::sceneState != BattleState::BATTLE_END; };
  ResourcesLoader::SetHooks(hooks);
  {
    LogCapture quiet;  // the fixture's unreadable row warns at every load
    tables_ = loadTables();
  }
  SampleFactoryComponent::setTables(tables_);
  BattleManager::sceneState = BattleState::BATTLE_END;
  BattleSceneBehaviour::ClearScene();
  // A fixed seed makes the draws from RandomNew repeat from one rig to the next.
  RandomNew::seed(12345);
  // The earlier setting is kept so that the destructor can hand it back.
  drawCheckWas_ = plat::sim::DrawCheck::enabled();
  plat::sim::DrawCheck::setEnabled(true);
  plat::sim::DrawCheck::ResetCount();

  auto& scene = harness_->engine().CreateObject("BattleScene");
  scene.AddComponent<StepActions>().pending = &pending_;
  scene.AddComponent<BattleSceneBehaviour>();
  scene_ = scene;
  if (uptime > 0.0) {
    // Coarse frames make a long uptime cheap: 10 seconds take about 40 frames of 0.25 s instead of
    // 500 of 0.02 s. The fine frame length is restored before the test begins.
    harness_->setFrameSeconds(0.25f);
    harness_->advance(float(uptime));
    harness_->setFrameSeconds(0.02f);
  }
  harness_->frames(1);
}

BattleRig::~BattleRig() {
  BattleManager::sceneState = BattleState::BATTLE_END;
  // Effects are cleared while the engine still exists, since the harness reset below takes the
  // engine down.
  BattleEffectManager::ClearEffects();
  // The running flag goes off before the teardown, so that draws made there do not count as made
  // during a battle.
  plat::sim::DrawCheck::setBattleRunning(false);
  plat::sim::DrawCheck::setEnabled(drawCheckWas_);
  harness_.reset();
  BattleSceneBehaviour::ClearScene();
  // A battle a test started and left open would otherwise end as left when the next one starts.
  BattleEndDigest::Close(BattleEndPath::ScreenLeft);
  // The generator is a member of the rig, so a global pointer to it would dangle. One that a test
  // installed itself is left alone.
  if (plat::sim::RunningBattleRandom() == &battleRandom_) plat::sim::SetRunningBattleRandom(nullptr);
  TimeEventManager::Instance().Release();
  SampleFactoryComponent::setTables(nullptr);
  ResourcesLoader::ResetForTests();
}

template <class T>
T& BattleRig::spawn(const std::string& name, FightBehaviorType kind, BattleCamp camp, const UnitSetup& setup) {
  auto& object = harness_->engine().CreateObject(name);
  object.transform().setPosition(setup.position);
  object.transform().setEulerAngles(setup.euler);
  // A box with any side at zero or below gives no box collider, and the lookup below then has none
  // from here to find.
  if (setup.box.x > 0 && setup.box.y > 0 && setup.box.z > 0) {
    auto& box = object.AddComponent<plat::phys::BoxCollider>();
    box.setSize(setup.box);
  }
  T& unit = object.template AddComponent<T>();
  unit.m_FightBehaviorType = kind;
  unit.m_colider = object.GetComponent<plat::phys::Collider>();
  std::shared_ptr<Fightable> record;
  // Code that needs a Ship record, such as its produceType, works only with shipRecord set;
  // otherwise the unit carries a plain Fightable and produceType is ignored.
  if (setup.shipRecord) {
    auto ship = std::make_shared<::Ship>();
    ship->produceType = setup.produceType;
    record = ship;
  } else {
    record = std::make_shared<Fightable>();
  }
  record->name = name;
  record->armorArgs = {1.0f, 1.0f, 1.0f};
  record->life = setup.life;
  record->setCurrentLife(setup.life);
  unit.record = record;
  unit.setBattleCamp(camp);
  // Weapons and the AI state exist only on armed types; for other types setup.weapons has no
  // effect. With two weapons the sids are 100 and 101, each a cannon with an attack of 10.
  if constexpr (std::is_base_of_v<ArmerBehavior, T>) {
    for (int i = 0; i < setup.weapons; ++i) {
      auto weapon = std::make_shared<Weapon>();
      weapon->sid = std::int16_t(100 + i);
      weapon->attackType = Weapon::CANNON;
      weapon->originAttack = 10.0f;
      auto& behaviour = object.template AddComponent<WeaponBehaviour>();
      behaviour.initWeapon(weapon, unit);
      unit.weapons.emplace_back(behaviour);
    }
    // A fixture state: its lazy-phase draw is the rig's, not the battle step's.
    bool running = plat::sim::DrawCheck::battleRunning();
    plat::sim::DrawCheck::setBattleRunning(false);
    unit.mAIState = std::make_shared<AIState>();
    plat::sim::DrawCheck::setBattleRunning(running);
  }
  (unit.IsAttacker() ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders).emplace_back(unit);
  return unit;
}

TestShip& BattleRig::Ship(const std::string& name, BattleCamp camp, const UnitSetup& setup) {
  return spawn<TestShip>(name, FightBehaviorType::ship, camp, setup);
}

TestGuard& BattleRig::Guard(const std::string& name, BattleCamp camp, const UnitSetup& setup) {
  return spawn<TestGuard>(name, FightBehaviorType::guard, camp, setup);
}

TestArmed& BattleRig::Unit(const std::string& name, FightBehaviorType kind, BattleCamp camp, const UnitSetup& setup) {
  return spawn<TestArmed>(name, kind, camp, setup);
}

void BattleRig::AddTemplates(ResourcesLoader::TemplateSource source) { templates_.push_back(std::move(source)); }

std::shared_ptr<BattleEffect> BattleRig::Row(std::int16_t sid) const {
  // A missing row throws here, so a wrong sid fails by name instead of as a null pointer later in
  // the test.
  auto row = tables_->battleEffectSample.getInstance(sid);
  if (!row) throw std::runtime_error("no effect row " + std::to_string(sid));
  return row;
}

void BattleRig::AddRow(const BattleEffect& row) {
  // The table gets a clone, so the caller can go on changing its own row without touching the one
  // added.
  tables_->battleEffectSample.Add(std::static_pointer_cast<BattleEffect>(row.Clone()));
}

void BattleRig::Ready() { BattleManager::sceneState = BattleState::BATTLE_READY; }

void BattleRig::Start() {
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  // A generator installed before Start is kept, which lets a test supply its own sequence.
  if (!plat::sim::RunningBattleRandom()) plat::sim::SetRunningBattleRandom(&battleRandom_);
  plat::sim::DrawCheck::setBattleRunning(true);
}

void BattleRig::Steps(int count) {
  // Far more fixed steps than a pause lasts: the battle clock only moves while the battle runs.
  constexpr long kMaxIdleSteps = 100'000;
  // Counts steps of the battle clock, not of the engine: from step 40, Steps(5) runs until 45,
  // even if a pause uses up 30 fixed steps on the way. A count of 0 returns at once.
  std::int64_t target = BattleSceneBehaviour::clock().steps() + count;
  long idle = 0;
  while (BattleSceneBehaviour::clock().steps() < target) {
    const std::int64_t before = BattleSceneBehaviour::clock().steps();
    harness_->fixedSteps(1);
    // Progress sets the idle count back to 0, so only an unbroken run of unmoving steps reaches
    // the limit and throws.
    idle = BattleSceneBehaviour::clock().steps() == before ? idle + 1 : 0;
    if (idle >= kMaxIdleSteps) throw std::runtime_error("BattleRig::Steps: the battle clock does not move (battle not started?)");
  }
}

void BattleRig::InStep(std::function<void()> action) { pending_.push_back(std::move(action)); }

// The condition is tested before each step, so one that already holds returns 0. A result equal to
// limit is ambiguous: the condition may have come true on the last step or not at all, and the
// caller has to test it again to know.
int BattleRig::StepsUntil(const std::function<bool()>& done, int limit) {
  int taken = 0;
  while (!done() && taken < limit) {
    Steps(1);
    ++taken;
  }
  return taken;
}

// Time on the battle clock, which does not include the uptime given to the constructor.
float BattleRig::clock() const { return BattleSceneBehaviour::clock().time(); }
std::int64_t BattleRig::step() const { return BattleSceneBehaviour::clock().steps(); }

// Delivers a hit directly, without a flying projectile, at the unit's own position. With
// throughShield an active shield buff receives it in place of the unit; if there is none, the unit
// takes it as usual. The event lives on the stack, so it is valid only during the call.
void BattleRig::Hit(FightBehavior& unit, float damage, FightBehavior* releaser, std::shared_ptr<Weapon> weapon,
                    const plat::Vector3& direction, bool throughShield) {
  HitEvent hit(unit.transform().position(), damage, releaser, std::move(weapon));
  hit.SetDirction(direction);
  if (throughShield) {
    if (auto* shield = unit.getBuff<ShieldBuff>()) {
      shield->OnAmmoHit(&hit);
      return;
    }
  }
  unit.OnAmmoHit(&hit);
}

}  // namespace testing_support
