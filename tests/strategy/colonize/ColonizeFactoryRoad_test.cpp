// The colonize factory against the stand-in game server's colonize script: each
// request the screen sends is answered as the server answers it and read by the
// client, so the screen is seen following its replies.
#include <gtest/gtest.h>

#include "base/items/popups/POP_DestroyDialog.h"
#include "tests/strategy/colonize/FactoryRig.h"
#include "tests/support/ColonizeScript.h"
#include "tests/support/ColonizeUniverse.h"
#include "tests/support/PlayerFeaturesStub.h"
#include "tests/support/ReplyDelivery.h"

namespace {

using namespace factory_testing;
using testing_support::ColonizeScript;
using testing_support::Bytes;
using testing_support::ColonizeUniverse;

// Joins the real client handlers to a scripted server. A test drives the model, calls serve() to
// have the recorded requests answered and read, then checks the model; nothing is answered until
// serve() is called.
class ColonizeFactoryRoad : public ::testing::Test {
 protected:
  ColonizeFactoryRoad() {
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    // Both worker hooks become no-ops, so starting or ending a job here does no worker
    // bookkeeping.
    ColonizeManager::hooks.freeUpgradeWorker = [](std::int32_t) {};
    features.occupyWorker = [](const std::shared_ptr<TimeEvent>&) {};
  }

  // Answers every request recorded since the last call, as the server would.
  std::vector<std::int16_t> serve() {
    std::vector<std::int16_t> replies;
    // The size is read again on each pass, so a request sent while a reply is being read is
    // answered in the same call.
    for (std::size_t i = served_; i < rig.requests.sent.size(); ++i) {
      const testing_support::RecordedRequest& sent = rig.requests.sent[i];
      testing_support::ServerRequest asked;
      asked.mainId = sent.mainId;
      asked.subId = sent.subId;
      // The script gets the bytes as sent: main id low byte first, then the sub id, then the body.
      // Main id 3012 is 0x0BC4, so its payload begins C4 0B.
      asked.payload = {static_cast<std::uint8_t>(sent.mainId & 0xFF), static_cast<std::uint8_t>(sent.mainId >> 8),
                       sent.subId};
      asked.payload.insert(asked.payload.end(), sent.body.begin(), sent.body.end());
      for (const testing_support::Frame& frame : script.answer(asked)) {
        // A reply's id sits in bytes 4 and 5, low byte first, and its body starts at byte 6. Id
        // 1075 is 0x0433, so it arrives as 33 04.
        const auto id = static_cast<std::int16_t>(frame[4] | (frame[5] << 8));
        replies.push_back(id);
        Bytes body;
        for (std::size_t b = 6; b < frame.size(); ++b) body.u8(frame[b]);
        testing_support::deliverReply(id, body);
      }
    }
    served_ = rig.requests.sent.size();
    return replies;
  }

  // Declared first, so it is built before the stub, universe and script and destroyed after them.
  FactoryRig rig;
  testing_support::PlayerFeaturesStub features;
  ColonizeUniverse universe;
  ColonizeScript script;
  std::size_t served_ = 0;
};

TEST_F(ColonizeFactoryRoad, AnUpgradeRunsItsJobOnTheRowAndTheNewLevelReplacesTheStation) {
  rig.open();
  ColonizeFactory_Model& m = rig.model();
  EXPECT_EQ(rig.listedUids(), (std::vector<std::int32_t>{ColonizeUniverse::kDefender, ColonizeUniverse::kSpare}));
  // Holding the old station keeps it alive, so the later pointer comparison proves a new object
  // took its place.
  const auto before = m.curStation();
  ASSERT_EQ(before->uid, ColonizeUniverse::kDefender);
  m.Upgrade();
  ASSERT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_UPGRADE);
  // Upgrade just opened the form; this confirmation is what sends the request.
  m.UpgradeSure();
  ASSERT_EQ(rig.count(3012, 8), 1u) << rig.warning();
  EXPECT_EQ(serve(), std::vector<std::int16_t>{1075});
  EXPECT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_NORMAL);
  auto row = m.getOwnListButton(ColonizeUniverse::kDefender);
  EXPECT_EQ(row->SignIconProperty.get(), "IC_Umoney_01");
  EXPECT_TRUE(m.CanShowCancelProperty.get());
  EXPECT_EQ(m.upgradingButtons.size(), 1u);

  // Runs past the job's end. The client itself must notice that and ask for the next level.
  rig.advance(ColonizeScript::kUpgradeSeconds + 1.5f);
  ASSERT_EQ(rig.count(3009, 21), 1u) << "the job's end asks for the next level";
  EXPECT_EQ(serve(), std::vector<std::int16_t>{1077});
  EXPECT_NE(m.curStation(), before);
  EXPECT_EQ(m.curStation()->level, 2);
  // The row object is kept and is pointed at the new station, so a row fetched earlier stays
  // valid.
  EXPECT_EQ(row->myShip, m.curStation());
  EXPECT_EQ(row->LevelProperty.get(), 2);
  EXPECT_EQ(m.CurColoShipLevelProperty.get(), Corvane::UI::Localize("LV") + "2");
  // The ended job leaves upgradingButtons on a later refresh, not with the reply, hence the extra
  // time.
  rig.advance(1.5f);
  EXPECT_TRUE(m.upgradingButtons.empty());
}

TEST_F(ColonizeFactoryRoad, ADestroyedStationLeavesTheListAndTheFirstRowIsSelected) {
  // Opens on the spare station, so the one deleted is also the one selected and the selection has
  // to move.
  rig.open({std::int32_t{ColonizeUniverse::kSpare}});
  ColonizeFactory_Model& m = rig.model();
  m.OperateBarHandler(m.curStation());
  plat::GameObject* dialog = rig.manager->gameObject().FindChild("POP_DestroyDialog(Clone)");
  ASSERT_NE(dialog, nullptr);
  // The dialog's confirm (a probe here) reaches the colonize service through the hook
  // the colonize install set.
  ASSERT_TRUE(ColonizeShips::sendDelete);
  ColonizeShips::sendDelete(ColonizeUniverse::kSpare);
  EXPECT_EQ(rig.count(3012, 19), 1u);
  EXPECT_EQ(serve(), std::vector<std::int16_t>{1141});
  EXPECT_EQ(rig.listedUids(), std::vector<std::int32_t>{ColonizeUniverse::kDefender});
  EXPECT_EQ(rig.selectedUid(), ColonizeUniverse::kDefender);
  EXPECT_EQ(Player::player->getColonizeStationByUID(ColonizeUniverse::kSpare), nullptr);
}

}  // namespace
