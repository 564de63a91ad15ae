#pragma once
// Corps records made in place for tests that need only who is in the corps.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/CorpsMember.h"

namespace testing_support {

// A member holding that position id, without its position row.
inline std::shared_ptr<CorpsMember> memberOf(std::string userId, std::int16_t positionSid = 0) {
  auto member = std::make_shared<CorpsMember>();
  member->userId = std::move(userId);
  member->positionSid = positionSid;
  return member;
}

}  // namespace testing_support
