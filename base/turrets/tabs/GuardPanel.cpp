/*
 * Adds the guard-satellite side to the shared unit tab: the values shown for a guard, the way to
 * the layout editor and the events the tab answers. The constructor binds properties and the
 * command to template names, and fillInfo writes the selected guard's values. The listeners set up
 * in subscribe mostly hand over to the inherited refresh methods, which work on the same cells and
 * selection.
 */
#include "base/turrets/tabs/GuardPanel.h"

#include "player/Player.h"
#include "player/PlayerServices.h"
#include "ui/shell/UIManager.h"

GuardPanel_Model::GuardPanel_Model() : UnitTab_Model("GuardList", "HaveGuard", "GuardName", TAB_GUARD, Type_Guard) {
  registerProperty("Hp", HpProperty);
  registerProperty("Tip", TipProperty);
  registerCommand("GoDeploy", [this] { GoDeploy(); });
}

void GuardPanel_Model::fillInfo(const std::shared_ptr<GuardSatellite>& guard) {
  // A plain number here, while the turret tab sets its Hp as formatted text.
  HpProperty.set(guard->life);
  RangeProperty.set(guard->effectRanges);
  // tip2 holds a localisation key, so it is translated before it is shown.
  TipProperty.set(localizedKey(guard->tip2));
}

void GuardPanel_Model::GoDeploy() {
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!ui) return;
  // Stays 0 without a player or a home station; the editor is entered all the same.
  std::int32_t stationUid = 0;
  if (Player* p = Player::player.get()) {
    if (auto home = p->getColonizeStationByState(Player::CS_DEFEND_HOME)) stationUid = home->uid;
  }
  ui->Enter(Corvane::UI::UiTag::DefendEdit, {stationUid, std::int32_t{1}});
}

void GuardPanel_Model::subscribe(std::vector<Messenger::Subscription>& into) {
  using E = EGameEvent;
  using I = std::int32_t;
  using GuardPtr = std::shared_ptr<GuardSatellite>;
  into.emplace_back(Messenger::AddListener(E::E_Guard_Bld_Done_RSP, Listener<>(this, "built", [this] {
                                             Refresh(curPageIndex);
                                           })));
  into.emplace_back(Messenger::AddListener(
      E::E_Guard_Upgrade_RSP, Listener<std::shared_ptr<GuardUpgradeEvent>, I>(
                                  this, "upgrade", [this](const std::shared_ptr<GuardUpgradeEvent>& e, const I&) {
                                    OnUpgradeStarted(e);
                                  })));
  into.emplace_back(Messenger::AddListener(
      E::E_Guard_Upg_Done_RSP, Listener<GuardPtr>(this, "upgraded", [this](const GuardPtr& g) {
        if (!g) return;
        // The unit is replaced before the list and the selection are read. The info follows only
        // if the selected cell shows this guard: an upgrade of uid 7 leaves the values of a
        // selected uid 5 alone.
        OnUnitReplaced(g);
        RefreshList();
        SetUpgradeState();
        if (const auto cell = selectedCell(); cell && cell->unit && cell->unit->uid == g->uid) {
          refreshInfo(g, g->IsMax());
        }
      })));
  into.emplace_back(Messenger::AddListener(
      E::E_Guard_Upgrade_Cancel_RSP, Listener<bool, I>(this, "cancelled", [this](const bool& ok, const I&) {
        // A refused cancel changes no job, so refreshing the list is enough.
        if (!ok) return RefreshList();
        OnCancelled();
      })));
  into.emplace_back(Messenger::AddListener(
      E::E_Guard_Sell_RSP, Listener<I, I>(this, "sell", [this](const I&, const I& uid) { OnSold(uid); })));
  // An edited layout goes to page 1, whereas a newly built guard reloads the current page.
  into.emplace_back(Messenger::AddListener(E::E_ADDDEFEND_EDIT, Listener<>(this, "layout", [this] { Refresh(1); })));
  into.emplace_back(Messenger::AddListener(E::E_Refresh_TimeHourglass,
                                           Listener<>(this, "hourglass", [this] { OnHourglassRefreshed(); })));
}
