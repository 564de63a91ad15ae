/*
 * Turns what the tour hears into printed lines, all of which leave through say. Protocol ids pile
 * up in two lists, filled by the log's callback, until print joins and clears them. Login steps
 * gather in a temporary file that is read back and closed by print, while battle lines are
 * filtered as they arrive.
 */
#include "tools/tour/TourRoadLines.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"

namespace client_road {

void say(std::string_view phase, const std::string& text) {
  std::printf("tour: %.*s %s\n", int(phase.size()), phase.data(), text.c_str());
}

ProtocolIds::ProtocolIds()
    : log_([this](const ProtocolLine& line) {
        // Returning before lastSeen_ is set keeps heartbeats from cutting quietFor short.
        if (line.heartbeat) return;
        std::string id = line.id;
        // The first space becomes a slash, so "3015 2" is kept as "3015/2" and stays one word in
        // the space-separated list.
        if (const auto space = id.find(' '); space != std::string::npos) id[space] = '/';
        (line.sent ? requests_ : replies_).push_back(std::move(id));
        lastSeen_ = clientNow();
      }) {}

void ProtocolIds::print(std::string_view phase) {
  say(phase, "requests " + joined(requests_) + "; replies " + joined(replies_));
  requests_.clear();
  replies_.clear();
}

std::string ProtocolIds::joined(const std::vector<std::string>& ids) {
  if (ids.empty()) return "none";
  // The views point into ids, which outlives them and is not changed here.
  std::vector<std::string_view> seen;
  std::string text;
  for (const std::string& id : ids) {
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
    seen.push_back(id);
    text += (text.empty() ? "" : " ") + id;
  }
  return text;
}

double ProtocolIds::clientNow() {
  const plat::Engine* engine = plat::Engine::currentOrNull();
  return engine ? engine->time().realtimeSinceStartup() : 0.0;
}

LoginSteps::~LoginSteps() {
  if (file_) std::fclose(file_);
}

void LoginSteps::print() {
  if (!file_) return;
  std::fflush(file_);
  // The steps were written through this same handle, so it must go back to the start before
  // reading.
  std::rewind(file_);
  char line[512];
  while (std::fgets(line, sizeof line, file_)) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    static constexpr std::string_view kPrefix = "corvane: ";
    // The prefix goes first, since the cut below keeps the text up to the first colon, which must
    // be the step's.
    if (text.starts_with(kPrefix)) text.erase(0, kPrefix.size());
    if (text.find("127.0.0.1:") != std::string::npos) text = text.substr(0, text.find(':') + 1) + " the stand-in";
    say("login", text);
  }
  std::fclose(file_);
  // From here file() answers stdout, and a second print does nothing.
  file_ = nullptr;
}

void battleLine(std::string_view phase, const std::string& text) {
  if (text.starts_with("recorded action ")) {
    if (text.find("(replay end)") != std::string::npos) say("battle", "the record ends with its end marker");
    return;
  }
  if (phase == "battle result") return say("battle", "result " + text);
  if (phase == "replay" && text.starts_with("ended at frame ")) {
    const bool matched = text.find("; hashes matched") != std::string::npos;
    const std::size_t back = text.find(", back to ");
    const std::size_t semi = text.find(';', back);
    // 10 is the length of ", back to ": in "ended at frame 90, back to Hub; hashes matched" this
    // leaves "Hub".
    return say("replay", "ended, back to " + text.substr(back + 10, semi - back - 10) +
                             (matched ? "; hashes matched" : text.substr(semi)));
  }
  say(phase, text);
}

}  // namespace client_road
