// The corps manager's requests byte for byte with their watch flags, the
// pending ship allocation, the stock check, the corps id's announcements and
// the registration under its name.
#include "player/corps/CorpsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UITopManager;

using testing_support::requestHex;

// The overlay with the package's warning banner.
using WarningRig = testing_support::StartedUiRig;

class CorpsManagerTest : public ::testing::Test {
 protected:
  // The manager keeps its state in static members, which outlive the fixture; whatever stayed here
  // would be the next test's starting state.
  void TearDown() override {
    CorpsManager::myCorp.reset();
    CorpsManager::corpsMetaList.clear();
    CorpsManager::DeleteIndex = 0;
    CorpsManager::ResetAllocate();
    // Listeners first: a test's listener may hold what its body owned.
    Messenger::ResetForTests();
    // clear() announces the empty id, so it has to come after the listeners are gone. The vectors
    // they write to are locals of the test body and no longer exist at this point.
    CorpsManager::corpsId.clear();
    UITopManager::ResetForTests();
  }
};

// Each message starts with its port, low byte first (CD 0B is 3021, EB 0B is 3051), followed by
// the command number in one byte. A text is written as a length byte and its characters, so "ab"
// becomes 02 61 62.
TEST_F(CorpsManagerTest, EveryRequestGoesOutAsGiven) {
  struct Case {
    const char* what;
    std::function<void()> send;
    const char* hex;
    // Of the cases below, only cancelling an upgrade sets this to false.
    bool watched = true;
  };
  // The wire order is not the argument order: founding a corps takes the icon and colour early but
  // writes them last, as 44 33 22 11 03. Widths differ as well: ship type -2 is the single byte FE
  // in command 26 but FE FF in command 34. Commands 44 and 45 and the store exchange put a
  // four-byte size before tagged fields and leave out zero, false and empty values. So 500 mineral
  // is size 3, then 10 F4 03, where F4 03 is 0x74 + 3 * 128 = 500.
  const Case cases[] = {
      {"1 corps list", [] { CorpsManager::sendRefreshCorpsList(); }, "CD 0B 01"},
      {"2 found: name, language, info, limits, condition, colour, icon",
       [] { CorpsManager::SendCreateCorps("ab", 3, 0x11223344, 2, 1, 10, 5, "i"); },
       "CD 0B 02 02 61 62 02 01 69 0A 00 05 00 01 44 33 22 11 03"},
      {"3 apply", [] { CorpsManager::sendApplyJoin("c1"); }, "CD 0B 03 02 63 31"},
      {"5 agree", [] { CorpsManager::SendAgree("u"); }, "CD 0B 05 01 75 01"},
      {"5 reject", [] { CorpsManager::SendReject("u"); }, "CD 0B 05 01 75 00"},
      {"6 kick", [] { CorpsManager::sendKick("u"); }, "CD 0B 06 01 75"},
      {"7 notice", [] { CorpsManager::sendNotice("hi"); }, "CD 0B 07 02 68 69"},
      {"7 notice without a text", [] { CorpsManager::sendNotice(""); }, "CD 0B 07 00"},
      {"8 edit", [] { CorpsManager::SendEditCorps(3, -1, 2, 1, 10, 5, "i"); },
       "CD 0B 08 02 01 69 0A 00 05 00 01 FF FF FF FF 03"},
      {"10 quit", [] { CorpsManager::sendQuitCorps(); }, "CD 0B 0A"},
      {"11 appoint", [] { CorpsManager::sendAssistant("u", 3); }, "CD 0B 0B 01 75 03 00"},
      {"11 hand the lead", [] { CorpsManager::sendChangeLeader("u"); }, "CD 0B 0B 01 75 01 00"},
      {"11 remove from office", [] { CorpsManager::SendDisqualification("u"); }, "CD 0B 0B 01 75 00 00"},
      {"12 applicants", [] { CorpsManager::sendApplyList(); }, "CD 0B 0C"},
      {"13 search", [] { CorpsManager::SeachCorps("x"); }, "CD 0B 0D 01 78"},
      {"18 tech upgrade", [] { CorpsManager::UpgradeTechAction(200); }, "CD 0B 12 C8"},
      {"20 tax", [] { CorpsManager::SendTaxModify(50); }, "CD 0B 14 32"},
      {"21 donate", [] { CorpsManager::SendDonate(1000); }, "CD 0B 15 E8 03 00 00"},
      {"26 cancel a queued ship", [] { CorpsManager::DeleteCorpsShip(-2, 7); }, "CD 0B 1A FE 07 00 00 00"},
      {"26 cancel by uid", [] { CorpsManager::SendCancelProduce(9); }, "CD 0B 1A 09 00 00 00"},
      {"27 corps information", [] { CorpsManager::SendGetCorpInfo(); }, "CD 0B 1B"},
      {"31 cancel upgrade, unwatched", [] { CorpsManager::SendCancelUpgrade(9); }, "CD 0B 1F 09 00 00 00", false},
      {"33 buy the lead", [] { CorpsManager::SendBuyMaster(); }, "CD 0B 21"},
      {"34 produce type -2 widened with its sign", [] { CorpsManager::SendProduceShip(-2); }, "CD 0B 22 FE FF"},
      {"35 nothing to hand over", [] { CorpsManager::SendAllocate("u"); }, "CD 0B 23 01 75 00"},
      {"36 buy the production time", [] { CorpsManager::SendBuyProduceCD(); }, "CD 0B 24"},
      {"37 name check", [] { CorpsManager::SendVerifyName("n"); }, "CD 0B 25 01 6E"},
      {"38 language filter", [] { CorpsManager::refreshLocationIndex(15); }, "CD 0B 26 0F"},
      {"39 mail: the middle text empty", [] { CorpsManager::SeneEmail("u", "hi"); }, "CD 0B 27 01 75 00 02 68 69"},
      {"40 notices", [] { CorpsManager::SendSystemNoticeRefresh(); }, "CD 0B 28"},
      {"44 500 mineral to every member", [] { CorpsManager::SendAllocate(false, 500, ""); },
       "CD 0B 2C 03 00 00 00 10 F4 03"},
      {"44 to one member", [] { CorpsManager::SendAllocate(true, 1, "u"); },
       "CD 0B 2C 07 00 00 00 08 01 10 01 1A 01 75"},
      {"45 personal tech 3", [] { CorpsManager::SendBuyCorpsPersonTech(3); }, "CD 0B 2D 02 00 00 00 08 03"},
      {"45 personal tech 0: size 0", [] { CorpsManager::SendBuyCorpsPersonTech(0); }, "CD 0B 2D 00 00 00 00"},
      {"46 buff times: no body", [] { CorpsManager::GetTechLastedTime(); }, "CD 0B 2E"},
      {"store list: no body", [] { CorpsManager::SendRefreshCorpsStore(); }, "EB 0B 01"},
      {"store exchange of 2", [] { CorpsManager::SendBuyCorpsGoods(7, 2); }, "EB 0B 03 04 00 00 00 08 07 10 02"},
      {"store exchange of 0", [] { CorpsManager::SendBuyCorpsGoods(7, 0); }, "EB 0B 03 02 00 00 00 08 07"},
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so the count of one refers to this request alone.
    testing_support::SentRequests sent;
    c.send();
    ASSERT_EQ(sent.sent.size(), 1u) << c.what;
    EXPECT_EQ(requestHex(sent.sent[0]), c.hex) << c.what;
    EXPECT_EQ(sent.sent[0].watched, c.watched) << c.what;
  }
}

