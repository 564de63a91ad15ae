/*
 * Runs a tip's life from its entrance tween to its removal. Start plays the tween, Update counts
 * down the seconds given to SetTip, and leave plays the tween backwards and schedules DestroyObj,
 * with leaving_ making sure this happens once.
 */
#include "guide/missions/Pop_RewardTip.h"

#include "core/timer/TimeEventManager.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/text/Utf.h"

namespace {

// At most `limit` code points of the text, invalid bytes replaced.
std::string tipPrefix(const std::string& text, std::size_t limit) {
  // Cleaning comes first so that the loop decodes valid UTF-8; counting code points rather than
  // bytes means a multi-byte character is not cut in half.
  const std::string clean = plat::text::SanitizeUtf8(text);
  std::string out;
  std::size_t pos = 0;
  for (std::size_t n = 0; n < limit && pos < clean.size(); ++n) plat::text::AppendUtf8(out, plat::text::DecodeUtf8(clean, pos));
  return out;
}

}  // namespace

void Pop_RewardTip::RemapReferences(const plat::CloneMap& map) { map.Remap(tip); }

void Pop_RewardTip::SetTip(const std::string& text, float timer) {
  if (plat::ui::Label* label = tip.get()) {
    // With encoding off, the label shows markup in the text as plain characters.
    label->supportEncoding = false;
    label->text = tipPrefix(text, kMaxTipLength);
  }
  countDown = timer;
}

void Pop_RewardTip::DestroyObj() {
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}

void Pop_RewardTip::Start() {
  mTween = plat::Ref<plat::ui::PlayTween>(gameObject().GetComponent<plat::ui::PlayTween>());
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(true);
}

void Pop_RewardTip::Update() {
  if (leaving_) return;
  // With 1 second set and frames of 0.4 s, the third Update takes the count below 0 and the tip
  // leaves in that frame.
  if (countDown > 0.0f) {
    countDown -= engine().time().deltaTime();
    if (countDown > 0.0f) return;
  }
  leave();
}

void Pop_RewardTip::leave() {
  leaving_ = true;
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(false);
  // Holds the tip weakly: one gone with its scene first is not touched.
  plat::Ref<Pop_RewardTip> self(this);
  destroy_ = TimeEventManager::Instance().DelyAction(kLeaveDelay, [self] {
    if (Pop_RewardTip* alive = self.get()) alive->DestroyObj();
  });
}
