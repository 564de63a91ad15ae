/*
 * Reads typed values out of one JSON object of template fields into variables the caller already
 * holds. The overloads of read look the key up with find, do nothing when it is absent, and report
 * a value of the wrong kind as a warning while the variable keeps its value. Callers can therefore
 * pass in defaults and read over them. Lists of numbers go through readNumbers, and paths to
 * objects through at, which starts from the object being built or from the template's root.
 */
#include "platform/ui/template/FieldReader.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/ui/Markup.h"

namespace plat::ui {

// Keeps pointers to the JSON, the object and the root, so all three must outlive the reader; only
// the name used in warnings is owned.
FieldReader::FieldReader(const nlohmann::json& fields, std::string where, GameObject& object, GameObject& root)
    : fields_(&fields), where_(std::move(where)), object_(&object), root_(&root) {}

const nlohmann::json* FieldReader::find(std::string_view key) const {
  // Fields that are not a JSON object count as having no keys.
  if (!fields_->is_object()) return nullptr;
  auto it = fields_->find(key);
  return it == fields_->end() ? nullptr : &*it;
}

bool FieldReader::has(std::string_view key) const { return find(key) != nullptr; }

void FieldReader::mismatch(std::string_view key, std::string_view expected) {
  log::warning(fmt::format("Template {}: field '{}' is not {}; it keeps its value", where_, key, expected));
}

void FieldReader::read(std::string_view key, bool& out) {
  const nlohmann::json* value = find(key);
  if (!value) return;
  if (value->is_boolean()) {
    out = value->get<bool>();
  } else {
    mismatch(key, "true or false");
  }
}

void FieldReader::read(std::string_view key, int& out) {
  const nlohmann::json* value = find(key);
  if (!value) return;
  if (value->is_number()) {
    const double number = value->get<double>();
    // 3 and 3.0 are both taken as 3, while 3.5 is reported. The range is checked before the cast
    // because converting a double that does not fit an int is undefined.
    if (std::isfinite(number) && number == std::floor(number) && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max()) {
      out = static_cast<int>(number);
      return;
    }
  }
  mismatch(key, "a whole number");
}

void FieldReader::read(std::string_view key, float& out) {
  const nlohmann::json* value = find(key);
  if (!value) return;
  if (value->is_number()) {
    const double number = value->get<double>();
    // A number such as 1e39 is valid JSON but too large for a float, so it is reported instead of
    // converted.
    if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
      out = static_cast<float>(number);
      return;
    }
  }
  mismatch(key, "a number");
}

void FieldReader::read(std::string_view key, std::vector<std::string>& out) {
  // Taken whole or not at all.
  std::vector<std::string> texts;
  const bool whole = readList(key, "a text", [&texts](const nlohmann::json& item) {
    if (!item.is_string()) return false;
    texts.push_back(item.get<std::string>());
    return true;
  });
  if (whole) out = std::move(texts);
}

void FieldReader::read(std::string_view key, std::string& out) {
  const nlohmann::json* value = find(key);
  if (!value) return;
  if (value->is_string()) {
    out = value->get<std::string>();
  } else {
    mismatch(key, "a text");
  }
}

// Accepts from minimum to count numbers; count may be at most 4, the size of the local array.
// Returns false when the key is absent or the list is refused.
bool FieldReader::readNumbers(std::string_view key, float* out, std::size_t count, std::size_t minimum) {
  const nlohmann::json* value = find(key);
  if (!value) return false;
  if (!value->is_array() || value->size() < minimum || value->size() > count) {
    mismatch(key, fmt::format("a list of {} numbers", count));
    return false;
  }
  // Collected here first, so a bad entry late in the list leaves out untouched.
  float read[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < value->size(); ++i) {
    const nlohmann::json& item = (*value)[i];
    if (!item.is_number() || !std::isfinite(item.get<double>())) {
      mismatch(key, fmt::format("a list of {} numbers", count));
      return false;
    }
    read[i] = static_cast<float>(item.get<double>());
  }
  // Entries the list does not give keep what the caller put in out, which is how shorter lists get
  // their defaults.
  for (std::size_t i = 0; i < value->size(); ++i) out[i] = read[i];
  return true;
}

