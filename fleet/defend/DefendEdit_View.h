#pragma once
// The view of the defence layout editor panel: finds the panel's widgets, picks the
// colonize station edited from the opening arguments, prepares the model and the
// stage when the panel shows, keeps the edit buttons beside the selected unit, runs
// the layer slider, the squad-name input and the battle countdown text, leads back,
// and ends editing (with a layout save unless editing is locked) when it hides.
//
// Arguments: none (the store's last station, else the station defending home); a
// station; a uid; [uid, side] in a drill (attack side 1); [uid, state] in a map
// battle (the station's shape); [uid, state, locked]; [any, 1] also opens the guard
// tab; four arguments open the guard tab and select the guard of the third (a
// number or its text) 0.1 s later.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/tables/rows/Buildings.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Event.h"
#include "ui/shell/UIInterface.h"

class ColonizeShipBehaviour;
namespace plat::ui {
class PlayTween;
class Slider;
class Sprite;
class TextInput;
class UiCamera;
}  // namespace plat::ui

class DefendEdit_View : public Corvane::UI::UIInterface {
 public:
  static constexpr int kNameLimit = 16;
  static constexpr float kRepeatSeconds = 1.0f;
  static constexpr float kDelaySeconds = 0.1f;

  // The panel's live view, for the scene editor and the scene objects.
  static inline plat::Ref<DefendEdit_View> current;
  // From show until back leaves the panel.
  static inline bool inDefendEditMode = false;
  static void ResetStatics();

  // ---- widgets ----
  plat::Ref<plat::GameObject> layout;
  // Set with the panel template.
  plat::Ref<plat::GameObject> AllColonize;
  plat::Ref<plat::GameObject> backBtn;
  plat::Vector3 popButtonOffset;
  // The edit-button group in use: edit or edit1.
  plat::Ref<plat::GameObject> editButtonAnchor;
  plat::Ref<plat::ui::PlayTween> topTween;
  plat::Ref<plat::ui::PlayTween> bottomeTween;
  plat::Ref<plat::ui::Slider> layerSlider;
  plat::Ref<plat::GameObject> edit;
  plat::Ref<plat::GameObject> edit1;
  plat::Vector3 statusBarPos;
  // Within this height of the status bar the edit buttons use edit1.
  float maxOffset = 0.0f;
  plat::Ref<plat::ui::Sprite> shareBg;
  plat::Ref<plat::GameObject> sliderBar;
  // A back target the template may set; None otherwise.
  Corvane::UI::UiTag sourceTag = Corvane::UI::UiTag::None;
  plat::Ref<plat::ui::TextInput> squardName;

  std::shared_ptr<DefendEdit_Model> model;
  std::shared_ptr<ColonizeStation> station;
  bool recordFormation = false;

  // What the view opens and ends through; each empty entry does nothing (or answers
  // false). The stage's four start on the colonize stage, the 3v3 mode on the map
  // model (StageHooks).
  struct Hooks {
    // The stage builds the station model for editing and makes it current.
    std::function<void(const std::shared_ptr<ColonizeStation>&)> createForDefendEdit;
    std::function<void()> showStage;
    std::function<void()> hideStage;
    // The stage's last colonize station, for an opening from the store.
    std::function<std::shared_ptr<ColonizeStation>()> lastColonize;
    // Leaves the panel in place of the panel history's rules (test rigs).
    std::function<void()> back;
    // The map war is in its 3v3 mode.
    std::function<bool()> in3V3;
    // The colonize manager's flag that the editor is open: set on show, cleared on
    // hide and on back.
    std::function<void(bool)> defendEditShown;
  };
  static Hooks hooks;
  // Hooks whose model, stage and last station are the colonize stage's and whose
  // 3v3 mode is the map model's.
  static Hooks StageHooks();

  DefendEdit_View() = default;
  // A copy keeps the template's settings: no model, no widgets found yet.
  DefendEdit_View(const DefendEdit_View& other);

  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const plat::CloneMap& map) override;
  void OnDestroy() override;
  void Clear() override;
  void back() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;

  // The station the arguments name, or none (logged).
  static std::shared_ptr<ColonizeStation> StationOf(const Corvane::UI::UIArgs& args);

  // The scene editor hands units back to the lists through these.
  void incrShipCount(const std::shared_ptr<Ship>& ship);
  void incrGuardCount(const std::shared_ptr<OwnedGuard>& guard);
  void IncrRefineCount(const std::shared_ptr<RefineBuilding>& refine);

  void SetColList(bool open) { model->ColBattleShow(open); }
  // The home scene and the lens flare shown or hidden, and the sky box's light type.
  void SetScene(bool isShow, int lightType);
  // The orbit camera's distance limits from the station model's range steps.
  void setCameraDistance(const ColonizeShipBehaviour* stationModel);
  void DestoryObj(plat::GameObject* object);
  plat::ui::UiCamera* uicamera();

  // The layer slider moved; its drag ended.
  void layer(float value);
  void onDragFinished();
  // The squad-name input was selected (shows the model's name) or left (the name is
  // cut to 16, CJK counting 2, whole code points, and taken by the model).
  void OnFinish(bool selected);

  void StartRefreshLastedTime();
  void StopLastedTime();

 private:
  plat::Routine RefreshLastedTime();
  void setAnchors();
  void applyArguments(const Corvane::UI::UIArgs& args);
  void leave();

  plat::Ref<plat::ui::UiCamera> uicamera_;
  std::vector<plat::ui::Connection> connections_;
};
