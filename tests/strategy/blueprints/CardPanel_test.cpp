/*
 * Fills a player's blueprints, shows the card panel for a ship type and checks the cards, the
 * requests sent and the events broadcast. Most tests use one rig: blueprints are filed first,
 * showing the panel builds cards from them, a card or the model is then acted on, and a reply is
 * delivered by hand where the server's answer matters. The rig shares its ship and blueprint
 * managers with the panel, so a change to a blueprint object is seen by both sides. Two tests near
 * the end use the package's templates, to check that real widgets are bound to the same model.
 */
#include "strategy/blueprints/GetBlueMapPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/Units.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "strategy/blueprints/BlueMap_View.h"
#include "strategy/blueprints/ExtractPanel.h"
#include "tests/strategy/blueprints/BlueprintPanelTools.h"
#include "tests/strategy/blueprints/BlueprintStageRig.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "tests/support/AchieveAnimCheck.h"
#include "tests/support/BlueprintWire.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"

namespace {

using namespace testing_support;

// The card panel alone, showing ship type 1 (unlocked); events it sends to the
// screen are counted by name.
class CardRig : public UiRig {
 public:
  // The order matters: the recorder is in place before the rig starts, ship 1 is unlocked and
  // selected before a test shows the panel, and the listeners come last, so heard holds nothing
  // from the panel's creation.
  CardRig() {
    requests.install();
    start();
    panel = &h.engine().CreateObject("BlueMapContext", &ui.root()).AddComponent<GetBlueMapPanel>();
    ship(1)->isLocked = false;
    model().selectShip = ship(1);
    // Makes a listener for events without arguments. The lambda keeps the name as a bare pointer,
    // so pass only string literals or text that outlives the subscription.
    auto count = [this](const char* name) { return Listener<>(this, name, [this, name] { heard.emplace_back(name); }); };
    subs.emplace_back(Messenger::AddListener(EGameEvent::E_blueprint_SellClick, count("sell mode")));
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_blueprint_SeeTheNewBPMain, Listener<std::int16_t>(this, "seen", [this](std::int16_t) { heard.emplace_back("seen main"); })));
    // The event's flag is true when the view is freed and false when it is locked.
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_blueprint_LockView, Listener<bool>(this, "lock", [this](bool free) { heard.emplace_back(free ? "free" : "lock"); })));
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_blueprint_SureSellBlueprint, Listener<std::int32_t>(this, "sure", [this](std::int32_t total) { sureTotals.push_back(total); })));
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_blueprint_RefreshShipList, Listener<bool>(this, "ships", [this](bool) { heard.emplace_back("ships"); })));
  }
  // Listeners go before the engine stops, so nothing broadcast during the shutdown is recorded.
  ~CardRig() {
    subs.clear();
    stop();
  }

  GetBlueMapPanel_Model& model() { return *panel->m_model; }
  std::shared_ptr<Ship> ship(std::int8_t type) { return ShipFactoryManager::Find()->GetShipByShipType(type); }
  std::shared_ptr<Blueprint> own(std::int16_t sid, std::int32_t uid, bool isNew = false, std::int32_t researchLevel = 0) {
    return blueprint_tests::own(blueprints, sid, uid, {.researchLevel = researchLevel, .isNew = isNew});
  }
  // Gives one entry per slot, with -1 for a slot that is hidden or holds no blueprint. The length
  // therefore tells how many slots exist, not how many cards are visible.
  std::vector<std::int32_t> shownUids() {
    std::vector<std::int32_t> out;
    for (const auto& card : model().BlueMapList.items()) out.push_back(card->ShowAll() && card->data ? card->data->uid : -1);
    return out;
  }
  // Reads the manager's list for a ship type in its stored order, which shows sorting and removal
  // at the source. A type the manager has no list for gives an empty result.
  std::vector<std::int32_t> owned(std::int16_t type) {
    std::vector<std::int32_t> out;
    if (const auto* list = blueprints.manager->hasAllBluemap().find(type)) {
      for (const auto& bp : *list) out.push_back(bp->uid);
    }
    return out;
  }
  // Finds a slot by the uid it holds, whether or not the slot is visible. Returns null when no
  // slot holds it, so call it only after the panel has been filled.
  std::shared_ptr<BlueMapItem> card(std::int32_t uid) {
    for (const auto& c : model().BlueMapList.items()) {
      if (c->data && c->data->uid == uid) return c;
    }
    return nullptr;
  }

  blueprint_tests::BlueprintRig blueprints;
  RequestRecorder requests;
  GetBlueMapPanel* panel = nullptr;
  std::vector<std::string> heard;
  std::vector<std::int32_t> sureTotals;
  // Declared last so that it is destroyed first, before the vectors its listeners write to.
  std::vector<Messenger::Subscription> subs;
};

