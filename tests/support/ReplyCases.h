#pragma once
// A table of reply cases: each writes a body, delivers it under its reply id
// and checks what the handler changed.
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/SnapshotWriter.h"

namespace testing_support {

struct ReplyCase {
  const char* name;
  std::int16_t id;
  std::function<void(Bytes&)> body;
  std::function<void()> check;
};

// Runs the cases in order through `deliver(id, body)`.
template <class Deliver>
void runReplyCases(const std::vector<ReplyCase>& cases, Deliver&& deliver) {
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes body;
    c.body(body);
    deliver(c.id, body);
    c.check();
  }
}

}  // namespace testing_support
