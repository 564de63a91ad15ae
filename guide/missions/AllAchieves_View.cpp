/*
 * Fills the achievements list from the player's achievement map and keeps it current while the tab
 * is shown. Awake looks up the widgets and builds the model, so it has to run before ShowMySelf,
 * which uses the model directly. Choosing a kind sets AchieveIndex; RefreshAchieveType then sorts
 * the whole map, keeps the entries of that kind and refills the rows by position. A claim only
 * sends a request from the row; the list changes later, when the completion event reaches
 * CompleteAchievment. Rows hold shared ownership of their Achievement, so they can outlast its
 * entry in the map.
 */
#include "guide/missions/AllAchieves_View.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/EGameEvent.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "guide/missions/MissionRow.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/missions/MissionRedPoint.h"
#include "ui/cells/MissionClaimRow.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

namespace {

using AchievementState = Achievement::AchievementState;

// The progress ratio in single precision; a goal of 0 or less is reached.
float progressRatio(const Achievement& a) {
  // Both sides are cast before dividing, as integer division would give 0 for 3 of 4 instead of
  // 0.75. The ratio isn't capped: 5 of 4 gives 1.25 and sorts ahead of 4 of 4.
  return a.needValue <= 0 ? 1.0f : static_cast<float>(a.value) / static_cast<float>(a.needValue);
}

bool reached(const Achievement& a) { return a.State() == AchievementState::Finished; }

// The player's achievement of that row id, or none (logged).
std::shared_ptr<Achievement> heldAchievement(std::int16_t sid, const char* what) {
  // A missing player, a missing map, an absent id and a null entry all end in the same warning.
  // The result is a copy of the share, so the caller keeps the achievement alive even if the map
  // drops it.
  const Player* p = Player::player.get();
  const auto* held = p && p->Achievments() ? p->Achievments()->find(sid) : nullptr;
  if (held && *held) return *held;
  plat::log::warning(fmt::format("{}: the player holds no achievement {}", what, sid));
  return nullptr;
}

// Null stands both for a row without a widget and for a path that isn't found.
plat::GameObject* widgetChild(const plat::Ref<plat::GameObject>& widget, std::string_view path) {
  plat::GameObject* object = widget.get();
  return object ? object->FindChild(path) : nullptr;
}

}  // namespace

AchieveData::AchieveData(std::shared_ptr<Achievement> fresh, plat::Ref<AllAchieves_View> view) : m_view(std::move(view)) {
  registerProperty("Icon", Icon);
  registerProperty("Title", Title);
  registerProperty("Info", Info);
  registerProperty("Count", Count);
  registerProperty("Percent", Percent);
  registerProperty("Tag", Tag);
  registerProperty("MineAward", MineAward);
  registerProperty("IsReady", IsReady);
  registerProperty("IsComplete", IsComplete);
  registerProperty("RewardType", RewardType);
  registerCommand("getAward", [this] { getAward(); });
  // Runs after the registrations and with no tween, so building a row for an achievement claimed
  // long ago doesn't replay its completion.
  Refresh(std::move(fresh), false);
}

