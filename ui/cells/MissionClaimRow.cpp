/*
 * Fills a mission row's bound texts and button from a Mission, and plays the feedback of a sent
 * claim. The constructor ties the properties to their binding names, ShowTexts and ShowButton
 * write the values, and ShowClaimSent reaches the row's tween through RowAnim and the reference
 * the caller keeps.
 */
#include "ui/cells/MissionClaimRow.h"

#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/widgets/AchieveAnim.h"

MissionClaimRow::MissionClaimRow() {
  registerProperty("MissionTitle", MissionTitle);
  registerProperty("MissionInfo", MissionInfo);
  registerProperty("Count", Count);
  registerProperty("MissionStates", MissionStates);
  registerProperty("ButtonLabel", ButtonLabel);
  registerProperty("IsComplete", IsComplete);
}

void MissionClaimRow::ShowTexts(const Mission& m) {
  MissionTitle.set(m.name.empty() ? "null" : plat::ui::Localization::Get(m.name));
  MissionInfo.set(m.info.empty() ? "null"
                                 : plat::text::Format("{0}\n[{1}/{2}]", plat::ui::Localization::Get(m.info), m.value,
                                                      m.needValue));
  // With a value of 1500 and a goal of 2000 this gives "1,500/2,000", while the info above ends in
  // the ungrouped "[1500/2000]".
  Count.set(plat::text::Format("{0:N0}/{1:N0}", m.value, m.needValue));
}

void MissionClaimRow::ShowButton(const Mission& m, MissionButtonLook notFinish) {
  MissionButtonLook look = notFinish;
  switch (m.State()) {
    case Mission::MissionState::notFinish: break;
    case Mission::MissionState::finished: look = {"#2f7938", "MainScreen_get", false}; break;
    case Mission::MissionState::gotAward: look = {"#2F3132", "Received", true}; break;
    default: return;
  }
  MissionStates.set(look.colour);
  ButtonLabel.set(plat::ui::Localization::Get(look.label));
  IsComplete.set(look.complete);
}

// A lookup that finds nothing leaves `kept` empty, so a later call tries again once the widget or
// its component exists.
AchieveAnim* RowAnim(plat::Ref<AchieveAnim>& kept, const plat::Ref<plat::GameObject>& widget) {
  if (!kept) {
    if (plat::GameObject* object = widget.get()) kept = plat::Ref<AchieveAnim>(object->GetComponent<AchieveAnim>());
  }
  return kept.get();
}

void ShowClaimSent(const plat::Ref<plat::GameObject>& widget, plat::Ref<AchieveAnim>& anim) {
  plat::GameObject* object = widget.get();
  // The button is null when the widget is gone or has no such child, and it is handed on as it is.
  plat::GameObject* button = object ? object->FindChild("Main/Button") : nullptr;
  UIEffectManager::ShowFinishNowAt(button);
  if (AchieveAnim* tween = RowAnim(anim, widget)) tween->PlayCompleteTween();
}
