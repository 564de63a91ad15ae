/*
 * Reads UI and effect templates, makes copies of them and recycles those copies through one pool
 * per template. load caches a template by path and opens its pool; the plain and battle rents take
 * from that same pool or build a new copy, and the return calls put copies back. The loadInstance
 * and loadPanel calls stay outside both cache and pools. All state sits in one LoaderState, whose
 * idle set must always match the pool entries, and pool changes happen under its recursive lock.
 */
#include "ui/services/ResourcesLoader.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <unordered_set>

#include <fmt/format.h>

#include "core/WiringInventory.h"
#include "core/boot/CommonSetting.h"
#include "platform/bind/MissingPathScope.h"
#include "platform/core/Engine.h"
#include "platform/core/LookupMisses.h"
#include "platform/log/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/SceneWalk.h"
#include "ui/services/PooledLifetime.h"
#include "ui/services/TemplateFiles.h"

namespace {

using plat::GameObject;
using plat::Ref;
using TemplateId = ResourcesLoader::TemplateId;

constexpr std::int32_t kDefaultBattlePoolCap = 250;

// An idle copy; the id outlives the copy, so a dead entry can still be forgotten.
struct Idle {
  std::uint64_t id;
  Ref<GameObject> copy;
};
using Pool = std::deque<Idle>;

struct LoaderState {
  ResourcesLoader::Hooks hooks;
  // Keeps the templates alive: entries leave only in ResetForTests, which is why cachedTemplate
  // can hand out a bare pointer.
  std::map<std::string, ResourcesLoader::TemplatePtr, std::less<>> objectMap;
  // Keyed by template id, not path, so returnObjectByID needs no path. Map nodes do not move, so a
  // Pool pointer stays valid while other templates add pools.
  std::map<TemplateId, Pool> pools;
  // Instance ids of every copy that sits in a pool, so that no copy is idle twice.
  std::unordered_set<std::uint64_t> idle;
  std::vector<std::string> battleSrc;
  std::vector<std::string> slgSrc;
  bool wholePanelsOnly = false;
  // Recursive because addObjectToPool holds it while load locks it again, and because destroying
  // copies can call back into the loader.
  std::recursive_mutex poolLock;
};

LoaderState& state() {
  static LoaderState s;
  return s;
}

// The template read from the package (or the injected source), or null.
ResourcesLoader::TemplatePtr readTemplate(std::string_view path) {
  if (path.empty()) return nullptr;
  // An injected source replaces the package completely: when it returns null, the package is not
  // tried.
  const ResourcesLoader::TemplateSource& source = state().hooks.source;
  return source ? source(path) : LoadTemplateFromPackage(path);
}

// The cached template, or null when the path was never loaded.
const plat::ui::Template* cachedTemplate(std::string_view path) {
  const LoaderState& s = state();
  auto it = s.objectMap.find(path);
  return it == s.objectMap.end() ? nullptr : it->second.get();
}

// "unknown component type 'T' at a/b" for the first component the registry lacks; empty when none.
std::string unknownComponent(const plat::ui::TemplateNode& node, const std::string& where) {
  // The path grows from the root down: a bad component on child Btn of root Panel is reported at
  // Panel/Btn. A node's own components are checked before its children.
  const std::string here = where.empty() ? node.name : where + "/" + node.name;
  for (const plat::ui::TemplateComponent& component : node.components) {
    if (!plat::ui::TemplateRegistry::Has(component.type)) {
      return fmt::format("unknown component type '{}' at {}", component.type, here);
    }
  }
  for (const plat::ui::TemplateNode& child : node.children) {
    if (std::string found = unknownComponent(child, here); !found.empty()) return found;
  }
  return {};
}

// "bound path 'a' is not in its model" (or "paths 'a', 'b' are").
std::string missingPaths(const std::vector<std::string>& paths) {
  std::string listed;
  for (const std::string& path : paths) listed += (listed.empty() ? "'" : ", '") + path + "'";
  return paths.size() == 1 ? "bound path " + listed + " is not in its model"
                           : "bound paths " + listed + " are not in its model";
}

void warnRefused(std::string_view path, const std::string& fault) {
  plat::log::warning(fmt::format("UI template {} not opened: {}", path, fault));
}

Pool* poolOf(TemplateId id) {
  auto it = state().pools.find(id);
  return it == state().pools.end() ? nullptr : &it->second;
}

Pool* poolOf(const plat::ui::Template& original) { return poolOf(original.id()); }

// Takes the first entry out of the pool; null when the pool is empty or the entry was dead.
GameObject* takeFirst(Pool& pool) {
  if (pool.empty()) return nullptr;
  Idle entry = pool.front();
  pool.pop_front();
  // Erased even when the copy is dead, or its id would stay in the idle set with no pool entry
  // behind it.
  state().idle.erase(entry.id);
  GameObject* copy = entry.copy.get();
  return copy && !copy->destroying() ? copy : nullptr;
}

// True, with a warning, when the copy already sits in a pool: a second return is ignored.
bool alreadyIdle(const GameObject& copy) {
  if (!state().idle.count(copy.instanceId())) return false;
  plat::log::warning(copy.name() + " is already idle in a pool; the second return is ignored");
  return true;
}

// The set and the queue must change together, under the pool lock. Copies join at the back and
// takeFirst reads the front, so the copy idle longest is reused first.
void admitToPool(Pool& pool, GameObject& copy) {
  state().idle.insert(copy.instanceId());
  pool.push_back({copy.instanceId(), Ref<GameObject>(copy)});
}

void destroyIdle(Pool& pool) {
  LoaderState& s = state();
  while (!pool.empty()) {
    Idle entry = pool.front();
    pool.pop_front();
    // Each entry leaves both the pool and the idle set before its copy is destroyed, so code
    // called back by the destruction finds the two in step.
    s.idle.erase(entry.id);
    if (GameObject* copy = entry.copy.get()) plat::Destroy(*copy);
  }
}

GameObject& makeCopy(const plat::ui::Template& original, std::string_view path) {
  GameObject& copy = original.Instantiate(plat::Engine::current());
  // Pooled copies carry their path as name, which is what the double return warning prints.
  copy.setName(std::string(path));
  return copy;
}

void place(GameObject& copy, const plat::Vector3& position, const plat::Quaternion& rotation) {
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  // Every rent sets the root's local scale to one, so neither the last renter's scale nor one set
  // in the template survives.
  copy.transform().setLocalScale(plat::Vector3::one);
}

void activate(GameObject& copy) {
  if (!copy.activeSelf()) copy.SetActive(true);
}

PooledLifetime* lifetimeOf(GameObject& copy) { return copy.GetComponentIfAny<PooledLifetime>(); }

void rememberOnce(std::vector<std::string>& list, std::string_view path) {
  if (std::find(list.begin(), list.end(), path) == list.end()) list.emplace_back(path);
}

// The hook wins, then the setting, then the default of 250. It is asked on each battle return, so
// a changed value applies from the next return on.
std::int32_t battlePoolCap() {
  const LoaderState& s = state();
  if (s.hooks.battlePoolCap) return s.hooks.battlePoolCap();
  if (const CommonSetting* settings = CommonSetting::Ins()) return settings->战斗对象池上限;
  return kDefaultBattlePoolCap;
}

GameObject* plainTake(const plat::ui::Template& original, std::string_view path) {
  Pool* pool = poolOf(original);
  // The pool can be missing for a cached template, because removeObjectsFromPool erases it while
  // the template stays cached. The rent then yields null.
  if (!pool) return nullptr;
  if (GameObject* copy = takeFirst(*pool)) {
    copy->transform().setPosition(plat::Vector3::zero);
    copy->transform().setRotation(plat::Quaternion::identity);
    // A battle return leaves its copy active, and both kinds of rent share a pool, so the copy may
    // arrive active. Switching it off first gives each reused copy a real change from inactive to
    // active.
    if (copy->activeSelf()) copy->SetActive(false);
    copy->SetActive(true);
    return copy;
  }
  return &makeCopy(original, path);
}

GameObject* battleTake(const plat::ui::Template& original, std::string_view path) {
  Pool* pool = poolOf(original);
  if (!pool) return nullptr;
  // Reused copies already had their path written when they were built, unless they came from
  // addObjectToPool, which writes the template id instead. Activation is left to finishBattleRent.
  if (GameObject* copy = takeFirst(*pool)) {
    if (PooledLifetime* lifetime = lifetimeOf(*copy)) lifetime->EnableLifetime();
    return copy;
  }
  GameObject& copy = makeCopy(original, path);
  if (PooledLifetime* lifetime = lifetimeOf(copy)) {
    // The path goes in before the lifetime is enabled, so the component knows its pool by the time
    // it starts.
    lifetime->SetResName(std::string(path));
    lifetime->EnableLifetime();
  }
  activate(copy);
  return &copy;
}

GameObject* battleRent(std::string_view path) {
  LoaderState& s = state();
  const bool inBattle = s.hooks.inBattleScene && s.hooks.inBattleScene();
  const bool inSlg = s.hooks.inSlg && s.hooks.inSlg();
  // Noted before the load, so a path that fails to load is listed too; clearing it later does
  // nothing. When both hooks answer true, the path goes on both lists.
  if (inBattle) rememberOnce(s.battleSrc, path);
  if (inSlg) rememberOnce(s.slgSrc, path);
  ResourcesLoader::TemplatePtr original = ResourcesLoader::load(path);
  if (!original) return nullptr;
  std::lock_guard lock(s.poolLock);
  return battleTake(*original, path);
}

Ref<GameObject> finishBattleRent(GameObject& copy) {
  ResourcesLoader::ResetParticle(copy);
  activate(copy);
  return Ref<GameObject>(copy);
}

// Runs f on the pool of the path's cached template when that pool holds an entry.
template <class F>
void withFilledPool(std::string_view path, F&& f) {
  // Uses only what is already cached, so clearing a path never loads its template.
  const plat::ui::Template* original = cachedTemplate(path);
  if (!original) return;
  std::lock_guard lock(state().poolLock);
  Pool* pool = poolOf(*original);
  if (pool && !pool->empty()) f(*pool);
}

// Runs f, under the pool lock, on the pool of the path's cached template and
// the copy going back to it. A copy without a cached template or a pool is
// destroyed instead (`noteDestroyed` logs that), one already idle is left alone.
template <class F>
void returnToPool(std::string_view path, const Ref<GameObject>& copyRef, bool noteDestroyed, F&& f) {
  GameObject* copy = copyRef.get();
  if (path.empty() || !copy) return;
  // Nothing is loaded here either: a copy whose path was never loaded through load, such as one
  // from loadInstance, has no pool to go to.
  const plat::ui::Template* original = cachedTemplate(path);
  if (!original) {
    plat::Destroy(*copy);
    return;
  }
  std::lock_guard lock(state().poolLock);
  Pool* pool = poolOf(*original);
  if (!pool) {
    if (noteDestroyed) plat::log::info(copy->name() + " des");
    plat::Destroy(*copy);
    return;
  }
  // Checked before f, which may move, deactivate or destroy the copy; an idle copy must stay as
  // its first return left it.
  if (alreadyIdle(*copy)) return;
  f(*pool, *copy);
}

Ref<GameObject> instanceOf(const plat::ui::Template& original, const plat::Vector3& position,
                           const plat::Quaternion& rotation, const Ref<GameObject>& parent) {
  GameObject& copy = original.Instantiate(plat::Engine::current());
  // Marks an instance made outside the pools; pooled copies are named by path instead. The
  // template's own scale is kept here, unlike in place.
  copy.setName(copy.name() + "(Clone)");
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  if (GameObject* target = parent.get()) copy.SetParent(target, true);
  return Ref<GameObject>(copy);
}

}  // namespace

