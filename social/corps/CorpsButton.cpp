/*
 * Fills a row from a corps record and takes the apply press through the join checks to
 * CorpsManager. Refresh stores the record and the callback before it sets the properties.
 * ApplyForJoin then warns, sends at once or asks in a dialog, and it selects the row before any
 * check.
 */
#include "social/corps/CorpsButton.h"

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Markup.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "ui/shell/UITopManager.h"

// The unsigned cast prints a negative colour as its bit pattern: -1 gives FFFFFFFF, and 255 is
// padded to 000000FF.
std::string CorpsColorHex(std::int32_t color) { return fmt::format("{:08X}", static_cast<std::uint32_t>(color)); }

std::string getConditionStr(std::int32_t conditionType) {
  switch (conditionType) {
    case 2: return "Corps_condition_needAgree";
    case 3: return "Corps_condition_close";
    default: return "Corps_condition_nolimit";
  }
}

CorpsButton::CorpsButton() {
  registerProperty("CorpsName", CorpsNameProperty);
  registerProperty("CorpsColor", CorpsColorProperty);
  registerProperty("CorpsIcon", CorpsIconProperty);
  registerProperty("CorpsLang", CorpsLangProperty);
  registerProperty("Info", InfoProperty);
  registerProperty("CorpsLevel", CorpsLevelProperty);
  registerProperty("CorpsPop", CorpsPopProperty);
  registerProperty("CorpsStar", CorpsStarProperty);
  registerProperty("LevelLimit", LevelLimitProperty);
  registerProperty("IsSelected", IsSelectedProperty);
  registerProperty("JoinState", JoinStateProperty);
  registerCommand("ApplyForJoin", [this] { ApplyForJoin(); });
}

void CorpsButton::Refresh(std::shared_ptr<Corps> shown, SelectedCallBack callback) {
  corps = std::move(shown);
  selectedCallBack = std::move(callback);
  if (!corps) return;
  // Names and introductions are other players' text: never markup.
  CorpsNameProperty.set(plat::ui::EscapeMarkup(corps->corpsName));
  CorpsColorProperty.set(CorpsColorHex(corps->CorpsColor));
  CorpsIconProperty.set(ResourceDefine::GetCorpsIcons(corps->CorpsIconIndex));
  CorpsLangProperty.set(localizedText("lan" + std::to_string(corps->Location)));
  InfoProperty.set(plat::ui::EscapeMarkup(corps->corpsInfo));
  CorpsLevelProperty.set(corps->level);
  CorpsPopProperty.set(std::to_string(corps->count) + "/50");
  CorpsStarProperty.set(corps->SLGStar);
  LevelLimitProperty.set(corps->levelLimit);
  RefreshCorpsButton();
}

// Reads corps without a check, so it may run only after Refresh has found a record.
void CorpsButton::RefreshCorpsButton() {
  // Every condition but "no limit" (unknown ones too) needs an application, so a
  // reused row never keeps the state of the corps it showed before.
  JoinStateProperty.set(corps->conditionType == 1 ? STATE_JOIN : STATE_APPLY);
  // A pending application wins over the condition, so even a corps that can be joined at once
  // shows STATE_APPLIED.
  if (corps->hasApplied) {
    JoinStateProperty.set(STATE_APPLIED);
    KestrionDebug::Log(std::string("show applide") + (corps->hasApplied ? "True" : "False"));
  }
}

void CorpsButton::selectMe() {
  if (selectedCallBack) {
    // Calls a copy, because the callback gets this row and could replace selectedCallBack while it
    // is still running.
    SelectedCallBack call = selectedCallBack;
    call(*this);
  }
}

void CorpsButton::ApplyForJoin() {
  selectMe();
  // Keeps its own share of the record, so the checks and the dialog stay with this corps even if
  // the row is refreshed meanwhile.
  const std::shared_ptr<Corps> target = corps;
  if (!target) return;
  Player* player = Player::player.get();
  // Without a player all three values are 0, so a level limit above 0 ends in the level warning.
  const std::int32_t level = player ? player->Level() : 0;
  const std::int32_t honorLevel = player ? player->HonorLevel() : 0;
  const std::int32_t zone = player ? player->ZoneIndex() : 0;
  using Corvane::UI::UITopManager;
  // The first condition that fails picks the only warning: a closed corps says "noJoin" even when
  // the level is too low as well.
  if (target->conditionType == 3) {
    UITopManager::popWarning("noJoin");
  } else if (level < target->levelLimit) {
    UITopManager::popWarning("not_enough_level");
  } else if (honorLevel < target->honorLimit) {
    UITopManager::popWarning("not_enough_honorlevel");
  } else if (target->CorpsZoneIndex() >= zone) {
    SendApplyJoin(target);
  } else {
    // The row may be gone or show another corps by the time the player confirms.
    plat::bind::Handle<plat::bind::Context> self = handle();
    const char* key = target->CorpsZoneIndex() == 0 ? "Tip_JoinConquerCorps_Confirm" : "Tip_JoinPreNewCorps_Confirm";
    UITopManager::popDialog(key, {}, [self, target] {
      // A living row sends for the captured target, not for the corps it shows now, and is
      // selected again. Without the row the request still goes out by uid.
      if (auto* row = static_cast<CorpsButton*>(self.get())) {
        row->SendApplyJoin(target);
      } else {
        CorpsManager::sendApplyJoin(target->uid);
      }
    });
  }
}

void CorpsButton::SendApplyJoin(const std::shared_ptr<Corps>& target) {
  selectMe();
  if (target) CorpsManager::sendApplyJoin(target->uid);
}

void CorpsButton::PlaySendedTween() {
  if (!mTween) {
    plat::GameObject* row = itemObject.get();
    // With no item object yet nothing is cached, so a later call looks again.
    if (!row) return;
    mTween = plat::FindChildComponent<plat::ui::PlayTween>(*row, "Sended");
  }
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(true);
}
