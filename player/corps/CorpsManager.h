#pragma once
// The corps feature manager: the one owner of the player's corps record, the
// corps id, the last corps list and the pending ship allocation, and the
// sender of every corps request. Corps state is class-wide, so readers below
// the screens reach it without the registry; the registered instance binds
// the reply handlers. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "core/tables/rows/Corps.h"
#include "platform/containers/OrderedMap.h"
#include "player/Player.h"
#include "player/corps/CorpsId.h"

namespace Corvane::Net {
class ByteBuffer;
}

class CorpsManager : public IManager {
 public:
  // Main ids of the corps module and of the contribution store.
  static constexpr std::int16_t CORPS_PORT_REQ = 3021;
  static constexpr std::int16_t CORPS_STORE = 3051;

  // State is kept across snapshots and logins.
  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // Empty when the player belongs to no corps.
  static inline CorpsId corpsId;
  // The player's corps; null without one or before its first full body.
  static inline std::shared_ptr<Corps> myCorp;
  // Its name; empty without that record.
  static std::string MyCorpsName() { return myCorp ? myCorp->corpsName : std::string(); }
  // The rows of the last corps list, search or language filter.
  static inline std::vector<std::shared_ptr<Corps>> corpsMetaList;
  // Ships to hand over by ship type, and their total.
  static inline plat::OrderedMap<std::int8_t, std::int32_t> allocateDic;
  static inline std::int32_t allocateShipNumber = 0;
  // 1-based queue position of the ship whose cancellation is pending; 0 for none.
  static inline std::int32_t DeleteIndex = 0;

  // The corps id of a login snapshot. Another corps than the record's (another
  // account, or the player left meanwhile) drops the record, the list, the
  // pending allocation and the pending cancellation first.
  static void SetCorpsIdFromSnapshot(const std::string& id);

  // The player's position row id in the corps' member list; 0 without a corps,
  // a player or a member entry.
  static std::int16_t GetMyPosition() {
    return myCorp && Player::player ? myCorp->GetMyPosition(Player::player->UserId()) : std::int16_t{0};
  }

  // Requests on 3021, by sub id; every one is watched unless noted.
  static void sendRefreshCorpsList();                                                           // 1
  static void SendCreateCorps(const std::string& name, std::uint8_t icon, std::int32_t colour,  // 2
                              std::uint8_t language, std::uint8_t condition, std::int16_t levelLimit,
                              std::int16_t honorLimit, const std::string& info);
  static void sendApplyJoin(const std::string& corpsUid);                   // 3
  static void SendAgree(const std::string& userId);                         // 5, accepted
  static void SendReject(const std::string& userId);                        // 5, refused
  static void sendKick(const std::string& userId);                          // 6
  static void sendNotice(const std::string& text);                          // 7
  // The record takes the icon and colour at once; the rest waits for the reply.
  static void SendEditCorps(std::uint8_t icon, std::int32_t colour, std::uint8_t language,  // 8
                            std::uint8_t condition, std::int16_t levelLimit, std::int16_t honorLimit,
                            const std::string& info);
  static void sendQuitCorps();                                              // 10
  static void sendAssistant(const std::string& userId, std::int16_t positionSid);  // 11
  static void sendChangeLeader(const std::string& userId);                  // 11, position 1
  static void SendDisqualification(const std::string& userId);              // 11, position 0
  static void sendApplyList();                                              // 12
  static void SeachCorps(const std::string& text);                          // 13
  static void UpgradeTechAction(std::uint8_t techType);                     // 18
  static void SendTaxModify(std::uint8_t rate);                             // 20
  static void SendDonate(std::int32_t amount);                              // 21
  static void DeleteCorpsShip(std::int8_t shipType, std::int32_t enterTime);  // 26
  static void SendCancelProduce(std::int32_t shipUid);                      // 26
  static void SendGetCorpInfo();                                            // 27
  static void SendCancelUpgrade(std::int32_t shipUid);                      // 31, not watched
  static void SendBuyMaster();                                              // 33
  static void SendProduceShip(std::int8_t shipType);                        // 34, the type as an i16
  // The entries of allocateDic in its order, counts as i16 (saturated).
  static void SendAllocate(const std::string& userId);                      // 35
  static void SendBuyProduceCD();                                           // 36
  static void SendVerifyName(const std::string& name);                      // 37
  static void refreshLocationIndex(std::uint8_t language);                  // 38
  static void SeneEmail(const std::string& userId, const std::string& content);  // 39
  static void SendSystemNoticeRefresh();                                    // 40
  static void SendAllocate(bool single, std::int32_t mineral, const std::string& userId);  // 44
  static void SendBuyCorpsPersonTech(std::int32_t techType);                // 45
  static void GetTechLastedTime();                                          // 46, no body
  // Requests on 3051.
  static void SendRefreshCorpsStore();                                      // 1, no body
  static void SendBuyCorpsGoods(std::int32_t goodsSid, std::int32_t count);  // 3

  // Replies, pushes and change events of members, positions, notices and mail
  // (player/corps/CorpsReplies.cpp). What they ask of the layers above goes
  // through CorpsView, the map view's re-initialisation on leaving through MapView.
  // A notice item being removed: its kind, its applicant (kind 5) and its line.
  struct NoticeItem {
    static constexpr std::int32_t NOTICE_PUBLISH = 4, NOTICE_APPLY = 5;
    std::int32_t kind = 0;
    std::shared_ptr<CorpsMember> applicant;
    std::shared_ptr<NoticeData> line;
  };
  static void RegisterCorpsReplies();
  // Files the removal in the record, asks the server to delete its line, then
  // broadcasts E_RemoveCorpNotice with the item.
  static void NoticeRemove(const std::shared_ptr<NoticeItem>& item);
  static std::int32_t getTitleCount(std::int16_t positionSid) {
    return myCorp ? myCorp->getTitleCount(positionSid) : 0;
  }
  // Opens the applicant pop-up: a new copy of its template under the panel
  // manager, shown with no arguments; logged and nothing opened without a manager.
  static void CreateApplyList();
  static void SortMemberList(CorpsMemberList& members) { ::SortMemberList(members); }
  static std::string GetActivityColor(float fraction) { return ::GetActivityColor(fraction); }
  // The steps of leaving a corps: the map view re-initialises, the map is
  // cleaned unless it holds a corps of its own, the id and the record go.
  static void LeaveCorps();

  // Adds the change to allocateShipNumber and records number ships of the
  // type; a number below 1 removes the type.
  static void ChangeAllocateNumber(std::int32_t change, std::int8_t shipType, std::int32_t number);
  static void ResetAllocate();
  // Whether the corps stock covers the mineral and the corps coin; warns
  // "not_enough_crystal" first, else "not_enough_corpscoin". A missing
  // record counts as an empty stock.
  static bool CheckStockEnough(std::int32_t mineral, std::int32_t coin);

  // Stock, tech, ship and store replies (CorpsStockReplies.cpp).
  // The queued ship (type, enter time) whose cancellation DeleteCorpsShip sent; 1167
  // cancels it if still queued, then clears it.
  struct PendingCancel {
    std::int8_t shipType = 0;
    std::int32_t enterTime = 0;
  };
  static inline std::optional<PendingCancel> pendingCancel;
  // Restarts the tech's personal buff timer for the seconds.
  static void WriteBuffTime(const std::shared_ptr<CorpsTech>& tech, std::int32_t seconds);
  static void RegisterStockReplies();
};

// Makes the registry create this class under "CorpsManager".
bool InstallCorpsManager();
