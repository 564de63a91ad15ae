#pragma once
// What the login manager's rigs share: login services that record the
// requests, saved passwords and warnings and give fixed device texts (so
// request bytes can be spelled out), the head of a request, and the host's
// calls as lines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "login/LoginManager.h"
#include "net/ByteBuffer.h"
#include "platform/host/DesktopHost.h"
#include "tests/support/SnapshotWriter.h"

namespace login_tests {

struct SentRequest {
  std::vector<std::uint8_t> bytes;
  std::int16_t watchMain = 0;
  std::int32_t watchSub = 0;
  bool operator==(const SentRequest&) const = default;
};

// Login services that only record the requests and speak English; the rest
// (host, warnings, saved password) stays the manager's own. The list stays with the rig.
inline LoginServices sendingLoginServices(std::vector<SentRequest>& sent) {
  LoginServices s;
  s.send = [&sent](Corvane::Net::ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
    sent.push_back({payload.byteArry(), mainId, subId});
  };
  s.currentLanguage = [] { return std::string("EN"); };
  return s;
}

// The recorders stay with the rig; the host is read through the pointer at each call.
inline LoginServices recordingLoginServices(std::vector<SentRequest>& sent,
                                            const std::shared_ptr<plat::DesktopHost>& host,
                                            std::vector<std::string>& savedPasswords,
                                            std::vector<std::string>& warnings) {
  LoginServices s = sendingLoginServices(sent);
  s.host = [&host] { return std::static_pointer_cast<plat::Host>(host); };
  s.savePassword = [&savedPasswords](const std::string& password) { savedPasswords.push_back(password); };
  s.popWarning = [&warnings](const std::string& text, bool) { warnings.push_back(text); };
  s.deviceModel = [] { return std::string("Pixel"); };
  s.operatingSystem = [] { return std::string("Android 13"); };
  s.reporterVersion = [] { return std::string("1.0.7"); };
  return s;
}

// The head of a request: 16-bit main id and 8-bit sub id.
inline testing_support::Bytes requestHead(std::int16_t mainId, std::uint8_t subId) {
  testing_support::Bytes b;
  b.i16(mainId).u8(subId);
  return b;
}

// Each host call as "method arg1 arg2 ...".
inline std::vector<std::string> hostLines(const plat::DesktopHost& host) {
  std::vector<std::string> out;
  for (const plat::HostCall& call : host.calls()) {
    std::string line = call.method;
    for (const std::string& arg : call.args) line += " " + arg;
    out.push_back(line);
  }
  return out;
}

}  // namespace login_tests
