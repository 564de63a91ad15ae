/*
 * Shows the result of a war in two halves, one ranking the corps and one ranking the players, both
 * filled from the end infos held in Slg. The view's show opens the corps half, and a command
 * switches to the player half. The player list keeps a small set of rows and reuses them while
 * scrolling: the wrap list names a slot and an entry, and PersonOnInitializeItem puts that entry
 * of PersonInfo into that slot of PersonRank. Taking the award sends a request, and
 * E_SLG_SHOW_EFFECT later marks it as received. Listeners live from the model's show to its hide.
 */
#include "strategy/war/SlgVictory_View.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "battle/screens/BattleScreenHooks.h"
#include "battle/session/BattleManager.h"
#include "core/ResourceDefine.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerGuard.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/LayoutChildren.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/MultiRowWrapContent.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "scene/camera/CameraEffect.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"

namespace {

std::string rankText(std::int32_t rank) { return plat::text::Format(plat::ui::Localization::Get("slgindex"), rank); }

// Empty rather than "0" when there is no player, so a missing record does not look like an empty
// purse.
std::string coinText() { return Player::player ? plat::text::toText(Player::player->Coin()) : std::string{}; }

void showBlur(bool on) {
  if (CameraEffect* effect = CameraEffect::m_mainCameraEffect.get()) on ? effect->ShowBlur() : effect->HideBlur();
}

}  // namespace

