#pragma once
// Other players' profiles: the profile, military-data and colonize-ship look-ups
// (3042/1 to 3042/3), the profile last looked at with its military data, and the
// replies 1296 (the profile, which opens the profile pop-up) and 1298 (the military
// data); the mail to a player (3005/6) and its reply 1200. The colonize-ship reply
// (1299) is the battle manager's. Main thread only.
#include <memory>
#include <string>

#include "core/IManager.h"
#include "net/ByteBuffer.h"

class PlayerInfo;
class MilitaryData;

class OtherPlayerInfoManager : public IManager {
 public:
  // The profile last looked at, or none.
  static inline std::shared_ptr<PlayerInfo> playerInfo;
  // The military data of that profile; none until fetched, cleared by every profile reply.
  static inline std::shared_ptr<MilitaryData> militaryData;

  // Registers the manager's factory and the profile pop-up's view. Idempotent.
  static void Install();

  static void SendLookOverPlayerInfo(const std::string& userId);
  static void SendLookOverMilitrayData(const std::string& userId);
  static void SendLookOverColonizeShip(const std::string& userId);
  // 3005/6 with the content as typed; a content blank after trimming is refused with
  // "Please_Input_EmailContent" and nothing is sent. Answers whether it was sent.
  static bool SendMail(const std::string& userId, const std::string& content);
  // The profile last looked at asked for again; nothing without one.
  static void LookOverPlayerInfoAgain();

  // 1296: on success the profile stored, the military data cleared,
  // E_GET_OTHER_INFO_RSP, and the pop-up opened with [current panel is MainScreen];
  // on failure the server's text as a warning and nothing changes.
  static void GET_OTHER_PLAYER_INFO_RSP(Corvane::Net::ByteBuffer& buffer);
  // 1298: on success the data read whole into a new record, then stored and
  // E_GET_OTHER_MILITRAY_RSP; a failure text or a malformed block leaves the held data.
  static void GET_OTHER_PLAYER_MILITRAY_DATA_RSP(Corvane::Net::ByteBuffer& buffer);

  // 1200: the "send_succeed" toast, or the server's text as a warning.
  static void SEND_MAIL_RSP(Corvane::Net::ByteBuffer& buffer);

  void Initialize() override {}
  // Drops the profile and its data (the way back to login).
  void UnInitialize() override;
  void RegistNetHandler() override;
};
