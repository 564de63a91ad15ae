/*
 * Turns captions and talks into the property values the overlay shows, and runs the waiting guide
 * action when they end. A caption sequence is prepared here but timed by the view's routine, which
 * calls showNextCaption until it returns false and then finishCaptions. A talk has no timer:
 * startTalk shows the first line and TapToContinue brings the others. Both end through the same
 * finish slot, so whichever ends first takes the action waiting there.
 */
#include "guide/overlay/Help_Model.h"

#include <cctype>
#include <utility>

#include "base/workers/ScvBehaviour.h"
#include "core/Messenger.h"
#include "guide/overlay/Help_View.h"
#include "platform/log/Log.h"
#include "platform/text/Utf.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Typewriter.h"
#include "player/Player.h"
#include "ui/services/sound/SoundKit.h"

namespace {

// The text a talk line shows for the player's id: its last four characters when longer
// than three, and only characters that cannot start markup.
std::string shownUserId() {
  // Without a player the id stays empty, and "4012" simply vanishes from the line.
  const Player* player = Player::player.get();
  std::string id;
  if (player) {
    for (const char c : player->UserId()) {
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') id.push_back(c);
    }
  }
  // "ab-12 345" is filtered to "ab-12345" and shown as "2345"; an id of three characters or fewer
  // is shown whole.
  return id.size() > 3 ? id.substr(id.size() - 4) : id;
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return;
  // The search goes on behind the inserted text, so an id that itself contains `what` cannot make
  // the loop endless.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

void Help_Model::RunSlot(Callback& slot) {
  if (!slot) return;
  // A copy runs, so an action that refills the slot while it runs does not destroy the
  // running callable; the slot is emptied after it returns all the same.
  const Callback running = slot;
  running();
  slot = nullptr;
}

Help_Model::Help_Model(plat::Ref<Help_View> view) : m_view(std::move(view)) {
  registerProperty("active", activeProperty);
  registerProperty("ShowGesture", ShowGestureProperty);
  registerProperty("ShowGestureType", ShowGestureTypeProperty);
  registerProperty("IsMask", IsMaskProperty);
  registerProperty("IsMasktap", IsMasktapProperty);
  registerProperty("ShowTips", ShowTipsProperty);
  registerProperty("Tips", TipsProperty);
  registerProperty("ShowLeftTip", ShowLeftTipProperty);
  registerProperty("ShowCaption", ShowCaptionProperty);
  registerProperty("Caption", CaptionProperty);
  registerProperty("ShowSkip", ShowSkipProperty);
  registerProperty("ShowSubtitle", ShowSubtitleProperty);
  registerProperty("Subtitle", SubtitleProperty);
  registerProperty("ShowNpc", ShowNpcProperty);
  registerProperty("ISShowBlack", ISShowBlackProperty);
  registerCommand("TapClick", [this] { TapClick(); });
  registerCommand("TapToMask", [this] { TapToMask(); });
  registerCommand("TapToContinue", [this] { TapToContinue(); });
  registerCommand("SkipClick", [this] { SkipClick(); });
}

void Help_Model::prepareCaptions(std::vector<std::string> captions, std::vector<std::int32_t> delyTimes, bool isSkip) {
  CaptionProperty.set(std::string());
  if (plat::ui::Typewriter* typewriter = m_typeerEffect.get()) typewriter->ResetToBeginning();
  m_captions = std::move(captions);
  m_delyTimes = std::move(delyTimes);
  m_captionIndex = 0;
  ShowSubtitleProperty.set(false);
  ISShowBlackProperty.set(false);
  ShowCaptionProperty.set(true);
  ShowSkipProperty.set(isSkip);
  // A talk box hidden until now must not come back over the captions when the drone opens again.
  ISCanShow = false;
}

float Help_Model::secondsFor(const std::string& text) {
  return 0.5f * static_cast<float>(plat::text::CountCodePoints(text));
}

bool Help_Model::showNextCaption(float& seconds) {
  if (m_captionIndex >= m_captions.size()) return false;
  const std::size_t index = m_captionIndex++;
  const std::string text = plat::ui::Localization::Get(m_captions[index]);
  ShowCaptionProperty.set(true);
  CaptionProperty.set(text);
  if (plat::ui::Typewriter* typewriter = m_typeerEffect.get()) typewriter->ResetToBeginning();
  // The delays may be fewer than the captions: with {7, 7} a third caption of 12 characters stays
  // 6 seconds. Code points are counted, not bytes, so accented or Asian text does not stay longer
  // for its encoding.
  seconds = index < m_delyTimes.size() ? static_cast<float>(m_delyTimes[index]) : secondsFor(text);
  return true;
}

void Help_Model::finishCaptions() {
  CaptionProperty.set(std::string());
  ShowCaptionProperty.set(false);
  // The old sequence is cleared before the slot runs, so captions prepared by the slot's action
  // are kept.
  m_captions.clear();
  m_captionIndex = 0;
  RunSlot(m_onFinishCallBack);
}

void Help_Model::SkipClick() {
  CaptionProperty.set(std::string());
  // A view routine still waiting finds the list empty when it wakes and ends there.
  m_captions.clear();
  m_captionIndex = 0;
  ShowCaptionProperty.set(false);
  // Dropped without being run: after a skip the guide goes on through the broadcast, not through
  // the action chained to the captions.
  m_onFinishCallBack = nullptr;
  Messenger::Broadcast(EGameEvent::E_SkipMovieBehavior);
}

std::string Help_Model::filterLine(const std::string& localised, std::int32_t& animation) {
  animation = -1;
  // Only "#" and one decimal digit make a prefix; "#" alone or "#x" is a plain line.
  if (localised.size() < 2 || localised[0] != '#' || !std::isdigit(static_cast<unsigned char>(localised[1]))) {
    return localised;
  }
  const std::string prefix = localised.substr(0, 2);
  std::string line = localised;
  if (line.find("4012") != std::string::npos) replaceAll(line, "4012", shownUserId());
  // "#3Hello 4012" for the id "2345" becomes "Hello 2345" with animation 3. Every further "#3" in
  // the line goes too, not just the first.
  replaceAll(line, prefix, std::string());
  animation = localised[1] - '0';
  return line;
}

void Help_Model::showTalkLine() {
  std::int32_t animation = -1;
  SubtitleProperty.set(filterLine(plat::ui::Localization::Get(m_talks[m_talkIndex]), animation));
  if (animation < 0) return;
  if (ScvBehaviour* drone = ScvBehaviour::Instance()) drone->setNpcAni(animation);
}

void Help_Model::startTalk(std::vector<std::string> talkKeys, bool showNpc, bool isBlackshow) {
  ShowNpcProperty.set(showNpc);
  m_talks = std::move(talkKeys);
  m_talkIndex = 0;
  // showTalkLine indexes the list unchecked, so an empty talk must stop here; the finish slot is
  // not run for it.
  if (m_talks.empty()) return;
  showTalkLine();
  ShowSubtitleProperty.set(true);
  ISShowBlackProperty.set(isBlackshow);
  ISCanShow = true;
}

void Help_Model::TapToContinue() {
  if (m_talks.empty()) return;
  // Of three lines, the first two taps bring lines two and three, and the third tap ends the talk.
  if (m_talkIndex + 1 < m_talks.size()) {
    ++m_talkIndex;
    showTalkLine();
    return;
  }
  // All talk state is reset before the slot runs, so its action can start the next talk without
  // having it wiped here.
  m_talks.clear();
  m_talkIndex = 0;
  for (const char* sound : {"SE_scv1", "SE_scv2", "SE_scv3"}) SoundKit::StopSound(sound);
  SubtitleProperty.set(std::string());
  ShowSubtitleProperty.set(false);
  ISShowBlackProperty.set(false);
  ISCanShow = false;
  RunSlot(m_onFinishCallBack);
  Messenger::Broadcast(EGameEvent::E_TapToContinue);
}

void Help_Model::TapClick() {
  // Reset before the tap is passed on: if the tapped object switches panels, onUiSwitch sees type
  // 0 and hides the hand, and a type set by the slot's action for the next hand survives.
  ShowGestureTypeProperty.set(0);
  if (Help_View* view = m_view.get()) view->forwardTap();
  OnClickTarget();
  Messenger::Broadcast(EGameEvent::E_m_OnfingerClick);
}

void Help_Model::TapToMask() {
  if (!canOnclickMask) return;
  ShowGestureProperty.set(false);
  Messenger::Broadcast(EGameEvent::E_Tap_To_Guide_Mask);
}