// Replaces the whole set, including hooks set singly through SetBattleSceneHook or SetSlgHook, so
// those calls have to come after this one.
void ResourcesLoader::SetHooks(Hooks hooks) { state().hooks = std::move(hooks); }

void ResourcesLoader::SetBattleSceneHook(std::function<bool()> inBattleScene) {
  state().hooks.inBattleScene = std::move(inBattleScene);
}

void ResourcesLoader::SetSlgHook(std::function<bool()> inSlg) { state().hooks.inSlg = std::move(inSlg); }

ResourcesLoader::TemplatePtr ResourcesLoader::load(std::string_view path, const plat::SourcePlace& where) {
  if (path.empty()) return nullptr;
  const plat::lookups::Asker asker(where);
  LoaderState& s = state();
  if (auto it = s.objectMap.find(path); it != s.objectMap.end()) return it->second;
  TemplatePtr loaded = readTemplate(path);
  // A failure is not cached, so the next call for the path reads again.
  if (!loaded) return nullptr;
  s.objectMap.emplace(std::string(path), loaded);
  std::lock_guard lock(s.poolLock);
  // Keeps an existing pool, with its idle copies, when another path already brought in a template
  // with the same id.
  s.pools.try_emplace(loaded->id());
  return loaded;
}

Ref<GameObject> ResourcesLoader::rentObject(std::string_view path, const plat::SourcePlace& where) {
  return rentObject(path, plat::Vector3::zero, plat::Quaternion::identity, where);
}

