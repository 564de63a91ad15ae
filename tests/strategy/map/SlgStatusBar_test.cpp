/*
 * Drives the map's status bar through the panel manager and checks its bound texts, buff icons,
 * pop-ups and way out. StatusBarRig sets up the shared player, tables and managers; a test then
 * changes Slg, Player or a hook, broadcasts an event and reads the bar's model or its widgets.
 * Model properties can be read straight after a broadcast, while widget texts usually get a frame
 * first. Outgoing requests land in a list instead of a network. The countdown label is tested
 * apart, on a bare harness.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/screens/BattleScreenHooks.h"
#include "battle/session/ReplayReport.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Combat.h"
#include "core/tables/rows/Items.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/CommonManager.h"
#include "player/GameRequests.h"
#include "player/OwnedRecords.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "player/host/Sharing.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "proto/SlgClient.pb.h"
#include "strategy/map/MapUnit.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgStausBehavior.h"
#include "tests/support/Harness.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapWire.h"
#include "tests/support/ProbeView.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiEffects.h"
#include "tests/support/UiRig.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/PopupContracts.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::MapRequest;

constexpr const char* kBar = "UIRoot/UIManager/SLGStatusBar";

// The panel manager over the test package with the map manager installed (which
// registers the status bar), the requests recorded, a buff table, the two buff
// sounds and a stand-in Expedition_View.
class StatusBarRig : public testing_support::UiRig {
 public:
  // resetMap goes to the base before this class's members exist, which works because it is static
  // and touches only global state. Player and tables are set before start(), so the panels find
  // them when they come up.
  StatusBarRig() : UiRig(&resetMap) {
    InstallCommonManager();
    testing_support::installMapManager();
    // Each payload is decoded as it is sent, so tests can look at its fields later. The lambda
    // holds this, so the sender must not outlive the rig; resetMap clears it.
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t main, std::int32_t) {
      sent.push_back(testing_support::decodeMapRequest(payload, main));
    });
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    SampleFactoryComponent::setTables(tables);
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    addProbePanel("Expedition_View", "Probe_View");
    GameComponent::m_isFXSoundOpen = true;
    start();
    startManager();
    slg().CurSlgType = SlgType::CorpsWar;
  }
  // Stopping here rather than in the base destructor means tables and sent still exist while the
  // panels shut down.
  ~StatusBarRig() { stop(); }

  static void resetMap() {
    Slg::ResetForTests();
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
    SoundKit::ResetForTests();
    GameComponent::m_isFXSoundOpen = false;
    battleScreenHooks().networkDelay = {};
    testing_support::uninstallMapManager();
    SetGameRequestSender({});
  }

  Slg& slg() { return Slg::instance(); }
  // Dereferences the view without a check, so it must exist already; the anchor test calls it
  // without showBar, so a built rig is enough.
  SLGStatusBar_View& bar() { return *manager->GetView<SLGStatusBar_View>(UiTag::SLGStatusBar); }
  SLGStatusBar_Model& model() { return *bar().model; }
  void showBar() {
    manager->ShowSlgStatusBar();
    frame();
  }

  // A buff row and an active event naming it.
  void addBuff(std::int16_t sid, std::int32_t ton, std::int32_t type, std::int16_t gearSid = 0) {
    auto buff = testing_support::row<Buff>(sid);
    buff->ton = ton;
    buff->type = type;
    buff->gearSid = gearSid;
    buff->icon = "buff" + std::to_string(sid);
    tables->buffSample.Add(buff);
    auto event = std::make_shared<BuffActiveEvent>();
    event->buffSid = sid;
    // Written straight into the player's map, so nothing is broadcast: buffs are added before
    // showBar, or followed by E_BuffActiveEventsChange. A repeated sid replaces the earlier event.
    Player::player->BuffActiveEvents()[sid] = event;
  }

  // Reads the model's list in its own order, so comparisons check order as well as content.
  std::vector<std::string> iconsShown() {
    std::vector<std::string> icons;
    for (const auto& entry : model().BuffIconList.items()) icons.push_back(entry->IconProperty.get());
    return icons;
  }

  std::shared_ptr<SampleFactory> tables;
  std::vector<MapRequest> sent;
};

std::string barRequestIds(const MapRequest& request) { return std::to_string(request.main) + "/" + std::to_string(request.sub); }

TEST(SlgStatusBar, ThePingTakesItsColourFromTheMeasuredDelay) {
  StatusBarRig rig;
  rig.showBar();
  struct Case {
    std::int32_t delay;
    const char* colour;
  };
  // The colour steps lie at 80 and 120, each belonging to the slower side: 79 is green, 80 and 119
  // are yellow, 120 is red.
  for (const Case& c : {Case{79, "#56FF56"}, Case{80, "#FFD756"}, Case{119, "#FFD756"}, Case{120, "#FF5656"},
                        Case{999, "#FF5656"}}) {
    // The hook refers to the current case, which lives only as long as the loop, so an empty hook
    // replaces it right after.
    battleScreenHooks().networkDelay = [&c] { return c.delay; };
    Messenger::Broadcast(EGameEvent::E_RefreshPing);
    rig.frame();
    EXPECT_EQ(rig.model().PingColorProperty.get(), c.colour) << c.delay;
    EXPECT_EQ(rig.ui.text(std::string(kBar) + "/layout/bg/Ping"), std::to_string(c.delay));
  }
  battleScreenHooks().networkDelay = {};
  Messenger::Broadcast(EGameEvent::E_RefreshPing);
  EXPECT_EQ(rig.model().PingProperty.get(), SLGStatusBar_Model::kPingFailed) << "no measurement reads as failed";
  EXPECT_EQ(rig.model().PingColorProperty.get(), "#FF5656");
}

TEST(SlgStatusBar, MainInfoAndTheModelsLeftTimeReachTheBoundTexts) {
  StatusBarRig rig;
  rig.showBar();
  rig.slg().Occupancy = 0.12345;
  rig.slg().ResScore = 4200;
  rig.slg().KillScore = 17;
  rig.slg().LeftTime(3725);
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESH_MAIN_INFO);
  rig.frame();
  const std::string bar(kBar);
  EXPECT_EQ(rig.ui.text(bar + "/layout/bg/occupancy"), "12.35 %");
  EXPECT_EQ(rig.ui.text(bar + "/layout/bg/rscoreCount"), "4200");
  EXPECT_EQ(rig.ui.text(bar + "/layout/bg/killScore"), "17");
  EXPECT_EQ(rig.ui.text(bar + "/layout/bg/remainTime"), Player::getRemainTime(3725));
  // No event follows this write: the time text is bound to the model itself and catches up on the
  // next frame, whereas the figures above were announced by a broadcast.
  rig.slg().LeftTime(59);
  rig.frame();
  EXPECT_EQ(rig.ui.text(bar + "/layout/bg/remainTime"), Player::getRemainTime(59)) << "written through the instance";
}

TEST(SlgStatusBar, TheAnnouncementAndTheScreenshotHideFollowTheirEvents) {
  StatusBarRig rig;
  rig.showBar();
  auto* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"));
  ASSERT_NE(common, nullptr);
  common->announceList.push_back(std::make_shared<AnnounceItem>());
  rig.manager->Jump(UiTag::Expedition_View);
  EXPECT_TRUE(rig.model().ShowAnnounceProperty.get()) << "a panel switch to a panel that rolls announcements";
  EXPECT_TRUE(common->hasAnnounce);
  // The list is emptied before the event, so the bar finds nothing left to roll and drops both
  // flags.
  common->announceList.clear();
  Messenger::Broadcast(EGameEvent::E_Top_Announce_Over);
  EXPECT_FALSE(rig.model().ShowAnnounceProperty.get());
  EXPECT_FALSE(common->hasAnnounce);

  // The share event hides the bar until the screenshot result arrives; a frame in between carries
  // the model's flag to the widget.
  Messenger::Broadcast(EGameEvent::E_Onclick_Share);
  rig.frame();
  EXPECT_TRUE(rig.model().HideUIProperty.get());
  const auto* back = rig.bar().backBtn->GetComponent<plat::ui::Widget>();
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->isVisible()) << "hidden while the screenshot is taken";
  Messenger::Broadcast(EGameEvent::E_ScreenShoot_Suc, Screenshot{});
  rig.frame();
  EXPECT_FALSE(rig.model().HideUIProperty.get());
  EXPECT_TRUE(back->isVisible());
}

TEST(SlgStatusBar, IconsShowNormalBuffsBelowType9AndType11Always) {
  StatusBarRig rig;
  // Arguments are sid, ton and type. An icon needs ton 1 with a type below 9, or type 11 whatever
  // the ton: 1 passes by the first rule, 4 and 6 by the second, and 5 fails because its ton is 2.
  rig.addBuff(1, 1, 8);
  rig.addBuff(2, 1, 9);
  rig.addBuff(3, 1, 10);
  rig.addBuff(4, 2, 11);
  rig.addBuff(5, 2, 8);
  rig.addBuff(6, 0, 11);
  rig.showBar();
  EXPECT_EQ(rig.iconsShown(), (std::vector<std::string>{"buff1", "buff4", "buff6"}));

  Player::player->BuffActiveEvents().erase(std::int16_t{4});
  Messenger::Broadcast(EGameEvent::E_BuffActiveEventsChange);
  EXPECT_EQ(rig.iconsShown(), (std::vector<std::string>{"buff1", "buff6"})) << "refreshed in place, surplus removed";

  // The list shows every event, unfiltered, and closes once they are gone.
  rig.model().ShowBuff();
  EXPECT_TRUE(rig.model().IsShowBuffProperty.get());
  EXPECT_EQ(rig.model().BuffList.size(), 5u);
  EXPECT_NE(SoundKit::latest("SE_chat_open"), nullptr);
  // 2.1 s covers the refresh on opening and those at 1 s and 2 s, with a margin so that the last
  // one is surely due.
  rig.advance(2.1f);
  EXPECT_EQ(rig.model().BuffList.at(0)->percentRefreshes, 3) << "at once, then once a second";
  Player::player->BuffActiveEvents().clear();
  Messenger::Broadcast(EGameEvent::E_BuffActiveEventsChange);
  EXPECT_FALSE(rig.model().IsShowBuffProperty.get());
  EXPECT_TRUE(rig.model().BuffIconList.empty());
  EXPECT_NE(SoundKit::latest("SE_chat_close"), nullptr);
}

// A buff cell of the package's list plays its use effect at its icon and the finish-now
// effect of a purchase at its buy button.
TEST(SlgStatusBar, ABuffCellsUseAndPurchasePlayTheirEffectsAtTheIconAndTheBuyButton) {
  StatusBarRig rig;
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  // Buff 1 names gear 901, so the item gets a table row and the player one piece of it.
  rig.tables->propsSample.Add(testing_support::row<Props>(901));
  rig.addBuff(1, 1, 8, 901);
  Player::player->ModifyGears(901, 1);
  rig.showBar();
  rig.model().ShowBuff();
  rig.frame();
  ASSERT_EQ(rig.model().BuffList.size(), 1u);
  BuffStatusButton& cell = *rig.model().BuffList.at(0);
  ASSERT_TRUE(cell.itemObject);
  plat::GameObject* icon = cell.itemObject->FindChild("Icon");
  plat::GameObject* buy = cell.itemObject->FindChild("BuyBuff");
  ASSERT_TRUE(icon && buy);
  // Apart, so that each effect shows the child it follows.
  icon->transform().setPosition({-0.25f, 0.125f, 0.0f});
  buy->transform().setPosition({0.25f, 0.125f, 0.0f});
  struct Case {
    const char* name;
    std::function<void()> press;
    const char* effect;
    const plat::GameObject* at;
  };
  // Both cases expect exactly one new request and one live effect, so the effects are cleared
  // after each; a leftover from use would make the count 2 for buy.
  for (const Case& c : {Case{"use", [&] { cell.UseBuff(); }, "Eff_BUF_use", icon},
                        Case{"buy", [&] { cell.Buy(); }, "UI_Eff_coin_finish", buy}}) {
    SCOPED_TRACE(c.name);
    const std::size_t sends = rig.sent.size();
    c.press();
    EXPECT_EQ(rig.sent.size(), sends + 1);
    ASSERT_EQ(effects.temporaryEffects.size(), 1u);
    EXPECT_EQ(effects.temporaryEffects[0]->name, c.effect);
    EXPECT_EQ(effects.temporaryEffects[0]->obj->transform().position(), c.at->transform().position());
    effects.HideAllEffect();
  }
  EXPECT_NE(SoundKit::latest("SE_button_finish"), nullptr);
}

// Without a buff ShowBuff leaves the list closed, so HideBuff has nothing to close: it must
// neither play the closing sound nor start the tween.
TEST(SlgStatusBar, HidingAClosedBuffListIsSilentAndLeavesTheTween) {
  StatusBarRig rig;
  rig.showBar();
  ASSERT_TRUE(rig.bar().BuffListTween);
  rig.model().ShowBuff();
  EXPECT_FALSE(rig.model().IsShowBuffProperty.get()) << "no buff and no busy worker: nothing opens";
  rig.model().HideBuff();
  EXPECT_EQ(SoundKit::latest("SE_chat_open"), nullptr);
  EXPECT_EQ(SoundKit::latest("SE_chat_close"), nullptr);
  EXPECT_FALSE(rig.bar().BuffListTween->playing());
}

TEST(SlgStatusBar, ASecondShowAddsNoListenersAndHideDropsThem) {
  StatusBarRig rig;
  rig.showBar();
  // Called on the view itself, past the manager, to repeat the show. canShow is false as long as
  // the bar is up.
  rig.bar().show({});
  EXPECT_FALSE(rig.bar().canShow);
  int answered = 0;
  battleScreenHooks().networkDelay = [&answered] {
    ++answered;
    return 50;
  };
  Messenger::Broadcast(EGameEvent::E_RefreshPing);
  EXPECT_EQ(answered, 1) << "one handler after two shows";

  ASSERT_TRUE(ReplayReport::hideSlgStatusBar);
  ReplayReport::hideSlgStatusBar();
  rig.bar().hide();
  EXPECT_TRUE(rig.bar().canShow);
  Messenger::Broadcast(EGameEvent::E_RefreshPing);
  EXPECT_EQ(answered, 1) << "no handler after hide";
  EXPECT_FALSE(rig.model().UIState());
}

TEST(SlgStatusBar, TheBackButtonIsAnchoredOnlyWhenTheDeviceAsks) {
  StatusBarRig rig;
  auto* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"));
  ASSERT_NE(common, nullptr);
  auto* back = rig.bar().backBtn->GetComponent<plat::ui::Widget>();
  ASSERT_NE(back, nullptr);
  // With the flag off SetAnchors leaves the widget unanchored; with it on the widget is anchored
  // and measures 72 by 62.
  rig.bar().SetAnchors();
  EXPECT_FALSE(back->isAnchored());
  common->needSetAnchor = true;
  rig.bar().SetAnchors();
  EXPECT_TRUE(back->isAnchored());
  EXPECT_EQ(back->width, 72);
  EXPECT_EQ(back->height, 62);
  common->needSetAnchor = false;
}

// A rules pop-up that records the page it was set to and its show's arguments.
struct RulesProbe : testing_support::Probe_View, Corvane::UI::GuidePagePopup {
  void setPage(std::int32_t page) override { pages.push_back(page); }
  std::vector<std::int32_t> pages;
};

TEST(SlgStatusBar, TheRulesPopUpFollowsTheWarsKind) {
  struct Case {
    SlgType war;
    const char* popUp;
    std::int32_t guideType;
  };
  // Corps war and no war share guide type 0, solo war takes 1 and camp battle 2. The 3v3 war gets
  // its own pop-up instead, with type 0.
  for (const Case& c : {Case{SlgType::CorpsWar, "SLGGuide", 0}, Case{SlgType::SoloWar, "SLGGuide", 1},
                        Case{SlgType::CampBattle, "SLGGuide", 2}, Case{SlgType::None, "SLGGuide", 0},
                        Case{SlgType::Slg3V3War, "POP_Match3V3Guide", 0}}) {
    if (!plat::ui::TemplateRegistry::Has("RulesProbe")) plat::ui::TemplateRegistry::Register<RulesProbe>("RulesProbe");
    StatusBarRig rig;
    for (const char* name : {"SLGGuide", "POP_Match3V3Guide"}) rig.addProbePanel(name, "RulesProbe");
    rig.showBar();
    // Set after the rig is built, since its constructor chooses CorpsWar; the kind is read at the
    // click.
    rig.slg().CurSlgType = c.war;
    ASSERT_TRUE(rig.ui.click(std::string(kBar) + "/layout/bg/Rules"));
    ASSERT_TRUE(rig.manager->GuideUI) << c.popUp;
    EXPECT_EQ(rig.manager->GuideUI->name().rfind(c.popUp, 0), 0u) << rig.manager->GuideUI->name();
    auto* rules = rig.manager->GuideUI->GetComponent<RulesProbe>();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->pages, std::vector<std::int32_t>{0});
    // The guide type is the second argument of the show. It has to be stored as std::int32_t, as
    // any_cast throws on a different type.
    ASSERT_EQ(rules->lastArgs.size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(rules->lastArgs[1]), c.guideType) << c.popUp;
  }
}

// Stands in for the map panel's answer to E_Send_Exit_Slg: the first ask closes its
// open list, later asks let the map go.
class PanelStandIn {
 public:
  // The listener holds this, so the object must stay where it was built. subscription_ is declared
  // last, which gives asks and listOpen their values before the first event can arrive.
  PanelStandIn()
      : subscription_(Messenger::AddListener(EGameEvent::E_Send_Exit_Slg, Listener<>(this, "panel", [this] {
                                               ++asks;
                                               if (listOpen) {
                                                 listOpen = false;
                                                 return;
                                               }
                                               Messenger::Broadcast(EGameEvent::E_Send_Exit_Slg_RSP, true);
                                             }))) {}
  int asks = 0;
  bool listOpen = true;

 private:
  Messenger::Subscription subscription_;
};

TEST(SlgStatusBar, BackFirstClosesTheListThenLeavesTheMap) {
  StatusBarRig rig;
  rig.showBar();
  PanelStandIn panel;
  const std::string back = std::string(kBar) + "/layout/bg/back";

  // The first ask gets no E_Send_Exit_Slg_RSP back, and without that answer the bar sends nothing
  // and stays.
  ASSERT_TRUE(rig.ui.click(back));
  EXPECT_EQ(panel.asks, 1);
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_FALSE(rig.bar().canShow) << "the bar stays while the panel only closed its list";

  // Now the panel answers true and the bar leaves: it sends 5500/2, sets the war kind to None and
  // hides itself, and the manager ends on Expedition_View with an empty history.
  ASSERT_TRUE(rig.ui.click(back));
  EXPECT_EQ(panel.asks, 2);
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(barRequestIds(rig.sent[0]), "5500/2");
  EXPECT_EQ(rig.slg().CurSlgType, SlgType::None);
  EXPECT_TRUE(rig.bar().canShow);
  EXPECT_EQ(rig.manager->currentTag, UiTag::Expedition_View);
  EXPECT_TRUE(rig.manager->UIHistory.empty());
}

// A ticking record for the countdown listener's lists.
struct Ticker {
  void tick(float) {}
};

TEST(SlgStatusBar, LeavingSendsPendingMovesAndClearsTheModelsAndCountdowns) {
  StatusBarRig rig;
  rig.showBar();
  auto& countdowns = rig.h.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
  // Kept by the test for its whole run, so the list can only become empty by being cleared, not by
  // the record going away.
  auto ticker = std::make_shared<Ticker>();
  countdowns.RadarUpdate.Add<&Ticker::tick>(ticker);
  auto& marches = rig.h.engine().CreateObject("Marches").AddComponent<SlgArmyMarch>();
  auto addModel = [&](SlgArmyMarch::Objects& models, std::int32_t uid, bool descending) {
    plat::GameObject& model = rig.h.engine().CreateObject("model" + std::to_string(uid));
    auto& unit = model.AddComponent<MapUnit>();
    auto march = std::make_shared<FleetMarch>();
    march->fname = "m" + std::to_string(uid);
    unit.fleet = march;
    // playDown marks a fleet that still owes a move. The uid doubles as the target column, so the
    // request's end cell tells which model sent it.
    unit.playDown = descending;
    unit.tarPosx = static_cast<std::int16_t>(uid);
    unit.tarPosy = 4;
    models.insert_or_assign(uid, plat::Ref<plat::GameObject>(model));
  };
  // The colonize fleet goes in first, yet its move is expected last, so the order comes from
  // leaving and not from insertion. Fleet 3 is not descending: it sends nothing but is cleared
  // with the rest.
  addModel(marches.fleetCOLONModel, 2, true);
  addModel(marches.fleetATKModel, 1, true);
  addModel(marches.fleetATKModel, 3, false);
  PanelStandIn panel;
  panel.listOpen = false;

  rig.sent.clear();
  ASSERT_TRUE(rig.ui.click(std::string(kBar) + "/layout/bg/back"));
  std::vector<std::string> moves;
  for (const testing_support::MapRequest& request : rig.sent) {
    // Leaving sends other requests as well, such as 5500/2; only the march ones matter here.
    if (request.main != 5501 || request.sub != 8) continue;
    const auto march = request.as<Proto::CLIENT_LOGIC_SLG_MARCH>();
    moves.push_back("->" + std::to_string(march.endx()) + "," + std::to_string(march.endy()));
  }
  EXPECT_EQ(moves, (std::vector<std::string>{"->1,4", "->2,4"})) << "attack fleets first, only those coming down";
  EXPECT_TRUE(marches.fleetATKModel.empty());
  EXPECT_TRUE(marches.fleetCOLONModel.empty());
  EXPECT_TRUE(countdowns.RadarUpdate.empty());
  EXPECT_EQ(rig.manager->currentTag, UiTag::Expedition_View);
}

TEST(SlgStatusBar, ARefusedLeaveChangesNothing) {
  StatusBarRig rig;
  rig.showBar();
  const UiTag before = rig.manager->currentTag;
  // Broadcast without a click, which isolates the bar's reaction to the answer: on false it keeps
  // the war kind, the panel and itself as they were.
  Messenger::Broadcast(EGameEvent::E_Send_Exit_Slg_RSP, false);
  rig.frame();
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_EQ(rig.slg().CurSlgType, SlgType::CorpsWar);
  EXPECT_FALSE(rig.bar().canShow);
  EXPECT_EQ(rig.manager->currentTag, before);
}

TEST(SlgStatusBar, TheStatusCountdownStopsWithItsLastSecondShown) {
  testing_support::Harness h;
  Slg::ResetForTests();
  plat::GameObject& root = h.engine().CreateObject("Status");
  auto& ready = h.engine().CreateObject("ready", &root).AddComponent<plat::ui::Label>();
  plat::GameObject& matchingObject = h.engine().CreateObject("matching", &root);
  auto& matching = matchingObject.AddComponent<plat::ui::Label>();
  matchingObject.SetActive(false);
  auto& status = root.AddComponent<SlgStausBehavior>();
  status.readyLab = plat::Ref<plat::ui::Label>(&ready);
  status.matchingLab = plat::Ref<plat::ui::Label>(&matching);
  EXPECT_EQ(SlgStausBehavior::instance.get(), &status);

  Slg::instance().LeftTime(3);
  // StatusPreView writes 3 at once, then each second lowers the count. On reaching 0 it stops
  // without writing, so the label keeps the text for 1 and the five readings are 3, 2, 1, 1, 1.
  status.StatusPreView();
  std::vector<std::string> shown{ready.text};
  for (int second = 0; second < 4; ++second) {
    h.advance(1.0f);
    shown.push_back(ready.text);
  }
  const std::string three = Player::getRemainTime(3), two = Player::getRemainTime(2), one = Player::getRemainTime(1);
  EXPECT_EQ(shown, (std::vector<std::string>{three, two, one, one, one}));
  EXPECT_EQ(status.curTime, 0);
  EXPECT_TRUE(matching.text.empty()) << "an inactive label is not written";
  // This test has no StatusBarRig to tidy up, so the shared Slg state and the static instance are
  // cleared by hand.
  Slg::ResetForTests();
  SlgStausBehavior::instance.reset();
}

TEST(SlgStatusBar, TheBannerShowsTheFirstAnnouncementUntilItsTimeRunsOut) {
  StatusBarRig rig;
  rig.showBar();
  auto* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"));
  ASSERT_NE(common, nullptr);
  auto notice = std::make_shared<AnnounceItem>();
  notice->m_type = AnnounceType::StaticAnnounce;
  notice->lastedTime = 1.0f;
  notice->m_annoceText = "Maintenance at 10:00";
  common->announceList.push_back(notice);
  rig.manager->Jump(UiTag::Expedition_View);
  EXPECT_EQ(rig.ui.text(std::string(kBar) + "/layout/bg/Announce/RollAnnounce/RollAnnounceItem/RollAnnounceItem"), "Maintenance at 10:00");
  // The notice lasts 1 s; the extra 0.3 s leaves room for its removal and the bar's new look at
  // the list. The test itself sends no E_Top_Announce_Over.
  rig.advance(1.3f);
  EXPECT_TRUE(common->announceList.empty()) << "its second ran out";
  EXPECT_FALSE(rig.model().ShowAnnounceProperty.get()) << "the end asked the bar again";
  EXPECT_FALSE(common->hasAnnounce);
}

}  // namespace
