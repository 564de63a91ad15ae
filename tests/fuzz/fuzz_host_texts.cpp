// Texts from the host application and from web services: the host's
// comma-joined reports and login callbacks, server address texts, and the
// answers of the public-address and country lookups and the version text. The
// first byte picks the reader (for a web answer its high bit fails the
// request); the rest is the text. Each refuses what it cannot read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "core/host/HostReports.h"
#include "login/LoginManager.h"
#include "login/LoginManagerText.h"
#include "login/screen/VersionFile.h"
#include "net/telemetry/GetCountryID.h"
#include "net/telemetry/PublicAddress.h"
#include "net/telemetry/TelemetryRecords.h"
#include "platform/log/Log.h"
#include "platform/web/HttpClient.h"
#include "tests/fuzz/OfflineLogin.h"

namespace {

// Each request is answered at once with the status and the body of the input.
class AnsweringHttp final : public plat::web::HttpClient {
 public:
  AnsweringHttp(long status, std::string body) : status_(status), body_(std::move(body)) {}
  std::shared_ptr<plat::web::HttpRequest> Get(std::string url) override { return answer(std::move(url)); }
  std::shared_ptr<plat::web::HttpRequest> PostForm(std::string url, std::vector<plat::web::FormField>) override {
    return answer(std::move(url));
  }

 private:
  std::shared_ptr<plat::web::HttpRequest> answer(std::string url) {
    auto request = plat::web::newRequest(plat::web::HttpRequest::Method::Get, std::move(url));
    request->complete(status_, body_, {});
    return request;
  }
  long status_;
  std::string body_;
};

// The reports set what the login request carries, then the login callbacks send it.
void hostCallbacks(const std::string& text, bool withReports) {
  if (withReports) {
    HostReports::ApplyPlatform(text);
    HostReports::ApplyQuickLogin(text);
    HostReports::ApplyAdvertisingIds(text);
    HostReports::ApplySerialIds(text);
  }
  auto outside = std::make_shared<fuzz_support::OfflineLogin>();
  {
    LoginManager manager(outside->services());
    manager.SetPlatForm(text);
    manager.LoginSuccessCallBack(text);
    manager.QuickLoginSuc(text);
    manager.QuickChangeAcountSuc(text);
    outside->settle();
  }
  Messenger::ResetForTests();
  GameComponent::ResetForTests();
}

void serverTexts(std::string_view text) {
  for (const std::string& part : login_text::splitCommas(text)) {
    if (const auto server = login_text::parseServer(part)) {
      if (login_text::joinServer(server->host, server->port) != part) __builtin_trap();
    }
  }
  (void)login_text::parsePort(text);
}

void webAnswers(bool failing, const std::string& text) {
  const long status = failing ? 500 : 200;
  auto lookup = plat::web::newRequest(plat::web::HttpRequest::Method::Get, "https://address.test/");
  lookup->complete(status, text, {});
  (void)Corvane::Net::publicAddressFrom(*lookup);

  Corvane::Net::TelemetrySettings settings;
  settings.publicAddressUrl = "https://address.test/";
  settings.ipInfoService = "https://info.test";
  GetCountryID country(settings, std::make_shared<AnsweringHttp>(status, text));
  country.Start();
  country.Update();
  country.Update();

  std::string problem;
  (void)ParseVersionFile(text, problem);
  (void)Corvane::Net::versionFromAsset(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (plat::log::setEcho(false), fuzz_support::stopOnUnreadableRequests(), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch ((data[0] & 0x7F) % 4) {
    case 0: hostCallbacks(text, true); break;
    case 1: hostCallbacks(text, false); break;
    case 2: serverTexts(text); break;
    default: webAnswers(data[0] & 0x80, text); break;
  }
  return 0;
}
