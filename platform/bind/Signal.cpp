/*
 * Logs a throwing callback's what() text here, so the Signal template needs no logging header.
 */
#include "platform/bind/Signal.h"

#include <string>

#include "platform/log/Log.h"

namespace plat::bind::detail {

void reportCallbackFailure(const std::exception& failure) {
  plat::log::exception(std::string("Binding callback failed: ") + failure.what());
}

}  // namespace plat::bind::detail
