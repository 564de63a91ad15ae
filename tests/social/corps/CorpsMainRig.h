#pragma once
// The corps main screen under a panel manager, from the package's template: probes
// for the main screen, the no-corps screen and the corps guide, the corps
// tables, the local player "me" with a command centre, a localisation table of
// key -> "<key>" and every request recorded. The corps record is made in place.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/CorpsServices.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/CorpsTabPanel.h"
#include "social/corps/Corps_View.h"
#include "social/corps/InstallCorpsScreens.h"
#include "tests/social/corps/CorpsNoticeRig.h"
#include "tests/social/corps/CorpsShipRig.h"
#include "tests/social/corps/CorpsStockRig.h"
#include "tests/social/corps/CorpsStoreRig.h"
#include "tests/social/corps/CorpsTechRig.h"
#include "tests/support/CorpsTables.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"

namespace corps_screen_tests {

inline constexpr const char* kPanel = "UIRoot/UIManager/Corps";
inline constexpr const char* kSlider = "UIRoot/UIManager/Corps/Layout/AllocateMineral/SliderBar";
inline constexpr const char* kAmount = "UIRoot/UIManager/Corps/Layout/AllocateMineral/MineralBg";

// A member of the record with its position row from the tables.
inline std::shared_ptr<CorpsMember> member(std::string userId, std::int16_t position, std::string roleName = "") {
  auto m = std::make_shared<CorpsMember>();
  m->userId = std::move(userId);
  m->roleName = roleName.empty() ? m->userId : std::move(roleName);
  m->PositionSid(position);
  return m;
}

class CorpsMainRig : public testing_support::UiRig {
 public:
  CorpsMainRig() : UiRig(&reset) {
    testing_support::installCorpsTables();
    corpsRowServices().userId = [] { return std::string("me"); };
    InstallCorpsScreens();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "NoCorps", "CorpsGuide", "BossView"}) addProbePanel(name, "Probe_View");
    plat::ui::Localization::SetTable("EN", {{"needNewLeader", "<needNewLeader>"},
                                            {"Corps_Master_Buy_Cost_Tip", "<buy for {0}>"},
                                            {"Corps_Mineral_Not_Enough", "<Corps_Mineral_Not_Enough>"},
                                            {"People", "<People>"},
                                            {"everyone_01", "<everyone_01>"}});
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    Player::player->Mine(12345);
    auto centre = std::make_shared<CenterBuilding>();
    centre->mineralCap = 50000;
    auto buildings = std::make_shared<Player::BuildingMap>();
    (*buildings)[Player::BLD_COMMAND_CENTER] = centre;
    Player::player->Buildings(buildings);
    requests.install();
    start();
    startManager();
  }
  ~CorpsMainRig() { stop(); }

  // A corps "Nova" of three: me (at the position given), a master (unless I am
  // one) and a member; the corps id set.
  Corps& makeCorps(std::int16_t myPosition = CorpsPosition::ASSISTANT) {
    auto corps = std::make_shared<Corps>();
    corps->uid = "c1";
    corps->corpsName = "Nova";
    corps->CorpsColor = 0x0000FF01;
    corps->CorpsIconIndex = 3;
    corps->currentExp = 300;
    corps->levelUpNeedExp = 1200;
    corps->currentHonorPoints = 77;
    corps->StockCoin = 1500;
    corps->stockCrystal = 2500;
    corps->stockMetal = 3500;
    corps->StockMineral = 123456;
    corps->SLGStar = 2;
    corps->allTechLevel = 9;
    corps->taxRatio = 15;
    auto me = member("me", myPosition, "Me");
    me->activity = 65;
    corps->memberList.push_back(me);
    if (myPosition != CorpsPosition::MASTER) corps->memberList.push_back(member("boss", CorpsPosition::MASTER, "Boss"));
    corps->memberList.push_back(member("u3", CorpsPosition::NORMAL, "Third"));
    CorpsManager::myCorp = corps;
    CorpsManager::corpsId = std::string("c1");
    return *corps;
  }

  // The screen entered with the arguments, one frame stepped.
  Corps_View& open(const Corvane::UI::UIArgs& args = {}) {
    manager->Enter(Corvane::UI::UiTag::Corps, args);
    frame();
    return *view();
  }
  Corps_View* view() { return manager->GetView<Corps_View>(Corvane::UI::UiTag::Corps); }
  Corps_Model& model() { return *view()->model; }
  CorpsTabPanel& tab(std::int32_t t) { return *static_cast<CorpsTabPanel*>(view()->subPanel(t)); }
  // The tabs shown now, by tab value.
  std::vector<std::int32_t> shownTabs() {
    std::vector<std::int32_t> shown;
    for (std::int32_t t = 1; t <= 6; ++t) {
      if (tab(t).shown()) shown.push_back(t);
    }
    return shown;
  }
  std::string lastRequest(std::uint8_t subId) const {
    const testing_support::RecordedRequest* r = requests.last(CorpsManager::CORPS_PORT_REQ, subId);
    return r ? testing_support::requestHex(*r) : std::string();
  }

  static void reset() {
    CorpsManager::myCorp.reset();
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
    corpsRowServices() = {};
    Corps_Model::buyMaster = 0;
    CorpsManager::corpsId.clear();
  }

  testing_support::RequestRecorder requests;
};

}  // namespace corps_screen_tests
