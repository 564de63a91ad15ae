// Object files are outside input: any bytes give a tree or a clear error, never
// a crash, a hang or an unbounded allocation; a tree read back writes and reads again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/nrbf/ObjectForm.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/TreeJson.h"
#include "platform/nrbf/Writer.h"

namespace {

struct Entry {
  std::string name;
  std::int16_t sid = 0;
  float x = 0;
  std::vector<std::int32_t> values;
  std::map<std::string, std::string> tags;

  static const plat::refl::Fields<Entry>& fields() {
    static const auto f = plat::refl::Fields<Entry>("Entry")
                              .field("name", &Entry::name)
                              .field("sid", &Entry::sid)
                              .field("x", &Entry::x)
                              .field("values", &Entry::values)
                              .field("tags", &Entry::tags);
    return f;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  plat::nrbf::ReadOptions options{plat::nrbf::ClassAllowList::any(), {}};
  options.limits.maxValues = 1 << 16;
  plat::nrbf::ReadResult tree = plat::nrbf::read(bytes, options);
  if (tree.ok()) {
    (void)plat::nrbf::treeToJson(tree.root).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    plat::nrbf::WriteResult again = plat::nrbf::write(tree.root);
    if (again.ok() && !plat::nrbf::read(again.bytes, options).ok()) std::abort();
  }
  plat::nrbf::Limits limits;
  limits.maxValues = 1 << 16;
  (void)plat::nrbf::fromBytes<std::vector<Entry>>(bytes, limits);
  return 0;
}