Ref<GameObject> ResourcesLoader::rentObject(std::string_view path, const plat::Vector3& position,
                                            const plat::Quaternion& rotation, const plat::SourcePlace& where) {
  const plat::lookups::Asker asker(where);
  TemplatePtr original = load(path);
  if (!original) return nullptr;
  std::lock_guard lock(state().poolLock);
  GameObject* copy = plainTake(*original, path);
  if (!copy) return nullptr;
  // Placed after plainTake has activated a reused copy at the origin, so code that runs on
  // activation sees position zero and not the requested one.
  place(*copy, position, rotation);
  ResetParticle(*copy);
  activate(*copy);
  return Ref<GameObject>(copy);
}

void ResourcesLoader::returnObjectByName(std::string_view path, const Ref<GameObject>& copyRef) {
  // Detached first, so the idle copy no longer depends on its former parent, then switched off
  // before it joins the pool.
  returnToPool(path, copyRef, true, [](Pool& pool, GameObject& copy) {
    copy.SetParent(nullptr);
    copy.SetActive(false);
    ResetParticle(copy);
    admitToPool(pool, copy);
  });
}

void ResourcesLoader::returnObjectByID(TemplateId id, const Ref<GameObject>& copyRef) {
  GameObject* copy = copyRef.get();
  if (!copy) return;
  LoaderState& s = state();
  std::lock_guard lock(s.poolLock);
  Pool* pool = poolOf(id);
  if (!pool) {
    // With no pool for the id, for example after removeObjectsFromPool, the hook takes over the
    // copy; without a hook it is destroyed.
    if (s.hooks.removeEffect) {
      s.hooks.removeEffect(*copy);
    } else {
      plat::Destroy(*copy);
    }
    return;
  }
  if (alreadyIdle(*copy)) return;
  copy->SetParent(nullptr);
  copy->SetActive(false);
  // Particles are not reset on this path; the next rent does that before handing the copy out.
  admitToPool(*pool, *copy);
}

