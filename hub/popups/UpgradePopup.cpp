/*
 * Runs the pop-up as a small timed sequence: show() starts it, update() moves its clock and runs
 * queued actions, and Exit() ends it. A single page is filled in and stays up; with several, each
 * page but the last hides itself and queues the next. CommonManager's list is edited in place, so
 * pages leave it as they are shown and Exit() clears what remains. Managers are looked up at the
 * moment of use and skipped when absent.
 */
#include "hub/popups/UpgradePopup.h"

#include <algorithm>
#include <memory>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "hub/main/MainViewManager.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "platform/core/GameObject.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/math/Vector3.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"

namespace {
constexpr double kCloseBarSeconds = 1.0;
constexpr double kDisplaySeconds = 2.0;
constexpr double kIntervalSeconds = 0.5;
constexpr double kGlowDelaySeconds = 0.14;

std::int32_t playerLevel() { return Player::player ? Player::player->Level() : 0; }

void storeLevel(std::int32_t level) {
  if (auto& store = playerServices().storeLevel) store(level);
}

// The channel's character report, when the client signed in by the channel's quick
// login: the login manager's role report, which holds its game server.
void reportCharacter() {
  if (!GameComponent::isQuick) return;
  const std::shared_ptr<plat::Host> host = plat::currentHost();
  if (!host) return;
  const LoginManager* login = FindLoginManager();
  if (!login) {
    plat::log::warning("level-up: no login manager, the character report is not sent");
    return;
  }
  if (const auto text = login->roleReportText()) host->call("quickUpdateCharacter", *text);
}

// The effects play at the pop-up's wing; without it the effect is skipped.
void showEffect(const char* effect, bool permanent) {
  UIEffectManager* effects = UIEffectManager::Instance();
  plat::GameObject* popup = PopupOpeners::GetUpgradeobj();
  // Looked up on each call, since the glow comes later from the timer and uses the wing's position
  // at that moment.
  plat::GameObject* wing = popup ? popup->FindChild("Middle/SK_upgrade_wing_01") : nullptr;
  if (!effects || !wing) return;
  const plat::Vector3 at = wing->transform().position();
  if (permanent) {
    effects->ShowPermenantEffect(effect, at);
  } else {
    effects->ShowTemporaryEffect(effect, at);
  }
}

bool hasMissions() {
  const Player* p = Player::player.get();
  return p && p->Missions() && !p->Missions()->empty();
}

}  // namespace

// Callers get a reference to the manager's own vector, so their erase and clear change the shared
// list. Without the manager they get noPages_, emptied first, and see an ordinary empty list.
std::vector<UpgradeInfo>& POP_Upgrade::pages() {
  auto* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"));
  if (common) return common->upgradeInfoList;
  noPages_.clear();
  return noPages_;
}

void POP_Upgrade::after(double seconds, std::function<void()> action) {
  pending_.emplace_back(now_ + seconds, std::move(action));
}

void POP_Upgrade::update(double seconds) {
  now_ += seconds;
  // Due actions run in the order they fall due; an action may add more.
  for (;;) {
    auto due = std::min_element(pending_.begin(), pending_.end(),
                                [](const auto& a, const auto& b) { return a.first < b.first; });
    if (due == pending_.end() || due->first > now_ || isDestroy_) return;
    // The action is moved out and its entry erased before the call, because the action may call
    // after(), which can reallocate pending_ and leave due dangling.
    auto action = std::move(due->second);
    pending_.erase(due);
    action();
  }
}

void POP_Upgrade::show() {
  if (m_isFirst) {
    reportCharacter();
    canHide_ = false;
    // Cleared before the pages start, because showNextPage() calls show() again and that inner
    // call must only play the animation and show the panel.
    m_isFirst = false;
    after(kCloseBarSeconds, [this] { canHide_ = true; });
    auto& list = pages();
    if (list.empty()) {
      Exit();
    } else if (list.size() == 1) {
      storeLevel(playerLevel());
      ChangeChildren(list.front());
      PlayStartEffect();
    } else {
      UpgradeShow();
    }
  }
  screen_.PlayAnimation();
  screen_.SetPanelShown(true);
}

// Also runs between pages, so the effects stop and the level-change event goes out after each
// timed page as well as on closing.
void POP_Upgrade::hide() {
  screen_.SetPanelShown(false);
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
  Messenger::Broadcast(EGameEvent::E_LevelChangeEffect);
}

void POP_Upgrade::ChangeChildren(const UpgradeInfo& page) {
  awardList_.clear();
  level_ = page.level;
  label_ = std::to_string(page.level);
  // Only positive amounts get an entry, so the list closes up: alloy 0, crystal 5, coin 100 puts
  // crystal first and coin second.
  if (page.alloy > 0) awardList_.push_back({Award_Updrade::Icon_Metal, page.alloy});
  if (page.crystal > 0) awardList_.push_back({Award_Updrade::Icon_Crystal, page.crystal});
  if (page.coin > 0) awardList_.push_back({Award_Updrade::Icon_Coin, page.coin});
}

void POP_Upgrade::PlayStartEffect() {
  SoundKit::playSound("PayerUpgrade");
  showEffect("UI_Eff_ POP_Upgrade", false);
  after(kGlowDelaySeconds, [] { showEffect("UI_Eff_ POP_Upgrade_clow", true); });
}

void POP_Upgrade::UpgradeShow() {
  if (!m_isFirst_Two) return;
  m_isFirst_Two = false;
  auto& list = pages();
  if (list.empty()) {
    Exit();
    return;
  }
  // Stored before the first page appears, so closing midway still leaves the last page's level on
  // the device.
  storeLevel(list.back().level);
  if (list.size() < 2) return;
  showNextPage();
}

void POP_Upgrade::showNextPage() {
  auto& list = pages();
  if (list.empty()) return;  // emptied by Exit
  const std::size_t count = list.size();
  ChangeChildren(list.front());
  show();
  PlayStartEffect();
  // Three pages start at about 0, 2.5 and 5 seconds: the first two show for 2 seconds, then stay
  // hidden for 0.5. The last one remains in the list and on screen until Exit().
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
  // The flag stops the loop in update(), and the view checks it before it passes on a tick or a
  // close.
  isDestroy_ = true;
  pending_.clear();
  if (MainViewManager* queue = MainViewManager::Find()) queue->ClosePopView();
  Messenger::Broadcast(EGameEvent::E_Close_PlayerUpPage);
  // Read before Destroy(), so the last step depends on a local value and not on the behaviour.
  const bool missions = hasMissions();
  screen_.Destroy();
  if (missions) Messenger::Broadcast(EGameEvent::E_SCV_OPEN);
}
