// The version check on a fresh certify connection and the update offer.
#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "login/LoginManager.h"
#include "login/package/PackageFile.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "net/pump/Client.h"
#include "platform/log/Log.h"
#include "platform/sys/AppPaths.h"
#include "proto/versionCheck.pb.h"

using Corvane::Net::ByteBuffer;

namespace {

// Cuts a version at its dots. The parts are views into the given text, which must outlive them.
// Empty parts are kept: "1.2." gives "1", "2" and "", because the loop still runs when start
// equals the size.
std::vector<std::string_view> dottedParts(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t dot = text.find('.', start);
    const std::size_t end = dot == std::string_view::npos ? text.size() : dot;
    parts.push_back(text.substr(start, end - start));
    // After the last part end is the text size, so start goes one past it and ends the loop.
    start = end + 1;
  }
  return parts;
}

// True for an empty part as well, which comparePart then treats as the number 0.
bool allDigits(std::string_view part) {
  return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Numeric parts compare by value, of any length; anything else as text.
int comparePart(std::string_view a, std::string_view b) {
  if (allDigits(a) && allDigits(b)) {
    // Leading zeros go first, so that length can stand for magnitude. For a part of zeros only,
    // find_first_not_of returns npos and min() limits the cut to the whole part.
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    // Without leading zeros the longer number is the larger: "10" beats "9". Nothing is converted
    // to an integer, so a long part cannot overflow.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  }
  // Digits of equal length sort as text just as they do by value, so this one comparison serves
  // both numbers and other text.
  const int order = a.compare(b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

// Compares part by part from the left, and the first difference decides. For "1.10" and "1.9" the
// first parts are equal, then "10" against "9" gives 1.
int LoginManager::CompareVersions(const std::string& a, const std::string& b) {
  const std::vector<std::string_view> left = dottedParts(a);
  const std::vector<std::string_view> right = dottedParts(b);
  const std::size_t count = std::max(left.size(), right.size());
  for (std::size_t i = 0; i < count; ++i) {
    // A missing part counts as 0, so "1.2" equals "1.2.0".
    const std::string_view l = i < left.size() ? left[i] : std::string_view("0");
    const std::string_view r = i < right.size() ? right[i] : std::string_view("0");
    if (const int order = comparePart(l, r); order != 0) return order;
  }
  return 0;
}

void LoginManager::UpdatePackageReq() {
  // Exactly one way of starting the quick login is taken, and it comes before the early return
  // below, so it happens even when no version check is sent.
  if (accountChannel() == AccountPlatform::xiaomi) {
    isXiaomiLoadOver = true;
  } else if (services_.checkQuickLogin) {
    services_.checkQuickLogin();
  } else if (Corvane::Net::Client* pump = Corvane::Net::Client::Instance()) {
    pump->CheckQuickLogin();
  }
  // While a newer version is known or an update is under way the check would
  // only offer the same update again.
  if (updating || (!m_maxVersion.empty() && CompareVersions(m_maxVersion, version) > 0)) return;
  Proto::CLIENT_CERTIFY_CHECK_VERSION message;
  message.set_platform(static_cast<std::int32_t>(accountChannel()));
  message.set_account_platform(static_cast<std::int32_t>(platform()));
  message.set_version(version);
  message.set_idfa(GameComponent::IOS_IDFA);
  message.set_idfv(GameComponent::IOS_IDFV);
  message.set_imei(GameComponent::ANDROID_SERIAL);
  message.set_android_id(GameComponent::ANDROID_ID);
  message.set_lang(lang());
  sendRequest(Corvane::Net::Protocol::CONNECT_PORT_REQ,
              static_cast<std::int8_t>(Corvane::Net::SubProtocal::UpdatePkg_Req), false,
              [&message](ByteBuffer& body) { Corvane::Net::ProtoBody::write(body, message); });
}

void LoginManager::UpdatePackage_Rsp(std::int16_t, ByteBuffer& buffer) {
  Proto::CERTIFY_CLIENT_CHECK_VERSION reply;
  // A malformed reply is logged and dropped before any field changes, so the known version and the
  // updating flag keep their values.
  try {
    reply = Corvane::Net::ProtoBody::readReply<Proto::CERTIFY_CLIENT_CHECK_VERSION>(buffer);
  } catch (const std::exception& e) {
    plat::log::error(fmt::format("UpdatePackage_Rsp malformed: {}", e.what()));
    return;
  }
  // Stored on both paths below, since UpdatePackageReq compares it with the running version to
  // decide whether to ask again.
  m_maxVersion = reply.latest_version();
  // No download address means no update is offered; the package file named after the reported
  // version is then removed.
  if (reply.update_url().empty()) {
    deleteOldPackage(reply.latest_version());
    return;
  }
  // Set before the dialog opens. Its first callback calls UpdatePackageReq again, which then
  // starts the quick login but returns before sending another check.
  updating = true;
  std::weak_ptr<LoginManager*> weak = self_;
  // The reply is a local that is gone by the time the player answers, so the second callback
  // carries its own copies of the texts.
  popDialog(
      reply.package_size_notice(), true,
      [weak] {
        if (auto self = weak.lock(); self && *self) (*self)->UpdatePackageReq();
      },
      [weak, url = reply.update_url(), whole = reply.need_update(), notice = reply.complete_package_notice(),
       completeUrl = reply.complete_package_url()] {
        if (auto self = weak.lock(); self && *self) (*self)->confirmUpdate(url, whole, notice, completeUrl);
      });
}

void LoginManager::confirmUpdate(const std::string& url, bool wholePackage, const std::string& noticeKey,
                                 const std::string& completeUrl) {
  // Listeners get the address at once, while the notice waits for a time that depends on whether
  // the whole package is replaced.
  Messenger::Broadcast(EGameEvent::E_UpdatePackage_Rsp, url, wholePackage);
  std::weak_ptr<LoginManager*> weak = self_;
  delay(wholePackage ? kWholePackageNoticeSeconds : kPatchNoticeSeconds, [weak, noticeKey, completeUrl] {
    // The manager can go away during the wait, so it is looked up again here and once more in each
    // dialog callback.
    auto self = weak.lock();
    if (!self || !*self) return;
    LoginManager& manager = **self;
    auto quit = [weak] {
      if (auto again = weak.lock(); again && *again) (*again)->quitApplication();
    };
    manager.popDialog(noticeKey, false, quit, [weak, completeUrl, quit] {
      // The page is opened before quitting, and quit follows on either answer.
      if (auto again = weak.lock(); again && *again) (*again)->openUrl(completeUrl);
      quit();
    });
  });
}

void LoginManager::deleteOldPackage(const std::string& latestVersion) {
  const std::filesystem::path folder =
      services_.persistentDataPath ? services_.persistentDataPath() : plat::appPaths().persistentData;
  const std::optional<std::filesystem::path> file = packagePath(folder, latestVersion);
  // A version that gives no package path stops here, so nothing is removed.
  if (!file) {
    plat::log::warning(fmt::format("UpdatePackage_Rsp: version \"{}\" names no package file", latestVersion));
    return;
  }
  if (services_.removeFile) {
    services_.removeFile(*file);
    return;
  }
  // With an error code remove() does not throw, and a file that is not there is no error, so the
  // usual case stays silent.
  std::error_code error;
  std::filesystem::remove(*file, error);
  if (error) plat::log::warning(fmt::format("UpdatePackage_Rsp: cannot remove {}: {}", file->string(), error.message()));
}
