#pragma once
// The common requests that screens send about mail, the level, reports and
// the rating pages, and the use of hourglasses. Each hands its payload to the sender with the ids that
// the waiting screen watches, or zeros when it is not watched.
#include <cstdint>
#include <functional>
#include <string>

#include "net/ByteBuffer.h"

using RequestSender = std::function<void(Corvane::Net::ByteBuffer& payload, std::int16_t mainId, std::int32_t subId)>;

class CommonRequests {
 public:
  explicit CommonRequests(RequestSender send) : send_(std::move(send)) {}

  void SendReadMail(std::int32_t uid);
  void SendDeleteMail(std::int32_t uid);
  void SendEmailsOneBtnReceive(std::int32_t type);
  void SendEmailOneBtnDelete(std::int32_t type);
  void SendEmailOneBtnRead(std::int32_t type);
  void ProofreadingResources();
  void SendUpgradeMsg(std::int16_t storedLevel, std::int16_t currentLevel);
  void ReportOther(const std::string& userId, std::int8_t type, std::int32_t warType, const std::string& warID);
  void SendQLMVomit(std::int16_t sid, const std::string& vomit);
  void SendQLMEvalute(std::uint8_t state, std::int16_t sid);
  void SendRfreshShareTime();
  void SendShareSuccess();
  // Spends hourglasses on a running job: the head record, then the target
  // record of useType 1 to 7 (uid names the job; refineType is read by 7 only).
  void SendTimeHourglass(std::int32_t hourglasssid, std::int32_t usecount, std::int32_t useType, std::int32_t uid,
                         std::int32_t refineType);

 private:
  void send(std::int16_t mainId, std::uint8_t subId, bool watched,
            const std::function<void(Corvane::Net::ByteBuffer&)>& body = {});
  RequestSender send_;
};
