// Reply bodies from a peer: any bytes, read as any top-level message of the
// schemas the servers answer with, through the body envelope and the bounded
// parse. Both must agree, never crash, and what parses must serialise and
// parse again to the same message (NaN in a float field counting as equal).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/field_comparator.h>
#include <google/protobuf/util/message_differencer.h>

#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "platform/log/Log.h"
#include "proto/Parse.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::Message;

// The schema files of server replies; the telemetry records only go out.
constexpr const char* kReplySchemas[] = {
    "proto/Common.proto",        "proto/Object.proto",          "proto/Client.proto",
    "proto/BattlePassClient.proto", "proto/CertifyProto.proto", "proto/idCard.proto",
    "proto/kesSdkProto.proto",   "proto/loginChannel.proto",    "proto/modifyRoleName.proto",
    "proto/resetPassword.proto", "proto/sendServerInfo.proto",  "proto/versionCheck.proto",
    // Gains and award pushes, presets, blueprint operations, defence layouts,
    // station shapes and names.
    "proto/sendResource.proto",  "proto/saveFormation.proto",   "proto/replaceBlueprint.proto",
    "proto/saveColoFormation.proto", "proto/colonizeshipChangeName.proto", "proto/ResearchBlueprint.proto",
    "proto/ColonizeStationProto.proto",
    // The strategic map: its records and client messages, solo matching, 3v3 ships and
    // the attribute refreshes.
    "proto/SlgObjProto.proto", "proto/SlgClient.proto", "proto/soloSlg.proto", "proto/soloSlgObj.proto",
    "proto/Slg3V3Obj.proto", "proto/refreshPlayerAttributes.proto",
    // The corps' own messages, the corps and match stores, the 3v3 rooms and the seasons.
    "proto/CorpsClient.proto", "proto/corpsStore.proto", "proto/MatchObj.proto", "proto/MatchClientProto.proto",
    "proto/SeasonClientProto.proto",
};

const std::vector<const Message*>& prototypes() {
  static const std::vector<const Message*> all = [] {
    std::vector<const Message*> found;
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    auto* factory = google::protobuf::MessageFactory::generated_factory();
    for (const char* name : kReplySchemas) {
      const google::protobuf::FileDescriptor* file = pool->FindFileByName(name);
      if (!file) continue;
      for (int i = 0; i < file->message_type_count(); ++i) {
        if (const Message* prototype = factory->GetPrototype(file->message_type(i))) found.push_back(prototype);
      }
    }
    if (found.empty()) std::abort();
    return found;
  }();
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (plat::log::setEcho(false), true);
  (void)quiet;
  if (size < 2 || size > Corvane::Net::ByteBuffer::MAX_DATA_LENGTH) return 0;
  // The first two bytes pick the message; the rest is the reply payload.
  const auto& all = prototypes();
  const Message& prototype = *all[(data[0] | (data[1] << 8)) % all.size()];
  const std::vector<std::uint8_t> payload(data + 2, data + size);
  if (payload.empty()) return 0;

  std::unique_ptr<Message> viaBody(prototype.New());
  bool bodyParsed = false;
  try {
    Corvane::Net::ByteBuffer reply{std::vector<std::uint8_t>(payload)};
    reply.setPosition(Corvane::Net::ProtoBody::kReplySizeOffset);
    Corvane::Net::ProtoBody::readInto(reply, *viaBody);
    bodyParsed = true;
  } catch (const Corvane::Net::ByteBufferError&) {
  }

  // The same bytes as the envelope delimits them, when its size fits.
  if (payload.size() < 6) {
    if (bodyParsed) std::abort();
    return 0;
  }
  std::int32_t declared = 0;
  for (int i = 0; i < 4; ++i) declared |= static_cast<std::int32_t>(payload[2 + i]) << (8 * i);
  const std::size_t available = payload.size() - 6;
  const bool fits = declared >= 0 && static_cast<std::size_t>(declared) <= available;
  if (!fits) {
    if (bodyParsed) std::abort();
    return 0;
  }
  std::unique_ptr<Message> bounded(prototype.New());
  const bool boundedParsed = Proto::parseBounded(*bounded, payload.data() + 6, static_cast<std::size_t>(declared));
  if (boundedParsed != bodyParsed) std::abort();
  if (!boundedParsed) return 0;

  const std::string once = bounded->SerializeAsString();
  std::unique_ptr<Message> again(prototype.New());
  if (!Proto::parseBounded(*again, reinterpret_cast<const std::uint8_t*>(once.data()), once.size())) std::abort();
  // A float field may hold NaN, which never equals itself: the copy must hold NaN there too.
  google::protobuf::util::DefaultFieldComparator floats;
  floats.set_treat_nan_as_equal(true);
  google::protobuf::util::MessageDifferencer differ;
  differ.set_field_comparator(&floats);
  if (!differ.Compare(*bounded, *again)) std::abort();
  return 0;
}
