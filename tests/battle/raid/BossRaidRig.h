#pragma once
// The boss raid manager as the game installs it, under a panel manager that knows
// the corps panel, the raid screen, the boss map and the rankings (probes), with
// tables of four bosses (the fourth the tour's), their monsters, a boss station and two props, every request recorded as
// its bytes, and the pop-ups it opens recorded by name.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/raid/CorpsBossManager.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitServices.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/SizedMessage.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"

namespace boss_raid_tests {

struct OpenedPopup {
  std::string panel;
  Corvane::UI::UIArgs args;
};

class BossRaidRig : public testing_support::UiRig {
 public:
  BossRaidRig() : UiRig(&reset) {
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    addBoss(*tables, 1, "1,2,3", "4,5;6", "101:5,bad,102:1,999:2");
    addBoss(*tables, 2, "4", "", "");
    addBoss(*tables, 3, "", "", "");
    // The boss of the tour's raid.
    addBoss(*tables, 4, "", "", "");
    auto boss = testing_support::row<CorpsBossMonster>(4);
    boss->isBoss = true;
    boss->coloSid = 701;
    tables->corpsBossMonsterSample.Add(boss);
    tables->corpsBossMonsterSample.Add(testing_support::row<CorpsBossMonster>(1));
    auto station = testing_support::row<ColonizeStation>(701);
    station->type = 4;
    station->icon = "7";
    tables->colonizeStation.Add(station);
    for (std::int16_t sid : {101, 102}) tables->propsSample.Add(testing_support::row<Props>(sid));
    SampleFactoryComponent::setTables(tables);

    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
      sent.push_back(payload.byteArry());
    });
    CorpsBossManager::hooks.openPopup = [this](std::string_view panel, const Corvane::UI::UIArgs& args) {
      opened.push_back({std::string(panel), args});
    };
    InstallCorpsBossManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "Corps", "BossView", "BossMapView", "Rank"}) {
      addProbePanel(name, "Probe_View");
    }
    start();
    startManager();
    boss_ = CorpsBossManager::Find();
  }
  ~BossRaidRig() { stop(); }

  CorpsBossManager& bosses() { return *boss_; }

  void deliver(std::int16_t id, const google::protobuf::Message& message) {
    testing_support::deliverReply(id, testing_support::sizedMessage(message));
  }

  static void reset() {
    CorpsBossManager::hooks = {};
    GeneralManager::ResetForTests();
    SampleFactoryComponent::setTables(nullptr);
    SetGameRequestSender({});
    unitServices().inBossBattle = {};
  }

  std::vector<std::vector<std::uint8_t>> sent;
  std::vector<OpenedPopup> opened;

 private:
  static void addBoss(SampleFactory& tables, std::int16_t sid, const char* monsters, const char* groups,
                      const char* awards) {
    auto boss = testing_support::row<CorpsBoss>(sid);
    boss->monsterSidStr = monsters;
    boss->monsterArrSidStr = groups;
    boss->awardStr = awards;
    tables.corpsBossSample.Add(boss);
  }

  CorpsBossManager* boss_ = nullptr;
};

}  // namespace boss_raid_tests
