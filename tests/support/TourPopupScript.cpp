#include "tests/support/TourPopupScript.h"

#include "proto/sendResource.pb.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

namespace {

// A request's payload starts with its main id (int16) and sub id (int8).
constexpr std::size_t kRequestIds = 3;

Proto::Icon icon(const char* path, const char* name, const char* count, std::int32_t quality) {
  Proto::Icon i;
  i.set_path(path);
  i.set_name(name);
  i.set_counttip(count);
  i.set_count(1);
  i.set_quality(quality);
  return i;
}

}  // namespace

std::vector<std::uint8_t> TourPopupScript::notice() {
  Bytes b;
  b.text(kNotice);
  return bytesPayload(1152, b);
}

std::vector<std::uint8_t> TourPopupScript::ratingPage() {
  Bytes b;
  b.i16(kSurveyRow).text(kQuestion).text(kSurveyPage);
  return bytesPayload(1347, b);
}

std::vector<std::uint8_t> TourPopupScript::awardDisplay() {
  Proto::LOGIC_CLIENT_POP_ICON pop;
  *pop.add_icon() = icon("IC_mineral", "Mineral", "x500", 2);
  *pop.add_icon() = icon("IC_crystal", "", "x200", 0);
  return sizedPayload(1530, pop);
}

std::vector<std::uint8_t> TourPopupScript::ratingChoice(std::uint8_t choice) {
  Bytes b;
  b.u8(choice);
  return bytesPayload(1348, b);
}

std::vector<std::uint8_t> TourPopupScript::bindChangeAllowed() {
  Bytes b;
  b.b(true).text(kDownloadPage);
  return bytesPayload(5001, b);
}

std::vector<std::uint8_t> TourPopupScript::guestLogin() {
  Bytes b;
  b.b(true);
  return bytesPayload(1309, b);
}

void TourPopupScript::install(ScriptedServer& server) {
  server.onFrames(3047, 1, {framedPayload(notice())});
  Bytes accepted;
  accepted.b(true);
  server.onFrames(3015, 5, {framedPayload(bytesPayload(1153, accepted)), framedPayload(ratingPage())});
  Bytes compensation;
  compensation.b(true).i32(kMetalAfter).i32(kCrystalAfter);
  server.onFrames(3010, 17, {framedPayload(bytesPayload(1294, compensation)), framedPayload(awardDisplay())});
  // A choice cut short goes unanswered.
  server.on(3016, 10, [](const ServerRequest& request) {
    if (request.payload.size() <= kRequestIds) return std::vector<Frame>{};
    return std::vector<Frame>{framedPayload(ratingChoice(request.payload[kRequestIds]))};
  });
  Bytes taken;
  taken.b(true).text(kComplaintTaken);
  server.onFrames(3015, 15, {framedPayload(bytesPayload(1349, taken))});
}

}  // namespace testing_support
