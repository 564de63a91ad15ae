#pragma once
// What the tour's road prints: each line "tour: PHASE TEXT"; the request and reply ids a
// phase sent and heard; the road's own login steps; the battle's lines that repeat from
// run to run.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/ProtocolLog.h"

namespace client_road {

// "tour: PHASE TEXT".
void say(std::string_view phase, const std::string& text);

// The request and reply ids the connection logs while a phase runs (the settings' switch
// that logs every id is turned on for the tour), printed when the phase ends, each once;
// the keep-alive and its answer, on their own clock, are left out.
class ProtocolIds {
 public:
  ProtocolIds();

  // Seconds of the client's time since the last id was seen.
  double quietFor() const { return clientNow() - lastSeen_; }

  // "requests A/B C/D, replies X Y" of what came since the last call, then forgotten.
  void print(std::string_view phase);

 private:
  // Each id once, in the order first seen: how often a request repeats follows the real
  // clock (a battle's actions, the screens' refreshes).
  static std::string joined(const std::vector<std::string>& ids);
  static double clientNow();

  double lastSeen_ = 0;
  std::vector<std::string> requests_;
  std::vector<std::string> replies_;
  ProtocolLog log_;  // last: it writes the members above
};

// The road's own step lines ("corvane: STEP: DETAIL"), kept until the login phase prints
// them; addresses are the servers', which move from run to run, so only the step shows.
class LoginSteps {
 public:
  LoginSteps() : file_(std::tmpfile()) {}
  ~LoginSteps();
  LoginSteps(const LoginSteps&) = delete;
  LoginSteps& operator=(const LoginSteps&) = delete;

  std::FILE* file() const { return file_ ? file_ : stdout; }

  void print();

 private:
  std::FILE* file_;
};

// Battle lines whose counts and frames follow the real clock keep only what repeats from
// run to run: the record's end, the replay's outcome.
void battleLine(std::string_view phase, const std::string& text);

}  // namespace client_road
