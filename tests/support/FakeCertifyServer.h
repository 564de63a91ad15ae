#pragma once
// The certify server of the login road, scripted: the version check 9001/11
// is answered by the version reply 1311 and the region reply 5004, the region
// list request 9001/17 by 7055, and every login variant (e-mail, guest,
// temporary user, game centre, channel logins and relogins) by 1026 naming
// the game servers.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

struct CertifyScript {
  // The version reply; an empty update address offers no update.
  std::string latestVersion = "1.0.0";
  std::string updateUrl;
  bool needUpdate = false;
  std::string packageSizeNotice;
  // The region reply.
  std::int16_t region = 1;
  // (country, SMS code) pairs of the region list, in order.
  std::vector<std::pair<std::string, std::string>> nations{{"大陆", "86"}, {"香港", "852"}};
  // The login reply: "host:port" entries.
  std::string userId = "u-1";
  std::vector<std::string> gameServers;
  std::string countryId = "CN";
};

class FakeCertifyServer : public ScriptedServer {
 public:
  static constexpr std::int16_t kConnectPortReq = 9001;
  static constexpr std::int32_t kUpdatePkgReq = 11;
  static constexpr std::int32_t kFirstReq = 17;
  // Sub ids of the login variants that 1026 answers.
  static constexpr std::int32_t kLoginSubs[] = {2, 5, 6, 8, 9, 10, 14, 15, 16};
  static constexpr std::int16_t kConnectPortRsp = 1026;
  static constexpr std::int16_t kUpdatePackageRsp = 1311;
  static constexpr std::int16_t kFirstRsp = 7055;
  static constexpr std::int16_t kRegionRsp = 5004;

  explicit FakeCertifyServer(CertifyScript script, std::uint16_t port = 0);
  ~FakeCertifyServer() override;

  // Each login request counted, whatever its variant.
  std::size_t loginCount() const;
  bool waitForLogin(std::chrono::milliseconds limit = kWait) const;

  static Frame versionReply(const CertifyScript& script);
  static Frame regionReply(std::int16_t region);
  static Frame nationReply(const CertifyScript& script);
  // A successful 1026; a malformed server entry ("host" without a port) is sent as it stands.
  static Frame loginReply(const CertifyScript& script);
};

}  // namespace testing_support
