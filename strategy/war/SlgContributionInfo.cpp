/*
 * Builds one row of the war's contribution ranking and carries out its two buttons. The
 * constructor copies all it shows from the record, the Slg model and the player, so the row keeps
 * no link to the record afterwards. Assign opens the hand-over pop-up with this row's player, and
 * Transfer asks for confirmation before SlgCampBattleManager sends the request.
 */
#include "strategy/war/SlgContributionInfo.h"

#include <any>

#include "core/ResourceDefine.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Progress.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/war/SlgCampBattleManager.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

// The rank icon of a military rank row; none without the row.
std::string rankIcon(std::int32_t militarySid) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // The table's key is 16 bits wide: without the range test a sid of 65537 would be cut to 1 and
  // show another rank's icon.
  if (!tables || militarySid < INT16_MIN || militarySid > INT16_MAX) return {};
  const auto row = tables->miltaryRank.get(static_cast<std::int16_t>(militarySid));
  return row ? row->rankIcon : std::string{};
}

}  // namespace

SlgContributionInfo::SlgContributionInfo(const Proto::SlgPlayerRankInfo& record)
    : userId(record.userid()), roleName(record.role_name()) {
  registerProperty("SlgType", SlgTypeProperty);
  registerProperty("IsMe", IsMeProperty);
  registerProperty("IsCommander", IsCommanderProperty);
  registerProperty("PlayerName", PlayerNameProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("Allcontribution", AllcontributionProperty);
  registerProperty("CostUb", CostUbProperty);
  registerProperty("Combatcontribution", CombatcontributionProperty);
  registerProperty("Collectcontribution", CollectcontributionProperty);
  registerProperty("Index", IndexProperty);
  registerProperty("Color", ColorProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("CanTransfer", CanTransferProperty);
  registerCommand("Assign", [this] { Assign(); });
  registerCommand("Transfer", [this] { Transfer(); });

  const Slg& slg = Slg::instance();
  SlgTypeProperty.set(static_cast<int>(slg.CurSlgType));
  // Kept as the game has it: the own row is known by its role name.
  IsMeProperty.set(Player::player && record.role_name() == Player::player->roleName);
  // A position of 0 or less counts as no commander.
  IsCommanderProperty.set(record.position() > 0);
  PlayerNameProperty.set(plat::ui::EscapeMarkup(record.role_name()));
  HeadIconProperty.set(ResourceDefine::GetHeadWithIndex(record.portrait()));
  AllcontributionProperty.set(record.total_con());
  CostUbProperty.set(record.cost_ub());
  CombatcontributionProperty.set(record.battle_con());
  CollectcontributionProperty.set(record.coll_con());
  IndexProperty.set(record.rank());
  ColorProperty.set(RankColor(record.rank()));
  IconProperty.set(rankIcon(record.military_sid()));
  // Offered only in a camp battle, to a player who is commander, on the row of someone else who is
  // not. It reads two properties set above, so it must stay after them. It is worked out once: a
  // change of commander shows only in rows built later.
  CanTransferProperty.set(!IsCommanderProperty.get() && slg.InCampBattle() && slg.isCommander && !IsMeProperty.get());
}

const char* SlgContributionInfo::RankColor(std::int32_t rank) {
  // The limits are inclusive and tested upwards, so the order of the lines matters: rank 3 takes
  // the first colour, 4 and 5 the second, 6 to 9 the third, and 10 onwards the last.
  if (rank <= 3) return "f2b61b";
  if (rank <= 5) return "bf6bff";
  if (rank <= 9) return "45c0ff";
  return "dcdcdc";
}

// The pop-up receives the raw role name, not the escaped text of PlayerName, together with the
// head icon and the user id.
void SlgContributionInfo::Assign() {
  Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance();
  if (!panels) return;
  // The hand-over pop-up's class lies above the map war: it is kept by its template name,
  // apart from the other pop-ups the map opens by the base class.
  panels->LoadOtherViewNamed(
      "AllocateRes_View", {std::any(roleName), std::any(HeadIconProperty.get()), std::any(userId)});
}

void SlgContributionInfo::Transfer() {
  // The id is copied into the callback, so the answer does not depend on this row still existing
  // when the dialog is confirmed.
  Corvane::UI::UITopManager::popDialog("Tip_Transfer", {}, [target = userId] {
    // The player is looked up when the callback runs, not when the dialog opens. Both arguments
    // are user ids, the sender's first.
    if (Player::player) SlgCampBattleManager::SendTransferCommonder(Player::player->UserId(), target);
  });
}
