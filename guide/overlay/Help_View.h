#pragma once
// The guide overlay (on the overlay root of "universe", above every panel): points a
// hand at a widget or a scene object and forwards the player's tap on it, plays timed
// captions, and runs the drone's talks line by line. Guide actions and the intro movie
// drive it; it answers through bus events and the model's two slots. It has no panel
// tag, so panel switches neither open nor close it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/timer/TimeEvent.h"
#include "guide/overlay/GestureBehaviour.h"
#include "guide/overlay/Help_Model.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Label.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiCamera.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UiTag.h"

class Help_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kCaptionLabel = "Layout_Up/Caption/Bottom/Label";
  static constexpr const char* kViewPortTL = "Layout_Up/NpcTalk/Bottom/NPC/TL_Anchor";
  static constexpr const char* kViewPortBR = "Layout_Up/NpcTalk/Bottom/NPC/BR_Anchor";
  static constexpr const char* kTipLabel = "Layout_Up/Tip";
  static constexpr const char* kTapTips = "Layout_Up/Gesture/Tap/Hand/tips";
  static constexpr const char* kNpcTalk = "Layout_Up/NpcTalk";
  static constexpr const char* kGesture = "Gesture";
  // A position that stands for none.
  static inline const plat::Vector3 kNoPosition{1000.0f, 1000.0f, 1000.0f};
  static constexpr const char* kBuildingPrefix = "buildingType_";
  // The building panel's side list, found below whatever holds the panel (the panel
  // manager under the UI root); its rows are named by position.
  static constexpr const char* kBuildingListPath =
      "Building/sideBar/move/stationBuildingAnchors/stationBuilding/List/";
  static constexpr const char* kEnterBuilding = "buildingType_21/STATE/Enter";
  static constexpr float kListResetDelay = 0.5f;

  Help_View() = default;
  Help_View(const Help_View& other) : Corvane::UI::UIInterface(other) {}
  static void Register();

  // The live overlay, or null (none yet, or gone with its scene).
  static Help_View* Instance();
  // The UI camera of the input event in progress; without one (steps run from replies
  // and timers) the scene's UI camera "2dCamera"; null when neither exists.
  static plat::ui::UiCamera* EventCamera();

  plat::Ref<plat::ui::Typewriter> m_typeEffect;
  plat::Ref<plat::GameObject> m_viewPort_tl;
  plat::Ref<plat::GameObject> m_viewPort_br;
  plat::Ref<plat::ui::Label> m_tipLabel;
  plat::Ref<plat::GameObject> tapTips;
  plat::Ref<plat::GameObject> NPCtalk;
  plat::Ref<plat::GameObject> m_GestureAnchor;
  plat::Ref<GestureBehaviour> m_gestureBehaviour;
  std::shared_ptr<Help_Model> m_model;
  plat::Ref<plat::GameObject> m_tapClickTarget;

  // The step counters of the current guide trigger (Help_Model::helpName); both
  // restart (0 and -1) when that name changes.
  std::int32_t upStep();
  std::int32_t nowStep();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  // Registers nothing (the listeners live from waking to destruction): active true, then the base show.
  void show(const Corvane::UI::UIArgs& args) override;
  // Active false, the caption routine stopped, then the base hide.
  void hide() override;
  void Clear() override {}
  void back() override {}

  // Places the hand (or removes it for `none`); see the model's bound values.
  void showGesture(ShowGesture::GestureTypes gestureType, std::string anchorHierarchy,
                   const std::string& endAnchorHierarchy, const std::string& tipsKey, const std::string& tipBar,
                   bool isMask, const plat::Vector3& pos, plat::GameObject* clickTarget, bool canOnclickMask);
  // Starts a caption sequence; one given while the overlay is inactive starts when it becomes active.
  void showCaption(std::vector<std::string> captions, std::vector<std::int32_t> delyTimes, bool isSkip);
  // Starts a talk; a running caption sequence stops (its finish slot left as it is).
  void showNpcTalk(std::vector<std::string> talkKeys, bool showNpc, bool isBlackshow);

  // A resolved anchor path: "buildingType_N/rest" becomes the building list's item
  // path (the list scrolled when the item lies past the fifth and the panel is current).
  static std::string ResolveBuildingPath(const std::string& anchorHierarchy);
  // The hand's visibility for a path and the current panel.
  static bool PathVisible(const std::string& path, Corvane::UI::UiTag current);

  // The caption routine stops; called by the model.
  void stopCaptions();
  // The drone and the talk box shown or hidden.
  void showTalkBox(bool shown);
  // The tap forwarded: rule 1 of the step counters and "OnClick" to the target.
  void forwardTap();

 private:
  plat::Routine captionRoutine();
  void syncSteps();
  void countPlaced();
  void setTips(const std::string& tipsKey, const std::string& tipBar);
  void onHideHand();
  void onUiSwitch(Corvane::UI::UiTag to);
  void onScvClose();
  void onScvOpen();
  void resetBuildingList();

  static inline plat::Ref<Help_View> instance_;
  std::string stepsName_;
  std::int32_t upStep_ = 0;
  std::int32_t nowStep_ = -1;
  bool captionsPending_ = false;
  bool listening_ = false;
  std::shared_ptr<TimeEvent> listReset_;
};
