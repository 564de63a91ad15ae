/*
 * Gives a bare row its behaviour: ordering by sid, a reply read that leaves the buffer untouched,
 * a copy, and the table of its three fields.
 */
#include "core/tables/Sample.h"

int Sample::CompareTo(const Sample& other) const {
  if (sid < other.sid) return -1;
  return sid > other.sid ? 1 : 0;
}

Sample* Sample::bytesRead(Corvane::Net::ByteBuffer&) { return this; }

// Yields a plain Sample; Row overrides it so that derived fields survive.
std::shared_ptr<Sample> Sample::Clone() const { return std::make_shared<Sample>(*this); }

const plat::refl::ClassInfo& Sample::classInfo() const { return fields(); }

const plat::refl::Fields<Sample>& Sample::fields() {
  static const plat::refl::Fields<Sample> f = plat::refl::Fields<Sample>("Sample")
                                                  .field("sid", &Sample::sid)
                                                  .field("name", &Sample::name)
                                                  .field("path", &Sample::path);
  return f;
}