void AchieveData::Refresh(std::shared_ptr<Achievement> fresh, bool isPlayTween) {
  // Taken before fresh is moved into the member; the pointer stays good afterwards because the
  // member then owns the same object. A null argument leaves the row exactly as it was.
  const Achievement* a = fresh.get();
  if (!a) return;
  // The first matching reward wins: with coin 100 and propNums 2 the row shows the coin, and a war
  // achievement's own icon is used only when it gives neither coin nor item.
  if (a->coin >= 1) {
    RewardType.set(Reward_Coin);
    Icon.set("IC_shop_U_02");
  } else if (a->propNums >= 1) {
    const auto tables = SampleFactoryComponent::Tables();
    const std::shared_ptr<const Props> props = tables ? tables->propsSample.get(a->propSid) : nullptr;
    if (!props) {
      // Kept with no icon rather than left unfilled: the row still shows its progress.
      plat::log::warning(fmt::format("no prop sid --{}", a->propSid));
      Icon.set("");
    } else {
      // The two numberings are crossed: props type 2 becomes Reward_Buff, which is 3, and type 1
      // becomes Reward_Material, which is 2.
      if (props->type == 2) RewardType.set(Reward_Buff);
      else if (props->type == 1) RewardType.set(Reward_Material);
      Icon.set(props->path);
    }
  } else if (a->type == AllAchieves_Model::ACHIEVE_WAR) {
    RewardType.set(Reward_War);
    Icon.set(a->iconPath);
  } else {
    Icon.set("");
  }
  achievement = std::move(fresh);
  Title.set(plat::ui::Localization::Get(a->name));
  Tag.set(a->type);
  Info.set(plat::ui::Localization::Get(a->info));
  const float percent = progressRatio(*a);
  Percent.set(percent);
  // Rounded down, so 2 of 3 shows 66 and not 67. Progress beyond the goal shows as more than 100:
  // 3 of 2 gives 150.
  const float hundredths = std::floor(percent * 100.0f);
  // As a float this limit rounds up to 2147483648, one more than an int32 holds, which is why the
  // clamped value is converted through int64.
  const float limit = static_cast<float>(std::numeric_limits<std::int32_t>::max());
  Count.set(std::to_string(static_cast<std::int64_t>(std::clamp(hundredths, -limit, limit))));
  MineAward.set(a->iconName);
  IsComplete.set(a->HasGet);
  if (a->HasGet && isPlayTween) {
    if (AchieveAnim* animation = anim()) animation->PlayCompleteTween();
  }
  // Readiness comes from State() and not from the percentage computed above.
  IsReady.set(reached(*a));
}

AchieveAnim* AchieveData::anim() { return RowAnim(mTween, itemObject); }

// HasGet stays untouched here; it is set once E_Achieve_Complete arrives for this id.
void AchieveData::getAward() {
  const Achievement* a = achievement.get();
  if (!a) return;
  if (a->State() == AchievementState::NotFinish) {
    Corvane::UI::UITopManager::popWarning("not_achieve_goal");
    return;
  }
  // Copied out so that the writer lambda captures a plain number and depends neither on the row
  // nor on the achievement.
  const std::int16_t sid = a->sid;
  SendGameRequest(3014, 1, true, [sid](Corvane::Net::ByteBuffer& b) { b.writeShort(sid); });
  UIEffectManager::ShowFinishNowAt(widgetChild(itemObject, "Progress/Ready"));
  if (RewardType.get() != Reward_Coin) return;
  UIEffectManager* effects = UIEffectManager::Instance();
  if (plat::GameObject* icon = widgetChild(itemObject, "Reward/Icon"); icon && effects) {
    effects->ShowReceiveRes(UIEffectManager::type_Coin, *icon);
  }
}

int AchieveData::CompareTo(const AchieveData& other) const {
  auto key = [](const AchieveData& row) {
    const Achievement* a = row.achievement.get();
    return a && !a->HasGet ? progressRatio(*a) : 0.0f;
  };
  const float mine = key(*this), theirs = key(other);
  // Rows not started and rows claimed both have key 0, so the higher id goes first: 12 against 7
  // gives -1. A row without an achievement counts as id 0.
  if (mine == 0.0f && theirs == 0.0f) {
    const std::int16_t a = achievement ? achievement->sid : 0, b = other.achievement ? other.achievement->sid : 0;
    return a > b ? -1 : 1;
  }
  return mine > theirs ? -1 : 1;
}

AllAchieves_Model::AllAchieves_Model(plat::Ref<AllAchieves_View> view) : view_(std::move(view)) {
  AchieveList.setAutoSelect(false);
  registerProperty("AchieveIndex", AchieveIndex);
  registerCollection("AchieveList", AchieveList);
  registerProperty("AchievePerson", AchievePerson);
  registerProperty("AchieveCorps", AchieveCorps);
  registerProperty("AchieveWar", AchieveWar);
  registerCommand("ChoosePersonAchieve", [this] { ChoosePersonAchieve(); });
  registerCommand("ChooseCorpsAchieve", [this] { ChooseCorpsAchieve(); });
  registerCommand("ChooseWarAchieve", [this] { ChooseWarAchieve(); });
  refreshAchieveNewTag();
}

