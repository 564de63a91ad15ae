/*
 * Runs the formation screen from opening to leaving, with the choices themselves held in the
 * model. Awake creates that model and finds the widgets, so it has to run before show, which uses
 * both. show switches the scene around the panel, lets the arguments pick a formation type and a
 * track, and starts the timers; hide stops the timers and resets the state that would leak into
 * the next opening. back picks the destination, and reads the shared drill and map flags before
 * the panel change makes hide clear them.
 */
#include "fleet/screen/Formation_View.h"


#include "base/buildings/upgrade/DetailPanel.h"
#include "battle/session/BattleManager.h"
#include "core/WiringInventory.h"
#include "platform/core/CloneMap.h"
#include "core/scene/SceneReference.h"
#include "core/timer/TimeEventManager.h"
#include "core/tools/ListTexts.h"
#include "fleet/formation/FormatManager.h"
#include "fleet/screen/FormationBehaviour.h"
#include "fleet/screen/FormationRoot.h"
#include "fleet/screen/PanelParts.h"
#include "fleet/screen/ScreenReads.h"
#include "fleet/screen/ScreenRequests.h"
#include "player/missions/MissionManager.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UIArgs;
using Corvane::UI::UIManager;
using Corvane::UI::UiTag;

using fleet_screen::IntArg;

// A null pointer from ArgAt reads as "not SCV", so the answer is false rather than a failure.
bool firstIsScv(const UIArgs& args) {
  const auto* text = Corvane::UI::ArgAt<std::string>(args, 0);
  return text && *text == "SCV";
}

// This helper and the three after it do nothing when their target is absent, so show and hide can
// call them without checking what is loaded.
void setSceneLights(bool on) {
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->SetLights(on);
}

void setOrbitActive(bool on) {
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->gameObject().SetActive(on);
}

void setMainSceneVisible(bool on) {
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(on);
}

void showEnergy(bool on) {
  if (fleet_screen::statusBar.showEnergy) fleet_screen::statusBar.showEnergy(on);
}

FormatManager* formats() { return fleet_screen::Formats(); }

// In UTF-8 the bytes after a character's first have the top bits 10: of E4 B8 AD, B8 and AD match
// and the lead byte E4 does not.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// Length is measured by GetInputLength but removal works on bytes, so the text is measured again
// after each cut. With limit 16, nine CJK characters count 18 in 27 bytes; one pass erases from
// byte 24 and leaves eight, which count 16.
std::string CutInputName(std::string text, int limit) {
  while (!text.empty() && ListTexts::GetInputLength(text) > limit) {
    // Steps back from the last byte to the lead byte of its character. The stop at 0 covers text
    // made only of continuation bytes, which is then emptied; at least one byte goes in each pass,
    // so the outer loop ends.
    std::size_t end = text.size() - 1;
    while (end > 0 && isContinuation(text[end])) --end;
    text.erase(end);
  }
  return text;
}

void Formation_View::ResetForTests() {
  showMapAttackers = {};
}

// The copied references still name the source's widgets until RemapReferences runs. Members not
// listed take their defaults, so the three first-scroll flags are true again and m_model is null
// until Awake.
Formation_View::Formation_View(const Formation_View& other)
    : UIInterface(other),
      finishFillBtn(other.finishFillBtn),
      shareBg(other.shareBg),
      shipListView1(other.shipListView1),
      shipListView2(other.shipListView2),
      shipListView3(other.shipListView3) {}

// Covers the same five references as the copy constructor; one added there needs a line here too,
// or the copy would go on using the source's widget.
void Formation_View::RemapReferences(const plat::CloneMap& map) {
  UIInterface::RemapReferences(map);
  map.Remap(finishFillBtn);
  map.Remap(shareBg);
  map.Remap(shipListView1);
  map.Remap(shipListView2);
  map.Remap(shipListView3);
}

