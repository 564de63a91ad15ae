/*
 * Scripts the replies of a certify server on top of ScriptedServer. The constructor turns one
 * CertifyScript into finished frames and registers them by main and sub id, so later changes to
 * the script have no effect. The base class's thread then sends them and records the requests,
 * which loginCount() and waitForLogin() read back.
 */
#include "tests/support/FakeCertifyServer.h"

#include <algorithm>
#include <cstdio>

namespace testing_support {
namespace {

// Protobuf text form of a text value.
std::string quoted(const std::string& text) {
  // Bytes outside printable ASCII become three-digit octal escapes, so UTF-8 survives the text
  // parser: the bytes E5 A4 A7 become \345\244\247. The loop variable must be unsigned, or such
  // bytes would turn negative and print more digits than the buffer holds.
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof(escaped), "\\%03o", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace

FakeCertifyServer::FakeCertifyServer(CertifyScript script, std::uint16_t port) : ScriptedServer(port) {
  onFrames(kConnectPortReq, kUpdatePkgReq, {versionReply(script), regionReply(script.region)});
  onFrames(kConnectPortReq, kFirstReq, {nationReply(script)});
  for (std::int32_t sub : kLoginSubs) onFrames(kConnectPortReq, sub, {loginReply(script)});
}

// Joins the serving thread while this object is still whole.
FakeCertifyServer::~FakeCertifyServer() { stop(); }

std::size_t FakeCertifyServer::loginCount() const {
  std::size_t n = 0;
  for (std::int32_t sub : kLoginSubs) n += count(kConnectPortReq, sub);
  return n;
}

// The count is tested before the deadline, so a login that arrives during the last wait still
// gives true.
bool FakeCertifyServer::waitForLogin(std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (loginCount() > 0) return true;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return false;
    // Any request wakes the wait; the sub id is checked above.
    waitFor(kConnectPortReq, ServerRequest::kNoSub, count(kConnectPortReq) + 1,
            std::chrono::duration_cast<std::chrono::milliseconds>(left));
  }
}

Frame FakeCertifyServer::versionReply(const CertifyScript& s) {
  return protoReply(kUpdatePackageRsp, "CERTIFY_CLIENT_CHECK_VERSION",
                    "need_update: " + std::string(s.needUpdate ? "true" : "false") + " update_url: " +
                        quoted(s.updateUrl) + " latest_version: " + quoted(s.latestVersion) +
                        " package_size_notice: " + quoted(s.packageSizeNotice));
}

Frame FakeCertifyServer::regionReply(std::int16_t region) {
  Bytes body;
  body.b(false).i16(region);
  return reply(kRegionRsp, body.data());
}

Frame FakeCertifyServer::nationReply(const CertifyScript& s) {
  std::string text;
  for (const auto& [country, code] : s.nations) {
    text += "nation_info { country: " + quoted(country) + " sms_code: " + quoted(code) + " } ";
  }
  return protoReply(kFirstRsp, "LOGIC_CLIENT_MOB_SMS_INFO", text);
}

Frame FakeCertifyServer::loginReply(const CertifyScript& s) {
  Bytes body;
  body.b(true).text(s.userId);
  // The count travels in one byte, so entries past 255 are left out.
  const std::size_t n = std::min<std::size_t>(s.gameServers.size(), 255);
  body.u8(static_cast<std::uint8_t>(n));
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& server = s.gameServers[i];
    // Splits at the last colon: "host:7000" gives "host" and "7000", while "host" alone gives an
    // empty port.
    const auto colon = server.rfind(':');
    body.text(server.substr(0, colon)).text(colon == std::string::npos ? "" : server.substr(colon + 1));
  }
  body.b(false).text(s.countryId);
  return reply(kConnectPortRsp, body.data());
}

}  // namespace testing_support
