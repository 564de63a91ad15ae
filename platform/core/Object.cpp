/*
 * Gives each Object, copies included, its own id from one shared counter that starts at 1.
 */
#include "platform/core/Object.h"

namespace plat {
namespace {
std::uint64_t nextInstanceId() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

Object::Object() : id_(nextInstanceId()) {}

Object::Object(const Object&) : std::enable_shared_from_this<Object>(), id_(nextInstanceId()) {}

}  // namespace plat
