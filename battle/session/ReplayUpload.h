#pragma once
// The requests that carry battle records: the upload of a fought battle's record with
// its report (3020/1), the computer side saved under a name (3004/3) and the replay of a
// chat link (3020/3).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class BattleRecord;
class BattleReport;

class ReplayUpload {
 public:
  ReplayUpload() = delete;

  // The end marker lies this much after the moment the upload adds it.
  static constexpr std::int32_t kEndMarkerFrames = 30;
  static constexpr float kEndMarkerSeconds = 2.0f;

  // What names a report on the server.
  struct ReportKey {
    std::uint8_t type = 0;
    std::int64_t uid = 0;
  };
  static ReportKey KeyOf(const BattleReport& report);

  // With a report: the end marker added to the record and moved, 3020/1 with the report's
  // type and uid and the whole record; then, when the computer side is being recorded,
  // 3004/3 with evpName and the flag cleared. Nothing without a report or a record.
  static void SendBattleReplayUpload(const std::optional<ReportKey>& report, BattleRecord* record);
  static void SendSaveEVPBattleInfo(std::string_view name, const BattleRecord& record);
  static void SendChatBattleReplay(std::int64_t replayCode, std::string_view userId);
};
