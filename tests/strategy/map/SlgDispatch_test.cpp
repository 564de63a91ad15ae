// The fleet dispatch panel on the map scene: the nearest fleet focused, distance and
// time, single and multiple choice, what each confirmation sends, the colonize move
// closing, the teleport's cost and the corps-ship counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/session/mapwar/MapWarReplies.h"
#include "battle/session/mapwar/MapWarSchema.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Units.h"
#include "fleet/screen/FormationBehaviour.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "proto/SlgClient.pb.h"
#include "strategy/map/DrawLink.h"
#include "strategy/map/FleetOffset.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/SlgFleet_View.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/Slg_View.h"
#include "strategy/map/UISelectUnit.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapWire.h"
#include "tests/support/MarchRig.h"
#include "tests/support/UiRig.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/ShellComponents.h"
#include "ui/shell/UITopManager.h"

namespace {

using testing_support::MapRequest;
using Corvane::UI::UITopManager;

// The cell the panel is opened on in these tests; a unit standing here has distance 0, and "(5,5)"
// is the text expected for it.
const GridPostion kTarget{5, 5};
// Assigned to the map's Speed, so expected times come from distance times 30: a shown distance of
// 2 gives Player::getTime(60).
constexpr double kSpeed = 30.0;

// Brings up the map panel on a marked cell, with requests captured in place of being sent and with
// panel closings and colonize moves counted. It changes process-wide state (request sender,
// player, corps, map manager, localization), so tests build a fresh rig for each case.
class DispatchRig : public testing_support::MarchRig {
 public:
  // The shell components and the view's template name are registered before the "SLG" panel is
  // loaded, because the view is then looked up inside that loaded instance. If the panel or its
  // child is not found, view stays null, and open() must not be called.
  DispatchRig() {
    RegisterShellComponents();
    plat::ui::TemplateRegistry::Register<SlgFleet_View>("SlgFleet_View");
    testing_support::installMapManager();
    // The lambda captures this, so the sender has to be replaced before the rig dies; the
    // destructor does that.
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t main, std::int32_t) {
      sent.push_back(testing_support::decodeMapRequest(payload, main));
    });
    mapWarServices().encodeRequest = MapWarSchema::encodeRequest;
    Player::player = std::make_shared<Player>();
    Slg::instance().Speed = kSpeed;
    h.engine().CreateObject("Overlay").AddComponent<UITopManager>();
    hud = &h.engine().CreateObject("Hud").AddComponent<UISelectUnit>();
    mapPanel = ResourcesLoader::loadInstance("SLG").get();
    panel = mapPanel ? mapPanel->FindChild("Layout/SlgFleetUI") : nullptr;
    view = panel ? panel->GetComponent<SlgFleet_View>() : nullptr;
    // The event carries the new visibility and the counter grows by !show, so an opening adds 0
    // and a closing adds 1.
    closes = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_SlgFleetUi_Show, Listener<bool>(this, "closes", [this](bool show) { closed += !show; })));
    colonizeMoves = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_BeginMove_Colo, Listener<>(this, "colonize", [this] { ++colonizeMoved; })));
    // The grid's selected plane and the display's target position are set to the same cell, since
    // a dispatch needs a marked destination before the panel opens.
    SlgGrid::instance()->SelectPlane(SlgArmyMarch::CellCenter(kTarget.m_x, kTarget.m_y));
    display().SetTarpos(kTarget.key());
    // Drops whatever the set-up itself requested, so a test can expect exact sizes of sent from
    // zero.
    sent.clear();
  }
  // The subscriptions and the sender hold this, so they are released in the body, before the
  // members they write to are destroyed. The statics are then cleared so the next rig starts
  // without this one's player, corps or texts.
  ~DispatchRig() {
    closes.reset();
    colonizeMoves.reset();
    mapWarServices().encodeRequest = {};
    SetGameRequestSender({});
    testing_support::uninstallMapManager();
    CorpsManager::myCorp.reset();
    Player::player.reset();
    plat::ui::Localization::Reset();
  }

  // An idle attack fleet standing on the cell.
  std::shared_ptr<FleetMarch> fleet(std::int32_t uid, GridPostion at) { return attack(uid, uid, at, at, 0); }
  // Puts an idle colonize ship straight into the map's colonize marches, without a server reply. A
  // second call with the same uid replaces the first ship; the default level 3 is what the list
  // shows as "LV-3".
  std::shared_ptr<FleetMarch> ship(std::int32_t uid, GridPostion at, std::int32_t level = 3) {
    auto station = std::make_shared<ColonizeStation>();
    station->uid = uid;
    station->level = level;
    auto march = std::make_shared<FleetMarch>(std::make_shared<FleetColon>(station, 0), uid);
    // Start and end are the same cell and the times are zero, which makes this a standing ship and
    // not one under way.
    leg(*march, at, at, 0, 0.0f);
    Slg::instance().slgColonMarth.insert_or_assign(uid, march);
    return march;
  }

  // The mode goes on the HUD first, because ShowMySelf gets an empty argument and the panel has to
  // take its mode from there. The returned model belongs to the view, so the reference must not
  // outlive the rig.
  SlgFleet_Model& open(OperationMode mode) {
    hud->curMode = mode;
    view->ShowMySelf({});
    return *view->model;
  }
  // Keeps the list's order, so comparing the result also checks the order in which entries are
  // offered.
  static std::vector<std::int32_t> uids(const plat::bind::ObservableList<FleetCol>& list) {
    std::vector<std::int32_t> out;
    for (const auto& entry : list.items()) out.push_back(entry->uid());
    return out;
  }
  std::string label(const char* child) const {
    const plat::GameObject* object = panel->FindChild(child);
    const plat::ui::Label* text = object ? object->GetComponent<plat::ui::Label>() : nullptr;
    return text ? text->text : std::string("<none>");
  }
  // The start and end markers of a preview line.
  static std::pair<plat::Vector3, plat::Vector3> ends(const plat::Ref<plat::GameObject>& line) {
    const DrawLink* link = line ? line->GetComponent<DrawLink>() : nullptr;
    if (!link || !link->startCircle || !link->endcCircle) return {};
    return {link->startCircle->transform().position(), link->endcCircle->transform().position()};
  }
  // Reads the chosen set, curFleets, which is separate from the focused entry, curFleet; a fleet
  // can be focused without being chosen.
  std::vector<std::int32_t> chosen() const {
    std::vector<std::int32_t> out;
    for (const auto& entry : view->model->curFleets) out.push_back(entry->uid());
    return out;
  }

  // Decoded requests in sending order, counted from the end of the constructor.
  std::vector<MapRequest> sent;
  // These pointers do not own their objects.
  UISelectUnit* hud = nullptr;
  plat::GameObject* mapPanel = nullptr;  // the map panel, which holds the dispatch panel
  plat::GameObject* panel = nullptr;
  SlgFleet_View* view = nullptr;
  int closed = 0;
  int colonizeMoved = 0;
  Messenger::Subscription closes;
  Messenger::Subscription colonizeMoves;
};

