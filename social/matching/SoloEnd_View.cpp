/*
 * Shows the result of a solo war from the settlement held by Slg. The view's show has the model
 * copy that record into bound texts and an award list, then appears at once or, over a battle or
 * its result screen, after a delay. The model tells the player's own entry from the opponent's by
 * user id and formats each score with a coloured change. hide cancels a pending appearance and has
 * Slg clean up, so the record must be read before it.
 */
#include "social/matching/SoloEnd_View.h"

#include <utility>

#include "battle/session/BattleManager.h"
#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/UnitReaders.h"
#include "core/timer/TimerGuard.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "social/matching/SoloSegmentRow.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UIManager;
using Corvane::UI::UiTag;

constexpr const char* kGreen = "34bb45";
constexpr const char* kRed = "ff3f3f";

// Without a UI manager the tag is None, which makes show appear without delay.
UiTag currentTag() {
  const UIManager* panels = UIManager::Instance();
  return panels ? panels->currentTag : UiTag::None;
}

// "[color]name" of the segment row; nothing without the row.
bool segmentText(std::int32_t sid, std::string& out) {
  const auto row = SoloSegmentRow(sid);
  if (!row) return false;
  out = plat::text::Format("[{0}]{1}", row->color, localizedText(row->name));
  return true;
}

// A sid without a segment row leaves the property as it was.
void setSegment(plat::bind::Property<std::string>& property, std::int32_t sid) {
  std::string text;
  if (segmentText(sid, text)) property.set(text);
}

}  // namespace

SoloEnd_Model::SoloEnd_Model(plat::Ref<SoloEnd_View> owner) : view(std::move(owner)) {
  registerProperty("EndIndex", EndIndex);
  registerProperty("Selfname", Selfname);
  registerProperty("SelfCorp", SelfCorp);
  registerProperty("SelfIcon", SelfIcon);
  registerProperty("SelfAva", SelfAva);
  registerProperty("SelfSocre", SelfSocre);
  registerProperty("SelfMine", SelfMine);
  registerProperty("SelfUb", SelfUb);
  registerProperty("IsDouble", IsDouble);
  registerProperty("Enemyname", Enemyname);
  registerProperty("EnemyCorp", EnemyCorp);
  registerProperty("EnemyIcon", EnemyIcon);
  registerProperty("EnemyAva", EnemyAva);
  registerProperty("EnemySocre", EnemySocre);
  registerCollection("AwardList", AwardList);
  registerCommand("Close", [this] {
    if (SoloEnd_View* v = view.get()) v->Close();
  });
}

// Gains are green with a plus sign, losses red. A zero takes its colour from the result: green for
// the own side on 1, for the other side on 2, for both on 0. So 15 gives "[34bb45]+15" and -12
// gives "[ff3f3f]-12", while 0 on result 1 gives "[34bb45]+0" for the player and "[ff3f3f]0" for
// the opponent.
std::string SoloEnd_Model::ChangeText(std::int32_t change, std::int32_t result, bool own) {
  const bool greenZero = change == 0 && ((result == 1 && own) || (result == 2 && !own) || result == 0);
  if (change > 0 || greenZero) return plat::text::Format("[{0}]{1}{2}", kGreen, "+", change);
  return plat::text::Format("[{0}]{1}", kRed, change);
}

void SoloEnd_Model::Refresh() {
  const std::shared_ptr<Proto::LOGIC_CLIENT_SOLO_ENDINFO> settlement = Slg::instance().soloEndInfo;
  // With no settlement the model keeps what it holds, and show still goes on to display it.
  if (!settlement) return;
  EndIndex.set(settlement->result());
  const std::string self = Player::player ? Player::player->UserId() : std::string();
  bool ownSeen = false;
  for (const Proto::SoloPlayerInfo& info : settlement->info()) {
    const bool own = info.player_id() == self;
    const std::string change = ChangeText(info.player_add_score(), settlement->result(), own);
    if (own) {
      ownSeen = true;
      RefreshSelf(info, change);
    } else {
      // Every entry that is not the player's lands here, so with several the last one is shown.
      RefreshEnemy(info, change);
    }
  }
  // What an earlier war showed must not pass for this one's.
  if (!ownSeen) ClearSelf();
}

