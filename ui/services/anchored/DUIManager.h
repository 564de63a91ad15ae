#pragma once
// DUIManager: the root of the widgets that belong to objects of the 3D scene (hit-point
// bars, building tags, map labels). Each direct child is a layer named after a tag and
// carries a panel view; one layer is shown at a time, through its view.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class DUIManager : public MonoSingleton<DUIManager> {
 public:
  enum class UiTag : std::int32_t {
    None = 0,
    MainScreen = 1,
    DefendEdit = 2,
    TurretFactory = 3,
    Battle = 4,
    ColonizeShip = 5,
    BattleMode = 6,
    StarMap = 7,
    Formation = 8,
    SlgMap = 9,
    StarFactory = 10,
    SelectStarMap = 11,
    EliteStarMap = 12,
    BossMap = 13,
  };
  static std::string_view TagName(UiTag tag);

  // The layers by name, taken from the root's direct children when it wakes.
  std::map<std::string, plat::Ref<plat::GameObject>, std::less<>> UI;
  plat::Ref<plat::GameObject> currentUI;
  // The tag last switched to; switching to None leaves it.
  UiTag curTag = UiTag::None;

  void Init() override;
  void Release() override {}

  // Hides the shown layer's view and shows the tag's; None hides only. A missing
  // layer, or the one already shown, changes nothing.
  void switchTo(UiTag tag);
  // The tag's layer, or null with the warning "Not fund this UI:<name>".
  plat::GameObject* GetTagObj(UiTag tag);
  // Files the object under the tag's layer at local zero, no rotation, scale one.
  void addNode(UiTag tag, plat::GameObject& object);
};
