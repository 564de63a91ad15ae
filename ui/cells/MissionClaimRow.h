#pragma once
// What the chapter rows and the match daily rows share: their texts, their button by
// the mission's state, the claim that asks first when the reward's store is full, and
// what a sent claim shows on the row (the finish effect at "Main/Button", the row's
// complete tween). Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Progress.h"
#include "platform/bind/Property.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "ui/shell/UITopManager.h"

class AchieveAnim;

// The row's button: its colour, its label's key and whether the reward is claimed.
struct MissionButtonLook {
  const char* colour;
  const char* label;
  bool complete;
};

// The bound texts and button of a chapter or match daily row.
class MissionClaimRow : public plat::ui::ItemContext {
 public:
  // The localised name, or "null" without one.
  plat::bind::Property<std::string> MissionTitle;
  // "null" without a description; else the localised description, a line break and "[value/goal]".
  plat::bind::Property<std::string> MissionInfo;
  // Value and goal with thousands separators, joined by "/".
  plat::bind::Property<std::string> Count;
  // The button's colour and label by the mission's state, and whether the reward is
  // claimed (or its claim just sent).
  plat::bind::Property<std::string> MissionStates;
  plat::bind::Property<std::string> ButtonLabel;
  plat::bind::Property<bool> IsComplete{false};

 protected:
  MissionClaimRow();
  void ShowTexts(const Mission& mission);
  // `notFinish` while under way, green "MainScreen_get" once finished, grey "Received"
  // once claimed; any other state leaves the button as it was.
  void ShowButton(const Mission& mission, MissionButtonLook notFinish);
};

// The resource kind of a full crystal store (FullRewardStore's answer).
inline constexpr std::int32_t kCrystalStoreFull = 2;

// The claim of a row (with SureGet, shared from itself), given the resource kind of the
// reward's full store (0: not full): with the crystal (or metal) store full, the dialog
// "GetRewardFull1" (or "GetRewardFull2"), whose confirmation runs SureGet while the row
// lives; otherwise SureGet at once.
template <class Row>
void ClaimAskingWhenFull(std::int32_t full, Row& row) {
  if (!full) {
    row.SureGet();
    return;
  }
  std::weak_ptr<Row> weak = row.weak_from_this();
  Corvane::UI::UITopManager::popDialog(full == kCrystalStoreFull ? "GetRewardFull1" : "GetRewardFull2", {},
                                       [weak] {
                                         if (auto alive = weak.lock()) alive->SureGet();
                                       });
}

// The row's achievement animation, looked up on the widget on first use and kept.
AchieveAnim* RowAnim(plat::Ref<AchieveAnim>& kept, const plat::Ref<plat::GameObject>& widget);
// A claim just sent: the finish effect at the widget's "Main/Button" and the complete tween.
void ShowClaimSent(const plat::Ref<plat::GameObject>& widget, plat::Ref<AchieveAnim>& anim);

