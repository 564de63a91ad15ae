// Every reply that adds to the player's holdings, cut at every byte of its body:
// no cut changes a holding, and the whole reply after all the cuts leaves what
// the whole reply alone leaves; a grant whose identifier was applied applies
// nothing again. The replies of the store, the activities and the common and
// mission managers below them, delivered as the network pump hands them over.
#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "base/guards/GuardManager.h"
#include "base/turrets/TurretManager.h"
#include "base/workers/SCVManager.h"
#include "commerce/activity/WeekRewardViewManager.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/ByteBuffer.h"
#include "player/Award.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "proto/sendResource.pb.h"
#include "tests/base/turrets/DefenceInstall.h"
#include "tests/commerce/store/StoreOrdersRig.h"
#include "tests/commerce/store/StoreRoadRig.h"
#include "tests/support/BlueprintTables.h"
#include "tests/support/MailWire.h"
#include "tests/support/MissionWire.h"
#include "tests/support/PassWire.h"
#include "tests/support/ScriptPayloads.h"
#include "tests/support/StoreOrderWire.h"
#include "tests/support/StoreScript.h"
#include "tests/support/TableRows.h"

namespace {

using testing_support::Bytes;
using testing_support::bytesPayload;
using testing_support::GrantWire;
using testing_support::row;

constexpr std::int16_t kMaterial = 901, kGear = 905, kBoxItem = 906, kEquipment = 61, kHourglass = 11,
                       kHourglass2 = 12;
// Turret and guard rows of the defence fixtures, a blueprint row of the blueprint tables.
constexpr std::int16_t kFort = 3001, kGuard = 4001, kBlueprint = 101;

void installHoldingManagers() {
  commerce_tests::installGiftManagers();
  InstallMissionManager();
  InstallCommonManager();
  WeekRewardViewManager::Install();
}

// The store's orders, the defence, blueprint, worker, mission, common and login gift
// managers on small tables; a player holding a little of everything, two mails with
// attachments not yet taken and a pending purchase for each grant of the table.
class HoldingsRig : public commerce_tests::StoreOrdersRig {
 public:
  HoldingsRig() : StoreOrdersRig(&installHoldingManagers) {
    auto tables = testing_support::blueprintTables();
    base_tests::installDefenceForTests(*tables, warnings, sounds);
    // A material, a buff item among the gears and a gear row that counts as a material.
    const auto item = [&tables](std::shared_ptr<Props> made, std::int8_t type) {
      made->type = type;
      tables->propsSample.Add(std::move(made));
    };
    item(row<Props>(kMaterial), 1);
    item(row<Gear>(kGear), 2);
    item(row<Gear>(kBoxItem), 1);
    tables->equipmentSample.Add(row<Equipment>(kEquipment));
    for (std::int16_t sid : {kHourglass, kHourglass2}) {
      auto hourglass = row<TimeHourglass>(sid);
      hourglass->count = 1;
      tables->timeHourglassSample.Add(hourglass);
    }
    SampleFactoryComponent::setTables(tables);
    startWithRevealProbe();
    restart();
  }
  ~HoldingsRig() {
    GeneralManager::ResetForTests();
    base_tests::uninstallDefenceForTests();
  }

  // Back to the starting holdings: a new player record, no turret, guard or blueprint
  // filed, no grant remembered, every order pending again.
  void restart() {
    Player::player = std::make_shared<Player>();
    Player& p = *Player::player;
    p.UserId("u1");
    p.Coin(5);
    p.Metal(6);
    p.Crystal(7);
    p.ModifyProps(kMaterial, 1);
    p.ModifyGears(kGear, 1);
    p.TimeHourglassList();
    for (std::int32_t uid : {1, 2}) {
      p.incrMail(testing_support::mailRecord({.uid = uid, .displayType = Mail::MailType_System, .attachments = 1}));
    }
    TurretManager::Find()->FortList().clear();
    GuardManager::Find()->GuardList().clear();
    BlueMapManager::Find()->UnInitialize();
    SCVManager::TotalCount(4);
    SCVManager::AvaliableCount(4);
    orders.ResetForTests();
    orders.sources.now = [this] { return now; };
    prefs->SetString("PURCHASE_ORDER", "order-1&order-2&order-3&order-4&order-5&order-6&order-7&order-8&" +
                                           std::string(testing_support::StoreScript::kIosReceipt));
  }

