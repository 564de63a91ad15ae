#pragma once
// The loopback roads' barrier between frames: every request written, read and answered
// by the stand-in server, and every answer applied, again while the answers' handlers
// send more. Frames run only once the wire is quiet, so which frame sees an answer
// never depends on how fast the server thread or the loopback was.
#include <cstddef>

#include "net/GameTcpClient.h"
#include "tests/support/FakeGameServer.h"

namespace testing_support {

// `applied` counts the answers handed to their handlers; `pumpUntil(done)` pumps the
// connection until `done` holds and is false when its wait ran out. False when a wait ran out.
template <class PumpUntil>
bool pumpUntilQuiet(Corvane::Net::GameTcpClient& client, const ScriptedServer& server, const std::size_t& applied,
                    const PumpUntil& pumpUntil) {
  const auto nothingToWrite = [&client] { return !client.writeInFlight() && client.queuedRequests() == 0; };
  for (;;) {
    if (!pumpUntil(nothingToWrite) || !server.waitIdle(client.requestsWritten())) return false;
    const std::size_t answered = server.framesSent();
    if (applied >= answered && nothingToWrite()) return true;
    if (!pumpUntil([&] { return applied >= answered; })) return false;
  }
}

}  // namespace testing_support
