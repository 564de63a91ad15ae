/*
 * Runs a share from picture to reward. A screenshot or AR photo sets the image path, the share
 * call sends that path to the host, and the host's report either pops a message or tells the
 * server, whose reply opens the reward or a plain success message. Host answers arrive through the
 * subscriptions made in the constructor, and effects on the rest of the game go through hooks,
 * each skipped when unset.
 */
#include "player/host/Sharing.h"

#include <charconv>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/log/Log.h"
#include "platform/sys/SafePath.h"
#include "platform/ui/Localization.h"
#include "player/host/HostFields.h"
#include "player/host/ScreenCapture.h"

namespace {
constexpr std::int32_t kMaxWeChatShareLevel = 3;
}

ShareManager::ShareManager(std::shared_ptr<plat::Host> host, ShareSettings settings, ShareHooks hooks)
    : host_(std::move(host)), settings_(std::move(settings)), hooks_(std::move(hooks)) {
  auto& callbacks = host_->callbacks();
  subscriptions_.push_back(callbacks.on("getPackageNameRSP", [this](const std::string& s) { getPackageNameRSP(s); }));
  subscriptions_.push_back(callbacks.on("ShareEffect", [this](const std::string& s) { ShareEffect(s); }));
  subscriptions_.push_back(callbacks.on("CameraState", [this](const std::string& s) { CameraState(s); }));
}


std::optional<std::string> ShareManager::imageFile(const std::string& name) const {
  // The file stays in the data folder itself: no folder part, nothing that leaves it.
  const std::string file = name + ".png";
  const plat::ConfinedPath confined = plat::confinePath(settings_.persistentDataFolder, file);
  // The empty name needs its own test because it would give the valid file name ".png". The slash
  // test refuses subfolders, which confinement to the data folder alone would allow.
  if (name.empty() || file.find('/') != std::string::npos || !confined) {
    plat::log::error("screenshot refused: \"" + plat::printableName(name) + "\" is not a plain file name");
    return std::nullopt;
  }
  return settings_.persistentDataFolder + "/" + file;
}

void ShareManager::ScreenShoot(const std::string& imagename) {
  std::optional<std::string> path = imageFile(imagename);
  if (!path) return;
  m_imagePath = std::move(*path);
  if (hooks_.captureScreen) hooks_.captureScreen(m_imagePath);
}

void ShareManager::ARShoot(const plat::Texture2D& picture, const std::string& name) {
  std::optional<std::string> path = imageFile(name);
  if (!path) return;
  // Only the picture's width and height are used; its pixels are not read.
  std::shared_ptr<plat::ui::Image> image = screen_capture::BlankImage(name + ".png", picture.width, picture.height);
  if (std::optional<std::string> failed = screen_capture::WritePng(*path, *image)) {
    plat::log::error("AR photo not saved to " + *path + ": " + *failed);
    return;
  }
  // Changed only after the write succeeded, so a failed photo leaves the previous picture as the
  // one to share.
  m_imagePath = std::move(*path);
  // Kept before the broadcast, so a listener that asks for curTexture() already finds the new
  // image.
  keepScreenshot(image);
  Messenger::Broadcast(EGameEvent::E_ScreenShoot_Suc, Screenshot(std::move(image)));
}

void ShareManager::HandleShare(const std::string& platform) {
  // Without a picture taken in this session there is nothing to share, and the host is not called.
  if (m_imagePath.empty()) return;
  const std::string title = plat::ui::Localization::Get("Kestrion");
  // The localized title fills both the second and the third field.
  auto text = joinHostFields(
      {hostExact(platform), hostText(title), hostText(title), hostExact(settings_.shareLink), hostExact(m_imagePath)},
      "handleShare");
  if (text) host_->call("handleShare", *text);
}

void ShareManager::getPackageNameRSP(const std::string& parms) {
  const auto comma = parms.find(',');
  if (comma == std::string::npos) {
    plat::log::warning("package answer ignored: no number after the name");
    return;
  }
  const std::string id = parms.substr(0, comma);
  std::string_view rest = std::string_view(parms).substr(comma + 1);
  // Cuts the number off at the next comma; without one, the whole rest stays. "app.id,3,x" gives
  // the id "app.id" and the number 3.
  rest = rest.substr(0, rest.find(','));
  std::int32_t number = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  // The end check refuses trailing characters such as "3a". Nothing has been stored yet, so a
  // refused answer keeps the previous package name and share targets.
  if (ec != std::errc{} || end != rest.data() + rest.size() || rest.empty()) {
    plat::log::warning("package answer ignored: the second field is not a number");
    return;
  }
  packageName_ = id;
  // WeChat needs both the main edition and a number of at most 3; Qzone is offered in all but the
  // store edition, and Weibo regardless.
  const bool weChat = number <= kMaxWeChatShareLevel && id == settings_.mainEditionId;
  const bool qzone = id != settings_.storeEditionId;
  if (hooks_.setShareTargets) hooks_.setShareTargets(weChat, qzone, true);
}

// Pops a warning for a failed or cancelled share and reports a successful one; any other word is
// ignored.
void ShareManager::ShareEffect(const std::string& effect) {
  if (effect == "error") {
    if (hooks_.popWarning) hooks_.popWarning("Share_Failure");
  } else if (effect == "success") {
    if (hooks_.sendShareSuccess) hooks_.sendShareSuccess();
  } else if (effect == "cancel") {
    if (hooks_.popWarning) hooks_.popWarning("Share_Cancellation");
  }
}

void ShareManager::CameraState(const std::string& state) {
  if (state == "success" && hooks_.openShareAR) hooks_.openShareAR();
}

void ShareManager::OnShareResult(Corvane::Net::ByteBuffer& body) {
  // The text and count are read only when the flag is true, and in this order, as the buffer is
  // consumed front to back.
  if (body.readBool()) {
    if (hooks_.broadcastShareSuccess) hooks_.broadcastShareSuccess();
    const std::string text = body.readUTF();
    const std::int32_t count = body.readInt();
    if (count > 0) {
      if (hooks_.openItemCollection) hooks_.openItemCollection(3, text, count);
      // The item window replaces the success message. A false flag or a count of 0 or less falls
      // through to that message instead.
      return;
    }
  }
  if (hooks_.popSuccess) hooks_.popSuccess(plat::ui::Localization::Get("Share_Success"));
}