// A path that is not found leaves its reference empty, which is why later code tests get() before
// using a widget.
void Formation_View::Awake() {
  m_model = std::make_shared<Formation_Model>(plat::Ref<Formation_View>(*this));
  initContext(m_model);
  mTween = gameObject().GetComponent<plat::ui::PlayTween>();
  plat::GameObject& root = gameObject();
  if (plat::GameObject* o = root.FindChild("Layout/DetailPanel")) detailPanel = o->GetComponent<DetailPanel_View>();
  if (plat::GameObject* o = root.FindChild("Layout/View/AttackFleets/Title/UIInput")) {
    squardName = o->GetComponent<plat::ui::TextInput>();
    plat::ui::EventListener::Get(*o).onSelect = [this](plat::GameObject& input, bool selected) { OnFinish(input, selected); };
  }
  if (plat::GameObject* o = root.FindChild("Layout/View/Bottom/rightInfo/One-buttonFill/Bg")) oneBtnFillShips = plat::Ref<plat::GameObject>(o);
  if (plat::GameObject* o = root.FindChild("Layout/View/Formations")) formations = plat::Ref<plat::GameObject>(o);
  if (plat::GameObject* o = root.FindChild("Layout")) layout = plat::Ref<plat::GameObject>(o);
  if (plat::GameObject* o = root.FindChild("Layout/TipsPanel/BG")) tipBG = plat::Ref<plat::GameObject>(o);
  if (plat::GameObject* o = root.FindChild("Layout/TipsPanel/BG/Title")) tipTitle = plat::Ref<plat::GameObject>(o);
  // Comes last because it reads formations, layout, tipTitle and tipBG, which are filled just
  // above.
  setAnchors();
}

void Formation_View::setAnchors() {
  if (!fleet_screen::NeedsAnchors()) return;
  // Edges go in the order left, right, bottom, top, each a relative part and an offset. With
  // relative 0 throughout, the offsets span 100 both ways (127 to 227, 171 to 271); the tip
  // title's bottom and top use relative 1 and lie 60 apart.
  fleet_screen::Anchor(formations.get(), layout.get(), {0, 127}, {0, 227}, {0, 171}, {0, 271});
  fleet_screen::Anchor(tipTitle.get(), tipBG.get(), {0, 101}, {0, 225}, {1, -75}, {1, -15});
}

void Formation_View::show(const UIArgs& args) {
  setMainSceneVisible(false);
  setSceneLights(false);
  setOrbitActive(false);
  SoundKit::playSound("SE_ad_stargate");
  if (DUIManager* dui = DUIManager::Instance()) dui->switchTo(DUIManager::UiTag::Formation);
  fleet_screen::ShowStatusBar(true);
  if (Slg::instance().InDrillWar()) showEnergy(true);
  m_model->AddListener();
  m_model->RefreshShipList();
  // Cleared before applyArguments, which sets it only for a map fleet; otherwise the mode of an
  // earlier opening would stay on.
  m_model->IsSLGProperty.set(false);
  if (!UIManager::IsQuickNaviComeFromMainScene()) {
    if (SceneReference* scene = SceneReference::Instance()) {
      if (plat::GameObject* map = scene->FindReference("SlgMap")) map->SetActive(false);
    }
  }
  applyArguments(args);
  m_model->InitIndexList(true);
  m_model->RefreshAtkFormationList();
  m_model->AttackFleetList.SelectItem(-1);
  Start_refreshTimeCost();
  if (FormationRoot* stage = FormationRoot::Instance()) stage->Show();

  // Dropping the selection first makes the next call a change from -1 even if the same track was
  // selected before. Three arguments that don't start with SCV match neither branch below, so no
  // track is selected.
  m_model->SelectIndex(-1);
  if (args.empty() || firstIsScv(args) || args.size() == 2) {
    m_model->SelectIndex(0);
  } else if (args.size() == 1) {
    // A track number outside 1..6 selects track 0.
    const std::int32_t number = IntArg(args, 0).value_or(0);
    // The argument counts tracks from 1 and the index from 0, so 4 selects track 3. Text that is
    // not a number reads as 0 and ends at track 0.
    m_model->SelectIndex(number >= 1 && number <= Formation_Model::kTracks ? number - 1 : 0);
  }
  StartRefreshLastedTime();
  m_model->ShowFleetNameProperty.set(plat::ui::Localization::Get("SelectSquad"));
  m_model->CheckArrow();
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(true);
  const UIManager* panels = UIManager::Instance();
  // Only an opening from the map or from battle announces deployment, while hide broadcasts the
  // end of it in every case.
  if (FormationBehaviour::ifslg || (panels && panels->prevTag == UiTag::Battle)) {
    Messenger::Broadcast(EGameEvent::E_SHIP_DEPLOYMENT, true);
  }
  if (firstIsScv(args)) {
    // If the type is unreadable or belongs to no track, track 0 stays selected and the delayed
    // Upgrade still runs.
    if (std::optional<std::int32_t> type = IntArg(args, 1)) SetIndexForBuildingType(*type);
    plat::Ref<Formation_View> self(*this);
    TimeEventManager::Instance().DelyAction(kDelaySeconds, [self] {
      // The timer outlives the panel: act only on a view that is still there.
      if (Formation_View* view = self.get()) view->m_model->Upgrade();
    });
  }
  m_model->ShowOneButtonFillProperty.set(!m_model->IsSLG());
  if (m_model->ShowOneButtonFillProperty.get() && !MissionManager::IsNewPlayerGuide()) m_model->CheckIsFull();
  UIInterface::show(args);
}

