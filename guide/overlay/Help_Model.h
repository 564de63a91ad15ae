#pragma once
// The guide overlay's model: the values the overlay's widgets bind to, its four
// button commands, the caption and talk state, and the two one-shot slots through
// which a guide step's chained action waits for the end of a caption sequence or
// talk (m_onFinishCallBack) or for the player's tap on the hand (m_OnClickCallback).
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class Help_View;
namespace plat::ui {
class Typewriter;
}

class Help_Model : public Corvane::UI::UIModel {
 public:
  using Callback = std::function<void()>;

  // Whoever fills a slot replaces what was there. Running a slot calls its action and
  // empties the slot after the action returns, so an action that refills the same slot
  // while it runs loses what it put there.
  static inline Callback m_onFinishCallBack;
  static inline Callback m_OnClickCallback;
  // The node of the trigger whose actions run now, set by the trigger before its
  // actions; the overlay's step counters restart whenever it changes.
  static inline std::string helpName;

  // Runs and empties the slot; an empty slot does nothing.
  static void RunSlot(Callback& slot);
  // The tap slot run and emptied.
  static void OnClickTarget() { RunSlot(m_OnClickCallback); }

  explicit Help_Model(plat::Ref<Help_View> view);

  plat::bind::Property<bool> activeProperty{false};
  plat::bind::Property<bool> ShowGestureProperty{false};
  plat::bind::Property<std::int32_t> ShowGestureTypeProperty{0};
  plat::bind::Property<bool> IsMaskProperty{false};
  plat::bind::Property<bool> IsMasktapProperty{false};
  plat::bind::Property<bool> ShowTipsProperty{false};
  plat::bind::Property<std::string> TipsProperty{std::string()};
  plat::bind::Property<bool> ShowLeftTipProperty{false};
  plat::bind::Property<bool> ShowCaptionProperty{false};
  plat::bind::Property<std::string> CaptionProperty{std::string()};
  plat::bind::Property<bool> ShowSkipProperty{false};
  plat::bind::Property<bool> ShowSubtitleProperty{false};
  plat::bind::Property<std::string> SubtitleProperty{std::string()};
  plat::bind::Property<bool> ShowNpcProperty{false};
  plat::bind::Property<bool> ISShowBlackProperty{false};

  plat::Ref<Help_View> m_view;
  // A talk is under way and its box may be shown.
  bool ISCanShow = false;
  plat::Ref<plat::ui::Typewriter> m_typeerEffect;
  // The resolved anchor path of the last hand placed on an object.
  std::string m_anchorHierarchy;
  std::vector<std::string> m_captions;
  std::size_t m_captionIndex = 0;
  // Seconds per caption, or empty: half a second per character then.
  std::vector<std::int32_t> m_delyTimes;
  std::vector<std::string> m_talks;
  std::size_t m_talkIndex = 0;
  bool canOnclickMask = false;

  // Caption sequences: the model's side. Prepares a sequence (the view starts it).
  void prepareCaptions(std::vector<std::string> captions, std::vector<std::int32_t> delyTimes, bool isSkip);
  // Shows the next caption and answers how long it stays; false when none is left.
  bool showNextCaption(float& seconds);
  // The sequence over: caption hidden, then the finish slot run.
  void finishCaptions();
  // How long a caption stays without delays: half a second per character.
  static float secondsFor(const std::string& text);

  // Loads a talk and shows its first line.
  void startTalk(std::vector<std::string> talkKeys, bool showNpc, bool isBlackshow);
  // The talk line as shown: localised, its "#d" prefix taken as the drone's animation,
  // "4012" replaced by the player's id. Sets `animation` to the digit or -1.
  static std::string filterLine(const std::string& localised, std::int32_t& animation);

  void TapClick();
  void TapToMask();
  void TapToContinue();
  void SkipClick();

 private:
  void showTalkLine();
};