void AllAchieves_Model::AddListener() {
  using E = EGameEvent;
  // Dropping the old subscriptions first keeps repeated calls from doubling them; with two, one
  // claim would append its extra row twice.
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      E::E_Achieve_Complete, Listener<std::int16_t>(this, "achievement claimed", [this](std::int16_t sid) { AchievementComplete(sid); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      E::E_Achieve_Refresh, Listener<std::vector<std::int16_t>>(this, "achievement refresh", [this](const std::vector<std::int16_t>& ids) {
        // An id the player doesn't hold is logged and skipped, and the rest of the batch is still
        // handled.
        for (const std::int16_t sid : ids) {
          if (auto held = heldAchievement(sid, "achievement refresh")) refreshAchievement(held);
        }
      })));
}

// The -1 puts a claimed achievement below one not started, whose key is 0. CompareTo differs here,
// as it gives both the key 0.
float AllAchieves_Model::SortKey(const Achievement& a) { return a.HasGet ? -1.0f : progressRatio(a); }

std::vector<std::shared_ptr<Achievement>> AllAchieves_Model::SortAchieve() {
  std::vector<std::shared_ptr<Achievement>> ordered;
  const Player* p = Player::player.get();
  if (!p || !p->Achievments()) return ordered;
  // Keys computed once, the row id beside them: a total order of (key descending,
  // row id descending); the shares are copied once, in that order.
  struct Keyed {
    float key;
    std::int16_t sid;
    // Points at the share inside the player's map, so the map must not change until the copies
    // have been made at the end.
    const std::shared_ptr<Achievement>* achievement;
  };
  std::vector<Keyed> keys;
  keys.reserve(p->Achievments()->size());
  for (const auto& [sid, a] : *p->Achievments()) {
    if (a) keys.push_back({SortKey(*a), a->sid, &a});
  }
  // Keys 0.5 (id 4), -1 (id 8), 1.0 (id 3) and 0.5 (id 9) come out as ids 3, 9, 4, 8.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyed& x, const Keyed& y) {
    return x.key != y.key ? x.key > y.key : x.sid > y.sid;
  });
  ordered.reserve(keys.size());
  for (const Keyed& k : keys) ordered.push_back(*k.achievement);
  return ordered;
}

void AllAchieves_Model::choose(std::int32_t kind) {
  // Must be set before the refresh below, which filters by it.
  AchieveIndex.set(kind);
  if (AllAchieves_View* view = view_.get()) {
    if (plat::ui::PlayTween* tween = view->achieveListTween.get()) tween->Play(true);
  }
  RefreshAchieveType(0);
}

void AllAchieves_Model::RefreshAchieveType(std::int16_t sid) {
  if (AllAchieves_View* view = view_.get()) {
    if (plat::ui::ScrollView* scroll = view->achieveScrollView.get()) scroll->ResetPosition();
  }
  // Counts only entries of the kind shown, so it is also the row position. With four rows and
  // three matches, three rows are refilled and the fourth is removed at the end; with two rows, a
  // third is added.
  std::size_t index = 0;
  for (const auto& a : SortAchieve()) {
    if (a->type != AchieveIndex.get()) continue;
    const bool tween = sid != 0 && a->sid == sid;
    // A reused row takes on another achievement, so a row object isn't tied to one id; that is why
    // lookups elsewhere compare the sid and not the position.
    if (index < AchieveList.size()) AchieveList.ptrAt(index)->Refresh(a, tween);
    else AchieveList.add(std::make_shared<AchieveData>(a, view_));
    ++index;
  }
  while (AchieveList.size() > index) AchieveList.removeAt(AchieveList.size() - 1);
}

void AllAchieves_Model::refreshAchieveNewTag() {
  // Everything is switched off first and the loop only switches on, so claiming the last waiting
  // reward clears the flags. With no player they stay off.
  AchievePerson.set(false);
  AchieveCorps.set(false);
  AchieveWar.set(false);
  SetMissionRedPoint(RedPointType::AchieveNew, false);
  const Player* p = Player::player.get();
  if (!p || !p->Achievments()) return;
  for (const auto& [sid, a] : *p->Achievments()) {
    if (!a || !reached(*a)) continue;
    // Lit for any reached achievement, even one whose type is none of the three kinds below.
    SetMissionRedPoint(RedPointType::AchieveNew, true);
    switch (a->type) {
      case ACHIEVE_PERSON: AchievePerson.set(true); break;
      case ACHIEVE_CORPS: AchieveCorps.set(true); break;
      case ACHIEVE_WAR: AchieveWar.set(true); break;
      default: break;
    }
  }
}

