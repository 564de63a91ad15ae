/*
 * Fills the campaign screen's bound properties from one chosen star and carries out its commands.
 * A star chosen or refreshed by an event goes through CurrentStar, which swaps in the player's
 * owned record and lets RefreshInfo rebuild the panel. That rebuild has a fixed order, since the
 * state line and the recommendation depend on the reward list filled before them. Attacking sends
 * its request at once, whereas the hourly output panel opens only when the rates arrive.
 */
#include "strategy/campaign/StarMap_Model.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tools/PlayerValues.h"
#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "strategy/campaign/SceneSwitches.h"
#include "strategy/campaign/StarMapBehaviour.h"
#include "strategy/campaign/StarMapManager.h"
#include "strategy/campaign/StarMap_View.h"
#include "ui/shell/UITopManager.h"

namespace {

std::string perHour(std::int32_t value) { return plat::text::Format("{0}/h", value); }

std::string localised(const std::string& key) { return plat::ui::Localization::Get(key); }

// Searches fieldStars before fieldStars2, so an id in both gives the first list's record. Without
// a player or a match the given star comes back unchanged. The star must not be null, because its
// sid is read.
std::shared_ptr<FieldStar> ownedOrGiven(std::shared_ptr<FieldStar> star) {
  if (const Player* player = Player::player.get()) {
    for (const Player::StarMap* stars : {&player->fieldStars, &player->fieldStars2}) {
      const auto found = stars->find(star->sid);
      if (found != stars->end() && found->second) return found->second;
    }
  }
  return star;
}

}  // namespace

StarMap_Model::StarMap_Model(plat::Ref<StarMap_View> view) : m_view(std::move(view)) {
  registerProperty("StarName", StarNameProperty);
  registerProperty("Info", InfoProperty);
  registerProperty("StarState", StarStateProperty);
  registerProperty("IsShowAttack", IsShowAttackProperty);
  registerProperty("IsDefPassed", IsDefPassedProperty);
  registerProperty("ShowOutPut", ShowOutPutProperty);
  registerProperty("ColonOutPutShow", ColonOutPutShowProperty);
  registerProperty("ShowStarInfo", ShowStarInfoProperty);
  registerProperty("MayPilotFlagShip", MayPilotFlagShipProperty);
  registerProperty("HaveCommand", HaveCommandProperty);
  registerProperty("ShowRecommend", ShowRecommendProperty);
  registerProperty("CrystalCount", CrystalCountProperty);
  registerProperty("MetalCount", MetalCountProperty);
  registerCollection("TranscriptInfoList", TranscriptInfoList);
  registerCollection("RecommendList", RecommendList);
  registerProperty("ShowOutputPanel", ShowOutputPanelProperty);
  registerProperty("MetalOutputSpeed", MetalOutputSpeedProperty);
  registerProperty("CrystalOutputSpeed", CrystalOutputSpeedProperty);
  registerCollection("MaterialOutputList", MaterialOutputList);
  registerProperty("CurrentStarSid", CurrentStarSidProperty);
  registerCommand("battle", [this] { battle(); });
  registerCommand("ColonialOutput", [this] { ColonialOutput(); });
}

StarMap_Model::~StarMap_Model() { RemoveListener(); }

void StarMap_Model::AddListener() {
  // Dropping the old subscriptions first makes a repeated call harmless; otherwise each event
  // would be handled twice.
  RemoveListener();
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_FEILD_START_REFRESH, this, &StarMap_Model::RefreshInfo));
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_SelectStar, this, &StarMap_Model::onSelectStar));
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_fieldStarRefresh, this, &StarMap_Model::onStarRefresh));
  listeners_.emplace_back(
      Messenger::AddListener(EGameEvent::GET_STARMAP_OUTPUT_RSP, this, &StarMap_Model::OnOutputRates));
}

void StarMap_Model::RemoveListener() { listeners_.clear(); }

void StarMap_Model::onSelectStar(std::shared_ptr<FieldStar> star) {
  // Compares pointers, not ids: another copy of the same star still goes through and redraws the
  // panel. A null star clears the choice if there was one.
  if (star == currentStar_) return;
  CurrentStar(std::move(star));
}

void StarMap_Model::onStarRefresh(std::shared_ptr<FieldStar> star) {
  // Compares ids because a refresh may bring a new object for the same star, as the manager's star
  // push does.
  if (star && currentStar_ && star->sid == currentStar_->sid) CurrentStar(std::move(star));
}

