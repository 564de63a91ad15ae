#pragma once
// The requests of the role panel: the name check of a new role, the name
// change of an existing one, the start of the game and the notice that the
// client has entered the game.
#include <cstdint>
#include <string>

#include "player/CommonRequests.h"

class RoleRequests {
 public:
  static constexpr std::int16_t kSystemMain = 3015;
  static constexpr std::uint8_t kCheckNameSub = 2;
  static constexpr std::uint8_t kClientEnteredSub = 4;
  static constexpr std::uint8_t kChangeNameSub = 13;
  static constexpr std::int16_t kStartGameMain = 3002;
  static constexpr std::uint8_t kStartGameSub = 5;

  // Empty: the process's game connection.
  explicit RoleRequests(RequestSender send = {});

  // 3015/2: name, portrait row id, gender; not watched.
  void CheckName(const std::string& name, std::uint8_t headId, std::uint8_t gender);
  // 3015/13: the rename message behind its size; watched as 3015/13.
  void ChangeName(const std::string& name, std::uint8_t headId, std::uint8_t gender);
  // 3002/5, no body; not watched.
  void StartGame();
  // 3015/4, no body; not watched.
  void ClientEntered();

 private:
  void send(Corvane::Net::ByteBuffer& payload, std::int16_t watchMain, std::int32_t watchSub);
  RequestSender send_;
};
