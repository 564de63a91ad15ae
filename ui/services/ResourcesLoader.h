#pragma once
// The template cache and the object pools: turns a template path ("flagship_1",
// "POP_Warning") into a live scene object. Templates are loaded from the package
// once per process and kept across scene changes; each template has one pool of
// idle copies. Three families of use:
//   - plain rent and return (scene models and markers): rentObject / returnObjectByName;
//   - battle rent and return (projectiles, hits, sounds, map effects): copies stay
//     active and are parked far away when returned, idle copies per template are
//     capped, and every path rented while a battle scene or the strategic map is on
//     is remembered so that its idle copies can be destroyed together;
//   - uncached one-off loading (panels, pop-ups, UI effects): loadInstance, which
//     neither reads nor fills the cache or the pools, and loadPanel, which also checks
//     the template first.
//
// A template path names a template file of the package: "POP_Warning" is
// "POP_Warning.json" at the package root, else "ui/POP_Warning.json".
//
// Main thread only. Every result is null when the template is missing, and the miss is
// counted as asked by the caller of the public call (platform/core/LookupMisses.h); callers test
// for it and keep the copy as a plat::Ref across frames (a destroyed copy reads null).
// A copy is either rented (its renter's) or idle (its pool's), never both: returning
// a copy that is already idle is ignored with a warning.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SourcePlace.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/ui/template/Template.h"

// Where a returned battle copy is parked.
inline constexpr plat::Vector3 kBattleParkPosition{0.0f, -10000.0f, 0.0f};

class ResourcesLoader {
 public:
  // The identifier of a loaded template (plat::ui::Template::id); unique for the process.
  using TemplateId = std::uint64_t;
  using TemplatePtr = std::shared_ptr<const plat::ui::Template>;

  // Reads the template stored under path; null, without a message, when there is none
  // (a malformed file is the toolkit's warning).
  using TemplateSource = std::function<TemplatePtr(std::string_view path)>;

  // What the loader takes from other subsystems. An empty hook gives the stated default.
  struct Hooks {
    // Empty: the template files of the process's package.
    TemplateSource source;
    // The battle manager reports a battle scene (empty: false).
    std::function<bool()> inBattleScene;
    // The map model reports an active strategic map (empty: false).
    std::function<bool()> inSlg;
    // The battle effect manager's RemoveEffect, which destroys the copy (empty: destroy).
    std::function<void(plat::GameObject& copy)> removeEffect;
    // The battle object pool cap (empty: the settings object's, else 250).
    std::function<std::int32_t()> battlePoolCap;
  };

  ResourcesLoader() = delete;

  static void SetHooks(Hooks hooks);
  // Only the battle-scene hook, the others kept: the battle session installs it, so that
  // what its battles rent is known and emptied from the pools between battles.
  static void SetBattleSceneHook(std::function<bool()> inBattleScene);
  // Only the map-war hook, the others kept: the map installs it, so that what a war
  // rents is known and emptied from the pools when the war is cleaned up.
  static void SetSlgHook(std::function<bool()> inSlg);

  // The cached template of the path, loading and caching it on first use; null for
  // an empty path or one the package does not hold (nothing is cached or logged).
  static TemplatePtr load(std::string_view path, const plat::SourcePlace& where = plat::SourcePlace::here());

  // An active copy at the pose, from the template's pool when it holds a live one
  // (deactivated and activated again so its enable-time behaviour runs anew), else a
  // new copy named after the path; scale one, particles restarted. Null when the
  // template is missing or has no pool.
  static plat::Ref<plat::GameObject> rentObject(std::string_view path, const plat::SourcePlace& where = plat::SourcePlace::here());
  static plat::Ref<plat::GameObject> rentObject(std::string_view path, const plat::Vector3& position,
                                                const plat::Quaternion& rotation,
                                                const plat::SourcePlace& where = plat::SourcePlace::here());
  // Back into the pool of the path's template: detached, deactivated, particles reset.
  // A path never loaded, or a template without a pool (logged as "<name> des"),
  // destroys the copy. A missing path or copy does nothing.
  static void returnObjectByName(std::string_view path, const plat::Ref<plat::GameObject>& copy);
  // Back into the pool with that identifier (detached, deactivated); without such a
  // pool the copy goes to the battle effect manager, which destroys it.
  static void returnObjectByID(TemplateId id, const plat::Ref<plat::GameObject>& copy);
  // Loads the template and adds count new idle, inactive copies to its pool.
  static void addObjectToPool(std::string_view path, std::int32_t count,
                              const plat::SourcePlace& where = plat::SourcePlace::here());
  // Deactivates every live, active idle copy; true when at least one pool exists.
  static bool HasLoaded();
  // Destroys the pool's idle copies and removes the pool; the template stays cached,
  // so later rents of its path give null and returns of its copies destroy them.
  static void removeObjectsFromPool(TemplateId id);

