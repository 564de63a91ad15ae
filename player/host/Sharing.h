#pragma once
// Sharing through the host application: the share targets the host offers,
// the share call with the last screenshot, the host's report on a share and
// the server's answer to a successful one (reply 1278). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "platform/host/Host.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Texture.h"

// What E_ScreenShoot_Suc carries: the screenshot just taken.
using Screenshot = std::shared_ptr<const plat::ui::Image>;

struct ShareSettings {
  std::string shareLink;
  std::string mainEditionId;   // package identifier of the main edition
  std::string storeEditionId;  // package identifier of the store edition
  std::string persistentDataFolder;
};

struct ShareHooks {
  std::function<void(bool weChat, bool qzone, bool weibo)> setShareTargets;
  std::function<void(const std::string& key)> popWarning;
  std::function<void(const std::string& text)> popSuccess;
  std::function<void()> sendShareSuccess;  // 3044/1, no body, both ids named
  std::function<void()> broadcastShareSuccess;
  std::function<void(std::int32_t kind, const std::string& text, std::int32_t count)> openItemCollection;
  std::function<void()> openShareAR;                          // CreateShareAR with no arguments
  // Captures the screen into the PNG file at path (CaptureScreenOnShareComponent).
  std::function<void(const std::string& path)> captureScreen;
};

class ShareManager {
 public:
  ShareManager(std::shared_ptr<plat::Host> host, ShareSettings settings, ShareHooks hooks);
  ShareManager(const ShareManager&) = delete;
  ShareManager& operator=(const ShareManager&) = delete;

  void AskPackageName() { host_->call("handleGetPackageName"); }
  // Captures the screen as "<imagename>.png" in the data folder; a name that is not a
  // plain file name is refused with an error and nothing is captured.
  void ScreenShoot(const std::string& imagename);
  // The AR pop-up's photo: written as "<name>.png" in the data folder (nothing is drawn
  // here, so a blank RGB image of the picture's size), then kept, made the picture a
  // share sends and announced with E_ScreenShoot_Suc as a capture is. A name that is not
  // a plain file name, or a failed write, is logged and announces nothing.
  void ARShoot(const plat::Texture2D& picture, const std::string& name);
  void HandleShare(const std::string& platform);

  // Host callbacks.
  void getPackageNameRSP(const std::string& parms);
  void ShareEffect(const std::string& effect);
  void CameraState(const std::string& state);

  // Reply 1278; a short body throws ByteBufferError from the read.
  void OnShareResult(Corvane::Net::ByteBuffer& body);

  const std::string& packageName() const { return packageName_; }
  const std::string& imagePath() const { return m_imagePath; }

  // The last screenshot taken, or null when none is held.
  const std::shared_ptr<const plat::ui::Image>& curTexture() const { return curTexture_; }
  void keepScreenshot(std::shared_ptr<const plat::ui::Image> image) { curTexture_ = std::move(image); }
  void forgetScreenshot() { curTexture_.reset(); }

 private:
  // "<data folder>/<name>.png", or none (logged) when the name is not a plain file name.
  std::optional<std::string> imageFile(const std::string& name) const;

  std::shared_ptr<plat::Host> host_;
  ShareSettings settings_;
  ShareHooks hooks_;
  std::string packageName_;
  std::string m_imagePath;
  std::shared_ptr<const plat::ui::Image> curTexture_;
  std::vector<plat::HostSubscription> subscriptions_;
};
