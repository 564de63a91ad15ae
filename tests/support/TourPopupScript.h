#pragma once
// The pop-ups the tour's stand-in game server opens by its answers, so that the tour's
// walks see them open from a press as a player would: the settings panel's notice request
// 3047/1 answered by the system notice 1152 (the announcement pop-up); the feedback 3015/5
// by 1153 (accepted) and the rating page 1347 (survey row 7, a question and a page); the
// compensation claim 3010/17 by 1294 (the resources after it) and the award display 1530
// (two icons); the rating's choice 3016/10 by 1348 (the choice sent, so a complaint opens
// the rating's mail form) and the complaint 3015/15 by 1349 (taken). The login's answers
// end with 5001: the bound account may be changed (the logout confirmation then offers the
// change). The same bytes on every run.
#include <cstdint>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class TourPopupScript {
 public:
  static constexpr const char* kNotice = "Maintenance tonight: the galaxy rests for an hour.";
  static constexpr std::int16_t kSurveyRow = 7;
  static constexpr const char* kQuestion = "Do you enjoy commanding the station?";
  static constexpr const char* kSurveyPage = "https://survey.invalid/rate";
  static constexpr std::int32_t kMetalAfter = 900, kCrystalAfter = 450;
  static constexpr const char* kDownloadPage = "https://download.invalid/game";
  static constexpr const char* kComplaintTaken = "Thank you: your words reach the crew.";

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> notice();
  static std::vector<std::uint8_t> ratingPage();
  static std::vector<std::uint8_t> awardDisplay();
  // 1348: the rating's choice, as the request 3016/10 sent it.
  static std::vector<std::uint8_t> ratingChoice(std::uint8_t choice);
  // 5001: changing the bound account allowed, with the game's download page.
  static std::vector<std::uint8_t> bindChangeAllowed();
  // 1309: the player logged in on a guest account, which it may bind to an account.
  static std::vector<std::uint8_t> guestLogin();

  static void install(ScriptedServer& server);
};

}  // namespace testing_support