// Opening the panel both focuses and chooses the nearest fleet. Ties keep the earlier entry: (7,5)
// and (3,5) are both 2 cells from (5,5), so uid 1 wins, while (6,4) at 1.41 beats (9,9) at 5.66.
TEST(SlgDispatch, TheNearestFleetIsFocusedWithItsDistanceAndTime) {
  struct Case {
    const char* what;
    std::vector<GridPostion> starts;  // uids 1, 2, ... in this order
    std::int32_t focused;
    const char* dis;
  } cases[] = {
      {"a tie goes to the earlier", {{7, 5}, {3, 5}}, 1, "2"},
      {"strictly nearer wins", {{9, 9}, {6, 4}}, 2, "1"},
      {"two right and two up: 2.83 shows 2", {{7, 7}}, 1, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DispatchRig rig;
    ASSERT_NE(rig.view, nullptr);
    // Uids follow the position in the table, starting at 1, so focused can name the winner by its
    // place.
    for (std::size_t i = 0; i < c.starts.size(); ++i) rig.fleet(static_cast<std::int32_t>(i + 1), c.starts[i]);
    SlgFleet_Model& model = rig.open(OperationMode::MOVEATK);
    ASSERT_TRUE(model.curFleet);
    EXPECT_EQ(model.curFleet->uid(), c.focused);
    EXPECT_EQ(rig.chosen(), std::vector<std::int32_t>{c.focused});
    EXPECT_EQ(model.disProperty.get(), c.dis);
    // The time is worked out from the cut distance: for 2.83 the panel shows 2 and the time is
    // that of 2 * 30 = 60, not of about 85.
    EXPECT_EQ(model.timeProperty.get(), Player::getTime(std::stoi(c.dis) * static_cast<std::int32_t>(kSpeed)));
    EXPECT_EQ(model.gridPosProperty.get(), "(5,5)");
    // The model already holds the values; a frame has to run before the binding brings them to the
    // label.
    rig.h.frames(1);
    EXPECT_EQ(rig.label("Dis"), c.dis) << "the template binds the model";
  }
}

// Choice and focus are followed separately here: OnSelect toggles an entry's choice and focuses it
// either way, and a confirmation goes by the choice.
TEST(SlgDispatch, UnchoosingKeepsTheFocusAndConfirmingSendsTheRest) {
  DispatchRig rig;
  rig.fleet(1, {6, 5});
  rig.fleet(2, {9, 5});
  rig.fleet(3, {5, 5});  // on the cell: not offered for a move
  SlgFleet_Model& model = rig.open(OperationMode::MOVEATK);
  ASSERT_EQ(DispatchRig::uids(model.atkFleet), (std::vector<std::int32_t>{1, 2}));
  // A shared pointer is kept because the confirmation below changes the list, and the entry is
  // compared by identity after being un-chosen.
  std::shared_ptr<FleetCol> far = model.atkFleet.at(1);
  // Uid 1 was chosen on opening, so this adds uid 2, and the distance follows the new focus: (9,5)
  // is 4 cells away.
  far->OnSelect();
  EXPECT_EQ(rig.chosen(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(model.disProperty.get(), "4");
  far->OnSelect();
  EXPECT_EQ(rig.chosen(), std::vector<std::int32_t>{1});
  EXPECT_EQ(model.curFleet, far) << "the focus stays on the un-chosen entry";
  EXPECT_EQ(model.disProperty.get(), "4");
  EXPECT_EQ(far->selectColorProperty.get(), FleetCol::kUnchosenColor);

  // Uid 2 has the focus but is not chosen, so a single request goes out, for uid 1. The sent entry
  // leaves the list and the focus is cleared.
  model.DoneClick();
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(rig.sent[0].main, 5501);
  EXPECT_EQ(rig.sent[0].sub, 8);
  const auto march = rig.sent[0].as<Proto::CLIENT_LOGIC_SLG_MARCH>();
  EXPECT_EQ(march.uid(), 1);
  EXPECT_EQ(march.endx(), kTarget.m_x);
  EXPECT_EQ(march.endy(), kTarget.m_y);
  EXPECT_EQ(DispatchRig::uids(model.atkFleet), std::vector<std::int32_t>{2});
  EXPECT_EQ(rig.closed, 0) << "an entry is left";
  EXPECT_FALSE(model.curFleet);

  // Uid 2 is still listed but nothing is chosen any more, so this confirmation ends in a warning
  // and no request.
  model.DoneClick();
  EXPECT_EQ(rig.sent.size(), 1u) << "a fleet once sent is not sent again";
  EXPECT_EQ(testing_support::takeBannerWarning(), "SLG_Choose_Team");
}

// With one ship the confirmation empties the list and the panel closes; with two, one entry is
// left and it stays open. The colonize event is raised in both cases, so it does not depend on the
// closing.
TEST(SlgDispatch, AColonizeMoveClosesThePanelWhenItsListIsEmpty) {
  struct Case {
    std::int32_t ships;
    int closed;
  } cases[] = {{1, 1}, {2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ships);
    DispatchRig rig;
    // Ships stand at (1,1) and (2,1), about 5.66 and exactly 5 cells from the target, so with two
    // of them the later one is nearest and is sent.
    for (std::int32_t uid = 1; uid <= c.ships; ++uid) rig.ship(uid, {uid, 1});
    rig.ship(9, kTarget);  // on the cell
    SlgFleet_Model& model = rig.open(OperationMode::MOVECOLON);
    EXPECT_EQ(model.colonFleetsLst.size(), static_cast<std::size_t>(c.ships));
    EXPECT_EQ(model.colonFleetsLst.at(0)->levelProperty.get(), "LV-3");
    model.DoneClick();
    EXPECT_EQ(rig.sent.size(), 1u) << "the nearest alone was chosen";
    EXPECT_EQ(model.colonFleetsLst.size(), static_cast<std::size_t>(c.ships - 1));
    EXPECT_EQ(rig.closed, c.closed);
    EXPECT_EQ(rig.colonizeMoved, 1);
  }
}

// Runs one unit, uid 7, through five modes and checks the message numbers, the payload and the
// closing. Attack and wormhole cases start on the marked cell, move and teleport cases three cells
// away at (2,5).
TEST(SlgDispatch, EachModeConfirmsWithItsRequest) {
  struct Case {
    const char* what;
    OperationMode mode;
    GridPostion start;
    std::int16_t main;
    std::uint8_t sub;
  } cases[] = {
      {"attack on the cell", OperationMode::ATTACK, kTarget, 3006, 27},
      {"colonize ship's attack on the cell", OperationMode::ColonAttack, kTarget, 3006, 27},
      {"move", OperationMode::MOVEATK, {2, 5}, 5501, 8},
      {"wormhole from the cell", OperationMode::CHONGDONGATK, kTarget, 5501, 8},
      {"teleport after its dialog", OperationMode::TPATK, {2, 5}, 5504, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DispatchRig rig;
    // Gives the dialog a known text with a placeholder, so that the filled-in cost can be checked;
    // it must be in place before the confirmation builds the message.
    plat::ui::Localization::SetTable("EN", {{"spaceTp_tip", "cost {0}"}});
    const bool colonize = c.mode == OperationMode::ColonAttack;
    if (colonize) {
      rig.ship(7, c.start);
    } else {
      rig.fleet(7, c.start);
    }
    SlgFleet_Model& model = rig.open(c.mode);
    ASSERT_TRUE(model.curFleet);
    model.DoneClick();
    // The teleport takes two steps: DoneClick just opens the dialog, and its right button sends
    // the request. After that the common checks below apply to it too.
    if (c.mode == OperationMode::TPATK) {
      EXPECT_TRUE(rig.sent.empty()) << "nothing before the confirmation";
      Dialog_View* dialog = UITopManager::DialogView();
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->model->Msg(), "cost ") << "population 0: an empty cost";
      dialog->model->rightButton();
    }
    ASSERT_EQ(rig.sent.size(), 1u);
    EXPECT_EQ(rig.sent[0].main, c.main);
    EXPECT_EQ(rig.sent[0].sub, c.sub);
    // This request names the unit by kind and uid, and the uid is also left in two statics,
    // FormationBehaviour::slgFleetUID and Slg_View::lastFid.
    if (c.main == 3006) {
      const auto request = rig.sent[0].as<Proto::CLIENT_LOGIC_GET_DEF_COLONIZE_OR_FORMATION>();
      EXPECT_EQ(request.formation_type(), colonize ? FleetMarch::kColonize : FleetMarch::kAttack);
      EXPECT_EQ(request.uid(), 7);
      EXPECT_EQ(request.x(), kTarget.m_x);
      EXPECT_EQ(request.y(), kTarget.m_y);
      EXPECT_EQ(FormationBehaviour::slgFleetUID, 7);
      EXPECT_EQ(Slg_View::lastFid, 7);
    } else if (c.main == 5504) {
      const auto request = rig.sent[0].as<Proto::CLIENT_LOGIC_USE_ARMS>();
      EXPECT_EQ(request.arms_type(), 1);
      EXPECT_EQ(request.uid(), 7);
      EXPECT_EQ(request.x(), kTarget.m_x);
      EXPECT_EQ(request.y(), kTarget.m_y);
    } else {
      EXPECT_EQ(rig.sent[0].as<Proto::CLIENT_LOGIC_SLG_MARCH>().uid(), 7);
    }
    EXPECT_EQ(rig.closed, 1);
    EXPECT_FALSE(SlgGrid::instance()->tar->render->enabled()) << "the marker is put away";
  }
}

// Allocation stays between 0 and the stock, and confirming in this mode sends nothing and leaves
// the panel open.
TEST(SlgDispatch, CorpsShipsCountWithinTheirStockAndConfirmNothing) {
  DispatchRig rig;
  auto corps = std::make_shared<Corps>();
  // Keys are count + 1, so the empty stock lies under 1 and the stock of two under 3; the checks
  // below expect them in that order.
  for (std::int16_t count : {0, 2}) {
    auto row = std::make_shared<CorpsShip>();
    row->Count(count);
    corps->CorpShips.insert_or_assign(static_cast<std::int8_t>(count + 1), row);
  }
  CorpsManager::myCorp = corps;
  SlgFleet_Model& model = rig.open(OperationMode::SENDCORPSHIP);
  ASSERT_EQ(model.corpShiplst.size(), 2u);
  CorpsShipItem& none = *model.corpShiplst.at(0);
  CorpsShipItem& two = *model.corpShiplst.at(1);
  EXPECT_EQ(none.ShipCountProperty.get(), ResourceDefine::GetRedWords(0));
  EXPECT_EQ(two.ShipCountProperty.get(), "2");
  // With a stock of 0 both limits meet: Plus may not pass the stock and Minus may not go below
  // zero.
  none.Plus();
  none.Minus();
  EXPECT_EQ(none.AllocateCountProperty.get(), 0);
  // The third Plus has no ship left to take, so the count stops at 2.
  for (int i = 0; i < 3; ++i) two.Plus();
  EXPECT_EQ(two.AllocateCountProperty.get(), 2);
  // A focused fleet is set by hand, so the missing request comes from the mode and not from the
  // lack of a fleet.
  model.curFleet = std::make_shared<FleetCol>(rig.view->model, rig.fleet(1, {1, 1}));
  model.DoneClick();
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_EQ(rig.closed, 0);
}

// A fleet's move draws its own line, held in lines by uid, while the corps modes share the single
// line between the base at (0,0) and the marker. Sending and calling back differ in direction.
TEST(SlgDispatch, PreviewLinesJoinTheFleetOrTheBaseToTheMarker) {
  struct Case {
    OperationMode mode;
    GridPostion from, to;  // cells; the fleet's own line adds its place on the cell
  } cases[] = {
      {OperationMode::MOVEATK, {1, 1}, kTarget},
      {OperationMode::SENDCORPSHIP, {0, 0}, kTarget},
      {OperationMode::BACKCORPSHIP, kTarget, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    DispatchRig rig;
    rig.fleet(1, {1, 1});
    SlgFleet_Model& model = rig.open(c.mode);
    const bool own = c.mode == OperationMode::MOVEATK;
    const plat::Ref<plat::GameObject> line = own ? rig.view->lines[1] : rig.view->line;
    ASSERT_TRUE(line);
    // A fleet's own line is shifted by its place on the cell, and by the same amount at both ends;
    // the base line runs between the bare cell centres.
    const plat::Vector3 offset = own ? FleetOffset::Horizontal("01", FleetMarch::kAttack) : plat::Vector3::zero;
    const auto [from, to] = DispatchRig::ends(line);
    EXPECT_TRUE(from.Equals(SlgArmyMarch::CellCenter(c.from.m_x, c.from.m_y) + offset));
    EXPECT_TRUE(to.Equals(SlgArmyMarch::CellCenter(c.to.m_x, c.to.m_y) + offset));
    model.DoneClick();
    EXPECT_TRUE(rig.view->lines.empty());
    EXPECT_FALSE(rig.view->line && rig.view->line->activeSelf()) << "every line is put away";
  }
}

// The tab chooses the kind of unit, and moveorattack chooses between attacking and moving, so one
// click can change both the list and the mode.
TEST(SlgDispatch, TabsRebuildTheListsForTheOtherKind) {
  DispatchRig rig;
  rig.fleet(1, kTarget);
  rig.ship(2, kTarget);
  SlgManager::Find()->moveorattack = false;
  SlgFleet_Model& model = rig.open(OperationMode::ATTACK);
  EXPECT_TRUE(model.ShowColonizeChooseProperty.get()) << "a fleet and a ship on the cell";
  EXPECT_EQ(DispatchRig::uids(model.atkFleet), std::vector<std::int32_t>{1});
  model.OnClick_Colonship();
  EXPECT_EQ(rig.view->curMode, OperationMode::ColonAttack);
  EXPECT_FALSE(model.IsAttackProperty.get());
  EXPECT_TRUE(model.showColonProperty.get() && !model.showAtkProperty.get());
  EXPECT_EQ(DispatchRig::uids(model.colonFleetsLst), std::vector<std::int32_t>{2});
  EXPECT_EQ(model.curFleet->uid(), 2) << "the first entry is chosen";
  // With the flag now set, the attack tab opens a move and not an attack. A move leaves out units
  // already on the cell, so fleet 1, listed before, is gone and a warning appears.
  SlgManager::Find()->moveorattack = true;
  model.OnClick_AttackShip();
  EXPECT_EQ(rig.view->curMode, OperationMode::MOVEATK);
  EXPECT_TRUE(model.IsAttackProperty.get());
  EXPECT_TRUE(model.atkFleet.size() == 0) << "the fleet stands on the cell: nothing to move";
  EXPECT_EQ(testing_support::takeBannerWarning(), "please_add_attack_formation_C");
}

// The view hears the leaving event while it is shown. The first broadcast asks for a closing;
// after HideMySelf a second one adds nothing.
TEST(SlgDispatch, LeavingTheMapCancelsAnOpenPanelOnly) {
  DispatchRig rig;
  rig.fleet(1, {1, 1});
  rig.open(OperationMode::MOVEATK);
  EXPECT_TRUE(rig.view->lines.contains(1)) << "the chosen fleet's preview line";
  Messenger::Broadcast(EGameEvent::E_Send_Exit_Slg);
  EXPECT_EQ(rig.closed, 1);
  rig.view->HideMySelf();
  EXPECT_TRUE(rig.view->lines.empty());
  Messenger::Broadcast(EGameEvent::E_Send_Exit_Slg);
  EXPECT_EQ(rig.closed, 1) << "no listener once hidden";
}

}  // namespace