TEST(BlueprintCards, SortedByGradeAndSlotsReusedAcrossShipTypes) {
  CardRig rig;
  // Type 1: nine cards over grades 1 to 7, a researched red one is grade 8.
  const std::vector<std::pair<std::int16_t, std::int32_t>> cards{{102, 1}, {105, 2}, {107, 3}, {102, 4}, {101, 5},
                                                                  {105, 6}, {103, 7}, {104, 8}, {106, 9}};
  for (const auto& [sid, uid] : cards) rig.own(sid, uid);
  // The same sid as uid 3, but research level 1 lifts it from grade 7 to 8 and so to the front,
  // although it is filed last.
  rig.own(107, 10, false, 1);
  rig.own(201, 21);
  rig.own(203, 22);
  rig.own(202, 23);
  rig.own(201, 24);
  rig.panel->ShowMySelf({});
  EXPECT_EQ(rig.shownUids(), (std::vector<std::int32_t>{10, 3, 9, 2, 6, 8, 7, 1, 4, 5})) << "8 down to 1, stable";
  EXPECT_EQ(rig.owned(1).front(), 10) << "the manager's own list is the one sorted";
  EXPECT_TRUE(rig.model().ShowBottom());
  // Held as a shared pointer, so the check after the ship change compares the slot object itself
  // and not its contents.
  const auto firstSlot = rig.model().BlueMapList.at(0);

  Messenger::Broadcast(EGameEvent::E_SelectShipWithShip, rig.ship(2));
  // The ten slots of type 1 shrink to four. Grades 3, 2, 1, 1 give 22, 23, 21, 24; the two cards
  // of sid 201 keep the order they were filed in.
  EXPECT_EQ(rig.shownUids(), (std::vector<std::int32_t>{22, 23, 21, 24}));
  EXPECT_EQ(rig.model().BlueMapList.at(0), firstSlot) << "refilled in place";
  // Slot indexes start at 1, so the slot at position 3 has index 4.
  EXPECT_EQ(rig.model().BlueMapList.at(3)->index, 4);

  // A type without blueprints hides every slot, keeps them and reports nothing seen.
  rig.heard.clear();
  Messenger::Broadcast(EGameEvent::E_SelectShipWithShip, rig.ship(3));
  EXPECT_FALSE(rig.model().ShowBottom());
  EXPECT_EQ(rig.shownUids(), (std::vector<std::int32_t>{-1, -1, -1, -1}));
  EXPECT_TRUE(rig.heard.empty());
}

