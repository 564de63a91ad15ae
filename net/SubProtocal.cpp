/*
 * Expands the sub id list into a static table of names and values, where several names may share a
 * value.
 */
#include "net/SubProtocal.h"

namespace Corvane::Net {

std::span<const SubProtocal::Entry> SubProtocal::all() {
#define CORVANE_NET_SUB_PROTOCAL_ENTRY(name, value) Entry{#name, value},
  static constexpr Entry entries[] = {CORVANE_NET_SUB_PROTOCAL_IDS(CORVANE_NET_SUB_PROTOCAL_ENTRY)};
#undef CORVANE_NET_SUB_PROTOCAL_ENTRY
  return entries;
}

}  // namespace Corvane::Net
