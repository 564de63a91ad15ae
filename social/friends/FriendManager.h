#pragma once
// The local player's social relations: the friend, invite, block and recommendation
// lists (each of People), the relation requests (3052/1 to 14), the replies that change
// the lists and the events they raise, the private chat lines and the chat history file.
// Main thread only.
//
// Events (arguments): E_Push_Friend_State_Changed, E_Push_Add_Invite, E_Reject_Invite,
// E_Delete_Friend, E_Revert_Block_People, E_Push_Friend_Chat, E_SelectFriend,
// E_Push_Add_Friend, E_Agree_Invite (each the user id, std::string);
// E_Batch_Send_Invite (std::vector<std::string>); E_Rearrange_Friend_List (none);
// E_Batch_Agree_Invite and E_Batch_Reject_Invite (two std::int32_t: done, total);
// E_Block_People (PersonPtr); E_Find_Recommend_Friend (PeopleList); E_Find_Friend
// (PersonPtr); E_Shielding_Rsp (std::string user id, bool canPK).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "social/friends/ChatRecordStorage.h"
#include "social/friends/People.h"

class FriendManager : public IManager {
 public:
  using PersonPtr = std::shared_ptr<People>;
  using PeopleList = std::vector<PersonPtr>;

  // Registers the manager's factory. Idempotent.
  static void Install();

  // Set by SendGetFriendManagerList; the next full list push opens the friends screen.
  static inline bool IsNeedOpenAfterRecvList = false;
  // False from a player load until the first full list push is applied.
  static inline bool m_IsInit = false;

  // Limits until FriendConfig row 1 is read.
  static inline std::int32_t MAX_FRIEND_NUM = 100;
  static inline std::int32_t MAX_INVITE_NUM = 20;
  static inline std::int32_t MAX_BLOCK_NUM = 50;
  static inline std::int32_t CHAT_RECORD_SAVE_NUM = 20;

  // In friend order; invites newest first; blocks in arrival order; the last
  // recommendation reply.
  static inline PeopleList friendList;
  static inline PeopleList inviteList;
  static inline PeopleList blockList;
  static inline PeopleList recommendList;
  static inline ChatRecordStorageData chatRecordStorageData;

  static PeopleList& GetFriendList() { return friendList; }
  static PeopleList& GetInviteList() { return inviteList; }
  static PeopleList& GetBlockList() { return blockList; }
  static PeopleList& GetRecommendList() { return recommendList; }
  static PersonPtr FindPeopleInFriendList(const std::string& userId);
  static bool IsFriend(const std::string& userId);
  static bool IsBlock(const std::string& userId);
  static bool IsReachFriendNumMax();
  static bool IsReachBlockNumMax();
  // The chat panel's friend dot; always false while the friends screen is current,
  // nothing without a chat panel.
  static void SetIsShowRedDot(bool shown);
  // The profile look-up for the id.
  static void ShowPeopleDetail(const std::string& userId);
  // Sorts the friend list in the friend order (ties keep their places).
  static void SortFriendList();

  // Private chat: 3052/1 with the text and GetCurrentTimeStamp; an empty text sends nothing.
  static void SendChat(const std::string& userId, const std::string& text);
  // Unix seconds.
  static std::int64_t GetCurrentTimeStamp();
  // The history file of the local player ("ChatRecord/<id>.chat" in the persistent folder).
  // A damaged file is set aside with one warning; a missing or empty one is no history.
  static void LoadChatRecord();
  // Writes only the loaded player's own file, atomically; before the first full list
  // push the loaded record goes back unchanged.
  static void SaveChatRecord();
  // The history file of a player: the id as the name when it matches
  // [A-Za-z0-9_-]{1,64}, else its SHA-256.
  static std::filesystem::path ChatRecordPath(const std::string& userId);

