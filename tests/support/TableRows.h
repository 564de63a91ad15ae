#pragma once
// A configuration row of type T with its id set, for small test tables.
#include <cstdint>
#include <memory>

namespace testing_support {

template <class T>
std::shared_ptr<T> row(std::int16_t sid) {
  auto r = std::make_shared<T>();
  r->sid = sid;
  return r;
}

}  // namespace testing_support