// Handles the openings that preset a formation type; the others clear the type selection with -1.
// Arguments [true, 812] switch to map mode, allow ship changes and store fleet 812; three
// arguments not led by SCV take the type from the third.
void Formation_View::applyArguments(const UIArgs& args) {
  if (args.size() >= 2 && !firstIsScv(args)) {
    if (args.size() == 3) {
      m_model->SelectFormationType(IntArg(args, 2).value_or(0));
      return;
    }
    if (args.size() == 2) {
      m_model->IsSLGProperty.set(true);
      const bool* mayEdit = Corvane::UI::ArgAt<bool>(args, 0);
      // Editing has to be granted: a first argument that is not a bool leaves the fleet read-only.
      m_model->CanChangeShip = mayEdit ? *mayEdit : false;
      m_model->slgFleetUid = IntArg(args, 1).value_or(-1);
      m_model->SelectFormationType(m_model->MapFleetFormationType());
      return;
    }
  }
  m_model->FormationList.SelectItem(-1);
}

void Formation_View::hide() {
  Messenger::Broadcast(EGameEvent::E_SHIP_DEPLOYMENT, false);
  setSceneLights(true);
  // show writes these two only for a map fleet, so without this reset a read-only map fleet would
  // leave the next ordinary opening read-only.
  m_model->slgFleetUid = -1;
  m_model->CanChangeShip = true;
  Stop_refreshTimeCost();
  m_model->RemoveListener();
  if (FormationRoot* stage = FormationRoot::Instance()) stage->Hide();
  setOrbitActive(true);
  if (DUIManager* dui = DUIManager::Instance()) dui->switchTo(DUIManager::UiTag::None);
  FormationBehaviour::ifslg = false;
  StopLastedTime();
  showEnergy(false);
  m_model->CloseShareOrSave();
  if (FormatManager* f = formats()) f->drillFleetIndex = 0;
  UIInterface::hide();
}

void Formation_View::OnDestroy() {
  // The model is null if Awake never ran. After a normal hide this is a second removal, so
  // RemoveListener must accept being repeated.
  if (m_model) m_model->RemoveListener();
}

// The nearest thing closes first: an open ship choice box takes the call and the screen stays.
// After that a running or ready battle wins over the panel history and the map.
void Formation_View::back() {
  if (m_model->ShowSelectShipProperty.get()) {
    m_model->hideSelectShipBox();
    return;
  }
  UIManager* panels = UIManager::Instance();
  if (BattleManager::InBattle() || BattleManager::sceneState == BattleState::BATTLE_READY) {
    // The drill request reads the drill index before entering the battle screen hides this one.
    FormatManager* f = formats();
    // Index 0 stands for no drill fleet, the value hide writes back. Colonize states other than
    // the two below send nothing, but the battle screen is entered all the same.
    if (f && f->drillFleetIndex > 0) {
      if (BattleManager::colonizeState == ColonizeAttackState::None) {
        BattleManager::AtkFleetDrill_Req();
      } else if (BattleManager::colonizeState == ColonizeAttackState::ColonizeAttack) {
        BattleManager::sendColonizeAttack();
      }
    }
    if (panels) panels->Enter(UiTag::Battle);
    return;
  }
  if (Slg::instance().CurSlgType == SlgType::None) {
    // hide does not bring back the home scene that show switched off, so this branch has to.
    setMainSceneVisible(true);
    if (panels) panels->Back();
    return;
  }
  // Saved first because entering the map hides this panel, and hide sets the flag to false;
  // testing it afterwards would skip the attacker list.
  const bool wasSlg = FormationBehaviour::ifslg;
  if (panels) panels->Enter(UiTag::SLG);
  if (wasSlg) {
    if (showMapAttackers) showMapAttackers();
    FormationBehaviour::ifslg = false;
  }
}

void Formation_View::Clear() { m_model->ClearLists(); }