TEST_F(CorpsManagerTest, EditTakesIconAndColourAtOnceAndTheRestOnTheReply) {
  // A corps record must exist for the local change to be seen. The table of requests above makes
  // the same call without one, and the request still goes out.
  CorpsManager::myCorp = std::make_shared<Corps>();
  CorpsManager::myCorp->level = 4;
  testing_support::SentRequests sent;
  CorpsManager::SendEditCorps(7, 0x0A0B0C0D, 2, 1, 10, 5, "i");
  // Icon and colour are written into the record by the call itself; no reply has been handled at
  // this point.
  EXPECT_EQ(CorpsManager::myCorp->CorpsIconIndex, 7);
  EXPECT_EQ(CorpsManager::myCorp->CorpsColor, 0x0A0B0C0D);
  EXPECT_EQ(CorpsManager::myCorp->level, 4);
  EXPECT_EQ(sent.count(CorpsManager::CORPS_PORT_REQ, 8), 1u);
}

TEST_F(CorpsManagerTest, PendingAllocationFollowsTheButtonsAndGoesOutInItsOrder) {
  // One pass of the buttons for ship type 3: up twice, then down twice to nothing.
  struct Step {
    std::int32_t change;
    std::int32_t number;
    std::int32_t total;
    bool hasEntry;
  };
  const Step steps[] = {{+1, 1, 1, true}, {+1, 2, 2, true}, {-1, 1, 1, true}, {-1, 0, 0, false}};
  for (const Step& s : steps) {
    // The change is added to the overall total, while the number is the type's new count and is
    // stored as given. A count of 0 removes the entry instead of keeping a zero, so it is not sent
    // later.
    CorpsManager::ChangeAllocateNumber(s.change, 3, s.number);
    EXPECT_EQ(CorpsManager::allocateShipNumber, s.total);
    ASSERT_EQ(CorpsManager::allocateDic.contains(3), s.hasEntry);
    if (s.hasEntry) {
      EXPECT_EQ(*CorpsManager::allocateDic.find(3), s.number);
    }
  }

  // Entries in the table's order; a count past the i16 range saturates.
  CorpsManager::ChangeAllocateNumber(+2, 5, 2);
  CorpsManager::ChangeAllocateNumber(+1, -2, 1);
  CorpsManager::ChangeAllocateNumber(+1, 9, 40000);
  testing_support::SentRequests sent;
  // Three entries follow the name, in the order they were added rather than sorted: 05 02 00, then
  // FE 01 00 for type -2, then 09 FF 7F, where 40000 is held at 32767. Type 3 went back to zero
  // above and does not appear.
  CorpsManager::SendAllocate("u");
  ASSERT_EQ(sent.sent.size(), 1u);
  EXPECT_EQ(requestHex(sent.sent[0]), "CD 0B 23 01 75 03 05 02 00 FE 01 00 09 FF 7F");

  CorpsManager::ResetAllocate();
  EXPECT_TRUE(CorpsManager::allocateDic.empty());
  EXPECT_EQ(CorpsManager::allocateShipNumber, 0);
}

