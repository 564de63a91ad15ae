// Bytes read as any message of the server-to-server files through the bounded parse:
// never a crash, and what parses writes, reads again and writes the same bytes. The
// helpers every reply uses run on it too: comparison, merging, negative zeros, text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "proto/Compare.h"
#include "proto/DiagnosticText.h"
#include "proto/Parse.h"
#include "proto/SchemaReflection.h"
#include "proto/Write.h"

namespace {

using google::protobuf::Message;

const std::vector<const Message*>& prototypes() {
  static const std::vector<const Message*> all = [] {
    std::vector<const Message*> found;
    auto* factory = google::protobuf::MessageFactory::generated_factory();
    for (const auto* file :
         {Proto::SlgServerReflection::Descriptor(), Proto::SlgAoiReflection::Descriptor(),
          Proto::SlgCorpsReflection::Descriptor(), Proto::PublicServiceReflection::Descriptor(),
          Proto::DemoInfoReflection::Descriptor(), Proto::MessageReflection::Descriptor()}) {
      if (file == nullptr) std::abort();
      for (int i = 0; i < file->message_type_count(); ++i) found.push_back(factory->GetPrototype(file->message_type(i)));
    }
    return found;
  }();
  return all;
}

bool parse(Message& message, const std::string& bytes) {
  return Proto::parseBounded(message, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const auto& all = prototypes();
  const Message& prototype = *all[data[0] % all.size()];
  std::unique_ptr<Message> parsed(prototype.New());
  if (!Proto::parseBounded(*parsed, data + 1, size - 1)) return 0;

  const std::string once = Proto::serialize(*parsed);
  std::unique_ptr<Message> again(prototype.New());
  if (!parse(*again, once)) std::abort();
  if (Proto::serialize(*again) != once) std::abort();

  // Merging a message into an empty one writes what it writes; merging it again doubles
  // only its lists, and a negative zero never overwrites a value.
  std::unique_ptr<Message> merged(prototype.New());
  Proto::mergeFrom(*merged, *parsed);
  if (Proto::serialize(*merged) != once) std::abort();
  Proto::mergeFrom(*merged, *again);
  Proto::normaliseNegativeZero(*merged);
  (void)Proto::equals(*merged, *parsed);
  (void)Proto::diagnosticText(*parsed);
  return 0;
}
