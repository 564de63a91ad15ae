/*
 * Keeps the bound values of the head-up display up to date and runs its share and retreat
 * commands. The constructor registers values and commands under their names and then attaches the
 * fleet and weapon rows; later changes come in through RefreshBattleInfo, RefreshPing and
 * E_REFRESH_BATTLEDATA. Sharing is split over two calls: Share hides the display and asks for a
 * screenshot after a delay, and ScreenShoot_Suc shows the display again and hands the picture to
 * the view. Retreat is refused during guide missions and otherwise goes through a dialog whose
 * callback broadcasts the exit.
 */
#include "battle/screens/fight/BattlePanel_Model.h"

#include <string>

#include "battle/screens/BattleScreenHooks.h"
#include "battle/screens/fight/AmmoUseButton.h"
#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/fight/FleetButton.h"
#include "battle/screens/ready/OpponentInfo.h"
#include "battle/session/BattleManager.h"
#include "core/ColorDefine.h"
#include "core/EGameEvent.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/host/JShareManager.h"
#include "player/host/Sharing.h"
#include "ui/shell/UITopManager.h"

namespace {

// The delay shown while no login manager reports one.
constexpr std::int32_t kModelUnknownDelay = 999;
// In seconds: from hiding the display to taking the shot, and from turning the share frame on to
// filling it.
constexpr float kModelShotDelay = 0.5f, kModelShowShotDelay = 0.1f;
constexpr std::int16_t kModelGuideFirstFight = 60, kModelGuideRetreat = 210;

// Without a player the answer is false, so endBattle then goes on to its dialog.
bool modelHoldsMission(std::int16_t sid) {
  const Player* player = Player::player.get();
  return player && player->ContainsMission(sid);
}

// A map battle against a player: the defender is none of the computer sides.
bool modelRetreatCostsDebuff() {
  // Outside a map battle no debuff is at stake, so the defender is not looked up.
  if (!BattleManager::InSlg()) return false;
  const std::string name = OpponentInfo::Of(BattleManager::defender()).roleName;
  // The role name is compared with the localized text of each key, not with the key itself. One
  // match is enough to treat the defender as a computer side.
  for (const char* computer : {"star_vagrancy", "FortressArmy", "Base_Defender"}) {
    if (name == plat::ui::Localization::Get(computer)) return false;
  }
  return true;
}

}  // namespace

