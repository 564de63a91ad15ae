// Shares in the chat panel: a fleet link opens the share card, whose slot list saves
// the shared fleet into one of the player's fleets (asking over a fleet with
// formations); a colony link shows the layout in the battle scene and then the
// battle panel; a shared map cell becomes a go-to line on the war's channel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/formation/FormatManager.h"
#include "net/ProtoBody.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "proto/saveFormation.pb.h"
#include "tests/social/chat/ChatRig.h"
#include "tests/support/TableRows.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using chat_testing::ChatRig;
using testing_support::ChatLine;

// Each test writes a share record as JSON, wraps it in a link, pushes it as a chat line and then
// reads Chat_Model's card, slot list or the recorded requests. Shares::examine is the common path:
// push, touch on the link, then the row's own examine(). Shared fleets stay in the model's
// shareMsg, while shared layouts go to static fields of DefendManager and BattleManager, so
// TearDown empties those between tests. ColonyShares puts a station table and a battle scene
// object on top of that set-up and takes the table away before the base tears down.
std::string fleetJson(std::int32_t level, std::int32_t deploy, std::int32_t ships) {
  ShareMsg share;
  share.corpsName = "Red";
  share.deployType = deploy;
  share.playerLevel = level;
  // The second ship gets track 52 + 1 = 53 and type 1 + 1 = 2, the pair that the slot test looks
  // up in the saved map.
  for (std::int32_t i = 0; i < ships; ++i) {
    share.buildingShipType.push_back(ShareShipItem{.trackType = 52 + i, .shipType = 1 + i});
  }
  return share.ToJson();
}

// fleetJson sets no player name, so the "Ann" expected on the card has to come from the pushed
// line, whose sender name and link text both carry it.
std::string fleetLine(const std::string& json) { return testing_support::shareLink(json, "Ann's formation"); }

// The panel shown with a formation manager holding the presets "1", "2", "3".
class Shares : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallFormatManager();
    GeneralManager::InitManager();
    formats = FormatManager::Find();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
    // formats.
    ASSERT_NE(formats, nullptr);
    formats->Initialize();
    chat = &rig.show();
  }
  void TearDown() override {
    DefendManager::shareColoMsg.reset();
    BattleManager::shareColoMsg.reset();
    GeneralManager::ResetForTests();
  }

  // The line pushed on the world channel, touched on its link and examined.
  void examine(const std::string& text) {
    rig.worldPush(ChatLine{"u1", "Ann", 1, 1, 0, text, 0});
    rig.frame();
    // The newest line is at index 0, so this is the one just pushed, whatever earlier calls left
    // in the list.
    const auto row = chat->GlobalChatList.at(0);
    ASSERT_TRUE(row);
    // Character 1 lies inside the link because the line starts with it. The touch has to come
    // before examine(), which takes the line's last link when no text was touched. A failed ASSERT
    // returns from this helper only, and the test goes on.
    ASSERT_TRUE(rig.touchText(*row, 1));
    row->examine();
  }

  ChatRig rig;
  FormatManager* formats = nullptr;
  Chat_Model* chat = nullptr;
};

TEST_F(Shares, TheCardShowsTheSharedFleetAndASecondCardShowsOnlyItsShips) {
  // Level 12, deploy type 2 and three ships come back below as "LV-12", Index 2 and a ShipList of
  // three.
  examine(fleetLine(fleetJson(12, 2, 3)));
  EXPECT_TRUE(chat->ShowShare.get());
  EXPECT_FALSE(chat->ShowSave.get());
  EXPECT_EQ(chat->PlayerName.get(), "Ann");
  EXPECT_EQ(chat->PlayerLevel.get(), "LV-12");
  EXPECT_EQ(chat->PlayerCorp.get(), "Red");
  EXPECT_EQ(chat->Index.get(), 2);
  EXPECT_EQ(chat->ShipList.size(), 3u);
  // The first card is still open here. Adding to its list would give 3 + 1 = 4 ships, so a size of
  // 1 shows that it was emptied first.
  examine(fleetLine(fleetJson(7, 1, 1)));
  EXPECT_EQ(chat->ShipList.size(), 1u) << "two fleets are never mixed";
  ASSERT_TRUE(chat->shareMsg);
  EXPECT_EQ(chat->shareMsg->playerLevel, 7);

  chat->ShareBack();
  EXPECT_FALSE(chat->ShowShare.get());
  EXPECT_TRUE(chat->ShipList.empty());
  EXPECT_TRUE(chat->shareMsg) << "closing keeps the fleet for a later save";
}

// Mended: the examine button's own tap is no touch on the line's text, and the card
// read the link under it, finding none; a line examined untouched shows its last link.
TEST_F(Shares, ALineExaminedWithoutATouchOnItsTextShowsItsLastLink) {
  // The two fleets differ in level, 3 against 12, and in ship count, 1 against 3, so the checks
  // tell which link was read.
  const std::string twoFleets = testing_support::shareLink(fleetJson(3, 1, 1), "an old one") + " " + fleetLine(fleetJson(12, 2, 3));
  rig.worldPush(ChatLine{"u1", "Ann", 1, 1, 0, twoFleets, 0});
  rig.frame();
  const auto row = chat->GlobalChatList.at(0);
  ASSERT_TRUE(row);
  row->examine();
  EXPECT_TRUE(chat->ShowShare.get());
  ASSERT_TRUE(chat->shareMsg);
  EXPECT_EQ(chat->shareMsg->playerLevel, 12) << "the last link's fleet";
  EXPECT_EQ(chat->ShipList.size(), 3u);
}

