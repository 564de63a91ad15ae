// The rows of the war information screen: the personal report row, the ranking row.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <string>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "platform/core/GameObject.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "proto/SlgClient.pb.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/war/SlgContributionInfo.h"
#include "strategy/war/SlgPersonalInfo.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"
#include "tests/strategy/war/WarPanelRig.h"
#include "tests/strategy/war/WarReportTables.h"

namespace {

using testing_support::WarPanelRig;

// Checks what the report and ranking rows show and which requests they send. The tables go in
// after the rig is built and before each test body, so rows made in a test find their icons and
// names. Report rows get their properties from Refresh, which battleRow calls for them, while
// ranking rows are ready once constructed, so the war type and the commander flag must be set
// before a ranking row is made.
class WarReportRows : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::installWarReportTables(); }

  // Whole seconds of the engine's wall clock, the one that setWall moves, so ages worked out here
  // agree with the ones the rows judge.
  std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::seconds>(rig.h.engine().time().wallNow().time_since_epoch()).count();
  }
  static std::shared_ptr<SlgPersonalInfo> battleRow(const Proto::SlgBattleReport& report) {
    auto row = std::make_shared<SlgPersonalInfo>(std::make_shared<const Proto::SlgBattleReport>(report));
    row->Refresh();
    return row;
  }

  WarPanelRig rig;
};

// The own side supplies the fleet number and the station: show id 12 and atk_sid when attacking,
// 13 and def_sid when defending. An attack from 601 counts as a station's with formation 2 but not
// with formation 1, and keeps its fleet name either way. A defending station shows its own name
// instead. Only the exact computer names are translated, so NPC2 stays as it is.
TEST_F(WarReportRows, BattleRowsNameTheComputerOpponentsAndTheOwnSide) {
  struct Case {
    const char* enemy;
    bool atk;
    std::int32_t formation, atkSid, defSid;
    const char* opponent;
    bool isColon;
    const char* icon;
    const char* name;
    const char* state;
  };
  const Case cases[] = {
      {"NPC", true, 2, 601, 0, "Vagrant", true, "moreship_c601", "Fleet 12", "won attack"},
      {"FORTRESS_NPC", true, 1, 601, 0, "Fortress guard", false, "", "Fleet 12", "won attack"},
      {"BORN_NPC", false, 0, 0, 601, "Base guard", true, "moreship_c601", "Hauler-H0", "held"},
      {"NPC2", false, 0, 0, 0, "NPC2", false, "", "Fleet 13", "held"},
      {"[ff0000]Red", false, 0, 0, 0x10000, "[[]ff0000]Red", false, "", "Fleet 13", "held"},
  };
  // In the last case the opening bracket is escaped so that a player's name cannot act as colour
  // markup. Its def_sid, 0x10000, has its low sixteen bits all zero and must show as no station,
  // like 0. The win flag is read from the own side: a won defence reads "held", not a lost attack.
  for (const Case& c : cases) {
    Proto::SlgBattleReport report;
    report.set_enemy_name(c.enemy);
    report.set_is_atk(c.atk);
    report.set_is_win(true);
    report.set_atk_formation_type(c.formation);
    report.set_atk_sid(c.atkSid);
    report.set_def_sid(c.defSid);
    report.set_atk_show_id(12);
    report.set_def_show_id(13);
    const auto row = battleRow(report);
    EXPECT_EQ(row->PlayerNameProperty.get(), c.opponent) << c.enemy;
    EXPECT_EQ(row->IsColonProperty.get(), c.isColon) << c.enemy;
    EXPECT_EQ(row->ColonIconProperty.get(), c.icon) << c.enemy;
    EXPECT_EQ(row->ColonNameProperty.get(), c.name) << c.enemy;
    EXPECT_EQ(row->StateProperty.get(), c.state) << c.enemy;
    EXPECT_EQ(row->BattleColorProperty.get(), "4cf483");
  }
}