TEST_F(CorpsManagerTest, StockCheckWarnsOfMineralBeforeCoin) {
  struct Case {
    const char* what;
    bool hasCorps;
    std::int32_t mineral, coin;
    bool enough;
    const char* warning;
  };
  // The stock is 500 mineral and 50 coin. Asking for exactly that passes, so the comparison
  // includes equality. With 600 and 60 both are short, but mineral is checked first and gives the
  // only warning.
  const Case cases[] = {
      {"both enough", true, 100, 10, true, ""},
      {"exactly the stock", true, 500, 50, true, ""},
      {"too little coin", true, 100, 60, false, "not_enough_corpscoin"},
      {"too little of both: mineral only", true, 600, 60, false, "not_enough_crystal"},
      {"no corps is an empty stock", false, 1, 0, false, "not_enough_crystal"},
      {"no corps, nothing asked", false, 0, 0, true, ""},
  };
  WarningRig rig;
  for (const Case& c : cases) {
    if (c.hasCorps) {
      CorpsManager::myCorp = std::make_shared<Corps>();
      CorpsManager::myCorp->StockMineral = 500;
      CorpsManager::myCorp->StockCoin = 50;
    } else {
      // The previous case's corps must go, or its 500 and 50 would still count as stock.
      CorpsManager::myCorp.reset();
    }
    EXPECT_EQ(CorpsManager::CheckStockEnough(c.mineral, c.coin), c.enough) << c.what;
    // Taking the warning also empties the banner; the last case expects no warning right after a
    // case that raised one.
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning) << c.what;
  }
}