TEST(BlueprintCards, CardFillTable) {
  CardRig rig;
  auto five = rig.own(105, 1);
  // The order of these five lines is part of the test: 16, 12 and 15 are read first and so are the
  // ones shown, sorted. Taking the three smallest keys would give 11, 12, 13 instead.
  five->property.insert_or_assign(16, 0.1f);
  five->property.insert_or_assign(12, 5.0f);
  five->property.insert_or_assign(15, 150.0f);
  five->property.insert_or_assign(11, 1.5f);
  five->property.insert_or_assign(13, 3.0f);
  rig.own(107, 2, false, 2);
  rig.own(107, 3, false, 5)->weaponSid = 30031;
  rig.own(103, 4);
  five->weaponSid = 30031;
  rig.panel->ShowMySelf({});

  // Expected state of one card after a fill. researchLevel is 0 for a card that shows no research
  // at all.
  struct Case {
    std::int32_t uid;
    bool showResearch, showMax, showLevel;
    std::int32_t researchLevel;
    const char* bg;
    bool skill;
  };
  // Both researched cards get background 08, at level 2 as at level 5, so the level does not add
  // to the grade. Level 5 is the maximum, which replaces the level label. The skill mark follows
  // weaponSid, set on uids 1 and 3 only.
  for (const Case& c : std::vector<Case>{{1, false, false, false, 0, "SK_scienceBG_05", true},
                                         {2, true, false, true, 2, "SK_scienceBG_08", false},
                                         {3, true, true, false, 5, "SK_scienceBG_08", true},
                                         {4, false, false, false, 0, "SK_scienceBG_03", false}}) {
    auto card = rig.card(c.uid);
    ASSERT_TRUE(card) << c.uid;
    EXPECT_EQ(card->ShowResearchProperty.get(), c.showResearch) << c.uid;
    EXPECT_EQ(card->ShowMaxProperty.get(), c.showMax) << c.uid;
    EXPECT_EQ(card->ShowResearchLevelProperty.get(), c.showLevel) << c.uid;
    EXPECT_EQ(card->ResearchLevelProperty.get(), c.researchLevel) << c.uid;
    EXPECT_EQ(card->BGSpriteProperty.get(), c.bg) << c.uid;
    EXPECT_EQ(card->SkillBGProperty.get(), c.skill) << c.uid;
    EXPECT_EQ(card->IconProperty.get(), rig.ship(1)->buildIconPath());
  }
  // Five attributes: the three read first, in ascending key order.
  auto card = rig.card(1);
  std::vector<std::string> keys;
  for (const auto& row : card->BlueMapPropertyList.items()) keys.push_back(row->ChooseIndex());
  EXPECT_EQ(keys, (std::vector<std::string>{"12", "15", "16"}));
}

TEST(BlueprintCards, ANewMarkShowsOnceInThePanelButStaysOnADrawCard) {
  CardRig rig;
  auto fresh = rig.own(103, 7, true);
  // A card outside the panel's list, filled the way a draw result is.
  BlueMapItem drawCard;
  // The last argument makes this fill a draw card's: it shows the new mark but neither clears it
  // on the blueprint nor reports it as seen.
  drawCard.SetBlueMap(fresh, rig.ship(1).get(), true);
  EXPECT_TRUE(drawCard.IsNew());
  EXPECT_TRUE(fresh->isNew);
  EXPECT_EQ(rig.requests.count(3036, 7), 0u);

  rig.panel->ShowMySelf({});
  EXPECT_TRUE(rig.card(7)->IsNew());
  ASSERT_EQ(rig.requests.count(3036, 7), 1u);
  // The uid 7 as four bytes, lowest byte first.
  EXPECT_EQ(rig.requests.last(3036, 7)->body, (std::vector<std::uint8_t>{7, 0, 0, 0}));
  EXPECT_EQ(std::count(rig.heard.begin(), rig.heard.end(), "seen main"), 1) << "one refresh on show";
  // A second fill without hiding the panel: the mark was used up by the first one, so the card is
  // no longer new and no second request goes out.
  rig.model().RefreshBlueMap();
  EXPECT_FALSE(rig.card(7)->IsNew());
  EXPECT_EQ(rig.requests.count(3036, 7), 1u);
}

// A plain card can be equipped only with a tech building of sufficient level and an unlocked ship
// type; level 3 is too low here and 7 is enough. The fitted card reports true in all four cases.
TEST(BlueprintCards, CanEquipFollowsTheLocksAndTheFittedCard) {
  struct Case {
    const char* what;
    std::int32_t tech;  // 0: no tech building
    bool shipLocked;
    bool expectPlain, expectFitted;
  };
  for (const Case& c : std::vector<Case>{{"no tech building", 0, false, false, true},
                                         {"tech below the need", 3, false, false, true},
                                         {"tech enough, ship locked", 7, true, false, true},
                                         {"tech enough", 7, false, true, true}}) {
    CardRig rig;
    if (c.tech != 0) {
      auto buildings = std::make_shared<Player::BuildingMap>();
      auto tech = row<Building>(2101);
      tech->level = c.tech;
      (*buildings)[Player::BLD_TECH] = tech;
      Player::player->Buildings(buildings);
    }
    rig.ship(1)->isLocked = c.shipLocked;
    rig.own(102, 1);
    rig.own(103, 2)->isEquiped = true;
    // Shown last, because the cards take the building level, the ship lock and the fitted mark
    // into account when they are filled.
    rig.panel->ShowMySelf({});
    EXPECT_EQ(rig.card(1)->CanEquip(), c.expectPlain) << c.what;
    EXPECT_EQ(rig.card(2)->CanEquip(), c.expectFitted) << c.what;
    // Both colours are compared as plain text: the fitted card's starts with a hash sign and the
    // plain card's does not.
    EXPECT_EQ(rig.card(2)->CloseBtnColor(), "#999999D2") << c.what;
    EXPECT_EQ(rig.card(1)->CloseBtnColor(), "ffffffD2") << c.what;
  }
}