void AllAchieves_Model::refreshAchievement(const std::shared_ptr<Achievement>& a) {
  if (!a || a->type != AchieveIndex.get()) return;
  refreshAchieveNewTag();
  for (const auto& row : AchieveList.items()) {
    // Matched by id, so a different object with the same id still finds its row. While a claimed
    // achievement is listed twice, only the upper row is refreshed.
    if (row->achievement && row->achievement->sid == a->sid) {
      row->Refresh(a, true);
      return;
    }
  }
  // Goes to the end whatever its progress; the next RefreshAchieveType puts it in order.
  AchieveList.add(std::make_shared<AchieveData>(a, view_));
}

void AllAchieves_Model::CompleteAchievment(std::int16_t sid) {
  const std::shared_ptr<Achievement> held = heldAchievement(sid, "achievement claimed");
  if (!held) return;
  // Marks the player's own object, from which the later re-sort takes its key of -1.
  held->HasGet = true;
  SoundKit::playSound("SE_achieve_reward");
  std::shared_ptr<AchieveData> row;
  for (const auto& candidate : AchieveList.items()) {
    if (candidate->achievement && candidate->achievement->sid == sid) {
      row = candidate;
      break;
    }
  }
  if (!row) return;
  // Refresh reads the row's share, so the flag is set there too; if that is the same object as
  // held, this changes nothing.
  row->achievement->HasGet = true;
  if (UIState()) UIEffectManager::ShowTemporaryEffectAt("UI_Eff_achieve_rec", row->itemObject.get());
  row->Refresh(row->achievement, true);
  // The list is now one row longer than the kind has achievements: with five there are six rows
  // until the rebuild refills five and removes the last.
  AchieveList.add(std::make_shared<AchieveData>(held, view_));
  refreshAchieveNewTag();
  // Holds the tab weakly: a tab gone by then rebuilds nothing.
  plat::Ref<AllAchieves_View> view = view_;
  rebuild_ = TimeEventManager::Instance().DelyAction(kRebuildDelay, [view] {
    AllAchieves_View* alive = view.get();
    // AchieveIndex is read when this runs, so after a switch of kind during the delay the newly
    // chosen kind is refilled. The 0 means that no row plays its tween.
    if (alive && alive->model) alive->model->RefreshAchieveType(0);
  });
}

void AllAchieves_View::Awake() {
  auto find = [this](std::string_view path) -> plat::GameObject* { return gameObject().FindChild(path); };
  plat::GameObject* scroll = find("ContentScroll");
  // A missing child or component leaves the Ref empty, here and for the two tweens; the model
  // tests the scroll view and the list tween before using them.
  achieveScrollView = plat::Ref<plat::ui::ScrollView>(scroll ? scroll->GetComponent<plat::ui::ScrollView>() : nullptr);
  plat::GameObject* tab = find("Tab");
  achieveTween = plat::Ref<plat::ui::PlayTween>(tab ? tab->GetComponent<plat::ui::PlayTween>() : nullptr);
  plat::GameObject* list = find("ContentScroll/List");
  achieveListTween = plat::Ref<plat::ui::PlayTween>(list ? list->GetComponent<plat::ui::PlayTween>() : nullptr);
  model = std::make_shared<AllAchieves_Model>(plat::Ref<AllAchieves_View>(this));
  initContext(model);
}

void AllAchieves_View::OnDestroy() {
  // The model is shared and may live on after the view, so its subscriptions are ended here and
  // not left to its destructor.
  if (model) model->RemoveListener();
}

void AllAchieves_View::ShowMySelf(const Corvane::UI::UIArgs& args) {
  if (!CanShow()) return;
  model->AddListener();
  // The tab opens on the personal kind each time, whichever kind was shown before, and the rows
  // are filled before the base class shows it.
  model->ChoosePersonAchieve();
  model->refreshAchieveNewTag();
  UISubInterface::ShowMySelf(args);
}

void AllAchieves_View::HideMySelf() {
  if (!CanHide()) return;
  model->RemoveListener();
  UISubInterface::HideMySelf();
}

// The caller's arguments are dropped; the base gets an empty set.
void AllAchieves_View::show(const Corvane::UI::UIArgs&) { UISubInterface::show({}); }
void AllAchieves_View::hide() { UISubInterface::hide(); }

void AllAchieves_View::Clear() {
  if (model) model->AchieveList.clear();
}