SlgVictory_Model::SlgVictory_Model(plat::Ref<SlgVictory_View> view) : view_(std::move(view)) {
  registerProperty("ShowCorps", ShowCorpsProperty);
  registerProperty("playerMoney", playerMoneyProperty);
  registerProperty("Point", PointProperty);
  registerProperty("Index", IndexProperty);
  registerProperty("Power", PowerProperty);
  registerProperty("KillCorps", KillCorpsProperty);
  registerProperty("starScore", starScoreProperty);
  registerProperty("Award", AwardProperty);
  registerProperty("CorpsIcon", CorpsIconProperty);
  registerProperty("CorpsColor", CorpsColorProperty);
  registerProperty("CorpsName", CorpsNameProperty);
  registerProperty("PersonIndex", PersonIndexProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("ConScore", ConScoreProperty);
  registerProperty("KillPop", KillPopProperty);
  registerProperty("Received", ReceivedProperty);
  registerCollection("CropsRank", CropsRank);
  registerCollection("PersonRank", PersonRank);
  registerCollection("AwardList", AwardList);
  registerCommand("ShowCorpsPanel", [this] { ShowCorpsPanel(); });
  registerCommand("ShowPersonPanel", [this] { ShowPersonPanel(); });
  registerCommand("GetAward", [this] { GetAward(); });
  registerCommand("OnSure", [this] { OnSure(); });
  registerCommand("Close", [this] { Close(); });
  registerCommand("Share", [] {});
  // Runs the corps half again under this command name, which rebuilds its rows from what Slg holds
  // at that moment.
  registerCommand("Get_Slg_End_Info_Rsp", [this] { ShowCorpsPanel(); });
}

// Rebuilds the corps half from scratch: the rows are cleared and added anew, and the entry whose
// id matches the player's corps also fills the separate block for the own corps.
void SlgVictory_Model::ShowCorpsPanel() {
  const Slg& slg = Slg::instance();
  ShowCorpsProperty.set(true);
  CropsRank.clear();
  CorpsInfo = slg.CorpsEndInfos;
  playerMoneyProperty.set(coinText());
  PointProperty.set(plat::ui::Localization::Get(slg.isWorldSLG ? "worldslgScore" : "slgScore"));
  // A shared pointer held for the whole method keeps the corps record alive even if CorpsManager
  // replaces it meanwhile.
  const std::shared_ptr<Corps> mine = CorpsManager::myCorp;
  if (!mine) {
    // Without a corps record the own corps's values stay empty.
    for (auto* text : {&IndexProperty, &PowerProperty, &KillCorpsProperty, &starScoreProperty, &AwardProperty,
                       &CorpsIconProperty, &CorpsColorProperty, &CorpsNameProperty}) {
      text->set(std::string{});
    }
  }
  for (const Proto::CorpsEndInfo& corps : CorpsInfo) {
    CropsRank.add(std::make_shared<CorpsInfoItem>(&corps));
    // Every corps gets a row, but only the own one goes on to the lines below; without a corps
    // record none does.
    if (!mine || corps.corps_id() != mine->uid) continue;
    PowerProperty.set(GridShareText(corps.own_grid_num(), corps.total_grid_num()));
    KillCorpsProperty.set(plat::text::toText(corps.kill_corps_num()));
    starScoreProperty.set(plat::text::toText(corps.star_war_score()));
    AwardProperty.set(plat::text::toText(corps.corps_award()));
    IndexProperty.set(rankText(corps.rank()));
    // Icon, colour and name come from the corps record, while the scores above come from the end
    // info.
    CorpsIconProperty.set(ResourceDefine::GetCorpsIcons(mine->CorpsIconIndex));
    CorpsColorProperty.set(CorpsColorText(mine->CorpsColor));
    CorpsNameProperty.set(plat::ui::EscapeMarkup(mine->corpsName));
  }
}

// Fills the own player's block, then the first rows of the list, then the limits the wrap list
// scrolls within. Without a wrap list the row data is still filled and only the layout work is
// skipped.
void SlgVictory_Model::ShowPersonPanel() {
  playerMoneyProperty.set(coinText());
  ShowCorpsProperty.set(false);
  PersonInfo = Slg::instance().PersonEndInfos;
  // With no players to rank, the rows are dropped and the scroll limits are left alone.
  if (PersonInfo.empty()) {
    PersonRank.clear();
    return;
  }
  if (Player::player) {
    const std::string& me = Player::player->UserId();
    // The own entry is searched in the whole ranking, so the player's block is filled even when
    // the rank lies beyond the rows shown at first.
    const auto mine = std::find_if(PersonInfo.begin(), PersonInfo.end(),
                                   [&me](const Proto::PlayerEndInfo& info) { return info.player_id() == me; });
    if (mine != PersonInfo.end()) RefreshMineInfo(*mine);
  }
  // hide empties the rows, so the first call after it creates a full set of blank ones; further
  // calls reuse them.
  if (PersonRank.empty()) {
    for (std::size_t i = 0; i < kShownRows; ++i) PersonRank.add(std::make_shared<PersonInfoItem>());
  }
  const std::size_t n = PersonInfo.size();
  const std::size_t shown = std::min(n, kShownRows);
  plat::ui::MultiRowWrapContent* list = view_ ? view_->personListWrap.get() : nullptr;
  if (list) {
    // Counts past the int range clamp to the lowest bound.
    const long long lowest = 1 - static_cast<long long>(n);
    // Entries run downwards from 0, so the lowest index is 1 - n: 20 players give -19. A single
    // player would give 0, and -1 is stored instead.
    list->minIndex = lowest == 0 ? -1 : static_cast<int>(std::max<long long>(lowest, std::numeric_limits<int>::min()));
  }
  for (std::size_t i = 0; i < shown; ++i) {
    if (i < PersonRank.size()) {
      PersonRank.at(i)->Refresh(&PersonInfo[i]);
    } else {
      PersonRank.add(std::make_shared<PersonInfoItem>(&PersonInfo[i]));
    }
  }
  if (!list) return;
  const std::vector<plat::Transform*> rows = plat::ui::LayoutChildren(list->gameObject(), false);
  // Rows beyond the number of players are switched off: with 3 players only the first three stay
  // active. A row switched off by an earlier, shorter list is switched on again here.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->gameObject().SetActive(i < shown);
  // The list is sorted a moment later rather than at once. WhileAlive ties the callback to the
  // view, which is why the callback uses view without a check, while the wrap list is looked up
  // again.
  TimeEventManager::Instance().DelyAction(0.1f, WhileAlive(view_, [view = view_] {
                                            if (plat::ui::MultiRowWrapContent* wrap = view->personListWrap.get())
                                              wrap->SortBasedOnScrollMovement();
                                          }));
}

// slot is the position in PersonRank and entry the position in PersonInfo: slot 3 with entry 12
// puts the thirteenth player into the fourth row. An unknown slot is ignored, and an entry outside
// the ranking hides the row.
void SlgVictory_Model::PersonOnInitializeItem(plat::GameObject&, int slot, int entry) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= PersonRank.size()) return;
  PersonInfoItem& row = *PersonRank.at(static_cast<std::size_t>(slot));
  if (entry >= 0 && static_cast<std::size_t>(entry) < PersonInfo.size()) {
    // A failure in one row is logged and goes no further, so the scrolling that asked for the row
    // can carry on.
    try {
      row.Refresh(&PersonInfo[static_cast<std::size_t>(entry)]);
    } catch (const std::exception& error) {
      // The row keeps what it showed.
      plat::log::warning(std::string("SlgVictory: player row not refreshed: ") + error.what());
    }
    return;
  }
  row.ShowItemProperty.set(false);
}

void SlgVictory_Model::RefreshMineInfo(const Proto::PlayerEndInfo& mine) {
  PersonIndexProperty.set(rankText(mine.rank()));
  HeadIconProperty.set(ResourceDefine::GetHeadWithIndex(mine.portrait()));
  ConScoreProperty.set(plat::text::toText(mine.contribution()));
  KillPopProperty.set(plat::text::toText(mine.kill_pop()));
  ReceivedProperty.set(mine.is_receive());
  // Cleared first because this runs each time the player half opens. Contribution comes first,
  // then coins, each only from 1 upwards, and the props follow in the order sent.
  AwardList.clear();
  if (mine.award_contribution() >= 1)
    AwardList.add(std::make_shared<ActivityAwardItem>("IC_contribution", mine.award_contribution()));
  if (mine.award_ub() >= 1) AwardList.add(std::make_shared<ActivityAwardItem>("Icon_Coin", mine.award_ub()));
  for (const Proto::Icon& prop : mine.props()) AwardList.add(std::make_shared<ActivityAwardItem>(prop));
}