// Follows one card through an accepted change, a refused one and a locked ship. The marks change
// at the press, the ship's own record changes with the reply, and that record is what a refusal
// restores from.
TEST(BlueprintCards, EquipMarksAtOnceAndFreesTheScreenTwoSecondsAfterTheReply) {
  CardRig rig;
  auto fitted = rig.own(102, 1);
  fitted->isEquiped = true;
  // The ship's record has to agree with the isEquiped mark above.
  rig.ship(1)->EquipedBPData = fitted;
  auto chosen = rig.own(103, 2, true);
  rig.panel->ShowMySelf({});
  // Showing the panel already broadcast events; only those of the equip are wanted below.
  rig.heard.clear();
  rig.card(2)->EquipBlueMap();
  EXPECT_TRUE(chosen->isEquiped);
  EXPECT_FALSE(fitted->isEquiped) << "un-marked before the reply";
  EXPECT_FALSE(rig.card(1)->IsEquiped());
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"lock"}));
  ASSERT_EQ(rig.requests.count(3036, 5), 1u);
  // Four bytes of uid 2, lowest first, then one byte of 1.
  EXPECT_EQ(rig.requests.last(3036, 5)->body, (std::vector<std::uint8_t>{2, 0, 0, 0, 1}));
  rig.card(1)->EquipBlueMap();  // withdrawn while under way
  EXPECT_EQ(rig.requests.count(3036, 5), 1u);

  Bytes ok;
  ok.b(true).i32(2);
  deliverReply(1246, ok);
  EXPECT_EQ(rig.ship(1)->EquipedBPData, chosen);
  // 1.5 s after the reply the screen is still locked; 1.5 + 0.7 = 2.2 s is past the two seconds.
  rig.advance(1.5f);
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"lock"}));
  rig.advance(0.7f);
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"lock", "free"}));
  // Accepted again now that the earlier change is finished. The request count of 2 proves it was
  // sent.
  rig.card(1)->EquipBlueMap();
  EXPECT_EQ(rig.requests.count(3036, 5), 2u);

  // Refused: the marks come back as the ship holds them and the screen is free at once.
  rig.heard.clear();
  Bytes refused;
  refused.b(false).text("Equip_Refused");
  deliverReply(1246, refused);
  // The refused press was for uid 1, but since the first reply the ship holds uid 2, so the mark
  // returns there.
  EXPECT_TRUE(chosen->isEquiped);
  EXPECT_FALSE(fitted->isEquiped);
  EXPECT_TRUE(rig.card(2)->IsEquiped());
  EXPECT_FALSE(rig.card(1)->IsEquiped());
  EXPECT_EQ(rig.heard.front(), "free");
  // Sent at once, without a wait: a refusal also ends the state that withdrew the second press
  // earlier.
  rig.card(1)->EquipBlueMap();
  EXPECT_EQ(rig.requests.count(3036, 5), 3u);

  // A locked ship type warns and changes nothing.
  rig.advance(2.5f);
  rig.ship(1)->isLocked = true;
  rig.model().RefreshBlueMap();
  // Switched on by hand, so that the card's own button state is not what stops the press and the
  // ship lock is what gets tested.
  rig.card(2)->canEquip = true;
  rig.card(2)->EquipBlueMap();
  EXPECT_EQ(takeBannerWarning(), "ShipLevelNotEnough");
  EXPECT_EQ(rig.requests.count(3036, 5), 3u);
}