// Mended: the card showed the head, the rank and the ship icons as their sprite names.
TEST_F(Shares, TheCardShowsTheSharersHeadAndRankAndTheShipIconsAsSprites) {
  examine(fleetLine(fleetJson(12, 2, 1)));
  ASSERT_EQ(chat->ShipList.size(), 1u);
  // Set by hand, so the check covers the way from the property to the cell's sprite without
  // resting on which icon the ship type gives.
  chat->ShipList.at(0)->WeaponIconProperty.set("Ship_12_04");
  rig.frame();
  plat::GameObject* card = rig.view()->gameObject().FindChild("Layout/Layout/Share/ShareCard");
  ASSERT_NE(card, nullptr);
  const auto* cells = card->FindChild("Ships")->GetComponent<plat::ui::ItemsSourceBinding>();
  ASSERT_NE(cells, nullptr);
  const auto spriteOf = [](const plat::GameObject* under, const char* path) {
    const plat::GameObject* object = under ? under->FindChild(path) : nullptr;
    const auto* sprite = object ? object->GetComponent<plat::ui::Sprite>() : nullptr;
    return sprite ? sprite->spriteName() : std::string("<no sprite>");
  };
  // Without these two checks an empty property would match an empty sprite name and the comparison
  // would prove nothing.
  ASSERT_FALSE(chat->PlayerIcon.get().empty());
  ASSERT_FALSE(chat->PlayerRank.get().empty());
  EXPECT_EQ(spriteOf(card, "head"), chat->PlayerIcon.get());
  EXPECT_EQ(spriteOf(card, "rank"), chat->PlayerRank.get());
  EXPECT_EQ(spriteOf(cells->row(0), "icon"), "Ship_12_04");
}

TEST_F(Shares, MalformedFleetPayloadsChangeNothing) {
  const std::string deep = std::string(20, '<') + std::string(20, '>');
  // In turn: no JSON at all, a list in place of a record, twenty nested lists, text where a number
  // belongs, and numbers where ship records belong. Nothing is reset between rounds, so a payload
  // that got through would fail the later rounds too.
  for (const std::string& payload : {std::string("not json"), std::string("<1,2>"), deep,
                                     std::string(R"({"deployType":"two"})"),
                                     std::string(R"({"buildingShipType":<1,2,3,4,5,6,7>})")}) {
    examine(testing_support::shareLink(payload, "a formation"));
    EXPECT_FALSE(chat->ShowShare.get()) << payload;
    EXPECT_FALSE(chat->shareMsg) << payload;
  }
}

TEST_F(Shares, TheSlotListSavesIntoTheChosenSlotByItsPosition) {
  chat->SaveFleet();
  ASSERT_EQ(chat->SelfFleet.size(), 6u);
  EXPECT_EQ(chat->SelfFleet.at(1)->PlayerLevel.get(), "2");
  EXPECT_EQ(chat->SelfFleet.at(4)->PlayerLevel.get(), "SelectSquad");
  chat->SelfFleet.SelectItem(0);
  EXPECT_FALSE(chat->ShowSave.get()) << "no shared fleet held: the list only hides";
  EXPECT_EQ(rig.requests.count(3003, 11), 0u);
  chat->SaveFleet();
  chat->SaveFleet();
  EXPECT_FALSE(chat->ShowSave.get()) << "a second SaveFleet hides the list";

  examine(fleetLine(fleetJson(12, 2, 2)));
  // The fleet outlives its card, so all five cases below save this same two-ship fleet.
  chat->ShareBack();
  struct Case {
    int slot;
    bool formations;  // the player's set holds a formation, so a held preset asks
    bool confirm;
    std::int32_t wireIndex;  // 0: nothing sent
  };
  // The wire index is the slot's position plus one: slot 4 sends 5 and slot 0 sends 1. Slot 4
  // never asks, as it lies past the three presets; slot 1 asks only when the player's set holds a
  // formation, and cancelling sends nothing.
  for (const Case c : {Case{4, true, false, 5}, Case{1, false, false, 2}, Case{1, true, false, 0},
                       Case{1, true, true, 2}, Case{0, true, true, 1}}) {
    formats->Fleets().clear();
    if (c.formations) {
      auto f = std::make_shared<Formation>();
      f->bindBldType = 52;
      f->useShipType = 3;
      formats->Fleets()[52] = f;
    }
    // The recorder keeps the requests of earlier rounds, so only the difference belongs to this
    // one.
    const std::size_t before = rig.requests.count(3003, 11);
    chat->SaveFleet();
    chat->SelfFleet.SelectItem(c.slot);
    Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
    const bool asked = c.formations && c.slot < 3;
    if (asked) {
      ASSERT_NE(dialog, nullptr) << c.slot;
      EXPECT_TRUE(chat->ShowSave.get()) << "the list stays while the question is open";
      if (c.confirm) {
        dialog->model->rightButton();
      } else {
        dialog->model->leftButton();
      }
      rig.frame();
    }
    const std::size_t sent = rig.requests.count(3003, 11) - before;
    EXPECT_EQ(sent, c.wireIndex ? 1u : 0u) << c.slot;
    EXPECT_EQ(chat->ShowSave.get(), asked && !c.confirm) << "cancel keeps the slots; " << c.slot;
    if (c.wireIndex && sent) {
      const auto* request = rig.requests.last(3003, 11);
      ASSERT_NE(request, nullptr);
      Corvane::Net::ByteBuffer in{std::vector<std::uint8_t>(request->body)};
      const auto save = Corvane::Net::ProtoBody::read<Proto::CLIENT_LOGIC_SAVE_FORMATION>(in);
      EXPECT_EQ(save.index(), c.wireIndex) << c.slot;
      // Both values come from fleetJson(12, 2, 2): the deploy type 2, and the second ship's type 2
      // under its track 53.
      EXPECT_EQ(save.formation_index(), 2);
      EXPECT_EQ(save.map().at(53), 2);
    }
    // SaveFleet toggles the list. A cancelled round leaves it open, and without this call the next
    // round's SaveFleet would hide it.
    chat->CloseSave();
  }
}

