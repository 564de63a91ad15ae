// The battle report detail layer of the war information screen: both sides, the
// outcome, the player's own unit and the loss, use and award lists of one report.
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "core/ResourceDefine.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Units.h"
#include "core/tools/DateTexts.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "player/production/SaturatedSum.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/war/CorpsInfoItem.h"
#include "strategy/war/WarInfomation_View.h"
#include "strategy/war/WarReportTexts.h"

namespace {

// Values for BgColor, written as six hex digits without a leading sign.
constexpr const char* kWinBg = "88B6E3";
constexpr const char* kDefeatBg = "CE3838";

// What the detail shows of one side.
struct SideTexts {
  std::string name;
  std::string head;
  std::string corpsName;
  std::string corpsIcon;
  std::string corpsColor;
};

// Built from the current player and corps records, not from the report. An old battle therefore
// shows today's name, head and corps.
SideTexts ownSide() {
  SideTexts side;
  if (Player::player) {
    // Escaped so that markup characters inside a name are shown as text.
    side.name = plat::ui::EscapeMarkup(Player::player->roleName);
    side.head = ResourceDefine::GetHeadWithIndex(Player::player->iconIndex);
  }
  // Without a corps record the corps values are empty.
  if (const std::shared_ptr<Corps>& mine = CorpsManager::myCorp) {
    side.corpsName = plat::ui::EscapeMarkup(mine->corpsName);
    side.corpsIcon = ResourceDefine::GetCorpsIcons(mine->CorpsIconIndex);
    side.corpsColor = CorpsColorText(mine->CorpsColor);
  }
  return side;
}

SideTexts opponentSide(const Proto::SlgBattleReport& report, const std::string& name) {
  // An NPC always gets head 1, whatever icon index the report carries. The name is used as passed
  // in, while the corps name is escaped here.
  return {name, ResourceDefine::GetHeadWithIndex(report.is_npc() ? 1 : report.enemy_icon_index()),
          plat::ui::EscapeMarkup(report.enemy_corps_name()), ResourceDefine::GetCorpsIcons(report.enemy_corps_icon_index()),
          CorpsColorText(report.enemy_corps_icon_color())};
}

// One item per row type, in the order each type first appears; entries without a
// row of their table are left out.
template <class Row, class Entry>
void addGroups(plat::bind::ObservableList<IconItem>& list, const SampleContext<Row>* table,
               const google::protobuf::RepeatedPtrField<Entry>& entries) {
  // The map finds the group of a type, and the vector remembers first appearance, which the map's
  // key order would lose. Both point to the same items, so a sum made through the map shows in the
  // vector. Types 2, 1, 2 with counts 3, 4, 5 give type 2 with 8, then type 1 with 4.
  std::map<std::int8_t, std::shared_ptr<IconItem>> groups;
  std::vector<std::shared_ptr<IconItem>> order;
  for (const Entry& entry : entries) {
    // Table keys are 16 bits wide, so the id is narrowed first. Without a table every entry is
    // skipped.
    const auto row = table ? table->get(static_cast<std::int16_t>(entry.sid())) : nullptr;
    if (!row) continue;
    auto item = std::make_shared<IconItem>(entry);
    // The item is passed as an lvalue and copied into the map, so it can still be moved into the
    // vector below.
    auto [at, added] = groups.try_emplace(row->type, item);
    if (added) {
      order.push_back(std::move(item));
      continue;
    }
    IconItem& group = *at->second;
    // The group keeps the icon of its first entry and only its count grows. The sum is held to the
    // int range: 2000000000 twice gives 2147483647 rather than wrapping to a negative number.
    group.CountProperty.set(static_cast<int>(
        std::clamp<std::int64_t>(SaturatedAdd(group.CountProperty.get(), item->CountProperty.get()), INT32_MIN, INT32_MAX)));
  }
  // Added only once the totals are complete, so the bound list never shows a partial count.
  for (auto& item : order) list.add(std::move(item));
}

template <class Entry>
void addEach(plat::bind::ObservableList<IconItem>& list, const google::protobuf::RepeatedPtrField<Entry>& entries) {
  // No grouping here: two entries with the same id stay two items.
  for (const Entry& entry : entries) list.add(std::make_shared<IconItem>(entry));
}

}  // namespace