// Walks the sale mode through marking by hand, by filter, confirming and unmarking. Each card here
// adds its grade to the total, so the sums can be read directly from the sids.
TEST(BlueprintSale, GradeFiltersMarkEveryTypeAndTheTotalFollows) {
  CardRig rig;
  rig.own(103, 1);
  // The fitted card has the filter's grade but must stay out of the sale.
  rig.own(103, 2)->isEquiped = true;
  rig.own(203, 3);
  rig.own(104, 4);
  rig.own(106, 5);
  rig.panel->ShowMySelf({});
  rig.model().Sell();
  EXPECT_FALSE(rig.model().canTran);
  EXPECT_TRUE(rig.model().ShowSell());
  ASSERT_EQ(rig.model().DestroyColorList.size(), 5u);
  // The filters run from high grade to low: position 2 is grade 3, and position 3, used in a later
  // test, is grade 2.
  EXPECT_EQ(rig.model().DestroyColorList.at(2)->DestroyColor(), "45c0ff");
  // In the sale mode the same card offers selling in place of equipping.
  EXPECT_TRUE(rig.card(1)->CanSell());
  EXPECT_FALSE(rig.card(1)->CanEquip());

  rig.card(4)->SellBlueMap();  // grade 4 by hand: 4
  rig.model().DestroyColorList.at(2)->OnSelect();  // grade 3: uids 1 and 3, not the fitted 2
  EXPECT_TRUE(rig.model().DestroyColorList.at(2)->Toggle());
  EXPECT_EQ(rig.model().selledDarkmatter, 4 + 3 + 3);
  std::vector<std::int32_t> marked;
  for (const auto& bp : rig.model().sellEdBluemap) marked.push_back(bp->uid);
  // The order is that of marking, the hand-marked card first. Uid 3 belongs to ship type 2, which
  // is not on screen, so a filter reaches beyond the visible cards.
  EXPECT_EQ(marked, (std::vector<std::int32_t>{4, 1, 3}));
  EXPECT_TRUE(rig.card(1)->IsShowZZ());
  EXPECT_FALSE(rig.card(2)->IsShowZZ());

  rig.model().Sell();  // again: marks kept, total recomputed over every type
  EXPECT_EQ(rig.model().selledDarkmatter, 10);
  rig.model().SureSell();
  EXPECT_EQ(rig.sureTotals, (std::vector<std::int32_t>{10}));

  rig.model().DestroyColorList.at(2)->OnSelect();  // off: grade 3 marks go, the hand-marked 4 stays
  EXPECT_EQ(rig.model().selledDarkmatter, 4);
  EXPECT_FALSE(rig.blueprints.manager->GetBlueprintByUid(3)->isSelect);
  EXPECT_FALSE(rig.card(1)->IsShowZZ());
  // Without its mark the card is still on offer, because the sale mode goes on.
  EXPECT_TRUE(rig.card(1)->CanSell());
  // A click on a marked card takes the mark off: 4 - 4 leaves 0.
  rig.card(4)->AvailableClick();
  EXPECT_EQ(rig.model().selledDarkmatter, 0);
  EXPECT_TRUE(rig.model().sellEdBluemap.empty());
  // With nothing marked this only warns: no total is broadcast, and the sale mode stays open.
  rig.model().SureSell();
  EXPECT_EQ(takeBannerWarning(), "SellBlueprintWarning");
  EXPECT_EQ(rig.sureTotals.size(), 1u);
  EXPECT_TRUE(rig.model().ShowSell());

  // Grades without a filter (6, 7) only by hand.
  Messenger::Broadcast(EGameEvent::E_SelectDesColor, std::int32_t{6});
  EXPECT_EQ(rig.model().selledDarkmatter, 0);
  rig.card(5)->SellBlueMap();
  EXPECT_EQ(rig.model().selledDarkmatter, 6);
}