void Formation_View::SetIndexForBuildingType(std::int32_t buildingType) {
  const auto& tracks = fleet_screen::Tracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // The stored byte is widened for the comparison and the argument is not narrowed, so 308 does
    // not pass for 52.
    if (tracks[i] == buildingType) {
      m_model->SelectIndex(static_cast<std::int32_t>(i));
      return;
    }
  }
}

void Formation_View::RefreshAtkFleets() {
  m_model->RefreshShipList();
  if (m_model->IsSLG()) m_model->SelectFormationType(m_model->MapFleetFormationType());
  m_model->InitIndexList(false);
  // The track is remembered across the rebuild of the attack list, then selected again by way of
  // -1 so that the model sees a change.
  const std::int32_t s = m_model->SelectIndex();
  m_model->RefreshAtkFormationList();
  m_model->SelectIndex(-1);
  m_model->SelectIndex(s);
  m_model->CheckArrow();
}

void Formation_View::Start_refreshTimeCost() {
  // Stopping by name first keeps a repeated start from leaving two loops running.
  StopRoutine("refreshTimeCost");
  StartRoutine("refreshTimeCost", refreshTimeCost());
}

void Formation_View::Stop_refreshTimeCost() { StopRoutine("refreshTimeCost"); }

// Refreshes at once and then after each wait. The loop has no end of its own;
// Stop_refreshTimeCost, called from hide, ends it.
plat::Routine Formation_View::refreshTimeCost() {
  for (;;) {
    m_model->RefreshTime();
    co_await plat::WaitForSeconds{kRepeatSeconds};
  }
}

void Formation_View::StartRefreshLastedTime() {
  if (!fleet_screen::ShowsBattleCountdown()) return;
  m_model->ShowBattleTimerProperty.set(true);
  StopRoutine("RefreshLastedTime");
  StartRoutine("RefreshLastedTime", RefreshLastedTime());
}

void Formation_View::StopLastedTime() {
  StopRoutine("RefreshLastedTime");
  m_model->ShowBattleTimerProperty.set(false);
}

// Ends itself once no text comes back: from 2.5 seconds left it writes at about 2.5, 1.5 and 0.5.
// The timer's visibility flag is not touched here; StopLastedTime clears it.
plat::Routine Formation_View::RefreshLastedTime() {
  while (std::optional<std::string> text = fleet_screen::BattleCountdownText()) {
    m_model->LastedTimeProperty.set(*text);
    co_await plat::WaitForSeconds{kRepeatSeconds};
  }
}

void Formation_View::OnFinish(plat::GameObject&, bool selected) {
  if (selected) return;
  plat::ui::TextInput* input = squardName.get();
  if (!input) return;
  std::string name = CutInputName(input->value(), kNameLimit);
  // The input is rewritten only if something was cut, while the model receives the name either
  // way.
  if (name != input->value()) input->setValue(name);
  m_model->SquadNameProperty.set(name);
}

// The action is taken by value so that the routine keeps its own copy during the wait; a reference
// could outlive the caller's temporary.
plat::Routine Formation_View::delayed(float seconds, std::function<void()> action) {
  co_await plat::WaitForSeconds{seconds};
  action();
}

void Formation_View::ResetScrollFirstTime(std::int32_t tab) {
  bool* first = tab == 0 ? &allIsFrist : tab == 1 ? &smallIsFirst : &heavyIsFirst;
  if (!*first) return;
  StartRoutine(delayed(kDelaySeconds, [this] {
    // Works on the tab shown when the delay ends, not the one asked for. If the player moves from
    // tab 1 to tab 2 in between, list 3 is reset and tab 1 keeps its flag for a later call.
    const std::int32_t shown = m_model->YardIndexProperty.get();
    bool* flag = shown == 0 ? &allIsFrist : shown == 1 ? &smallIsFirst : &heavyIsFirst;
    *flag = false;
    plat::Ref<plat::ui::ScrollView>& view = shown == 0 ? shipListView1 : shown == 1 ? shipListView2 : shipListView3;
    if (plat::ui::ScrollView* list = view.get()) list->ResetPosition();
  }));
}

void Formation_View::SizeShareBackground(std::int32_t targets) {
  // Two share targets give a height of 104.
  if (plat::ui::Sprite* bg = shareBg.get()) bg->height = kShareRowHeight * targets;
}

CORVANE_HOOK_SLOT("Formation_View", showMapAttackers, Formation_View::showMapAttackers);