void WarInfomation_Model::ShowDetailInfo(std::shared_ptr<const Proto::SlgBattleReport> report) {
  if (!report) return;
  const Proto::SlgBattleReport& r = *report;
  const Slg& slg = Slg::instance();
  // Kept for GetMyInfo and GetOtherInfo, which may run long after this report was handed in.
  atkID = r.atk_user_name();
  defID = r.def_user_name();
  ShowDetailProperty.set(true);
  const std::string opponent = war_report::OpponentName(r.enemy_name());
  PlayerNameProperty.set(opponent);
  if (!slg.InSoloWar()) CorpsNameProperty.set(plat::ui::EscapeMarkup(r.enemy_corps_name()));
  // The left side is the attacker, while is_win is told from the player's view, so it is inverted
  // when the player defended. A defender who lost has is_atk and is_win false, which gives a win
  // on the left.
  LeftIsWinProperty.set(r.is_atk() ? r.is_win() : !r.is_win());
  RightIsWinProperty.set(!LeftIsWinProperty.get());
  StateProperty.set(war_report::ResultText(r.is_atk(), r.is_win()));
  BattleColorProperty.set(war_report::ResultColor(r.is_win()));
  TimeProperty.set(DateTexts::UnixToDatetimeWithoutYear(r.battle_time()));
  PosProperty.set(war_report::CellText(r.x(), r.y()));
  AwardProperty.set(BeSoloProperty.get() ? r.energy() : r.mineral());
  ContributionProperty.set(r.contribution());
  IsWinProperty.set(r.is_win());
  BgColorProperty.set(r.is_win() ? kWinBg : kDefeatBg);
  // Has to come before fillDetailSides, which only ever sets the flag to true; without the reset
  // it would carry over from the previous report.
  AtkIsSelfProperty.set(false);
  fillDetailSides(r, opponent);
  // The player's own unit sits in the attacker's or the defender's fields, depending on the side
  // fought on.
  if (r.is_atk()) {
    fillOwnUnit(r.atk_sid(), r.atk_show_id());
  } else {
    fillOwnUnit(r.def_sid(), r.def_show_id());
  }
  fillDetailLists(r);
}

void WarInfomation_Model::fillDetailSides(const Proto::SlgBattleReport& report, const std::string& opponent) {
  const SideTexts mine = ownSide();
  const SideTexts theirs = opponentSide(report, opponent);
  // References to the two locals above, so swapping sides copies nothing.
  const SideTexts& atk = report.is_atk() ? mine : theirs;
  const SideTexts& def = report.is_atk() ? theirs : mine;
  AtkPalyerNameProperty.set(atk.name);
  AtkPlayerIconProperty.set(atk.head);
  DefPalyerNameProperty.set(def.name);
  DefPlayerIconProperty.set(def.head);
  if (Slg::instance().InCorpsWar()) {
    AtkCorpsNameProperty.set(atk.corpsName);
    AtkCorpsIconProperty.set(atk.corpsIcon);
    AtkCorpsIconColorProperty.set(atk.corpsColor);
    DefCorpsNameProperty.set(def.corpsName);
    DefCorpsIconProperty.set(def.corpsIcon);
    DefCorpsIconColorProperty.set(def.corpsColor);
  }
  // True only for an attack the player won, so it says more than that the attacker is the player.
  if (report.is_atk() && report.is_win()) AtkIsSelfProperty.set(true);
}

void WarInfomation_Model::fillOwnUnit(std::int32_t sid, std::int32_t showId) {
  // An id of 0 after narrowing to 16 bits means a fleet, named by its show id; other ids are
  // looked up as stations. ColonName carries the name in both cases, and IsColon tells them apart.
  if (static_cast<std::int16_t>(sid) == 0) {
    IsColonProperty.set(false);
    ColonNameProperty.set(war_report::FleetName(showId));
    return;
  }
  IsColonProperty.set(true);
  const auto row = war_report::StationRow(sid);
  if (!row) return;
  ColonIconProperty.set(war_report::StationIcon(*row));
  ColonNameProperty.set(plat::ui::EscapeMarkup(row->GetTypeName()));
}

void WarInfomation_Model::fillDetailLists(const Proto::SlgBattleReport& report) {
  // All five lists are emptied first, since the helpers below only append.
  AtkLossShip.clear();
  AtkUseAmmo.clear();
  DefLossShip.clear();
  DeflossFort.clear();
  AtkGetAward.clear();
  addEach(AtkLossShip, report.atk_ship_loss());
  // The use list joins three sources in this order: ammunition, then the attacker's lost forts,
  // then the attacker's lost stars.
  addEach(AtkUseAmmo, report.atk_ammo_use());
  addEach(AtkUseAmmo, report.atk_fort_loss());
  addEach(AtkUseAmmo, report.atk_star_loss());
  for (const Proto::Award& award : report.get_award()) AtkGetAward.add(std::make_shared<AwardItem>(award));
  addEach(DefLossShip, report.def_ship_loss());
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // Forts and stars are grouped in separate calls, each with its own table and map, so equal type
  // numbers from the two tables stay separate items. Without loaded tables the list stays empty.
  addGroups(DeflossFort, tables ? &tables->fortSample : nullptr, report.def_fort_loss());
  addGroups(DeflossFort, tables ? &tables->guardSatelliteSample : nullptr, report.def_star_loss());
}

void WarInfomation_Model::GetMyInfo() {
  // Opens the attacker's profile, which is the opponent's when the player defended. The id is
  // empty until a detail has been shown, and calling an empty std::function would throw.
  if (!atkID.empty() && hooks.lookOverPlayerInfo) hooks.lookOverPlayerInfo(atkID);
}

void WarInfomation_Model::GetOtherInfo() {
  // The counterpart for the defender, with the same two conditions.
  if (!defID.empty() && hooks.lookOverPlayerInfo) hooks.lookOverPlayerInfo(defID);
}
