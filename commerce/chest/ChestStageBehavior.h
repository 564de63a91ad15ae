#pragma once
// The one 3D chest stage ("SceneObj/ChestStage", parked at (0, 1000, 0)): it
// spawns one chest at a time from a named template under its anchor, lets it
// fall, tells the caller 0.7 s after it landed, opens it on request, parks used
// chests under their names for reuse and clears itself. Main thread only.
//
// A chest lands when it is within 0.1 of the end point's height, or when it has
// rested (|v| < 0.01) for 5 physics steps, or 5 s after it was spawned.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "commerce/chest/ChestBehavior.h"
#include "core/MonoSingleton.h"
#include "platform/containers/OrderedMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Viewport.h"

// The parked map's hash. Chest names are a few letters ("Box_1"): one word read
// from them and mixed. Being cheap, the library keeps no hash per entry and looks
// through a map this small by comparing names; longer names take the library's hash.
struct ChestNameHash {
  std::size_t operator()(const std::string& name) const noexcept {
    if (name.size() > sizeof(std::uint64_t)) return std::hash<std::string>{}(name);
    std::uint64_t word = 0;
    std::memcpy(&word, name.data(), name.size());
    return static_cast<std::size_t>((word ^ name.size()) * 0x9E3779B97F4A7C15ull);
  }
};

class ChestStageBehavior : public MonoSingleton<ChestStageBehavior> {
 public:
  static constexpr std::int32_t chestLayer = 11;
  static constexpr float dropDelay = 0.7f;
  static constexpr int kRestSteps = 5;
  static constexpr float kRestSpeed = 0.01f;
  static constexpr float kLongestFall = 5.0f;

  ChestStageBehavior() = default;
  ChestStageBehavior(const ChestStageBehavior& other) : MonoSingleton<ChestStageBehavior>(other) {}

  // Found below the stage by name: "EndPoint", "Anchor", "Pool".
  plat::Ref<plat::GameObject> endPoint, anchor, pool;
  // The viewport among the stage's children that fits the stage's camera into a panel.
  plat::Ref<plat::ui::Viewport> m_port;
  plat::Vector3 beginPos{0.0f, 3.0f, 0.0f};
  plat::Vector3 endPos{};
  plat::Ref<ChestBehavior> curModel;
  bool isDroping = false;
  bool isShowing = false;
  bool isOpening = false;
  float delayCount = 0.0f;
  float dis = 0.0f;
  std::function<void()> dropCallback;
  plat::OrderedMap<std::string, plat::Ref<ChestBehavior>, ChestNameHash> ChestDic;

  void Init() override;
  void Release() override { ChestDic.clear(); }

  void ShowStage();
  // Fits the stage's view between a panel's two corner objects, as the 2D UI
  // camera sees them; nothing without a viewport.
  void PointViewport(const plat::Ref<plat::GameObject>& topLeft, const plat::Ref<plat::GameObject>& bottomRight);
  // Clears the stage and forgets the drop sequence and its callback, so a later
  // showing fires nothing of this one.
  void HideStage();
  // Parks the chest on the stage, then drops the named one; a template that
  // cannot be loaded drops nothing and forgets the callback.
  void SpawnChest(const std::string& name, std::function<void()> callback);
  void OpendChest(std::function<void()> callback);
  void SetBox(std::int32_t state, bool showNormal);
  void SetBoxOpened() { SetBox(ChestBehavior::STATE_OPENED, false); }
  void SetBoxDisable() { SetBox(ChestBehavior::STATE_NORMAL, false); }
  void SetBoxEnable() { SetBox(ChestBehavior::STATE_NORMAL, true); }
  void OnShowDrop();
  void OnDroped();
  ChestBehavior* GetChest(const std::string& name);
  void DisableChest(ChestBehavior* chest);
  void ClearStage();

  void FixedUpdate() override;
  void Update() override;

 private:
  void land();
  // DisableChest and GetChest on a handle already held: the handle moves into and
  // out of the parked map instead of being made again from the pointer.
  void park(plat::Ref<ChestBehavior> chest);
  plat::Ref<ChestBehavior> take(const std::string& name);

  int restSteps_ = 0;
  float fallTime_ = 0.0f;
};