TEST_F(Shares, ACellShareWritesTheGoToLineOnTheWarsChannel) {
  plat::ui::Localization::SetTable("EN", {{"please_goto_pos", "go to "}});
  struct Case {
    SlgType war;
    std::int32_t channel;
  };
  for (const Case c : {Case{SlgType::CorpsWar, Chat_Model::Type_Corps}, Case{SlgType::Slg3V3War, Chat_Model::Type_Room},
                       Case{SlgType::SoloWar, Chat_Model::Type_Global}, Case{SlgType::CampBattle, Chat_Model::Type_Global}}) {
    // Each round starts closed and on the world channel, so the open panel and a corps or room
    // channel can only come from the broadcast.
    chat->CloseChat();
    chat->SwitchToGlobal();
    Slg::instance().CurSlgType = c.war;
    Messenger::Broadcast(EGameEvent::E_SLG_SHARE_POS, std::int32_t{12}, std::int32_t{34});
    EXPECT_TRUE(chat->IsChatShow.get());
    EXPECT_EQ(chat->ChatIndex.get(), c.channel) << static_cast<int>(c.war);
    EXPECT_EQ(chat->InputMsg.get(), "go to [12,34]");
  }
  Slg::instance().CurSlgType = SlgType::None;
}

class ColonyShares : public Shares {
 protected:
  void SetUp() override {
    Shares::SetUp();
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    // Station 602 is the only row in the table, which is what makes 999 an unknown station below.
    tables->colonizeStation.Add(testing_support::row<ColonizeStation>(602));
    SampleFactoryComponent::setTables(tables);
    rig.h.engine().CreateObject("battle").AddComponent<BattleSceneBehaviour>();
  }
  void TearDown() override {
    SampleFactoryComponent::setTables(nullptr);
    Shares::TearDown();
  }

  static std::string colonyJson(std::int16_t station) {
    ShareColoMsg record;
    record.coloSid = station;
    record.shipState = 1;
    record.playerName = "Ann";
    record.shipUnits.push_back(ShipUnit{.x = 1, .uid = 3, .sid = 5, .shipLevel = 40});
    return record.ToJson();
  }
};

TEST_F(ColonyShares, ALayoutOpensTheBattlePanelBehindTheFade) {
  examine(testing_support::shareLink(colonyJson(602), "my colony"));
  ASSERT_TRUE(DefendManager::shareColoMsg);
  EXPECT_EQ(DefendManager::shareColoMsg->playerName, "Ann");
  ASSERT_TRUE(BattleManager::shareColoMsg);
  EXPECT_EQ(BattleManager::shareColoMsg->colonizeState, 1);
  EXPECT_NE(rig.manager->currentTag, Corvane::UI::UiTag::Battle) << "the panel waits for the black screen";
  // The records are handed over at once, but the panel changes only during the fade, which is over
  // within these 1.2 seconds.
  rig.advance(1.2f);
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::Battle);
}

TEST_F(ColonyShares, AnUnknownStationOrAMalformedLayoutStopsBeforeTheFade) {
  // The first layout is well formed but names a station without a row; the second has text for its
  // rank. Both must leave the two static records empty, not just keep the panel shut.
  for (const std::string& text : {testing_support::shareLink(colonyJson(999), "my colony"),
                                  testing_support::shareLink(R"({"rank":"x"})", "my colony")}) {
    examine(text);
    rig.advance(1.2f);
    EXPECT_NE(rig.manager->currentTag, Corvane::UI::UiTag::Battle) << text;
    EXPECT_FALSE(DefendManager::shareColoMsg) << text;
    EXPECT_FALSE(BattleManager::shareColoMsg) << text;
  }
}

}  // namespace