// Switching a filter off can work on the existing cards without filling them all. This compares
// the result with a full fill, so the two ways cannot drift apart.
TEST(BlueprintSale, AFilterShowsTheSameCardsAsAFullFill) {
  CardRig rig;
  rig.own(105, 1);
  rig.own(103, 2);
  rig.own(103, 3)->isEquiped = true;
  rig.panel->ShowMySelf({});
  rig.model().Sell();
  rig.own(103, 4, true);  // filed after the last fill: no card yet
  // Turns each card into one line of text, its uid followed by the flags that are on, so that two
  // states of the list compare as plain strings and a difference is readable.
  const auto marks = [&rig] {
    std::vector<std::string> out;
    for (const auto& card : rig.model().BlueMapList.items()) {
      out.push_back(std::to_string(card->data ? card->data->uid : -1) + (card->IsShowZZ() ? " zz" : "") +
                    (card->Available() ? " marked" : "") + (card->CanSell() ? " sells" : "") +
                    (card->CanEquip() ? " equips" : "") + (card->IsNew() ? " new" : ""));
    }
    return out;
  };
  rig.model().DestroyColorList.at(2)->OnSelect();  // grade 3 on, a card to add: every card filled
  EXPECT_EQ(rig.shownUids(), (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_TRUE(rig.card(4)->IsShowZZ());
  EXPECT_TRUE(rig.card(4)->IsNew());
  // The filter's first press filled every card and may have reported that; only the second press
  // is to be heard.
  rig.heard.clear();
  rig.model().DestroyColorList.at(2)->OnSelect();  // off, on the same cards
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"seen main"}));
  EXPECT_FALSE(rig.card(2)->IsShowZZ());
  // Taken before the refill below, which would otherwise hide a flag left wrong by the filter.
  const auto shown = marks();
  rig.model().RefreshBlueMap();
  EXPECT_EQ(shown, marks());
}

TEST(BlueprintSale, GoldIsOnlySoldAloneAndASaleRemovesWhatWasSold) {
  CardRig rig;
  // Research level 1 on sid 107 makes this the top grade, the one refused in a joint sale.
  rig.own(107, 1, false, 1);  // gold
  rig.own(102, 2);
  rig.own(202, 3);
  rig.panel->ShowMySelf({});
  rig.model().Sell();
  rig.card(1)->SellBlueMap();
  EXPECT_EQ(takeBannerWarning(), "Tip_CannotSellGoldMap");
  EXPECT_FALSE(rig.card(1)->Available());
  rig.model().DestroyColorList.at(3)->OnSelect();  // grade 2 on both types
  rig.card(1)->ShowSellSurePanel();  // no single sale in the sale mode
  EXPECT_FALSE(rig.blueprints.manager->GetBlueprintByUid(1)->Selled);

  // Sent through the manager instead of the confirm step. The reply carries no uids, so what is
  // removed follows from this request.
  rig.blueprints.manager->SendBlueprintSell({2, 3});
  Bytes sold;
  sold.b(true).i32(50);
  rig.heard.clear();
  deliverReply(1247, sold);
  EXPECT_EQ(rig.owned(1), (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(rig.owned(2).empty());
  // A successful sale also closes the sale mode and puts the page and the total back to 0.
  EXPECT_FALSE(rig.model().ShowSell());
  EXPECT_TRUE(rig.model().canTran);
  EXPECT_EQ(rig.model().currentPage, 0);
  EXPECT_EQ(rig.model().selledDarkmatter, 0);
  EXPECT_EQ(rig.heard.back(), "ships");

  // Outside the sale mode the gold card is offered alone.
  std::int32_t offered = 0;
  // The subscription is a local declared after both offered and rig, so it ends before either of
  // them.
  auto s = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_blueprint_SellOneBlueprint, Listener<std::int32_t>(&rig, "one", [&](std::int32_t uid) { offered = uid; })));
  rig.card(1)->ShowSellSurePanel();
  EXPECT_EQ(offered, 1);
  rig.blueprints.manager->SendBlueprintSell({1});
  // The same reply bytes serve again, because they do not name the blueprint sold.
  deliverReply(1247, sold);
  EXPECT_TRUE(rig.owned(1).empty());
  EXPECT_FALSE(rig.model().ShowBottom());
}

// Covers two ways a panel stops listening: hiding drops its sale listener, and destroying its
// object also drops the unlock that waits after an equip.
TEST(BlueprintCards, ListenersGoWithTheHideAndTheObject) {
  CardRig rig;
  rig.own(102, 1);
  rig.panel->ShowMySelf({});
  rig.panel->HideMySelf();
  // Would add to the sale total if the hidden panel still listened.
  Messenger::Broadcast(EGameEvent::E_blueprint_AddSellBlueprint, std::int32_t{5}, std::int32_t{1});
  EXPECT_EQ(rig.model().selledDarkmatter, 0);
  rig.panel->ShowMySelf({});
  rig.card(1)->EquipBlueMap();
  // rig.panel and its model must not be used after this line; the remaining checks read only what
  // the rig heard.
  rig.h.engine().DestroyImmediate(rig.panel->gameObject());
  Bytes ok;
  ok.b(true).i32(1);
  deliverReply(1246, ok);
  // 2.5 s is past the two-second unlock, so a surviving timer would have made "free" the last
  // event.
  rig.advance(2.5f);  // the unlock went with the panel
  EXPECT_EQ(rig.heard.back(), "lock");
}

}  // namespace

