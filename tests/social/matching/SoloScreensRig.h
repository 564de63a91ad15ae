/*
 * Builds a whole solo-match UI environment in one constructor and takes it down again in the
 * destructor. The constructor fills the global player, then the sample tables and texts, then
 * registers the screens and probe panels, and only then starts the rig, its panel manager and the
 * solo manager. From there a test feeds replies in through deliver, opens the matching screen with
 * openMatching and reads the outcome from the models, the probes' show counts and the recorded
 * requests. Nearly all of this state is static, so resetOwn has to undo it before another rig can
 * start from nothing.
 */
#pragma once
// The solo screens over the shell: the real matching, history and end screens
// (the package's templates), probe panels where they lead, segment rows 2 ("Gold",
// ffd700) and 3 ("Iron", 808080), Props rows 501 (quality 2) and 502 (quality 4),
// the texts the tests read shown as "<key>", the player "me" with two stations, and the
// requests sent.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/MapRows.h"
#include "core/timer/TimeEventManager.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/match3v3/SoloManager.h"
#include "social/matching/InstallMatch3v3Screens.h"
#include "social/matching/MatchingInterface_View.h"
#include "social/matching/MatchingManager.h"
#include "social/matching/SoloEnd_View.h"
#include "social/matching/SoloHistory_View.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SoloWire.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace solo_testing {

using Corvane::UI::UiTag;

class SoloScreensRig : public testing_support::UiRig {
 public:
  SoloScreensRig() : UiRig(&SoloScreensRig::resetOwn) {
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    // The name ends in a bracketed colour code, so a screen that escapes it shows a different text
    // from one that doesn't.
    Player::player->roleName = "Cap[ff0000]";
    Player::player->SoloSegmentSid(2);
    Player::player->SoloScore(320);
    Player::player->Mine(12500);
    stations(2);
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    addSegment(*tables, 2, "seg_gold", "ffd700");
    addSegment(*tables, 3, "seg_iron", "808080");
    addProps(*tables, 501, "IC_part", 2);
    addProps(*tables, 502, "IC_core", 4);
    SampleFactoryComponent::setTables(tables);
    // saved_ was filled by its member initializer, after the base constructor and before this
    // body, so this sets the services as they stood when the body began.
    setProcessServices(saved_);
    // CancelMatch and Cancel_Match are two separate keys: the first shows as "<CancelMatch>", the
    // second fills "left {0}" with its argument.
    plat::ui::Localization::SetTable(
        "EN", testing_support::markedTexts({"AlreadyWaiting", "Battle_About_Begin", "CancelMatch", "Estimate",
                                            "Go_To_Make", "No_Corps", "No_Rank", "Point", "Ready_Over", "Start_Match",
                                            "Still_Go_Into", "Wait_Other", "seg_gold", "seg_iron"},
                                           {{"Cancel_Match", "left {0}"}, {"slgindex", "#{0}"}}));
    InstallMatch3v3Screens();
    // The registry is process-wide, so an earlier rig may already have registered the probe
    // template; the name is registered only when absent.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "Expedition_View", "SLG", "Rank", "ColonizeFactory", "Battle"}) {
      addProbePanel(name, "Probe_View");
    }
    requests.install();
    start();
    startManager();
    solo_.Initialize();
  }
  ~SoloScreensRig() {
    stop();
    setProcessServices(saved_);
  }

  // Static because its address goes to the base constructor, before this class's members exist; it
  // may touch global state only.
  static void resetOwn() {
    UninstallMatch3v3Screens();
    Player::player.reset();
    SoloManager::ResetForTests();
    MatchingManager::ResetForTests();
    Slg::ResetForTests();
    SampleFactoryComponent::setTables(nullptr);
  }

  // Replaces the whole list with rows of ids 1 to count. A count of 0 leaves an empty list, not a
  // null one.
  void stations(int count) {
    auto list = std::make_shared<Player::StationList>();
    for (int i = 0; i < count; ++i) list->push_back(testing_support::row<ColonizeStation>(static_cast<std::int16_t>(i + 1)));
    Player::player->ColonizeStationList(std::move(list));
  }
  // The reply's first two bytes are its id, low byte first: 0x10 0x08 gives 0x0810, which is 2064.
  // The reply must hold at least those two bytes, and it is passed on whole, id included. The
  // frame afterwards lets the screens react before the test looks at them.
  void deliver(const testing_support::Bytes& reply) {
    const auto id = static_cast<std::int16_t>(reply.data()[0] | (reply.data()[1] << 8));
    testing_support::deliverReply(id, reply);
    frame();
  }
  template <class View>
  View* view(UiTag tag) {
    return manager->GetView<View>(tag);
  }
  // The frame runs between entering and looking the view up; the result is dereferenced unchecked,
  // so the panel must exist by then.
  MatchingInterface_Model& openMatching() {
    manager->Enter(UiTag::MatchingInterface);
    frame();
    return *view<MatchingInterface_View>(UiTag::MatchingInterface)->m_model;
  }
  // Gives 0 both for a panel that was never created and for one created but not shown.
  int shows(UiTag tag) {
    auto* probe = panelComponent<testing_support::Probe_View>(tag);
    return probe ? probe->shows : 0;
  }

  testing_support::RequestRecorder requests;

 private:
  static void addSegment(SampleFactory& tables, std::int16_t sid, const char* name, const char* color) {
    auto row = testing_support::row<SoloSlgSegment>(sid);
    row->name = name;
    row->color = color;
    tables.soloSegment.Add(row);
  }
  static void addProps(SampleFactory& tables, std::int16_t sid, const char* path, std::int16_t quality) {
    auto row = testing_support::row<Props>(sid);
    row->path = path;
    row->quality = quality;
    tables.propsSample.Add(row);
  }

  SoloManager solo_;
  ProcessServices saved_ = processServices();
};

}  // namespace solo_testing