// Adds count new copies on top of those already idle: a count of 5 on a pool of 3 leaves 8. A
// count of zero or less still loads the template and opens its pool.
void ResourcesLoader::addObjectToPool(std::string_view path, std::int32_t count, const plat::SourcePlace& where) {
  const plat::lookups::Asker asker(where);
  LoaderState& s = state();
  std::lock_guard lock(s.poolLock);
  TemplatePtr original = load(path);
  if (!original) return;
  Pool* pool = poolOf(*original);
  if (!pool) return;
  for (std::int32_t i = 0; i < count; ++i) {
    GameObject& copy = makeCopy(*original, path);
    copy.SetActive(false);
    if (PooledLifetime* lifetime = lifetimeOf(copy)) {
      // Gives the component the id that returnObjectByID expects, so it can hand the copy back
      // without knowing a path.
      lifetime->SetUniqueId(original->id());
      ResetParticle(copy);
    }
    admitToPool(*pool, copy);
  }
}

// More than a query: it also switches off every idle copy that is still active, such as those
// parked by a battle return. The result tells whether any pool exists, so it is true even when all
// pools are empty.
bool ResourcesLoader::HasLoaded() {
  LoaderState& s = state();
  std::lock_guard lock(s.poolLock);
  for (const auto& [id, pool] : s.pools) {
    for (const Idle& entry : pool) {
      GameObject* copy = entry.copy.get();
      if (copy && !copy->destroying() && copy->activeSelf()) copy->SetActive(false);
    }
  }
  return !s.pools.empty();
}