BattlePanel_Model::BattlePanel_Model(plat::Ref<BattlePanel> view) : m_view(std::move(view)) {
  // The ping's colour is bound with the ping: it starts as the colour of the starting ping.
  PingColorProperty.set(std::string(ColorDefine::GetPingColor(PingProperty.get())));
  // The names are plain strings: renaming a member does not change them, and the compiler does not
  // catch a misspelt one.
  registerProperty("TimeLast", TimeLastProperty);
  registerProperty("DefendName", DefendNameProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Corps", CorpsProperty);
  registerProperty("DestoryAward", DestoryAwardProperty);
  registerProperty("WreckPercent", WreckPercentProperty);
  registerProperty("OneStar", OneStarProperty);
  registerProperty("TwoStar", TwoStarProperty);
  registerProperty("ThreeStar", ThreeStarProperty);
  registerProperty("Ping", PingProperty);
  registerProperty("PingColor", PingColorProperty);
  registerProperty("InStudy", InStudyProperty);
  registerProperty("IsAtk", IsAtkProperty);
  registerProperty("IsPve", IsPveProperty);
  registerProperty("IsGuide", IsGuideProperty);
  registerProperty("ShowAmmos", ShowAmmosProperty);
  registerProperty("ShowAutomaticBtn", ShowAutomaticBtnProperty);
  registerProperty("IsAutomaticCombat", IsAutomaticCombatProperty);
  registerProperty("ShowAutomaticMask", ShowAutomaticMaskProperty);
  registerProperty("ShowShipsMask", ShowShipsMaskProperty);
  registerProperty("CanJumpStarShip", CanJumpStarShipProperty);
  registerProperty("CanUseStarShip", CanUseStarShipProperty);
  registerProperty("InCameraView", InCameraViewProperty);
  registerProperty("CanShare", CanShareProperty);
  registerProperty("NeedHide", NeedHideProperty);
  registerProperty("ShowShareTexture", ShowShareTextureProperty);
  // The commands capture the bare this pointer, so they must not run once the model is gone.
  registerCommand("SwitchShowDefendInfo", [this] { SwitchShowDefendInfo(); });
  registerCommand("Focus", [this] { Focus(); });
  registerCommand("OpenDriveShip", [this] { OpenDriveShip(); });
  registerCommand("AutomaticCombat", [this] { AutomaticCombat(); });
  registerCommand("AutomaticMaskTipsShip", [this] { AutomaticMaskTipsShip(); });
  registerCommand("AutomaticMaskTipsAmmo", [this] { AutomaticMaskTipsAmmo(); });
  registerCommand("Share", [this] { Share(); });
  registerCommand("CloseShare", [this] { CloseShare(); });
  registerCommand("endBattle", [this] { endBattle(); });
  attachFleetRow();
  attachAmmoRow();
}

BattlePanel_Model::~BattlePanel_Model() = default;

void BattlePanel_Model::DriveShipPanel(bool value) {
  driveShippanel = value;
  // The view may already be gone; the model's own flag is set all the same.
  if (BattlePanel* view = m_view.get()) view->driveShippanel = value;
}

void BattlePanel_Model::ShowMySelf() {
  // All stars start lit and stay so until the first E_REFRESH_BATTLEDATA sets them by the level
  // reached.
  for (auto* star : {&OneStarProperty, &TwoStarProperty, &ThreeStarProperty}) star->set(kStarLit);
  WreckPercentProperty.set(0);
  DestoryAwardProperty.set(0);
  RefreshPing();
}

void BattlePanel_Model::RefreshBattleInfo() {
  const OpponentInfo info = OpponentInfo::Of(BattleManager::defender());
  DefendNameProperty.set(info.roleName);
  IconProperty.set(info.rankIcon);
  CorpsProperty.set(info.corps);
}

void BattlePanel_Model::RefreshPing() {
  const std::int32_t ping = callHook(battleScreenHooks().networkDelay, kModelUnknownDelay);
  // The number and its colour come from one reading, so they cannot disagree; the fallback of 999
  // gets its colour the same way.
  PingProperty.set(ping);
  PingColorProperty.set(std::string(ColorDefine::GetPingColor(ping)));
}

void BattlePanel_Model::E_REFRESH_BATTLEDATA(std::int32_t destroyAward, std::int32_t wreckPercent,
                                             std::int32_t levelStar) {
  DestoryAwardProperty.set(destroyAward);
  WreckPercentProperty.set(wreckPercent);
  // The stars light up cumulatively: levelStar 2 gives lit, lit, dark, and 0 leaves all three
  // dark.
  OneStarProperty.set(levelStar >= 1 ? kStarLit : kStarDark);
  TwoStarProperty.set(levelStar >= 2 ? kStarLit : kStarDark);
  ThreeStarProperty.set(levelStar == 3 ? kStarLit : kStarDark);
}

// ---- screenshot share ------------------------------------------------------------------

void BattlePanel_Model::Share() {
  BattleManager::pveNeedShare(false);
  NeedHideProperty.set(true);
  Messenger::Broadcast(EGameEvent::E_Onclick_Share);
  // The frame of an earlier share is turned off before the new shot, so that it does not appear in
  // the picture.
  ShowShareTextureProperty.set(false);
  if (BattlePanel* view = m_view.get()) view->playShareFrame(true);
  // The delay gives the display time to disappear before the shot is taken. The callback captures
  // nothing, so it does not depend on the model still being there, and without a share manager it
  // does nothing.
  TimeEventManager::Instance().DelyAction(kModelShotDelay, [] {
    if (ShareManager* share = JShareManager::shareManager()) share->ScreenShoot("share");
  });
}

void BattlePanel_Model::ScreenShoot_Suc(const Screenshot& texture) {
  NeedHideProperty.set(false);
  ShowShareTextureProperty.set(true);
  // View and picture are captured by value: the shared picture stays alive until the callback
  // runs, the model is not touched, and a view destroyed in the meantime is skipped.
  TimeEventManager::Instance().DelyAction(kModelShowShotDelay, [view = m_view, texture] {
    if (BattlePanel* panel = view.get()) panel->showScreenshot(texture);
  });
}

void BattlePanel_Model::CloseShare() {
  // Both flags are cleared, so this also brings the display back when no screenshot has arrived
  // yet.
  ShowShareTextureProperty.set(false);
  NeedHideProperty.set(false);
}

// ---- retreat ---------------------------------------------------------------------------

void BattlePanel_Model::endBattle() {
  // Holding either guide mission is enough to refuse the retreat, before any dialog opens.
  if (modelHoldsMission(kModelGuideFirstFight) || modelHoldsMission(kModelGuideRetreat)) {
    Corvane::UI::UITopManager::popWarning("not_quit_combat");
    return;
  }
  // Only the dialog's text depends on the debuff; the exit is the same in both cases.
  const char* key = modelRetreatCostsDebuff() ? "end_with_debuff" : "Retreat_Tip";
  // The first callback is empty, so that answer leaves the battle running. The second only
  // broadcasts; ending the battle is up to the listeners of E_ExitBattle.
  Corvane::UI::UITopManager::popDialog(key, [] {}, [] { Messenger::Broadcast(EGameEvent::E_ExitBattle); });
}