namespace {

// The package's screen template: the card panel's cards get their widgets, the draw
// panel finds its single card's tween and effect anchor.
TEST(BlueprintCards, TheTemplatesCardsAreBoundToTheirWidgets) {
  blueprint_tests::BlueprintStageRig stage;
  blueprint_tests::BlueprintRig blueprints;
  testing_support::RequestRecorder requests;
  requests.install();
  blueprint_tests::own(blueprints, 103, 1);
  blueprint_tests::own(blueprints, 105, 2);
  stage.manager->Enter(Corvane::UI::UiTag::BlueMap, {true, std::int32_t{1}});
  stage.advance(0.3f);  // the ship type is selected 0.1 s after the show
  auto* view = stage.panelComponent<BlueMap_View>(Corvane::UI::UiTag::BlueMap);
  ASSERT_NE(view, nullptr);
  GetBlueMapPanel* cards = view->blueMapPanel.get();
  ASSERT_NE(cards, nullptr);
  EXPECT_TRUE(cards->scrollView && cards->uIGrid);
  ASSERT_EQ(cards->m_model->BlueMapList.size(), 2u);
  for (const auto& card : cards->m_model->BlueMapList.items()) {
    ASSERT_TRUE(card->itemObject) << "bound to a widget";
    EXPECT_NE(card->itemObject->FindChild("BlueMapEquipment/CanEquip/Equip"), nullptr);
  }
  // Sorted by grade, sid 105 comes first, so position 1 is the card of sid 103.
  const auto& equipped = cards->m_model->BlueMapList.at(1);
  // The event names a card by its index, which starts at 1. The first card is checked below to
  // stay still, which would catch a shift by one.
  Messenger::Broadcast(EGameEvent::E_blueprint_EquipBluemapEffect, equipped->index);
  EXPECT_TRUE(testing_support::CompleteTweenPlaying(equipped->itemObject.get())) << "the equipped card's animation";
  EXPECT_FALSE(testing_support::CompleteTweenPlaying(cards->m_model->BlueMapList.at(0)->itemObject.get()));
  ExtractPanel* draw = view->extractPanel.get();
  ASSERT_NE(draw, nullptr);
  EXPECT_TRUE(draw->tween && draw->singleCardTween && draw->singleCardEffect);
}

TEST(BlueprintSale, TheFiltersShowTheirGradeColours) {
  CardRig rig;
  plat::GameObject& bottom = rig.h.engine().CreateObject("Bottom", &rig.panel->gameObject());
  bottom.setLayer(8);
  // The context is set on the parent before the template is created under it, so that the bindings
  // inside can find the model.
  bottom.AddComponent<plat::ui::DataContext>().SetContext(&rig.model());
  PackageSubTemplate("BlueMap", "Layout/BlueMapContext/Bottom/Filters")->Instantiate(rig.h.engine(), &bottom);
  rig.panel->ShowMySelf({});
  rig.model().Sell();
  // Gives the bindings a frame to make a row for each filter before the rows are read.
  rig.frame();
  const auto* filters = bottom.FindChild("Filters")->GetComponent<plat::ui::ItemsSourceBinding>();
  ASSERT_TRUE(filters);
  const std::vector<std::string> colours{"FFFB64", "bf6bff", "45c0ff", "4cf483", "dcdcdc"};
  ASSERT_EQ(filters->rows().size(), colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const plat::GameObject* row = filters->row(i);
    // A missing row ends in the assertion below, with its position, and not in a null access.
    const auto* widget = row ? row->GetComponent<plat::ui::Widget>() : nullptr;
    ASSERT_TRUE(widget) << i;
    // Parsed colours are compared, so upper or lower case in the hex text makes no difference. The
    // dereference needs each text in the list to be a valid colour.
    EXPECT_EQ(widget->color, *plat::ui::ParseHexColor(colours[i])) << colours[i];
  }
  EXPECT_EQ(rig.bindingWarnings(), 0);
}

}  // namespace