  // Requests of main id 3052, by sub id.
  static void SEND_CLIENT_LOGIC_FRIEND_SEND_CHAT(const std::string& userId, const std::string& text,
                                                 std::int64_t timeStamp);                                     // 1
  static void SEND_CLIENT_LOGIC_SEND_INVITE(const std::string& userId);                                       // 2
  static void SEND_CLIENT_LOGIC_AGREE_INVITE(const std::string& userId);                                      // 3
  static void SEND_CLIENT_LOGIC_REJECT_INVITE(const std::string& userId);                                     // 4
  static void SEND_CLIENT_LOGIC_BATCH_AGREE_INVITE(const std::vector<std::string>& userIds);                  // 5
  static void SEND_CLIENT_LOGIC_BATCH_REJECT_INVITE(const std::vector<std::string>& userIds);                 // 6
  static void SEND_CLIENT_LOGIC_DELETE_FRIEND(const std::string& userId);                                     // 7
  static void SEND_CLIENT_LOGIC_BLOCK_PEOPLE(const std::string& userId);                                      // 8
  static void SEND_CLIENT_LOGIC_REVERT_BLOCK_PEOPLE(const std::string& userId);                               // 9
  static void SEND_CLIENT_LOGIC_FIND_RECOMMEND_FRIEND();                                                      // 10
  static void SEND_CLIENT_LOGIC_FIND_FRIEND(const std::string& userName);                                     // 11
  static void SendGetFriendManagerList(bool needOpenFriendView);                                             // 12
  static void SEND_CLIENT_LOGIC_BATCH_SEND_INVITE(const std::vector<std::string>& userIds);                   // 13
  static void SendShielding(const std::string& targetUsername, bool type);                                    // 14

  // Replies and pushes. A reply that cannot be parsed throws and changes nothing.
  static void ON_LOGIC_CLIENT_PUSH_PEOPLE_LIST(Corvane::Net::ByteBuffer& reply);          // 1400
  static void ON_LOGIC_CLIENT_PUSH_FRIEND_STATE_CHANGED(Corvane::Net::ByteBuffer& reply);  // 1401
  static void ON_LOGIC_CLIENT_FRIEND_PUSH_CHAT(Corvane::Net::ByteBuffer& reply);          // 1405
  static void ON_LOGIC_CLIENT_SEND_INVITE(Corvane::Net::ByteBuffer& reply);               // 1406
  static void ON_LOGIC_CLIENT_AGREE_INVITE(Corvane::Net::ByteBuffer& reply);              // 1407
  static void ON_LOGIC_CLIENT_REJECT_INVITE(Corvane::Net::ByteBuffer& reply);             // 1408
  static void ON_LOGIC_CLIENT_BATCH_SEND_INVITE(Corvane::Net::ByteBuffer& reply);         // 1409
  static void ON_LOGIC_CLIENT_BATCH_AGREE_INVITE(Corvane::Net::ByteBuffer& reply);        // 1410
  static void ON_LOGIC_CLIENT_BATCH_REJECT_INVITE(Corvane::Net::ByteBuffer& reply);       // 1411
  static void ON_LOGIC_CLIENT_DELETE_FRIEND(Corvane::Net::ByteBuffer& reply);             // 1412
  static void ON_LOGIC_CLIENT_BLOCK_PEOPLE(Corvane::Net::ByteBuffer& reply);              // 1413
  static void ON_LOGIC_CLIENT_REVERT_BLOCK_PEOPLE(Corvane::Net::ByteBuffer& reply);       // 1414
  static void ON_LOGIC_CLIENT_FIND_RECOMMEND_FRIEND(Corvane::Net::ByteBuffer& reply);     // 1415
  static void ON_LOGIC_CLIENT_FIND_FRIEND(Corvane::Net::ByteBuffer& reply);               // 1416
  static void SHIELDING_RSP(Corvane::Net::ByteBuffer& reply);                             // 4522

  // Listener of E_OnPlayerLoaded: empties the lists and the history, then loads the
  // new player's history file.
  static void OnPlayerLoaded();

  // Reads the limits from FriendConfig row 1 and listens for player loads (once,
  // however often it runs).
  void Initialize() override;
  // Leaves the lists (the next player load empties them).
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // Empties the lists and the history, restores the limits (tests).
  static void Reset();
};
