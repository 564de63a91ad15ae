/*
 * Runs the level-up pages on a clock of its own. The first show() chooses the route: a single page
 * is set up directly, while several go through UpgradeShow to showNextPage, which calls show()
 * again for its page. update() advances the clock and runs the queued actions that hide one page
 * and bring up the next. Exit() empties both the page list and the queue.
 */
#include "player/popups/UpgradePopup.h"

#include <algorithm>


namespace {
constexpr double kCloseBarSeconds = 1.0;
constexpr double kDisplaySeconds = 2.0;
constexpr double kIntervalSeconds = 0.5;
constexpr double kGlowDelaySeconds = 0.14;
}  // namespace

POP_Upgrade::POP_Upgrade(UpgradePopupHooks hooks) : hooks_(std::move(hooks)) {}

// The list is handed out by reference, so erasing or clearing pages here changes the hook owner's
// list; noPages_ serves when the hook is unset.
std::vector<UpgradeInfo>& POP_Upgrade::pages() { return hooks_.pages ? hooks_.pages() : noPages_; }

void POP_Upgrade::broadcast(const char* event) {
  if (hooks_.broadcast) hooks_.broadcast(event);
}

void POP_Upgrade::after(double seconds, std::function<void()> action) {
  pending_.emplace_back(now_ + seconds, std::move(action));
}

void POP_Upgrade::update(double seconds) {
  // Actions queued below count from the advanced clock: one update(10) hides the first of several
  // pages, but the next page, due at 10.5, waits for a later update.
  now_ += seconds;
  // Due actions run in the order they fall due; an action may add more.
  for (;;) {
    auto due = std::min_element(pending_.begin(), pending_.end(),
                                [](const auto& a, const auto& b) { return a.first < b.first; });
    if (due == pending_.end() || due->first > now_ || isDestroy_) return;
    // Moved out and erased before it runs, because the action may add to pending_ and so
    // invalidate the iterator.
    auto action = std::move(due->second);
    pending_.erase(due);
    action();
  }
}

void POP_Upgrade::show() {
  if (m_isFirst) {
    if (hooks_.isQuick && hooks_.isQuick() && hooks_.callHost) {
      const auto text = quickUpdateCharacterText(hooks_.characterFacts ? hooks_.characterFacts() : CharacterFacts{});
      if (text) hooks_.callHost("quickUpdateCharacter", *text);
    }
    canHide_ = false;
    // Cleared before the pages start, since showNextPage calls show() again and must reach just
    // the animation and panel steps below.
    m_isFirst = false;
    after(kCloseBarSeconds, [this] { canHide_ = true; });
    auto& list = pages();
    if (list.empty()) {
      Exit();
    } else if (list.size() == 1) {
      if (hooks_.storeLevel && hooks_.playerLevel) hooks_.storeLevel(hooks_.playerLevel());
      ChangeChildren(list.front());
      PlayStartEffect();
    } else {
      UpgradeShow();
    }
  }
  if (hooks_.playAnimation) hooks_.playAnimation();
  if (hooks_.setPanelShown) hooks_.setPanelShown(true);
}

void POP_Upgrade::hide() {
  if (hooks_.setPanelShown) hooks_.setPanelShown(false);
  if (hooks_.hideAllEffects) hooks_.hideAllEffects();
  broadcast("E_LevelChangeEffect");
}

void POP_Upgrade::ChangeChildren(const UpgradeInfo& page) {
  awardList_.clear();
  level_ = page.level;
  label_ = std::to_string(page.level);
  // Zero amounts are skipped and the rest close up: metal 0, crystal 5, coin 20 gives crystal
  // first and coin second.
  if (page.alloy > 0) awardList_.push_back({Award_Updrade::Icon_Metal, page.alloy});
  if (page.crystal > 0) awardList_.push_back({Award_Updrade::Icon_Crystal, page.crystal});
  if (page.coin > 0) awardList_.push_back({Award_Updrade::Icon_Coin, page.coin});
}

void POP_Upgrade::PlayStartEffect() {
  if (hooks_.playSound) hooks_.playSound("PayerUpgrade");
  if (hooks_.showEffect) hooks_.showEffect("UI_Eff_ POP_Upgrade", false);
  after(kGlowDelaySeconds, [this] {
    if (hooks_.showEffect) hooks_.showEffect("UI_Eff_ POP_Upgrade_clow", true);
  });
}

void POP_Upgrade::UpgradeShow() {
  if (!m_isFirst_Two) return;
  m_isFirst_Two = false;
  auto& list = pages();
  if (list.empty()) {
    Exit();
    return;
  }
  // The last page holds the highest level, stored up front so that closing early does not lose it.
  if (hooks_.storeLevel) hooks_.storeLevel(list.back().level);
  if (list.size() < 2) return;
  showNextPage();
}

void POP_Upgrade::showNextPage() {
  auto& list = pages();
  if (list.empty()) return;  // emptied by Exit
  const std::size_t count = list.size();
  // The page is filled before show(), because showing the panel copies it to the widgets.
  ChangeChildren(list.front());
  show();
  PlayStartEffect();
  // The last page stays in the list and on screen until Exit. With three pages, the first hides at
  // 2.0 s, the second shows from 2.5 to 4.5, and the third comes at 5.0, give or take frame
  // length.
  if (count <= 1) return;
  list.erase(list.begin());
  after(kDisplaySeconds, [this] {
    hide();
    after(kIntervalSeconds, [this] { showNextPage(); });
  });
}

void POP_Upgrade::Exit() {
  if (!canHide_) return;
  pages().clear();
  hide();
  isDestroy_ = true;
  pending_.clear();
  if (hooks_.closePopView) hooks_.closePopView();
  broadcast("E_Close_PlayerUpPage");
  const bool missions = hooks_.hasMissions && hooks_.hasMissions();
  // Copied, and the missions asked for, before destroy: that hook may delete this object and
  // hooks_ with it.
  auto announce = hooks_.broadcast;
  if (hooks_.destroy) hooks_.destroy();
  if (missions && announce) announce("E_SCV_OPEN");
}