  // Battle rent at a world pose, then attached to parent (world pose kept); the path
  // is remembered for the battle's and the map's clean-up while either is on.
  static plat::Ref<plat::GameObject> RentBattleObj(std::string_view path, const plat::Vector3& position,
                                                   const plat::Quaternion& rotation,
                                                   const plat::Ref<plat::GameObject>& parent,
                                                   const plat::SourcePlace& where = plat::SourcePlace::here());
  // Battle rent attached to parent first, then placed at the local position.
  static plat::Ref<plat::GameObject> RentBattleObjTrans(std::string_view path, const plat::Vector3& localPosition,
                                                        const plat::Quaternion& rotation,
                                                        const plat::Ref<plat::GameObject>& parent,
                                                        const plat::SourcePlace& where = plat::SourcePlace::here());
  // Battle return: pooled (detached, parked at kBattleParkPosition, particles stopped,
  // still active) while the pool holds no more than the cap, else destroyed.
  static void ReturnBattleObjectByName(std::string_view path, const plat::Ref<plat::GameObject>& copy);

  // Called when a battle copy of the path is destroyed: destroys the template's idle
  // copies and empties its pool, so none stays behind unreachable.
  static void ClearBattleSrc(std::string_view path);
  // Destroys every idle copy of the path's template; template and empty pool stay.
  static void DestroySrc(std::string_view path);
  // DestroySrc for every path rented in a battle scene / on the map since start, in
  // order of first rent.
  static void ClearAllBattleSrc();
  static void ClearAllSlgSrc();

  // A new copy straight from the package (no cache, no pool) at the pose (origin and
  // no rotation by default), attached to parent keeping its world pose when one is
  // given; named "<template name>(Clone)". Null for an empty or missing path.
  static plat::Ref<plat::GameObject> loadInstance(std::string_view path, const plat::SourcePlace& where = plat::SourcePlace::here());
  static plat::Ref<plat::GameObject> loadInstance(std::string_view path, const plat::Ref<plat::GameObject>& parent,
                                                  const plat::SourcePlace& where = plat::SourcePlace::here());
  static plat::Ref<plat::GameObject> loadInstance(std::string_view path, const plat::Vector3& position,
                                                  const plat::Quaternion& rotation,
                                                  const plat::SourcePlace& where = plat::SourcePlace::here());
  static plat::Ref<plat::GameObject> loadInstance(std::string_view path, const plat::Vector3& position,
                                                  const plat::Quaternion& rotation,
                                                  const plat::Ref<plat::GameObject>& parent,
                                                  const plat::SourcePlace& where = plat::SourcePlace::here());

  // What loadPanel made: the copy, or null; refused is true when the template was there
  // but not whole, which was warned about once already.
  struct PanelLoad {
    plat::Ref<plat::GameObject> made;
    bool refused = false;
  };
  // loadInstance for a panel or pop-up, made only from a whole template: one that parsed,
  // names only registered components and whose bindings, as the copy wakes and its view
  // binds its model, all find their paths. A template that is not whole gives one warning
  // naming it and the fault, and leaves no copy behind.
  static PanelLoad loadPanel(std::string_view path, const plat::Ref<plat::GameObject>& parent,
                             const plat::SourcePlace& where = plat::SourcePlace::here());
  // Whether loadPanel refuses a template that is not whole. The client with every feature
  // installed turns it on; until then (a rig holding a few features, whose templates name
  // the others' components) a panel is made as loadInstance makes it.
  static void setWholePanelsOnly(bool on);

  // Restarts the particle effects of the object and its active descendants (trails
  // cleared; each system cleared, stopped if playing, played again).
  static void ResetParticle(plat::GameObject& object);
  // Stops the particle effects of the object and its active descendants.
  static void StopParticle(plat::GameObject& object);

  // Read-only views, for the preloaders and tests.
  static const std::vector<std::string>& battleSrc();
  static const std::vector<std::string>& slgSrc();
  // The identifier of the path's cached template, or 0 when it is not loaded.
  static TemplateId templateId(std::string_view path);
  // Entries (live or dead) in the pool of the path's template; 0 without one.
  static std::size_t idleCount(std::string_view path);
  // The copy sits idle in a pool.
  static bool isIdle(const plat::GameObject& copy);

  // Back to process start: cache, pools, lists and hooks forgotten. For tests only.
  static void ResetForTests();
};
