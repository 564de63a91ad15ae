/*
 * Shows the last camp war result beside the other panels and destroys its own object when hidden.
 * Load brings the panel up and showing it subscribes the model, but the content waits for
 * Refresh_Galaxy_BattleVictory, so whoever loads the panel has to broadcast that event afterwards.
 * Refresh reads everything from GalaxyBattleManager's statics. Hiding undoes the blur, the hidden
 * status bar and the subscription that showing set up, and both OnSure and Close end with it.
 */
#include "strategy/war/GalaxyVector_View.h"

#include <algorithm>
#include <utility>

#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "fleet/screen/PanelParts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "proto/SlgObjProto.pb.h"
#include "scene/camera/CameraEffect.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

using Corvane::UI::UiTag;

namespace {

// Does nothing while there is no main camera effect.
void setBlur(bool on) {
  if (CameraEffect* effect = CameraEffect::m_mainCameraEffect.get()) effect->SetBlur(on);
}

}  // namespace

GalaxyVector_Model::GalaxyVector_Model(plat::Ref<GalaxyVector_View> view) : view_(std::move(view)) {
  registerProperty("BattleResult", BattleResultProperty);
  registerProperty("BattleResultColor", BattleResultColorProperty);
  registerProperty("TeamA", TeamAProperty);
  registerProperty("TeamB", TeamBProperty);
  registerProperty("TeamAPercent", TeamAPercentProperty);
  registerProperty("TeamBPercent", TeamBPercentProperty);
  registerProperty("Name", NameProperty);
  registerProperty("MyIndex", MyIndexProperty);
  registerProperty("MyGive", MyGiveProperty);
  registerProperty("MyDamage", MyDamageProperty);
  registerCollection("GalaxyRank", GalaxyRank);
  registerCollection("MyAwardList", MyAwardList);
  registerCommand("OnSure", [this] { OnSure(); });
  registerCommand("Close", [this] { Close(); });
  registerCommand("Share", [] {});
}

void GalaxyVector_Model::OnSure() {
  BattleManager::battleMode = BattleType::NONE;
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) {
    manager->BackDefault(UiTag::GalaxyBattle_View);
  }
  // The reply to this request brings the current sign-up flag, notice and opening time for the
  // panel just returned to.
  GalaxyBattleManager::GetGalaxyBattle();
  // Hiding comes last because it ends by destroying the view's object, and nothing after it may
  // use the view.
  if (GalaxyVector_View* view = view_.get()) view->hide();
}

// Unlike OnSure, this asks the server for nothing and leaves the battle mode as it is.
void GalaxyVector_Model::Close() {
  if (SLGStatusBar_View* bar = SLGStatusBar_View::instance.get()) bar->hide();
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back({});
  // The pop-up stands outside the panel history, so going back leaves it open: it closes itself.
  if (GalaxyVector_View* view = view_.get()) view->hide();
}

void GalaxyVector_Model::Refresh() {
  using plat::ui::EscapeMarkup;
  using plat::ui::Localization;
  const bool won = GalaxyBattleManager::isWin;
  BattleResultProperty.set(Localization::Get(won ? "Victory" : "Defeat"));
  BattleResultColorProperty.set(won ? kWinColor : kLossColor);
  // The manager keeps the rates without a sign, so "12.5" is shown as "12.5%".
  TeamAPercentProperty.set(GalaxyBattleManager::teamAPercent + "%");
  TeamBPercentProperty.set(GalaxyBattleManager::teamBPercent + "%");
  TeamAProperty.set(EscapeMarkup(GalaxyBattleManager::teamA));
  TeamBProperty.set(EscapeMarkup(GalaxyBattleManager::teamB));
  RefreshList(GalaxyBattleManager::playerInfo);
}

// The vector is the manager's own, passed by reference, so it stays sorted after the panel closes
// and a later Refresh finds it in order.
void GalaxyVector_Model::RefreshList(std::vector<Proto::CampPlayerAwardInfo>& players) {
  // Equal ranks keep the order the server gave.
  std::stable_sort(players.begin(), players.end(),
                   [](const Proto::CampPlayerAwardInfo& a, const Proto::CampPlayerAwardInfo& b) { return a.rank() < b.rank(); });
  GalaxyRank.clear();
  const std::string me = Player::player ? Player::player->UserId() : std::string();
  for (std::size_t i = 0; i < players.size(); ++i) {
    const Proto::CampPlayerAwardInfo& player = players[i];
    // The player is tested again here so that, with no player present, no row counts as the
    // player's own, whatever its user name.
    const bool own = Player::player && player.username() == me;
    auto row = std::make_shared<GalaxyPersonInfoItem>();
    // The first row is chosen by position, not by rank: ranks 3, 1, 1 are sorted to 1, 1, 3, and
    // only the first of the two equal ranks gets the top colour.
    row->Refresh(player, i == 0, own);
    GalaxyRank.add(row);
    // When no row matches, the player's own summary is not touched and keeps what it held, which
    // is blank on a newly loaded panel.
    if (own) RefershMy(player);
  }
}

void GalaxyVector_Model::RefershMy(const Proto::CampPlayerAwardInfo& mine) {
  NameProperty.set(plat::ui::EscapeMarkup(mine.rolename()));
  MyIndexProperty.set(FormatOrText(plat::ui::Localization::Get("slgindex"), mine.rank()));
  MyGiveProperty.set(plat::text::toText(mine.contribution()));
  // This property carries the record's kill count, despite its name.
  MyDamageProperty.set(plat::text::toText(mine.killnum()));
  MyAwardList.clear();
  // The summary builds its own award cells from the same record as the ranking row, so the two
  // lists share no cell objects.
  for (const Proto::Icon& award : mine.awardprops()) MyAwardList.add(std::make_shared<GalaxyAwardList>(award));
}

void GalaxyVector_Model::AddListener() {
  // One event must run a single Refresh, so an earlier subscription is dropped before the new one
  // is made.
  listeners_.clear();
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::Refresh_Galaxy_BattleVictory,
                                                 Listener<>(this, "Refresh", [this] { Refresh(); })));
}

// Gives null when there is no UI manager, so a caller has to check the result.
GalaxyVector_View* GalaxyVector_View::Load() {
  Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  return manager ? manager->LoadOtherView<GalaxyVector_View>(kTemplate) : nullptr;
}

void GalaxyVector_View::Awake() {
  // The object may have no tween component, so show checks the reference before playing it.
  playTween = plat::Ref<plat::ui::PlayTween>(gameObject().GetComponent<plat::ui::PlayTween>());
  model = std::make_shared<GalaxyVector_Model>(plat::Ref<GalaxyVector_View>(this));
  initContext(model);
}

void GalaxyVector_View::show(const Corvane::UI::UIArgs& args) {
  // Subscribed before anything is shown, so the model is listening when the loader broadcasts the
  // result.
  model->AddListener();
  setBlur(true);
  fleet_screen::ShowStatusBar(false);
  if (plat::ui::PlayTween* tween = playTween.get()) tween->Play(true);
  UIInterface::show(args);
  // With this tag a report made from a row carries the camp war's id.
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->currentTag = UiTag::GalaxyBattle_View;
}

void GalaxyVector_View::hide() {
  setBlur(false);
  model->RemoveListener();
  fleet_screen::ShowStatusBar(true);
  UIInterface::hide();
  // A pop-up beside the panels closes for good; the next load makes a new one.
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}

// Turns off the blur and moves the panel history back, without calling hide itself.
void GalaxyVector_View::back() {
  setBlur(false);
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back({});
}