TEST_F(CorpsManagerTest, EverySetOfTheCorpsIdIsAnnounced) {
  std::vector<std::string> heard;
  Messenger::AddListener(EGameEvent::E_corpsIdChange,
                         Listener<std::string>(&heard, "heard", [&](const std::string& id) {
                           heard.push_back(id + (CorpsManager::corpsId.str() == id ? "" : " (stale)"));
                         }));
  CorpsManager::corpsId = "c1";
  // Setting the same value again is announced again; there is no comparison with the old value.
  CorpsManager::corpsId = std::string("c1");
  const std::string& read = CorpsManager::corpsId;
  EXPECT_EQ(read, "c1");
  EXPECT_FALSE(CorpsManager::corpsId.empty());
  CorpsManager::corpsId.clear();
  EXPECT_TRUE(CorpsManager::corpsId.empty());
  // Three announcements: the first set, the repeated set, and clear(), which reports an empty
  // text.
  EXPECT_EQ(heard, (std::vector<std::string>{"c1", "c1", ""}));
}

TEST_F(CorpsManagerTest, ASnapshotOfAnotherCorpsDropsTheOldCorpsState) {
  struct Case {
    const char* what;
    const char* snapshotId;
    bool kept;
  };
  // The record's uid is "c1", so only the first snapshot id belongs to the same corps.
  const Case cases[] = {{"the same corps", "c1", true}, {"another corps", "c2", false}, {"no corps", "", false}};
  for (const Case& c : cases) {
    // Every piece of corps state is filled afresh for each case, so a piece that the snapshot
    // fails to drop is noticed. corpsId is not set here; it is the record's uid that makes this
    // corps c1.
    CorpsManager::myCorp = std::make_shared<Corps>();
    CorpsManager::myCorp->uid = "c1";
    CorpsManager::corpsMetaList = {std::make_shared<Corps>()};
    CorpsManager::ChangeAllocateNumber(+1, 3, 1);
    CorpsManager::DeleteIndex = 2;
    std::vector<std::string> heard;
    // The listener notes whether the record is still there at the moment of the announcement. For
    // another corps the old state must already be gone, so that listeners do not combine the new
    // id with the old record.
    Messenger::AddListener(EGameEvent::E_corpsIdChange,
                           Listener<std::string>(&heard, "heard", [&](const std::string& id) {
                             heard.push_back(id + (CorpsManager::myCorp ? " with a record" : ""));
                           }));

    CorpsManager::SetCorpsIdFromSnapshot(c.snapshotId);
    EXPECT_EQ(CorpsManager::myCorp != nullptr, c.kept) << c.what;
    EXPECT_EQ(CorpsManager::corpsMetaList.size(), c.kept ? 1u : 0u) << c.what;
    EXPECT_EQ(CorpsManager::allocateShipNumber, c.kept ? 1 : 0) << c.what;
    EXPECT_EQ(CorpsManager::allocateDic.size(), c.kept ? 1u : 0u) << c.what;
    EXPECT_EQ(CorpsManager::DeleteIndex, c.kept ? 2 : 0) << c.what;
    // Exactly one announcement per snapshot, even when the corps stays the same.
    EXPECT_EQ(heard, std::vector<std::string>{std::string(c.snapshotId) + (c.kept ? " with a record" : "")})
        << c.what;
    // The listener refers to this round's heard, which ends with the round, so it must be removed
    // before the next one is added.
    Messenger::ResetForTests();
    // The kept case leaves a total of 1 behind, which the next round would otherwise add to.
    CorpsManager::ResetAllocate();
  }
}

TEST_F(CorpsManagerTest, TheRegistryMakesTheRealManagerUnderItsName) {
  // Starts from an empty registry, so the manager found below can only come from this
  // installation.
  GeneralManager::ResetForTests();
  ASSERT_TRUE(InstallCorpsManager());
  GeneralManager::InitManager();
  // The cast checks the concrete type; finding something under the name would not be enough.
  EXPECT_NE(dynamic_cast<CorpsManager*>(GeneralManager::FindManager("CorpsManager")), nullptr);
  EXPECT_NO_THROW(GeneralManager::GetManager<CorpsManager>());
  // Removes the manager again, so later tests do not find it registered.
  GeneralManager::ResetForTests();
}

}  // namespace
