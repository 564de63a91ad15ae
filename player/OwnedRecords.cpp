/*
 * Reads mails, space debris and announcements field by field from the buffer, whose position moves
 * with each read, so the order of the statements is the wire format. A changed order would shift
 * everything read afterwards.
 */
#include "player/OwnedRecords.h"

#include "platform/sim/BattleRandom.h"
#include "platform/text/Split.h"
#include "ui/services/ResourcesLoader.h"

using Corvane::Net::ByteBuffer;

void CheckCountFits(const ByteBuffer& buffer, std::int32_t count, std::int32_t leastBytes, std::string_view what) {
  // The product is taken in 64 bits, as 1,000,000,000 entries of 6 bytes would overflow 32. An
  // exact fit passes: 3 entries of 6 bytes need 18 bytes left, and 17 throw.
  if (count > 0 && static_cast<std::int64_t>(count) * leastBytes > buffer.remaining()) {
    throw Corvane::Net::EndOfDataError(std::string(what) + ": " + std::to_string(count) + " entries cannot fit the " +
                                       std::to_string(buffer.remaining()) + " bytes left");
  }
}

std::shared_ptr<Mail> Mail::bytesRead(ByteBuffer& buffer) {
  auto m = std::make_shared<Mail>();
  m->uid = buffer.readInt();
  m->isRead = buffer.readBool();
  m->sender = buffer.readUTF();
  m->title = buffer.readUTF();
  // A line break comes as a backslash and an n.
  m->contents = plat::text::Replace(buffer.readUTF(), "\\n", "\n");
  m->leftTime = buffer.readInt();
  m->functionType = buffer.readShort();
  m->displayType = buffer.readByte_();
  m->isReceive = buffer.readBool();
  const int n = buffer.readByte();
  CheckCountFits(buffer, n, kLeastAttachmentBytes, "mail attachments");
  for (int i = 0; i < n; ++i) {
    // Icon and amount are read into locals first, because C++ does not fix the order in which
    // function arguments are evaluated.
    std::string icon = buffer.readUTF();
    const std::int32_t count = buffer.readInt();
    m->awardList.emplace_back(std::move(icon), count, buffer.readByte());
  }
  m->hasReward = !m->awardList.empty();
  m->userId = buffer.readUTF();
  return m;
}

std::optional<SpaceHulk> SpaceHulk::bytesRead(ByteBuffer& buffer) {
  SpaceHulk h;
  h.uid = buffer.readInt();
  h.tonsLevel = buffer.readByte_();
  // All three floats are read before any is tested, so a rejected record still leaves the buffer
  // at the next one.
  const auto x = buffer.readFiniteFloat();
  const auto y = buffer.readFiniteFloat();
  const auto z = buffer.readFiniteFloat();
  if (!x || !y || !z) return std::nullopt;
  h.x = *x;
  h.y = *y;
  h.z = *z;
  return h;
}

// bytesRead leaves HP at 0; the points exist only after this call.
void SpaceHulk::initHP() {
  plat::Random& random = plat::sim::EngineRandom();
  switch (tonsLevel) {
    case 1: HP = random.Range(1, 3); break;
    case 2: HP = random.Range(5, 10); break;
    case 3: HP = random.Range(15, 20); break;
    default: HP = 1; break;
  }
}

plat::Ref<plat::GameObject> SpaceHulk::getModel() const {
  switch (tonsLevel) {
    case 1: return ResourcesLoader::loadInstance("debris_s");
    case 2: return ResourcesLoader::loadInstance("debris_m");
    case 3: return ResourcesLoader::loadInstance("debris_l");
    default: return nullptr;
  }
}

std::shared_ptr<AnnounceItem> AnnounceItem::ByteRead(ByteBuffer& buffer) {
  auto a = std::make_shared<AnnounceItem>();
  // An unknown type is kept as its number and matches no branch below, so no further bytes are
  // read.
  a->m_type = static_cast<AnnounceType>(buffer.readByte());
  if (a->m_type == AnnounceType::RollingAnnounce) a->rollingNum = buffer.readByte();
  if (a->m_type == AnnounceType::StaticAnnounce) a->lastedTime = static_cast<float>(buffer.readInt());
  if (a->m_type == AnnounceType::StaticAnnounce || a->m_type == AnnounceType::RollingAnnounce) {
    a->m_annoceText = buffer.readUTF();
  }
  return a;
}
