#pragma once
// The headless client a battle of the battle demo runs in: an engine on a simulated clock
// whose frames have a set length (the fixed step stays the engine's), the shell's panels
// with the battle, result and replay screens, the battle session and the fleet wiring as
// the game installs them, the tables of a package loaded as the client loads them and the
// battle scene made from the package's template. Requests go to a recorder instead of a server. One at a time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "tests/support/UiRig.h"

namespace Corvane::Net {
class ByteBuffer;
}

namespace battle_tools {

// One request as it would have gone out: its ids and its whole payload, ids included.
struct SentRequest {
  std::int16_t mainId = 0;
  std::int32_t subId = 0;
  std::vector<std::uint8_t> payload;
};

class BattleToolStage : public testing_support::UiRig {
 public:
  BattleToolStage(const std::filesystem::path& package, float frameSeconds);
  ~BattleToolStage();
  BattleToolStage(const BattleToolStage&) = delete;
  BattleToolStage& operator=(const BattleToolStage&) = delete;

  // The battle scene's driver was made from its template.
  bool ready() const;
  // The body handed to the client's handler of the reply, as the network pump hands it;
  // what the handler throws goes to the caller (the buffer left where the read failed).
  void deliver(std::int16_t replyId, Corvane::Net::ByteBuffer& body);
  // The tables that failed to load ("LoadFile Erro:<table>  ERR:{<why>}"), then the
  // warnings and errors logged since the stage was set up.
  std::vector<std::string> warnings() const;
  // The last digest line the session logged (at a battle's or replay's end), if any.
  std::optional<std::string> loggedDigest() const;
  // Requests sent so far.
  const std::vector<SentRequest>& sent() const { return sent_; }
  // Called at each request as it is recorded (the request is already in sent()).
  void onRequest(std::function<void(const SentRequest&)> watch) { watch_ = std::move(watch); }

 private:
  plat::Ref<plat::GameObject> scene_;
  std::vector<std::string> tableErrors_;
  std::vector<SentRequest> sent_;
  std::function<void(const SentRequest&)> watch_;
};

}  // namespace battle_tools
