#include "net/telemetry/TelemetryRecords.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "net/ByteBuffer.h"
#include "proto/Utf8Text.h"
#include "proto/Write.h"

namespace Corvane::Net {

namespace {

// Texts reach the records from logs, the host and the server; protobuf wants UTF-8.
std::string utf8(std::string_view text) { return Proto::Utf8Text::repaired(text); }

std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return 2;
}

void fillIdentity(Proto::TouchEvent& event, float realTime, const ReportIdentity& who) {
  event.set_time(realTime);
  if (who.player) {
    event.set_playername(utf8(who.player->userId));
    event.set_rolename(utf8(who.player->roleName));
  }
  event.set_device_unique_identifier(utf8(who.device.uniqueIdentifier));
  event.set_device_type(utf8(who.device.type));
  event.set_platform(utf8(who.platform));
  event.set_accountplatform(utf8(who.accountPlatform));
  event.set_version(utf8(who.version));
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const auto at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

}  // namespace

Proto::ClientError::errorType msgTypeOf(plat::LogLevel level) {
  switch (level) {
    case plat::LogLevel::Assert: return Proto::ClientError::assert1;
    case plat::LogLevel::Warning: return Proto::ClientError::warning1;
    case plat::LogLevel::Exception: return Proto::ClientError::exception1;
    default: return Proto::ClientError::error1;
  }
}

std::string clippedContent(std::string_view condition) {
  std::string text = utf8(condition);
  std::size_t units = 0;
  std::size_t cut = std::string::npos;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
    const std::size_t width = length == 4 ? 2 : 1;  // beyond the 16-bit range: a surrogate pair
    if (cut == std::string::npos && units + width > kClippedContentUnits) cut = at;
    units += width;
    at += length;
  }
  if (units > kMaxContentUnits) text.resize(cut);
  return text;
}

Proto::ClientError clientErrorRecord(std::string_view condition, std::string_view stackTrace, plat::LogLevel level,
                                     const ReportIdentity& who) {
  Proto::ClientError report;
  report.set_msg_type(msgTypeOf(level));
  report.set_content(clippedContent(condition));
  report.set_stack_trace(utf8(stackTrace));
  report.set_device_unique_identifier(utf8(who.device.uniqueIdentifier));
  const bool named = who.player && !who.player->roleName.empty();
  report.set_device_name(utf8(fmt::format("{},username:{},平台:{},渠道:{}", who.device.name,
                                          named ? who.player->roleName : std::string("null"), who.platform,
                                          who.accountPlatform)));
  report.set_device_type(utf8(who.device.type));
  report.set_graphics_memorysize(who.device.graphicsMemorySize);
  report.set_device_model(utf8(who.device.model));
  report.set_version(utf8(who.version));
  return report;
}

Proto::TouchEvent touchEventRecord(std::int32_t mainId, std::int32_t subId, std::optional<TouchPoint> touch,
                                   float realTime, const ReportIdentity& who) {
  Proto::TouchEvent event;
  event.set_protocol(mainId);
  event.set_port(subId);
  const TouchPoint point = touch.value_or(TouchPoint{});
  event.set_x(point.x);
  event.set_y(point.y);
  event.set_device_name(utf8(who.device.name));
  fillIdentity(event, realTime, who);
  return event;
}

Proto::TouchEvent pingWarningRecord(const std::deque<std::int32_t>& delaysMs, float realTime,
                                    const ReportIdentity& who) {
  Proto::TouchEvent event;
  std::string delays;
  for (std::int32_t delay : delaysMs) delays += fmt::format("{},", delay);
  event.set_device_name(delays);
  fillIdentity(event, realTime, who);
  return event;
}

std::optional<Proto::PingInfo> pingInfoRecord(const std::vector<float>& samples, std::string_view ip,
                                              std::string_view connectingInfo) {
  if (samples.empty()) return std::nullopt;
  float largest = std::numeric_limits<float>::lowest();
  float smallest = std::numeric_limits<float>::max();
  float sum = 0.0f;
  for (float sample : samples) {
    largest = std::max(largest, sample);
    smallest = std::min(smallest, sample);
    sum += sample;
  }
  Proto::PingInfo info;
  info.set_ip(utf8(ip));
  info.set_connectinginfo(utf8(connectingInfo));
  info.set_pingtimes(static_cast<std::int32_t>(samples.size()));
  info.set_maxdelay(largest);
  info.set_mindelay(smallest);
  info.set_averdelay(sum / static_cast<float>(samples.size()));
  return info;
}

std::optional<Proto::AppsFlyerInfo> appsFlyerRecord(std::string_view text) {
  const std::vector<std::string_view> pieces = split(text, ',');
  if (pieces.size() < 6) return std::nullopt;
  Proto::AppsFlyerInfo info;
  info.set_rolename(utf8(pieces[0]));
  info.set_goodname(utf8(pieces[1]));
  info.set_rmbprice(utf8(pieces[2]));
  info.set_currencyinfo(utf8(std::string(pieces[5]) + std::string(pieces[4])));
  return info;
}

std::string taggedDatagram(std::int32_t tag, const google::protobuf::Message& message) {
  ByteBuffer buffer;
  buffer.writeInt(tag);
  const std::string body = Proto::serialize(message);
  buffer.writeBytes(std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
  const std::vector<std::uint8_t> bytes = buffer.byteArry();
  return std::string(bytes.begin(), bytes.end());
}

std::string versionFromAsset(std::string_view text) {
  const std::vector<std::string_view> lines = split(text, '\n');
  if (lines.size() < 4) return {};
  const std::vector<std::string_view> parts = split(lines[3], '=');
  if (parts.size() < 2) return {};
  std::string version(parts[1]);
  std::erase(version, '\r');
  return version;
}

}  // namespace Corvane::Net
