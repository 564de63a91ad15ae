#pragma once
// The no-corps panel opened by the panel manager from the package's template. The main screen
// and the corps main screen are probes; requests are recorded; the texts the tests
// read localise as "<key>" (the cost tip as "Found for {0}?"); the inputs take 16 characters; the player has level 3, honour level 2 and zone 2.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Progress.h"
#include "platform/ui/Localization.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/Corps_Model.h"
#include "social/corps/NoCorps_View.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/PressCommand.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/shell/Dialog_View.h"

namespace testing_support {

// A corps list row as the manager keeps it.
struct CorpsRowSpec {
  std::string uid;
  std::int16_t level = 1;
  std::uint8_t condition = 1;
  std::int32_t zone = 2;
  std::int32_t levelLimit = 0;
  std::int32_t honorLimit = 0;
  bool applied = false;
};

inline std::shared_ptr<Corps> corpsRow(const CorpsRowSpec& s) {
  auto c = std::make_shared<Corps>();
  c->uid = s.uid;
  c->corpsName = "Name " + s.uid;
  c->corpsInfo = "Info " + s.uid;
  c->level = s.level;
  c->conditionType = s.condition;
  c->CorpsZoneIndex(s.zone);
  c->levelLimit = s.levelLimit;
  c->honorLimit = s.honorLimit;
  c->hasApplied = s.applied;
  c->Location = 3;
  c->count = 12;
  return c;
}

class NoCorpsRig : public UiRig {
 public:
  NoCorpsRig() : UiRig(&resetCorps) {
    plat::ui::Localization::SetTable("EN", testing_support::markedTexts({"Corps_condition_needAgree", "Corps_condition_nolimit",
                                                                         "Corps_noInfo", "Corps_noName", "lan3"},
                                                                        {{"Corps_Creation_Cost_Tip", "Found for {0}?"}}));
    auto tables = playerSampleTables();
    for (std::int16_t sid = 1; sid <= 3; ++sid) {
      auto rank = std::make_shared<MilitaryRank>();
      rank->sid = sid;
      rank->level = sid;
      tables->miltaryRank.Add(rank);
    }
    SampleFactoryComponent::setTables(tables);
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    Player::player->LevelSid(3);
    Player::player->HonorSid(2);
    Player::player->ZoneIndex(2);
    requests.install();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) plat::ui::TemplateRegistry::Register<Probe_View>("Probe_View");
    if (!plat::ui::TemplateRegistry::Has("NoCorps_View")) NoCorps_View::Register();
    for (const char* name : {"MainScreen", "Corps"}) addProbePanel(name, "Probe_View");
    start();
    startManager();
  }
  ~NoCorpsRig() { stop(); }

  static void resetCorps() {
    CorpsManager::myCorp.reset();
    CorpsManager::corpsMetaList.clear();
    CorpsManager::corpsId.clear();
    Corps_Model::creatUb = 0;
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
  }

  // Opens the panel in the mode and steps a frame.
  NoCorps_View& open(std::int32_t mode) {
    manager->Enter(Corvane::UI::UiTag::NoCorps, {mode});
    frame();
    return *manager->GetView<NoCorps_View>(Corvane::UI::UiTag::NoCorps);
  }
  NoCorps_Model& model() { return *manager->GetView<NoCorps_View>(Corvane::UI::UiTag::NoCorps)->model; }

  // Replaces the manager's list and broadcasts the list reply's event.
  void listArrives(const std::vector<CorpsRowSpec>& rows) {
    CorpsManager::corpsMetaList.clear();
    for (const CorpsRowSpec& r : rows) CorpsManager::corpsMetaList.push_back(corpsRow(r));
    Messenger::Broadcast(EGameEvent::E_CORPS_CORPSLIST_RSP);
  }
  // The uids of the rows in order.
  std::vector<std::string> rowUids() {
    std::vector<std::string> out;
    for (const auto& row : model().CorpsList.items()) out.push_back(row->corps ? row->corps->uid : "?");
    return out;
  }

  // Presses the command through its button on the panel, or on row `row` of the list at
  // the path below the panel, as a player does.
  ::testing::AssertionResult press(std::string_view command) { return pressCommand(ui, panel(), command); }
  ::testing::AssertionResult pressRow(std::string_view listPath, std::size_t row, std::string_view command) {
    plat::GameObject* list = panel().FindChild(listPath);
    auto* binding = list ? list->GetComponent<plat::ui::ItemsSourceBinding>() : nullptr;
    plat::GameObject* rowObject = binding ? binding->row(row) : nullptr;
    if (!rowObject) return ::testing::AssertionFailure() << "no row " << row << " at " << listPath;
    return pressCommand(ui, *rowObject, command);
  }
  ::testing::AssertionResult pressCorpsRow(std::size_t row) { return pressRow(kCorpsList, row, "ApplyForJoin"); }
  plat::GameObject& panel() { return manager->GetView<NoCorps_View>(Corvane::UI::UiTag::NoCorps)->gameObject(); }

  // The requests since the last call, as "main/sub".
  std::vector<std::string> takeSent() {
    std::vector<std::string> out;
    for (const RecordedRequest& r : requests.sent) out.push_back(std::to_string(r.mainId) + "/" + std::to_string(r.subId));
    requests.sent.clear();
    return out;
  }

  // The shown dialog's text, or empty; confirmed when asked.
  static std::string dialogText(bool confirm = false) {
    Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
    if (!dialog || !dialog->gameObject().activeInHierarchy()) return {};
    std::string text = dialog->model->Msg();
    if (confirm) dialog->model->rightButton();
    return text;
  }

  static constexpr const char* kPanel = "UIRoot/UIManager/NoCorps";
  static constexpr const char* kCorpsList = "Layout/cropListBox/corpsListBox/Grid";
  static constexpr const char* kLanguageList = "Layout/cropListBox/Top/LanguageList/Grid";
  RequestRecorder requests;
};

}  // namespace testing_support