void SoloEnd_Model::RefreshSelf(const Proto::SoloPlayerInfo& info, const std::string& change) {
  Selfname.set(plat::ui::EscapeMarkup(info.player_name()));
  SelfCorp.set(plat::ui::EscapeMarkup(info.player_corp()));
  SelfIcon.set(ResourceDefine::GetHeadWithIndex(info.player_icon()));
  // The plain amount, not doubled; only the award list applies the double factor.
  SelfMine.set(info.player_get_mine());
  SelfSocre.set(plat::text::Format("{0}        {1}", info.player_score(), change));
  SelfUb.set(info.player_get_ub());
  setSegment(SelfAva, info.player_ava());
  IsDouble.set(info.is_double());
  RefreshAwards(info);
}

void SoloEnd_Model::ClearSelf() {
  Selfname.set({});
  SelfCorp.set({});
  SelfIcon.set({});
  SelfAva.set({});
  SelfSocre.set({});
  SelfMine.set(0);
  SelfUb.set(0);
  IsDouble.set(false);
  AwardList.clear();
}

// Rebuilds the list in a fixed order: mine, ub, then the item awards. With is_double a mine amount
// of 30 is listed as 60, while SelfMine still reads 30.
void SoloEnd_Model::RefreshAwards(const Proto::SoloPlayerInfo& info) {
  AwardList.clear();
  // A 64-bit factor makes the products below 64-bit as well, so doubling a large 32-bit amount
  // does not overflow.
  const std::int64_t factor = info.is_double() ? 2 : 1;
  if (info.player_get_mine() > 0) {
    AwardList.add(std::make_shared<MailAward>(MailAward::Type_Res, "IC_stone", factor * info.player_get_mine()));
  }
  if (info.player_get_ub() > 0) {
    AwardList.add(std::make_shared<MailAward>(MailAward::Type_Res, "IC_Umoney_01", factor * info.player_get_ub()));
  }
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  for (const Proto::Award& award : info.award()) {
    const auto id = unitwire::rowId(award.sid());
    // An unusable sid, tables not yet present and an unknown row all end in the same warning, and
    // the remaining awards are still added.
    const auto row = tables && id ? tables->propsSample.get(*id) : nullptr;
    if (!row) {
      plat::log::warning(plat::text::Format("solo end: reward {0} names no Props row, skipped", award.sid()));
      continue;
    }
    AwardList.add(
        std::make_shared<MailAward>(MailAward::Type_Equip, row->path, factor * award.count(), row->quality));
  }
}

void SoloEnd_Model::RefreshEnemy(const Proto::SoloPlayerInfo& info, const std::string& change) {
  Enemyname.set(plat::ui::EscapeMarkup(info.player_name()));
  EnemyCorp.set(plat::ui::EscapeMarkup(info.player_corp()));
  EnemyIcon.set(ResourceDefine::GetHeadWithIndex(info.player_icon()));
  EnemySocre.set(plat::text::Format("{0}     {1}", info.player_score(), change));
  setSegment(EnemyAva, info.player_ava());
}

void SoloEnd_View::Awake() {
  model = std::make_shared<SoloEnd_Model>(plat::Ref<SoloEnd_View>(this));
  initContext(model);
}

void SoloEnd_View::show(const Corvane::UI::UIArgs&) {
  model->Refresh();
  const UiTag current = currentTag();
  // The texts are already filled at this point; only the appearance waits. WhileAlive ties the
  // delayed call to the view, because the lambda uses this.
  if (current == UiTag::Battle || current == UiTag::BattleResult) {
    delayedShow_.start(kShowDelayOverBattle,
                       WhileAlive(plat::Ref<SoloEnd_View>(this), [this] { UIInterface::show({}); }));
  } else {
    // An appearance still pending from an earlier show would otherwise run a second time.
    delayedShow_.cancel();
    UIInterface::show({});
  }
  // Reset at once, even when the pop-up itself appears later.
  BattleManager::battleMode = BattleType::NONE;
}

void SoloEnd_View::hide() {
  // Without the cancel, a pop-up closed during the delay would still appear afterwards.
  delayedShow_.cancel();
  UIInterface::hide();
  Slg::instance().CleanAll();
}

void SoloEnd_View::back() {
  if (UIManager* panels = UIManager::Instance()) panels->Back();
}

// Hides first, then reads the tag: on the matching screen the player stays there, elsewhere the
// manager goes back with Expedition_View as the default.
void SoloEnd_View::Close() {
  hide();
  if (currentTag() == UiTag::MatchingInterface) return;
  if (UIManager* panels = UIManager::Instance()) panels->BackDefault(UiTag::Expedition_View);
}