void StarMap_Model::CurrentStar(std::shared_ptr<FieldStar> star) {
  currentStar_ = std::move(star);
  // Only the attack button and the info panel are switched off; the texts and lists keep their
  // last values, and a pending autoEnterBattle stays set for the next real star.
  if (!currentStar_) {
    IsShowAttackProperty.set(false);
    ShowStarInfoProperty.set(false);
    return;
  }
  currentStar_ = ownedOrGiven(currentStar_);
  RefreshInfo();
  if (autoEnterBattle) {
    // Cleared before the call so that it works once, even when battle refuses the star.
    autoEnterBattle = false;
    battle();
  }
}

void StarMap_Model::MayPilotFlagShip(bool value) {
  MayPilotFlagShipProperty.set(value);
  StarMap_View* view = m_view.get();
  if (view) SetActiveWhenChanged(view->PilotFlagShip.get(), value);
}

// props is an output: on return it points at a dictionary the star hands out by reference, so no
// counts are copied. A passed star shows hourly production, an unpassed one its one-time rewards.
void StarMap_Model::showRewards(FieldStar& star, const std::optional<FieldStar::PropCounts>*& props) {
  StarMap_View* view = m_view.get();
  plat::GameObject* award = view ? view->AwardRes.get() : nullptr;
  plat::GameObject* crystal = view ? view->crystalTran.get() : nullptr;
  plat::GameObject* metal = view ? view->metalTran.get() : nullptr;
  if (star.isPassed()) {
    CrystalCountProperty.set(perHour(star.proCrystal));
    MetalCountProperty.set(perHour(star.proMetal));
    props = &star.propsAwardSpeedDic();
    // Zero keeps RefreshInfo from adding a coin entry. The write goes to the star itself, not to a
    // display copy.
    star.coinAward = 0;
    // The group is hidden only when both rates are zero: with crystal 0 and metal 30, the group
    // and the metal line show and the crystal line does not.
    SetActiveWhenChanged(award, star.proCrystal != 0 || star.proMetal != 0);
    SetActiveWhenChanged(crystal, star.proCrystal != 0);
    SetActiveWhenChanged(metal, star.proMetal != 0);
    return;
  }
  CrystalCountProperty.set(std::to_string(star.crystalReward));
  MetalCountProperty.set(std::to_string(star.metalReward));
  // The elite rewards need both a re-occupied star and a campaign other than LaiEn; otherwise the
  // ordinary rewards apply and coinAward is kept.
  if (cur != PveType::LaiEn && star.reoccupy) {
    props = &star.propsAwardDicElite();
    star.coinAward = 0;
  } else {
    props = &star.propsAwardDic();
  }
  SetActiveWhenChanged(award, true);
  SetActiveWhenChanged(crystal, true);
  SetActiveWhenChanged(metal, true);
}

void StarMap_Model::RefreshInfo() {
  if (!currentStar_) return;
  FieldStar& star = *currentStar_;
  StarNameProperty.set(localised(star.name));
  InfoProperty.set(localised(star.info));
  const std::optional<FieldStar::PropCounts>* props = nullptr;
  showRewards(star, props);
  StarMap_View* view = m_view.get();
  if (plat::ui::Grid* grid = view ? view->m_gride.get() : nullptr) grid->setEnabled(true);
  TranscriptInfoList.clear();
  const bool passed = star.isPassed();
  // An EVP star can be attacked again after it is passed, so it shows both the attack and the
  // passed mark; another passed star shows neither.
  if (star.type == FieldStar::EVP) {
    IsShowAttackProperty.set(true);
    IsDefPassedProperty.set(passed);
  } else {
    IsShowAttackProperty.set(!passed);
    IsDefPassedProperty.set(false);
  }
  ShowStarInfoProperty.set(true);
  // LaiEn shows the output in every case, SaiNa only until the star is passed. With any other
  // campaign, the flag and starBehavior keep their earlier values.
  if (cur == PveType::SaiNa || cur == PveType::LaiEn) {
    ShowOutPutProperty.set(cur == PveType::SaiNa ? !passed : true);
    const StarMapBehaviour* map = StarMapBehaviour::instance.get();
    starBehavior = plat::Ref<plat::GameObject>(map ? map->Getinfopos(star.sid) : nullptr);
  }
  if (star.coinAward > 0) TranscriptInfoList.add(std::make_shared<TranscriptInfo>(star.coinAward));
  // There may be no dictionary, an unset one or an empty one; each case adds nothing. Coins, when
  // present, have already been added and so come first.
  if (props && *props && !(*props)->empty()) {
    for (const auto& [sid, count] : **props) TranscriptInfoList.add(std::make_shared<TranscriptInfo>(sid, count, passed));
  }
  RecommendList.clear();
  // Has to follow the filling of the list, because SetInfo and the Recommend object below read
  // this flag.
  ShowRecommendProperty.set(TranscriptInfoList.size() != 0);
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  for (std::int16_t sid : star.RecommandList()) {
    // A row that is missing or is not a Gear gives null and is left out of the list.
    std::shared_ptr<Gear> gear = tables ? std::dynamic_pointer_cast<Gear>(tables->propsSample.getInstance(sid)) : nullptr;
    if (gear) RecommendList.add(std::make_shared<StarMap_Recomand>(std::move(gear)));
  }
  HaveCommandProperty.set(!star.RecommandList().empty());
  if (view) SetActiveWhenChanged(view->Recommend.get(), ShowRecommend() && HaveCommand());
  MayPilotFlagShip(star.CanPlayPlain());
  SetInfo();
  // Laid out last, once the objects above have been switched on or off.
  if (plat::ui::Grid* grid = view ? view->starInfoGrid.get() : nullptr) grid->Reposition();
}