void FieldReader::read(std::string_view key, Vector2& out) {
  float v[2] = {out.x, out.y};
  if (readNumbers(key, v, 2, 2)) out = {v[0], v[1]};
}

void FieldReader::read(std::string_view key, Vector3& out) {
  float v[3] = {out.x, out.y, out.z};
  // Two numbers are enough: [5, 6] read over (1, 1, 2) gives (5, 6, 2).
  if (readNumbers(key, v, 3, 2)) out = {v[0], v[1], v[2]};
}

void FieldReader::read(std::string_view key, Vector4& out) {
  float v[4] = {out.x, out.y, out.z, out.w};
  if (readNumbers(key, v, 4, 4)) out = {v[0], v[1], v[2], v[3]};
}

void FieldReader::read(std::string_view key, Color& out) {
  const nlohmann::json* value = find(key);
  if (!value) return;
  if (value->is_string()) {
    if (std::optional<Color> color = ParseHexColor(value->get<std::string>())) {
      out = *color;
    } else {
      mismatch(key, "a colour");
    }
    return;
  }
  // With three numbers the colour becomes opaque; the alpha it had is not kept.
  float v[4] = {out.r, out.g, out.b, 1.0f};
  if (readNumbers(key, v, 4, 3)) out = {v[0], v[1], v[2], v[3]};
}

// Hands the entries to take one by one and goes on after a refused one, so a single pass reports
// all the bad entries, counted from 0. True means a list was there and no entry was refused; an
// empty list counts as whole.
bool FieldReader::readList(std::string_view key, std::string_view expected,
                           const std::function<bool(const nlohmann::json&)>& take) {
  const nlohmann::json* value = find(key);
  if (!value) return false;
  if (!value->is_array()) {
    mismatch(key, fmt::format("a list, each entry {}", expected));
    return false;
  }
  bool whole = true;
  for (std::size_t i = 0; i < value->size(); ++i) {
    if (take((*value)[i])) continue;
    whole = false;
    log::warning(fmt::format("Template {}: field '{}' entry {} is not {}; it is left out", where_, key, i, expected));
  }
  return whole;
}

std::optional<FieldReader> FieldReader::nested(std::string_view key) {
  const nlohmann::json* value = find(key);
  if (!value) return std::nullopt;
  if (!value->is_object()) {
    mismatch(key, "an object of fields");
    return std::nullopt;
  }
  // The key is added to the name, so a warning from inside shows the way to it, as in
  // "Label.leftAnchor".
  return FieldReader(*value, where_ + "." + std::string(key), *object_, *root_);
}

GameObject* FieldReader::resolve(std::string_view key) {
  const nlohmann::json* value = find(key);
  if (!value) return nullptr;
  if (!value->is_string()) {
    mismatch(key, "a path");
    return nullptr;
  }
  return at(key, value->get_ref<const std::string&>());
}

void FieldReader::read(std::string_view key, std::vector<Ref<GameObject>>& out) {
  const nlohmann::json* value = find(key);
  if (!value) return;
  if (!value->is_array()) {
    mismatch(key, "a list of paths");
    return;
  }
  std::vector<Ref<GameObject>> refs;
  refs.reserve(value->size());
  // A path that leads nowhere still adds an empty reference, so the entries keep the positions
  // they have in the template.
  for (const nlohmann::json& path : *value) {
    GameObject* target = nullptr;
    if (path.is_string()) {
      target = at(key, path.get_ref<const std::string&>());
    } else {
      mismatch(key, "a list of paths");
    }
    refs.push_back(target ? Ref<GameObject>(target) : Ref<GameObject>());
  }
  out = std::move(refs);
}

GameObject* FieldReader::at(std::string_view key, const std::string& path) {
  GameObject* target = nullptr;
  // For an object "Row", "." or an empty path is Row itself, "Icon" is looked up below Row, and
  // "/Title" below the root. "/" alone is the root.
  if (path == "." || path.empty()) {
    target = object_;
  } else if (path.front() == '/') {
    target = path.size() == 1 ? root_ : root_->FindChild(std::string_view(path).substr(1));
  } else {
    target = object_->FindChild(path);
  }
  if (!target) mismatch(key, fmt::format("a path to an object of the template ('{}' leads nowhere)", path));
  return target;
}

}  // namespace plat::ui
