#pragma once
// The camp war's two operations on the war map: the player's colonize ships
// joining the war (once a war) and the camp commander role handed to another
// player. It holds no state: the flags it relies on are the map model's
// (Slg::isAlreadyAddColonize, Slg::isCommander). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "net/ByteBuffer.h"

class SlgCampBattleManager : public IManager {
 public:
  // Delay between reply 4534 and its E_SLG_SETFLEET_RSP.
  static constexpr float kSetFleetDelaySeconds = 0.1f;

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // 5504/6 with the station uids in order, unless the ships already joined.
  static void AddColonize(const std::vector<std::int32_t>& stationUids);
  // 5504/4 (type 1) only while the player is the commander; answered by 4533.
  static void SendTransferCommonder(const std::string& sendUserName, const std::string& targetUserName);
  // The hub calls it when the camp war is the chosen map war kind; nothing to ask.
  static void SendGetCampBattleState() {}

  // Reply 4534 (the whole reply, the id first).
  static void AddCampBattleColonize_Rsp(Corvane::Net::ByteBuffer& reply);
};