void StarMap_Model::SetInfo() {
  if (!currentStar_) return;
  FieldStar& star = *currentStar_;
  const bool defence = star.type == FieldStar::EVP;
  std::string line;
  if (!star.isPassed()) {
    line = localised("Customs_Clearance");
  } else {
    // A passed star with entries in the reward list gets "Planetary_Output", one without them
    // "command_fleet". With showsid 12, a passed defence star reads as the text of "pve_def_level"
    // and 12, then this line beneath.
    line = localised(ShowRecommend() ? "Planetary_Output" : "command_fleet");
  }
  StarStateProperty.set(
      plat::text::Format("{0}{1}\n{2}", localised(defence ? "pve_def_level" : "pve_level"), star.showsid, line));
}

void StarMap_Model::battle() {
  // A battle is already being requested or prepared, so a second press does nothing.
  if (BattleManager::sceneState == BattleState::BATTLE_REQ || BattleManager::sceneState == BattleState::BATTLE_READY) {
    return;
  }
  if (!currentStar_) return;
  FieldStar& star = *currentStar_;
  // Tested before canAttack so that a running refresh event gives its own message instead of the
  // general one.
  if (star.refreshEvent && !star.refreshEvent->isOver()) {
    Corvane::UI::UITopManager::popWarning("no_attack_field_star2");
    return;
  }
  if (!star.canAttack()) {
    Corvane::UI::UITopManager::popWarning("no_attack_field_star");
    return;
  }
  // The share flag and the saved id are set before the request goes out, so whatever the request
  // starts can already read them.
  BattleManager::pveNeedShare(star.needShare);
  PlayerValues::SetString("CurrentStarSid", std::to_string(star.sid));
  if (star.type == FieldStar::EVP) {
    BattleManager::EVP_Req(star.sid);
  } else {
    BattleManager::pveRequest(star.sid);
  }
  CurrentStarSidProperty.set(star.sid);
}

void StarMap_Model::ColonialOutput() {
  // Works as a toggle: an open panel closes without a request, while a closed one stays closed
  // until OnOutputRates receives the answer.
  if (ShowOutputPanel()) {
    ShowOutputPanelProperty.set(false);
    return;
  }
  StarMapManager::SendColonialOutPut();
}

void StarMap_Model::OnOutputRates(std::int32_t crystal, std::int32_t metal, std::map<std::int32_t, std::int32_t> props) {
  ShowOutputPanelProperty.set(true);
  // Copies of the prop rows: the shared table rows keep their counts.
  std::vector<std::shared_ptr<Props>> rows;
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  for (const auto& [sid, count] : props) {
    // The range is checked before the cast, since 70000 would wrap to 4464 and show another prop.
    if (sid < INT16_MIN || sid > INT16_MAX || !tables) continue;
    std::shared_ptr<Props> row = tables->propsSample.getInstance(static_cast<std::int16_t>(sid));
    if (!row) continue;
    row->number(count);
    rows.push_back(std::move(row));
  }
  // The map delivers ids in ascending order and the sort is stable, so props with equal sortid
  // stay ordered by id.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->sortid < b->sortid; });
  MetalOutputSpeedProperty.set(perHour(metal));
  CrystalOutputSpeedProperty.set(perHour(crystal));
  // Existing entries are rewritten in place and only the difference is added or removed: going
  // from 5 entries to 3 rewrites three and drops the last two, going from 5 to 7 rewrites five and
  // adds two.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i < MaterialOutputList.size()) {
      MaterialOutputList.at(i)->ResInfo(rows[i]->sid, rows[i]->number(), true);
    } else {
      MaterialOutputList.add(std::make_shared<TranscriptInfo>(rows[i]->sid, rows[i]->number(), true));
    }
  }
  while (MaterialOutputList.size() > rows.size()) MaterialOutputList.removeAt(MaterialOutputList.size() - 1);
}