void ResourcesLoader::removeObjectsFromPool(TemplateId id) {
  LoaderState& s = state();
  std::lock_guard lock(s.poolLock);
  auto it = s.pools.find(id);
  if (it == s.pools.end()) return;
  destroyIdle(it->second);
  // Removes the pool itself, where DestroySrc only empties it. Copies still rented are untouched,
  // and returning one later finds no pool.
  s.pools.erase(it);
}

Ref<GameObject> ResourcesLoader::RentBattleObj(std::string_view path, const plat::Vector3& position,
                                               const plat::Quaternion& rotation, const Ref<GameObject>& parent,
                                               const plat::SourcePlace& where) {
  const plat::lookups::Asker asker(where);
  GameObject* copy = battleRent(path);
  if (!copy) return nullptr;
  place(*copy, position, rotation);
  // The position is set before the parent here; RentBattleObjTrans does it the other way round.
  if (GameObject* target = parent.get()) copy->SetParent(target, true);
  return finishBattleRent(*copy);
}

Ref<GameObject> ResourcesLoader::RentBattleObjTrans(std::string_view path, const plat::Vector3& localPosition,
                                                    const plat::Quaternion& rotation, const Ref<GameObject>& parent,
                                                    const plat::SourcePlace& where) {
  const plat::lookups::Asker asker(where);
  GameObject* copy = battleRent(path);
  if (!copy) return nullptr;
  // Parented first, because the local position below is measured from the parent.
  if (GameObject* target = parent.get()) copy->SetParent(target, true);
  copy->transform().setLocalPosition(localPosition);
  copy->transform().setRotation(rotation);
  copy->transform().setLocalScale(plat::Vector3::one);
  return finishBattleRent(*copy);
}

void ResourcesLoader::ReturnBattleObjectByName(std::string_view path, const Ref<GameObject>& copyRef) {
  returnToPool(path, copyRef, false, [](Pool& pool, GameObject& copy) {
    // The size is read before the copy joins: with a cap of 250, a pool of 250 still takes it and
    // grows to 251, and the next return is destroyed. The signed cast keeps a negative cap
    // negative, so such a cap destroys every returned copy.
    if (static_cast<std::int64_t>(pool.size()) > battlePoolCap()) {
      plat::Destroy(copy);
      return;
    }
    admitToPool(pool, copy);
    copy.SetParent(nullptr);
    // The copy stays active and is moved to the parking position with its particles stopped, so a
    // later battle rent need not switch it on again. It is detached first, so that no parent
    // carries it away from there.
    copy.transform().setPosition(kBattleParkPosition);
    StopParticle(copy);
  });
}

void ResourcesLoader::ClearBattleSrc(std::string_view path) { DestroySrc(path); }

void ResourcesLoader::DestroySrc(std::string_view path) {
  // Only idle copies go. The template and its empty pool remain, so rented copies can still come
  // back and the next rent builds a new one.
  withFilledPool(path, [](Pool& pool) { destroyIdle(pool); });
}

void ResourcesLoader::ClearAllBattleSrc() {
  // A copy of the list: destroying copies can call back into the loader.
  const std::vector<std::string> paths = state().battleSrc;
  // The recorded list is kept, so later calls go through the same paths again; those with an empty
  // pool are skipped.
  for (const std::string& path : paths) DestroySrc(path);
}

void ResourcesLoader::ClearAllSlgSrc() {
  const std::vector<std::string> paths = state().slgSrc;
  for (const std::string& path : paths) DestroySrc(path);
}

Ref<GameObject> ResourcesLoader::loadInstance(std::string_view path, const plat::SourcePlace& where) {
  return loadInstance(path, plat::Vector3::zero, plat::Quaternion::identity, nullptr, where);
}

Ref<GameObject> ResourcesLoader::loadInstance(std::string_view path, const Ref<GameObject>& parent,
                                              const plat::SourcePlace& where) {
  return loadInstance(path, plat::Vector3::zero, plat::Quaternion::identity, parent, where);
}

Ref<GameObject> ResourcesLoader::loadInstance(std::string_view path, const plat::Vector3& position,
                                              const plat::Quaternion& rotation, const plat::SourcePlace& where) {
  return loadInstance(path, position, rotation, nullptr, where);
}

