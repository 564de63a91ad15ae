// The friends' chat history file: "ChatRecord/<id>.chat" in the persistent data folder,
// read after each player load and written on pause and quit.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/sys/AppPaths.h"
#include "platform/sys/FileIo.h"
#include "platform/sys/Sha256.h"
#include "player/Player.h"
#include "social/friends/FriendManager.h"

namespace {

std::string localPlayerId() { return Player::player ? Player::player->UserId() : std::string(); }

// The id as the file name when it is a plain name, else its hash: no id reaches
// outside the folder.
std::string fileStem(const std::string& userId) {
  const bool plain = !userId.empty() && userId.size() <= 64 && std::all_of(userId.begin(), userId.end(), [](char c) {
                       return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                              c == '-';
                     });
  return plain ? userId : plat::sys::sha256Hex(userId);
}

}  // namespace

std::filesystem::path FriendManager::ChatRecordPath(const std::string& userId) {
  return plat::appPaths().persistentData / "ChatRecord" / (fileStem(userId) + ".chat");
}

void FriendManager::LoadChatRecord() {
  const std::string userId = localPlayerId();
  if (userId.empty()) return;
  chatRecordStorageData = ChatRecordStorageData();
  chatRecordStorageData.owner = userId;
  const std::filesystem::path path = ChatRecordPath(userId);
  const plat::fileio::ReadResult file = plat::fileio::readFile(path, ChatRecordStorageData::kMaxFileBytes);
  if (file.status == plat::fileio::ReadResult::Status::Missing || (file.ok() && file.bytes.empty())) return;
  std::string why = file.error;
  std::optional<ChatRecordStorageData> record;
  if (file.status == plat::fileio::ReadResult::Status::TooLarge)
    why = "larger than " + std::to_string(ChatRecordStorageData::kMaxFileBytes) + " bytes";
  else if (file.ok())
    record = ChatRecordStorageData::Read(file.bytes, &why);
  if (record) {
    chatRecordStorageData = std::move(*record);
    chatRecordStorageData.owner = userId;
    return;
  }
  const auto aside = plat::fileio::setAside(path, "damaged");
  plat::log::warning("chat history " + path.filename().string() + ": " + why + "; " +
                     (aside ? "set aside as " + aside->filename().string() : std::string("could not be set aside")) +
                     ", the history starts empty");
}

void FriendManager::SaveChatRecord() {
  const std::string userId = localPlayerId();
  // Only the loaded player's own file, and only after a load.
  if (userId.empty() || chatRecordStorageData.owner != userId) return;
  // Before the first full list push the friends are not known yet: the loaded
  // record goes back as it was.
  if (m_IsInit) {
    chatRecordStorageData.storage.clear();
    const std::size_t keep = static_cast<std::size_t>(std::max(0, CHAT_RECORD_SAVE_NUM));
    for (const PersonPtr& person : friendList) {
      const auto& lines = person->chatRecordList;
      const std::size_t from = lines.size() > keep ? lines.size() - keep : 0;
      chatRecordStorageData.storage.push_back(
          ChatRecordStorage{person->UserId, {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()},
                            person->unreadCount});
    }
  }
  const std::filesystem::path path = ChatRecordPath(userId);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const std::string bytes = chatRecordStorageData.Serialize();
  if (bytes.empty()) {
    plat::log::warning("chat history " + path.filename().string() + ": the record could not be written");
    return;
  }
  if (auto failed = plat::fileio::writeAtomically(path, bytes))
    plat::log::warning("chat history " + path.filename().string() + ": not saved (" + *failed + ")");
}