TEST_F(WarReportRows, ABattleCanBeReplayedForSevenDays) {
  // The replay request's ids and kind.
  std::vector<std::string> replays;
  // This sender takes the place of the rig's recorder, so the requests land in replays and not in
  // rig.sent. It rewinds the payload and reads only the main id, the sub id and the kind; the rest
  // of the body is left unread.
  SetGameRequestSender([&replays](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
    payload.setPosition(0);
    const std::int16_t main = payload.readShort();
    const int sub = payload.readByte();
    const int kind = payload.readByte();
    replays.push_back(std::to_string(main) + "/" + std::to_string(sub) + " kind " + std::to_string(kind));
  });
  // Seven days are 604800 seconds. An age of 604799 can still be replayed and the next second,
  // exactly 604800, cannot, so the limit itself is excluded. This relies on the rig's clock
  // standing still while the rows are made.
  const std::int64_t battle = now() - 604799;
  struct Case {
    std::int64_t battleTime;
    bool canReplay;
  };
  for (const Case& c : {Case{battle, true}, Case{battle - 1, false}}) {
    Proto::SlgBattleReport report;
    report.set_battle_time(static_cast<std::int32_t>(c.battleTime));
    report.set_def_sid(601);
    report.set_long_uid(0x0102030405060708);
    const auto row = battleRow(report);
    EXPECT_EQ(row->CanReplayProperty.get(), c.canReplay) << now() - c.battleTime;
    EXPECT_EQ(row->CanShareProperty.get(), c.canReplay);
    replays.clear();
    // Replay is called on the expired row too: the row itself must hold the request back, not just
    // report that it cannot be replayed.
    row->Replay();
    EXPECT_EQ(replays, c.canReplay ? std::vector<std::string>{"3020/2 kind 6"} : std::vector<std::string>{});
  }
  // The oldest battle time judged on a clock far past 2038: no overflow either way.
  rig.h.clock().setWall(std::chrono::system_clock::time_point(std::chrono::seconds(std::int64_t{1} << 33)));
  // The clock stands at 8589934592, so the age is 8589934592 - 2147483647 = 6442450945 seconds.
  // Cut to 32 bits that would be -2147483647, which would pass for a recent battle.
  Proto::SlgBattleReport late;
  late.set_battle_time(INT32_MAX);
  EXPECT_FALSE(battleRow(late)->CanReplayProperty.get());
  // Now the age is zero and the battle can be replayed. Adding seven days to this battle time in
  // 32 bits would overflow, so the sum has to be done in a wider type.
  rig.h.clock().setWall(std::chrono::system_clock::time_point(std::chrono::seconds(INT32_MAX)));
  EXPECT_TRUE(battleRow(late)->CanReplayProperty.get());
}

// Base cell and war type come from the shared map state, not from the report, so both are set
// before the row is refreshed. The report's own cell (1,2) and its mineral count of 5 differ from
// the expected values, so a row that used them would fail.
TEST_F(WarReportRows, ACollectRowShowsTheBaseCellAndFoldsItsAwards) {
  rig.slg().basePosition = GridPostion(7, 8);
  rig.slg().CurSlgType = SlgType::SoloWar;
  Proto::SlgCollectReport report;
  report.set_x(1);
  report.set_y(2);
  report.set_sid(601);
  report.set_mineral(5);
  report.set_energy(9);
  report.set_collect_time(1700000000);
  report.add_award()->set_sid(51);
  report.mutable_award(0)->set_count(3);
  report.add_award()->set_sid(99);
  SlgPersonalInfo row(std::make_shared<const Proto::SlgCollectReport>(report));
  row.Refresh();
  EXPECT_FALSE(row.IsBattleProperty.get());
  EXPECT_EQ(row.PosProperty.get(), "[7,8]") << "the base, not the report's cell";
  EXPECT_TRUE(row.IsWinProperty.get());
  EXPECT_FALSE(row.CanReplayProperty.get());
  EXPECT_EQ(row.AwardProperty.get(), 9) << "energy in a drill war";
  EXPECT_EQ(row.ColonNameProperty.get(), "Hauler-H0");
  EXPECT_EQ(row.T(), 1700000000);

  // Counts detail requests over the whole test. Two clicks on the collect row must add none, since
  // they only unfold and fold its awards, and the later click on a battle row must add exactly
  // one.
  int details = 0;
  auto heard = Messenger::AddListener(EGameEvent::E_SLG_SHOW_DETAIL_INFO,
                                      Listener<std::shared_ptr<const Proto::SlgBattleReport>>(
                                          this, "detail", [&](const auto&) { ++details; }));
  row.OnClick();
  EXPECT_TRUE(row.ShoeAwardProperty.get());
  // An award without a table row still takes its place: sid 99 becomes a cell with an empty icon,
  // so two awards give two items.
  ASSERT_EQ(row.AtkGetAward.size(), 2u);
  EXPECT_EQ(row.AtkGetAward.at(0)->IconProperty.get(), "p51");
  EXPECT_EQ(row.AtkGetAward.at(0)->CountProperty.get(), 3);
  EXPECT_EQ(row.AtkGetAward.at(1)->IconProperty.get(), "") << "no prop row: an empty cell";
  // The second click only clears the flag. The list must still hold two items, neither emptied nor
  // filled a second time.
  row.OnClick();
  EXPECT_FALSE(row.ShoeAwardProperty.get());
  EXPECT_EQ(row.AtkGetAward.size(), 2u) << "folding keeps the items";
  row.Replay();
  EXPECT_TRUE(rig.sent.empty()) << "a collect row is never replayed";

  const auto battle = battleRow(Proto::SlgBattleReport{});
  battle->OnClick();
  EXPECT_EQ(details, 1);
  EXPECT_FALSE(battle->ShoeAwardProperty.get());
}

