/*
 * Gives the fleet panels small helpers that keep no state of their own: managers, the battle
 * session and the status bar hooks are consulted anew on each call. The two countdown functions
 * work as a pair, one deciding whether a timer is started and the other supplying its text until
 * the time is up.
 */
#include "fleet/screen/PanelParts.h"

#include <charconv>

#include "battle/session/BattleManager.h"
#include "core/GeneralManager.h"
#include "core/WiringInventory.h"
#include "core/timer/TimeEvent.h"
#include "fleet/screen/FormationItems.h"
#include "fleet/screen/Formation_View.h"
#include "fleet/screen/ScreenReads.h"
#include "platform/ui/Widget.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"

namespace fleet_screen {

// A stored integer wins; otherwise the argument's text must be a number from first to last
// character. "12" and "-5" are read, while "12a", " 12", "+12", an empty text and a value beyond
// 32 bits give none.
std::optional<std::int32_t> IntArg(const Corvane::UI::UIArgs& args, std::size_t index) {
  if (const auto* value = Corvane::UI::ArgAt<std::int32_t>(args, index)) return *value;
  if (index >= args.size()) return std::nullopt;
  std::optional<std::string> text = Corvane::UI::ArgText(args[index]);
  if (!text) return std::nullopt;
  std::int32_t value = 0;
  const char* end = text->data() + text->size();
  auto [last, error] = std::from_chars(text->data(), end, value);
  if (error != std::errc{} || last != end) return std::nullopt;
  return value;
}

bool NeedsAnchors() {
  const auto* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"));
  return common && common->needSetAnchor;
}

void Anchor(plat::GameObject* widget, plat::GameObject* target, Edge l, Edge r, Edge b, Edge t) {
  auto* w = widget ? widget->GetComponent<plat::ui::Widget>() : nullptr;
  if (!w || !target) return;
  plat::Ref<plat::GameObject> to(*target);
  w->leftAnchor = {to, l.relative, l.offset};
  w->rightAnchor = {to, r.relative, r.offset};
  w->bottomAnchor = {to, b.relative, b.offset};
  w->topAnchor = {to, t.relative, t.offset};
  // Called once, after all four edges are set, so the widget is not laid out from a mix of old and
  // new anchors.
  w->UpdateAnchors();
}

bool ShowsBattleCountdown() {
  const BattleType mode = BattleManager::battleMode;
  // 2 is the PvE campaign battle.
  return BattleManager::InBattleScene() && mode != static_cast<BattleType>(2) && mode != BattleType::Drill;
}

std::optional<std::string> BattleCountdownText() {
  // The battle session's ready countdown of a waiting battle.
  const std::shared_ptr<TimeEvent> countdown = BattleManager::_battleCountdown;
  const float left = countdown ? countdown->RemainTime() : 0.0f;
  // A missing countdown counts as 0 and ends the text. Fractions are cut off below, so 0.4 seconds
  // left still yields a text, for 0 seconds.
  if (left <= 0.0f) return std::nullopt;
  return Localized("Automatically_Start_Fighting", Player::getRemainTime(static_cast<std::int32_t>(left)));
}

// Clears the list first, so filling it again leaves no duplicates.
void FillShareTargets(plat::bind::ObservableList<ShareButton>& list) {
  list.clear();
  list.add(std::make_shared<ShareButton>(1));
  if (!CorpsManager::corpsId.empty()) list.add(std::make_shared<ShareButton>(2));
}

void ShowStatusBar(bool shown) {
  if (statusBar.show) statusBar.show(shown);
}

void ShowMainStatusBar() {
  if (statusBar.showMain) statusBar.showMain();
}

}  // namespace fleet_screen

CORVANE_HOOK_TABLE(fleet_screen::StatusBarHooks, "fleet_screen::statusBar", fleet_screen::statusBar, show, showEnergy, showMain,
                   topPosition);