Ref<GameObject> ResourcesLoader::loadInstance(std::string_view path, const plat::Vector3& position,
                                              const plat::Quaternion& rotation, const Ref<GameObject>& parent,
                                              const plat::SourcePlace& where) {
  const plat::lookups::Asker asker(where);
  // Read anew on each call, bypassing the cache, so no pool is opened and the caller owns the
  // instance.
  TemplatePtr original = readTemplate(path);
  if (!original) return nullptr;
  return instanceOf(*original, position, rotation, parent);
}

ResourcesLoader::PanelLoad ResourcesLoader::loadPanel(std::string_view path, const Ref<GameObject>& parent,
                                                      const plat::SourcePlace& where) {
  const plat::lookups::Asker asker(where);
  TemplatePtr original = readTemplate(path);
  // A file the toolkit refused was warned about as it was read.
  if (!original) return {nullptr, TemplateFileRefused(path)};
  if (!state().wholePanelsOnly) return {instanceOf(*original, plat::Vector3::zero, plat::Quaternion::identity, parent), false};
  // Checked on the template before anything is built, so a panel with an unregistered component
  // never gets as far as an instance.
  if (const std::string unknown = unknownComponent(original->root(), ""); !unknown.empty()) {
    warnRefused(path, unknown);
    return {nullptr, true};
  }
  // Must exist before the instance is made: bound paths that the model lacks only show up while
  // the panel is being built, and this scope collects them.
  plat::bind::MissingPathScope missing;
  Ref<GameObject> made = instanceOf(*original, plat::Vector3::zero, plat::Quaternion::identity, parent);
  if (missing.paths().empty()) return {made, false};
  warnRefused(path, missingPaths(missing.paths()));
  // Destroyed at once, so the incomplete panel is gone before the caller gets its null.
  if (GameObject* copy = made.get()) plat::DestroyImmediate(*copy);
  return {nullptr, true};
}

// Restarts effects from an empty state: old trails and particles are cleared, a running system is
// stopped, and then every system found is played, including those that were not playing before.
void ResourcesLoader::ResetParticle(GameObject& object) {
  for (plat::TrailRenderer* trail : ComponentsInActiveTree<plat::TrailRenderer>(object)) trail->Clear();
  for (plat::ParticleSystem* particles : ComponentsInActiveTree<plat::ParticleSystem>(object)) {
    particles->Clear(false);
    if (particles->isPlaying()) particles->Stop(false);
    particles->Play(false);
  }
}

void ResourcesLoader::StopParticle(GameObject& object) {
  for (plat::ParticleSystem* particles : ComponentsInActiveTree<plat::ParticleSystem>(object)) particles->Stop(false);
}

const std::vector<std::string>& ResourcesLoader::battleSrc() { return state().battleSrc; }

const std::vector<std::string>& ResourcesLoader::slgSrc() { return state().slgSrc; }

// Zero means the path is not cached; asking does not load it.
ResourcesLoader::TemplateId ResourcesLoader::templateId(std::string_view path) {
  const plat::ui::Template* original = cachedTemplate(path);
  return original ? original->id() : 0;
}

bool ResourcesLoader::isIdle(const plat::GameObject& copy) {
  std::lock_guard lock(state().poolLock);
  return state().idle.count(copy.instanceId()) != 0;
}

std::size_t ResourcesLoader::idleCount(std::string_view path) {
  const plat::ui::Template* original = cachedTemplate(path);
  if (!original) return 0;
  std::lock_guard lock(state().poolLock);
  const Pool* pool = poolOf(*original);
  // Counts entries, so a copy destroyed while idle is included until a rent or a clear removes it.
  return pool ? pool->size() : 0;
}

// Affects only loadPanel; loadInstance and the rents still accept incomplete templates.
void ResourcesLoader::setWholePanelsOnly(bool on) { state().wholePanelsOnly = on; }

// Forgets the idle copies without destroying them; the objects themselves are left to whoever owns
// the engine.
void ResourcesLoader::ResetForTests() {
  LoaderState& s = state();
  std::lock_guard lock(s.poolLock);
  s.hooks = {};
  s.wholePanelsOnly = false;
  s.objectMap.clear();
  s.pools.clear();
  s.idle.clear();
  s.battleSrc.clear();
  s.slgSrc.clear();
}

CORVANE_HOOK_TABLE(ResourcesLoader::Hooks, "ResourcesLoader::Hooks", state().hooks, source, inBattleScene, inSlg, removeEffect, battlePoolCap);
