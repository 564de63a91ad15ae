#pragma once
// A corps army's records and their singleton. No reply fills them yet: the data
// handler takes a reply and leaves them as they are, and nothing reads them.
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "net/ByteBuffer.h"

struct Member {
  std::string userName;
  std::string roleName;
};

struct ArmyData {
  std::int16_t sid = 0;
  std::string armyId;
  std::string armyName;
  std::string armyBrief;
  std::string armyLanguage;
  std::uint8_t joinType = 0;
  std::int16_t levelLimit = 0;
  std::int16_t rankLimit = 0;
  std::string notice;
  Member command;
};

class Army : public Singleton<Army> {
 public:
  // A reply for the army: nothing is read from it.
  void OnReciveData(std::int16_t /*replyId*/, Corvane::Net::ByteBuffer& /*body*/) {}
  void Release() override {}

 private:
  friend class Singleton<Army>;
  Army() = default;
};
