/*
 * Expands the protocol id list into a static table, so the returned span outlives the call.
 */
#include "net/Protocol.h"

namespace Corvane::Net {

std::span<const Protocol::Entry> Protocol::all() {
#define CORVANE_NET_PROTOCOL_ENTRY(name, value) Entry{#name, value},
  static constexpr Entry entries[] = {CORVANE_NET_PROTOCOL_IDS(CORVANE_NET_PROTOCOL_ENTRY)};
#undef CORVANE_NET_PROTOCOL_ENTRY
  return entries;
}

}  // namespace Corvane::Net