  // What the player holds, as one text; the pending purchases too (a grant uses its order up).
  std::string holdings() const {
    const Player& p = *Player::player;
    std::ostringstream out;
    out << "coin " << p.Coin() << " metal " << p.Metal() << " crystal " << p.Crystal() << " mineral " << p.Mine()
        << " military " << p.MilitaryIntegral() << " dark " << p.darkMatter << " match " << p.MatchCrystal()
        << " contribute " << p.Contribute() << " boxes " << p.Blueprintboxpropsnum() << " displace "
        << p.BlueprintDisplaceCoin() << " workers " << static_cast<int>(SCVManager::TotalCount()) << "/"
        << static_cast<int>(SCVManager::AvaliableCount());
    const auto stacks = [&out](const char* kind, const std::shared_ptr<Player::PropMap>& map) {
      out << "\n" << kind << ":";
      if (map) {
        for (const auto& [sid, item] : *map) out << " " << sid << "x" << item->number() << (item->IsNew ? "*" : "");
      }
    };
    stacks("props", p.PropDic());
    stacks("gears", p.GearDic());
    out << "\nequipment:";
    if (p.EquipDic()) {
      for (const auto& [uid, item] : *p.EquipDic()) out << " " << uid << "=" << item->sid;
    }
    out << "\nhourglasses:";
    for (const auto& h : Player::player->TimeHourglassList()) out << " " << h->sid << "x" << h->count;
    out << "\nturrets:";
    for (const auto& fort : TurretManager::Find()->FortList()) out << " " << fort->uid << (fort->isNew ? "*" : "");
    out << "\nguards:";
    for (const auto& guard : GuardManager::Find()->GuardList()) out << " " << guard->uid << (guard->isNew ? "*" : "");
    out << "\nblueprints:";
    for (const auto& [type, list] : BlueMapManager::Find()->hasAllBluemap()) {
      for (const auto& blueprint : list) out << " " << blueprint->uid;
    }
    out << "\nmails taken:";
    for (const auto& mail : Player::player->Mails()) out << " " << mail->uid << (mail->isReceive ? "+" : "-");
    out << "\npending: " << pendingText();
    return out.str();
  }

