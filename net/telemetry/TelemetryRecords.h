#pragma once
// The telemetry records and datagrams, built from plain values so that what
// goes on the wire does not depend on where the values came from.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ClientErrorReport.pb.h"
#include "platform/log/Log.h"
#include "proto/QlmInfo.pb.h"
#include "proto/TouchEvent.pb.h"

namespace google::protobuf {
class Message;
}

namespace Corvane::Net {

struct DeviceDescription {
  std::string uniqueIdentifier;
  std::string name;
  std::string model;
  std::string type = "Unknown";  // "Unknown", "Handheld", "Console" or "Desktop"
  std::int32_t graphicsMemorySize = 0;  // megabytes
};

struct PlayerIdentity {
  std::string userId;
  std::string roleName;
};

struct TouchPoint {
  float x = 0;
  float y = 0;
};

// What every record tells about the device, the player and the client.
struct ReportIdentity {
  DeviceDescription device;
  std::optional<PlayerIdentity> player;  // none before the player record loads
  std::string platform;                  // name of the platform value ("Android")
  std::string accountPlatform;           // name of the account channel value
  std::string version;
};

// A tag in front of the records for the overseas report endpoint.
inline constexpr std::int32_t kPingInfoTag = 1;
inline constexpr std::int32_t kAppsFlyerInfoTag = 2;

// A report's text longer than this many UTF-16 code units is cut to kClippedContentUnits.
inline constexpr std::size_t kMaxContentUnits = 1024;
inline constexpr std::size_t kClippedContentUnits = 1000;

Proto::ClientError::errorType msgTypeOf(plat::LogLevel level);

// The condition as an error report carries it: whole up to kMaxContentUnits
// code units, else its first kClippedContentUnits (never half a character).
std::string clippedContent(std::string_view condition);

Proto::ClientError clientErrorRecord(std::string_view condition, std::string_view stackTrace, plat::LogLevel level,
                                     const ReportIdentity& who);

// `touch` is the first finger on the screen, none when no finger is down.
Proto::TouchEvent touchEventRecord(std::int32_t mainId, std::int32_t subId, std::optional<TouchPoint> touch,
                                   float realTime, const ReportIdentity& who);

// The delays, oldest first, each followed by a comma, in device_name.
Proto::TouchEvent pingWarningRecord(const std::deque<std::int32_t>& delaysMs, float realTime,
                                    const ReportIdentity& who);

// None for a period without samples: its average would be 0/0.
std::optional<Proto::PingInfo> pingInfoRecord(const std::vector<float>& samples, std::string_view ip,
                                              std::string_view connectingInfo);

// From the host's text "role,good,price,x,currency,code,...": none with fewer
// than six comma-separated pieces.
std::optional<Proto::AppsFlyerInfo> appsFlyerRecord(std::string_view text);

// The tag as a 32-bit little-endian integer, then the message.
std::string taggedDatagram(std::int32_t tag, const google::protobuf::Message& message);

// The client version from the packaged version text: the part after the first
// "=" of its fourth line, carriage returns removed; empty when there is none.
std::string versionFromAsset(std::string_view text);

}  // namespace Corvane::Net