// The pop-up is registered as a probe, so the arguments Assign passes can be read back.
TEST_F(WarReportRows, AssignOpensTheAllocationPopUpForTheRowsPlayer) {
  rig.addProbePanel("AllocateRes_View", "Probe_View");
  Proto::SlgPlayerRankInfo record;
  record.set_role_name("[b]Wing");
  record.set_userid("wing-id");
  record.set_portrait(2);
  SlgContributionInfo(record).Assign();
  // The pop-up stands beside the panels, the one probe shown with three arguments.
  const testing_support::Probe_View* popUp = nullptr;
  for (const auto* probe : rig.manager->gameObject().parent()->GetComponentsInChildren<testing_support::Probe_View>()) {
    if (probe->lastArgs.size() == 3) popUp = probe;
  }
  ASSERT_NE(popUp, nullptr);
  const auto& args = popUp->lastArgs;
  ASSERT_EQ(args.size(), 3u);
  // any_cast throws unless the stored type is exactly std::string, so these lines fix the
  // arguments' types as well as their values.
  EXPECT_EQ(std::any_cast<std::string>(args[0]), "[b]Wing") << "the name as sent: the pop-up shows it itself";
  EXPECT_EQ(std::any_cast<std::string>(args[2]), "wing-id");
}

// The ranks sit on the edges of the colour bands: up to 3, 4 to 5, 6 to 9, and from 10 on. Zero
// and negative ranks share the top band.
TEST_F(WarReportRows, RankColours) {
  const std::pair<std::int32_t, const char*> cases[] = {{-1, "f2b61b"}, {0, "f2b61b"}, {3, "f2b61b"}, {4, "bf6bff"},
                                                        {5, "bf6bff"},  {6, "45c0ff"},  {9, "45c0ff"}, {10, "dcdcdc"}};
  for (const auto& [rank, colour] : cases) {
    Proto::SlgPlayerRankInfo record;
    record.set_rank(rank);
    EXPECT_EQ(SlgContributionInfo(record).ColorProperty.get(), colour) << rank;
  }
}

// The first case meets each condition, and every later one changes a single input, so a failure
// points to the condition that was lost. The own row is recognised by its role name, as the
// records carry no user id.
TEST_F(WarReportRows, OnlyTheCampCommanderHandsOverToAnotherPlainMember) {
  Player::player->roleName = "Me";
  struct Case {
    const char* what;
    SlgType war;
    bool commander;
    const char* rowName;
    std::int32_t position;
    bool canTransfer;
  };
  const Case cases[] = {
      {"another member", SlgType::CampBattle, true, "Other", 0, true},
      {"the own row", SlgType::CampBattle, true, "Me", 0, false},
      {"a commander row", SlgType::CampBattle, true, "Other", 1, false},
      {"not the commander", SlgType::CampBattle, false, "Other", 0, false},
      {"not a camp battle", SlgType::CorpsWar, true, "Other", 0, false},
  };
  for (const Case& c : cases) {
    rig.slg().CurSlgType = c.war;
    rig.slg().isCommander = c.commander;
    Proto::SlgPlayerRankInfo record;
    record.set_role_name(c.rowName);
    record.set_position(c.position);
    // 70000 does not fit in sixteen bits and has no rank row, so the icon must stay empty.
    record.set_military_sid(c.position == 0 ? 61 : 70000);
    const SlgContributionInfo row(record);
    EXPECT_EQ(row.CanTransferProperty.get(), c.canTransfer) << c.what;
    EXPECT_EQ(row.IconProperty.get(), c.position == 0 ? "r61" : "") << c.what;
  }
}

// The commander flag counts again at the moment of confirming. It can change while the dialog is
// open, so the second round takes it away between Transfer and the button press and expects no
// request.
TEST_F(WarReportRows, TheHandOverIsSentOnConfirmationWhileStillTheCommander) {
  rig.slg().CurSlgType = SlgType::CampBattle;
  Proto::SlgPlayerRankInfo record;
  record.set_role_name("Other");
  record.set_userid("other-id");
  SlgContributionInfo row(record);
  for (const bool stillCommander : {true, false}) {
    // Restored in each round, so that both dialogs are opened by a commander.
    rig.slg().isCommander = true;
    rig.sent.clear();
    row.Transfer();
    EXPECT_TRUE(rig.sent.empty()) << "the dialog first";
    rig.slg().isCommander = stillCommander;
    Corvane::UI::UITopManager::DialogView()->model->rightButton();
    if (!stillCommander) {
      EXPECT_TRUE(rig.sent.empty()) << "no longer the commander";
      continue;
    }
    ASSERT_EQ(rig.sent.size(), 1u);
    EXPECT_EQ(testing_support::ids(rig.sent[0]), "5504/4");
    const auto asked = rig.sent[0].as<Proto::LOGIC_DISTRIBUTION_MINERAL>();
    // Despite their names these fields carry user ids: the sender is the player's "me" and the
    // target is the row's user id, not its role name "Other".
    EXPECT_EQ(asked.send_user_name(), "me");
    EXPECT_EQ(asked.target_user_name(), "other-id");
  }
}

}  // namespace