  std::vector<std::string> warnings, sounds;
};

// The payload's first `bodyBytes` bytes after its reply id, handed to the handler of
// that id as the pump hands a message over; what the handler throws is the pump's.
void deliver(const std::vector<std::uint8_t>& payload, std::size_t bodyBytes) {
  std::vector<std::uint8_t> bytes(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(2 + bodyBytes));
  Corvane::Net::ByteBuffer message(std::move(bytes));
  const std::int16_t id = message.readShort();
  const auto handler = GeneralManager::FindHandler(id);
  ASSERT_TRUE(handler) << "no handler for " << id;
  try {
    handler(id, message);
  } catch (const std::exception&) {
    // A malformed message: the pump logs it and goes on.
  }
}
void deliverWhole(const std::vector<std::uint8_t>& payload) { deliver(payload, payload.size() - 2); }

struct Golden {
  const char* name;
  std::vector<std::uint8_t> payload;
  // A grant named by an identifier: once applied, the same reply applies nothing.
  bool keyed = false;
};

testing_support::GiftWire fullGift() {
  testing_support::GiftWire gift;
  gift.forts = {{.sid = kFort, .uid = 31}, {.sid = kFort, .uid = 32}};
  gift.guards = {{.sid = kGuard, .uid = 41}};
  gift.blueprints = {{.sid = kBlueprint, .uid = 11}};
  return gift;
}

Bytes gains() {
  Proto::sendAdd add;
  add.mutable_addbaseresource()->set_addcoin(10);
  add.mutable_addbaseresource()->set_addmetal(20);
  const auto counted = [](Proto::Props* record, std::int16_t sid, std::int32_t count) {
    record->set_sid(sid);
    record->set_count(count);
  };
  counted(add.add_incrprops(), kMaterial, 3);
  counted(add.add_incrgear(), kGear, 2);
  counted(add.add_time_hourglass(), kHourglass, 4);
  // Owned records: a row id and a unique id each.
  const auto owned = [](auto* record, std::int16_t sid, std::int32_t uid) {
    record->set_sid(sid);
    record->set_uid(uid);
  };
  owned(add.add_incrfort(), kFort, 51);
  owned(add.add_incrgs(), kGuard, 52);
  owned(add.add_increquipment(), kEquipment, 53);
  owned(add.add_incrblueprint(), kBlueprint, 54);
  return testing_support::sizedMessage(add);
}

std::vector<Golden> goldens() {
  using testing_support::giftGrant;
  using testing_support::StoreScript;
  const std::int32_t resources = Award::A_COIN | Award::A_METAL | Award::A_CRYSTAL | Award::A_ALLOCAATEMINERAL;
  return {
      {"1011 coin grant", bytesPayload(1011, testing_support::coinGrant(GrantWire{.id = "order-1"}, 500)), true},
      {"1011 refused", bytesPayload(1011, testing_support::coinGrant(GrantWire{.id = "order-2", .success = false}, 0, "no")),
       true},
      {"1188 workers", bytesPayload(1188, testing_support::workerGrant(GrantWire{.id = "order-3"}, 3, 2, 40)), true},
      {"2056 month card", bytesPayload(2056, testing_support::monthCardGrant(GrantWire{.id = "order-4"})), true},
      {"2057 buff box",
       bytesPayload(2057, testing_support::buffBoxGrant(GrantWire{.id = "order-5"}, 70, {{kGear, 3}, {kBoxItem, 2}})),
       true},
      {"1292 gift, reported", bytesPayload(1292, giftGrant(true, GrantWire{.id = "order-6"}, fullGift())), true},
      {"1292 gift, not reported", bytesPayload(1292, giftGrant(false, GrantWire{.id = "order-7"}, fullGift())), true},
      {"1292 refused, reported", bytesPayload(1292, giftGrant(true, GrantWire{.id = "order-8", .success = false})),
       true},
      {"1292 of the store road", StoreScript::giftGrant(), true},
      {"1011 of the store road", StoreScript::weChatGrant(), true},
      {"1073 resources bought", StoreScript::metalBought()},
      {"1166 gear chest", bytesPayload(1166, Bytes().b(true).u8(3).i32(90).i32(0).i8(2).i16(kGear).i32(2).i32(7).i16(
                                                 kGear).i32(1).i32(8))},
      {"1166 material box", bytesPayload(1166, Bytes().b(true).u8(4).i32(90).i32(0).i8(2).i16(kMaterial).i32(2).i32(
                                                   7).i16(kMaterial).i32(1).i32(8))},
      {"1189 login gift", bytesPayload(1189, testing_support::giftClaim(true, 3, 86400))},
      {"1090 mission award", bytesPayload(1090, mission_wire::claimed(30, 100, 200, 300, 40))},
      {"1069 achievement award", bytesPayload(1069, mission_wire::achievementClaimed(701, 77, kMaterial, 9))},
      {"2055 month card award", bytesPayload(2055, mission_wire::monthCard(5, {{kGear, 6}, {kBoxItem, 2}}))},
      {"1081 chapter materials", bytesPayload(1081, mission_wire::chapterAward({{kMaterial, 4}, {kMaterial, 2}}))},
      {"1097 chapter equipment", bytesPayload(1097, mission_wire::chapterAward({{kEquipment, 501}, {kEquipment, 502}}))},
      {"1233 resource refresh", bytesPayload(1233, Bytes().i32(resources).i32(11).i32(12).i32(13).i32(14))},
      {"1063 mail award", bytesPayload(1063, Bytes().b(true).i32(123))},
      {"1313 gains", bytesPayload(1313, gains())},
      {"1345 hourglasses", bytesPayload(1345, Bytes().i16(2).i16(kHourglass).i16(5).i16(kHourglass2).i16(6))},
      {"1291 mail attachment", bytesPayload(1291, testing_support::receiveMailReply(1))},
      {"6020 all mail attachments",
       bytesPayload(6020, testing_support::oneButtonReceiveReply(Mail::MailType_System, {1, 2}))},
  };
}

TEST(HoldingReplies, ACutReplyChangesNoHoldingAndTheWholeReplyAppliesOnce) {
  HoldingsRig rig;
  for (const Golden& golden : goldens()) {
    SCOPED_TRACE(golden.name);
    rig.restart();
    const std::string before = rig.holdings();
    deliverWhole(golden.payload);
    const std::string once = rig.holdings();
    EXPECT_NE(once, before) << "the golden changes what the player holds";
    rig.restart();
    ASSERT_EQ(rig.holdings(), before);
    for (std::size_t cut = 0; cut + 2 < golden.payload.size(); ++cut) {
      deliver(golden.payload, cut);
      const std::string after = rig.holdings();
      if (after != before) {
        ADD_FAILURE() << "cut after " << cut << " body bytes changed\n" << before << "\ninto\n" << after;
        break;
      }
    }
    deliverWhole(golden.payload);
    EXPECT_EQ(rig.holdings(), once) << "the whole reply after its cuts";
    if (golden.keyed) {
      deliverWhole(golden.payload);
      EXPECT_EQ(rig.holdings(), once) << "the same grant again";
    }
  }
}

}  // namespace