// Stops if the award was already taken. ReceivedProperty is not changed here: ShowEffect sets it
// when E_SLG_SHOW_EFFECT arrives.
void SlgVictory_Model::GetAward() {
  if (ReceivedProperty.get()) return;
  if (SlgManager* manager = SlgManager::Find()) manager->GetAward(Slg::instance().isWorldSLG);
  if (view_) UIEffectManager::ShowFinishNowAt(&view_->receivedBtn());
}

// With a corps it asks for the war state again and opens no screen itself; without one it goes to
// the main screen. The else belongs to the corps test, so a missing SlgManager does not lead to
// the main screen.
void SlgVictory_Model::OnSure() {
  BattleManager::battleMode = BattleType::NONE;
  if (CorpsManager::myCorp) {
    if (SlgManager* manager = SlgManager::Find()) manager->GetSlgState(Slg::instance().isWorldSLG);
  } else if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) {
    manager->Enter(Corvane::UI::UiTag::MainScreen);
  }
}

void SlgVictory_Model::Close() {
  if (SLGStatusBar_View* bar = SLGStatusBar_View::instance.get()) bar->hide();
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back({});
}

// Reads the coins again along with the received mark, so the shown sum includes whatever the
// player record has gained by now.
void SlgVictory_Model::ShowEffect() {
  ReceivedProperty.set(true);
  playerMoneyProperty.set(coinText());
}

void SlgVictory_Model::show(const Corvane::UI::UIArgs& args) {
  // Clearing first keeps a repeated show from subscribing twice.
  listeners_.clear();
  listeners_.emplace_back(
      Messenger::AddListener(EGameEvent::E_SLG_SHOW_EFFECT, Listener<>(this, "ShowEffect", [this] { ShowEffect(); })));
  UIModel::show(args);
}

void SlgVictory_Model::hide() {
  listeners_.clear();
  // The rows go before the list is sorted, so a row callback made during the sort finds no slot
  // and returns at once.
  PersonRank.clear();
  if (view_ && view_->personListWrap) view_->personListWrap->SortBasedOnScrollMovement();
  UIModel::hide();
}

void SlgVictory_View::Awake() {
  // A missing object or component leaves the reference empty, and the code that uses it checks for
  // that.
  if (plat::GameObject* list = gameObject().FindChild(kPersonListPath))
    personListWrap = plat::Ref<plat::ui::MultiRowWrapContent>(list->GetComponent<plat::ui::MultiRowWrapContent>());
  if (plat::GameObject* view = gameObject().FindChild(kPersonRankViewPath))
    personRankView = plat::Ref<plat::ui::ScrollView>(view->GetComponent<plat::ui::ScrollView>());
  playTween = plat::Ref<plat::ui::PlayTween>(gameObject().GetComponent<plat::ui::PlayTween>());
  model = std::make_shared<SlgVictory_Model>(plat::Ref<SlgVictory_View>(this));
  if (plat::ui::MultiRowWrapContent* list = personListWrap.get()) {
    // The list gets a weak pointer to the model, so this callback neither keeps the model alive
    // nor reaches it after it is gone.
    list->onInitializeItem = [held = std::weak_ptr<SlgVictory_Model>(model)](plat::GameObject& row, int slot, int entry) {
      if (auto alive = held.lock()) alive->PersonOnInitializeItem(row, slot, entry);
    };
  }
  initContext(model);
}

// Opens on the corps half each time, whichever half was shown last, and fills it before the panel
// itself is shown. The status bar hook may be unset and is tested first.
void SlgVictory_View::show(const Corvane::UI::UIArgs& args) {
  showBlur(true);
  if (const auto& statusBar = battleScreenHooks().showStatusBar) statusBar(false);
  model->ShowCorpsPanel();
  if (plat::ui::PlayTween* tween = playTween.get()) tween->Play(true);
  UIInterface::show(args);
}

void SlgVictory_View::hide() {
  showBlur(false);
  UIInterface::hide();
}

// Turns the blur off itself before going back; hide does the same for the other ways of closing.
void SlgVictory_View::back() {
  showBlur(false);
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back({});
}

// Falls back to the panel's own object when the button is not found, so GetAward always has a
// place for its effect.
plat::GameObject& SlgVictory_View::receivedBtn() {
  plat::GameObject* button = gameObject().FindChild(kReceivedBtnPath);
  return button ? *button : gameObject();
}
