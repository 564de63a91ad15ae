/*
 * Fills one ranking row from a player's end-of-war record. The constructor binds the properties
 * and then uses the same Refresh as later updates, so new and reused rows are filled alike. The
 * winner's mark and colours depend on the corps list held by the Slg model as well as on the
 * record, and the awards are matched to the existing cells one by one.
 */
#include "strategy/war/PersonInfoItem.h"

#include "core/ResourceDefine.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"

namespace {

constexpr const char* kCoinIcon = "Icon_Coin";

// The first corps of rank 1 in the end-of-war list, or null.
const Proto::CorpsEndInfo* winningCorps() {
  // Searched again on each filled refresh, so the row follows the current list. With no corps of
  // rank 1 the result is null and no row is marked as a winner.
  for (const Proto::CorpsEndInfo& corps : Slg::instance().CorpsEndInfos) {
    if (corps.rank() == 1) return &corps;
  }
  return nullptr;
}

}  // namespace

PersonInfoItem::PersonInfoItem(const Proto::PlayerEndInfo* info) {
  registerProperty("ShowItem", ShowItemProperty);
  registerProperty("Index", IndexProperty);
  registerProperty("TopColor", TopColorProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("Name", NameProperty);
  registerProperty("CorpsName", CorpsNameProperty);
  registerProperty("CorpsNameColor", CorpsNameColorProperty);
  registerProperty("Score", ScoreProperty);
  registerProperty("IsMe", IsMeProperty);
  registerProperty("ShowWin", ShowWinProperty);
  registerProperty("Icon", IconProperty);
  registerCollection("AwardList", AwardList);
  Refresh(info);
}

void PersonInfoItem::Refresh(const Proto::PlayerEndInfo* info) {
  if (!info) {
    ShowItemProperty.set(false);
    return;
  }
  ShowItemProperty.set(true);
  NameProperty.set(plat::ui::EscapeMarkup(info->role_name()));
  HeadIconProperty.set(ResourceDefine::GetHeadWithIndex(info->portrait()));
  IndexProperty.set(info->rank());
  ScoreProperty.set(info->contribution());
  IsMeProperty.set(Player::player && info->player_id() == Player::player->UserId());
  CorpsNameProperty.set(plat::ui::EscapeMarkup(info->corps_name()));
  const Proto::CorpsEndInfo* winner = winningCorps();
  // The null test comes first because the list may hold no winner. The player's own rank plays no
  // part: a player ranked 40 in the winning corps still gets the win mark.
  const bool won = winner && info->corps_id() == winner->corps_id();
  ShowWinProperty.set(won);
  CorpsNameColorProperty.set(won ? kWinnerColor : kOtherColor);
  // This colour goes by the player's rank and CorpsNameColor by the corps, so one row can show
  // both colours.
  TopColorProperty.set(info->rank() == 1 ? kWinnerColor : kOtherColor);
  RefreshAwardList(*info);
}

void PersonInfoItem::RefreshAwardList(const Proto::PlayerEndInfo& info) {
  // k is the next cell to fill and ends as the number of cells wanted. With coin 50 and two props,
  // coin takes cell 0 and the props cells 1 and 2; if five cells existed, cells 4 and 3 are then
  // removed from the end.
  std::size_t k = 0;
  // With no coin k stays 0, so the first prop takes over cell 0 even if it showed coin before.
  if (info.award_ub() >= 1) {
    if (AwardList.empty()) {
      AwardList.add(std::make_shared<ActivityAwardItem>(kCoinIcon, info.award_ub()));
    } else {
      AwardList.at(0)->Refresh(kCoinIcon, info.award_ub());
    }
    k = 1;
  }
  for (const Proto::Icon& prop : info.props()) {
    if (k < AwardList.size()) {
      AwardList.at(k)->Refresh(prop);
    } else {
      AwardList.add(std::make_shared<ActivityAwardItem>(prop));
    }
    ++k;
  }
  while (AwardList.size() > k) AwardList.removeAt(AwardList.size() - 1);
}
