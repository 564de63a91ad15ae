/*
 * Sends battle records to the server as game requests, each body written by a callback in the
 * field order of its request. A finished battle's upload first closes the record with an end
 * marker and may be followed by the computer side's actions under their own name.
 */
#include "battle/session/ReplayUpload.h"

#include <memory>
#include <string>

#include "battle/session/BattleRecord.h"
#include "battle/session/record/RecordActions.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/BattleReport.h"
#include "player/GameRequests.h"

void ReplayUpload::SendBattleReplayUpload(const std::optional<ReportKey>& report, BattleRecord* record) {
  if (!report || !record) return;
  auto end = std::make_shared<ReplayEnd>();
  record->addReAction(end);
  // Added to the frame the marker already holds, not set outright: a marker at frame 900 moves to
  // 930, with its time offset 2 seconds later.
  end->frame += kEndMarkerFrames;
  end->timeOffset += kEndMarkerSeconds;
  const ReportKey key = *report;
  SendGameRequest(3020, 1, false, [key, record](Corvane::Net::ByteBuffer& b) {
    b.writeByte_(key.type);
    b.writeLong(key.uid);
    record->bytesWrite(b);
  });
  if (!BattleRecord::recordComputerAction) return;
  SendSaveEVPBattleInfo(BattleRecord::evpName, *record);
  plat::log::info("send success whith name" + BattleRecord::evpName);
  BattleRecord::recordComputerAction = false;
  BattleRecord::evpName.clear();
}

ReplayUpload::ReportKey ReplayUpload::KeyOf(const BattleReport& report) { return {report.type, report.uid}; }

void ReplayUpload::SendSaveEVPBattleInfo(std::string_view name, const BattleRecord& record) {
  SendGameRequest(3004, 3, false, [name, &record](Corvane::Net::ByteBuffer& b) {
    b.writeUTF(name);
    record.BytesWriteComputerAction(b);
  });
}

void ReplayUpload::SendChatBattleReplay(std::int64_t replayCode, std::string_view userId) {
  SendGameRequest(3020, 3, false, [replayCode, userId](Corvane::Net::ByteBuffer& b) {
    b.writeLong(replayCode);
    b.writeUTF(userId);
  });
}
