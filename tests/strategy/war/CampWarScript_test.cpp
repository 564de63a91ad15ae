// The scripted camp war against its managers, request by request, without sockets.
#include "tests/support/CampWarScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "strategy/war/GalaxyBattleManager.h"
#include "strategy/war/SlgCampBattleManager.h"
#include "tests/strategy/war/CampWarRig.h"

namespace camp_war_tests {
namespace {

using testing_support::CampWarScript;

// Answers every request sent since the last call, in order; the ids of the replies.
std::vector<std::int16_t> serve(CampWarRig& rig, const CampWarScript& script) {
  std::vector<std::int16_t> replies;
  // The size is read again on each pass, so a request sent while a reply is being handled is
  // answered within the same call.
  for (std::size_t answered = 0; answered < rig.sent.size(); ++answered) {
    // Taken as a copy, because delivering a reply can append to rig.sent and move its elements.
    const std::vector<std::uint8_t> bytes = rig.sent[answered].bytes;
    testing_support::ServerRequest asked;
    // The id is little-endian: bytes 0x57 0x0F give 0x0F57, which is 3927.
    asked.mainId = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    asked.subId = bytes[2];
    asked.payload = bytes;
    for (const auto& frame : script.answer(asked)) {
      // The first four bytes of a frame are left out; what remains starts with the reply's id, low
      // byte first, and goes to the handler whole.
      std::vector<std::uint8_t> payload(frame.begin() + 4, frame.end());
      replies.push_back(static_cast<std::int16_t>(payload[0] | (payload[1] << 8)));
      testing_support::deliverMapReply(std::move(payload));
    }
  }
  // Time moves on once, after the last reply, so the applied checks look at the state a quarter of
  // a second later.
  rig.advance(0.25f);
  return replies;
}

TEST(CampWarScript, EveryScriptedRequestIsAnsweredAndApplied) {
  struct Case {
    const char* what;
    std::function<void()> send;
    std::vector<std::int16_t> replies;
    std::function<bool()> applied;
  };
  const Case cases[] = {
      {"information", [] { GalaxyBattleManager::GetGalaxyBattle(); }, {3927},
       [] {
         return GalaxyBattleManager::nextOpenTime == CampWarScript::kOpensIn &&
                GalaxyBattleManager::tips == CampWarScript::kTip &&
                Corvane::UI::UIManager::Instance()->currentTag == Corvane::UI::UiTag::GalaxyBattle_View;
       }},
      {"sign up", [] { GalaxyBattleManager::Sgin(); }, {3925}, [] { return GalaxyBattleManager::isSgin; }},
      {"cancel",
       [] {
         // Signed up by hand first, since a flag that was already false would satisfy the check
         // without any reply.
         GalaxyBattleManager::isSgin = true;
         GalaxyBattleManager::CancelSgin();
       },
       {3926}, [] { return !GalaxyBattleManager::isSgin; }},
      {"last result", [] { GalaxyBattleManager::GetGalaxyBattleEnd(); }, {3928},
       [] {
         return GalaxyBattleManager::playerInfo.size() == 3 && GalaxyBattleManager::teamAPercent == "12.5" &&
                GalaxyBattleManager::teamBPercent == "87.5" && GalaxyBattleManager::warID == CampWarScript::kWarId;
       }},
      {"ships join", [] { SlgCampBattleManager::AddColonize({601}); }, {4534, 3951},
       [] { return Slg::instance().isAlreadyAddColonize && GalaxyBattleManager::isEnd; }},
      {"commander handed over",
       [] {
         // Set for the same reason: the check wants to see the reply take the command away.
         Slg::instance().isCommander = true;
         SlgCampBattleManager::SendTransferCommonder("pilot", "wing");
       },
       {4533}, [] { return !Slg::instance().isCommander; }},
  };
  for (const Case& c : cases) {
    // Each case gets its own rig, so serve, which starts at index 0, meets no request of an
    // earlier case.
    CampWarRig rig;
    Player::player->UserId("pilot");
    CampWarScript script;
    c.send();
    EXPECT_EQ(serve(rig, script), c.replies) << c.what;
    EXPECT_TRUE(c.applied()) << c.what;
  }
}

}  // namespace
}  // namespace camp_war_tests
