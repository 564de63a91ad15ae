/*
 * Turns a star list file into star objects and writes the child stars back out as such a file.
 * load reads the list into stars and, if that worked, makes an object from the template named
 * after each entry's sid. updateScene goes the other way, from the children to a new list and then
 * to disk, without touching stars. A list that cannot be read leaves stars empty, and no objects
 * are made.
 */
#include "strategy/campaign/SceneBehaviour.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "core/tools/ObjectFiles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/nrbf/ObjectFile.h"
#include "platform/sys/AppPaths.h"
#include "platform/sys/FileIo.h"
#include "strategy/campaign/StarBehaviour.h"
#include "ui/services/ResourcesLoader.h"

namespace {

// Whether path lies in folder or below it, after resolving both as far as they exist.
bool inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  // An empty base would count as the beginning of any path, so an unset folder has to be ruled out
  // first.
  if (folder.empty()) return false;
  std::error_code error;
  const std::filesystem::path target = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
  const std::filesystem::path base = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error);
  // Compares whole path components, not characters: base /app/data holds /app/data/x.bin but not
  // /app/database, because "data" and "database" differ.
  const auto mismatch = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
  return mismatch.first == base.end();
}

}  // namespace

std::optional<star_list_format::List> ReadStarList(const std::filesystem::path& path) {
  std::optional<std::string> bytes = plat::nrbf::readObjectBytes(path, star_list_format::kMaxBytes);
  if (!bytes) return std::nullopt;
  plat::nrbf::Decoded<star_list_format::List> decoded = star_list_format::decode(*bytes);
  if (!decoded.ok()) {
    plat::log::error(fmt::format("star list {} refused, no stars made: {}", path.string(), decoded.error));
    return std::nullopt;
  }
  return std::move(decoded.value);
}

void SceneBehaviour::load() {
  loadFile();
  if (stars) initScene();
}

void SceneBehaviour::loadFile() {
  // Cleared first, so that a failed read does not leave the previous list for load to build from.
  stars.reset();
  if (auto path = ObjectFiles::StreamingAssetsFile(fileName)) stars = ReadStarList(*path);
}

void SceneBehaviour::initScene() {
  if (!stars) return;
  for (const Star& entry : *stars) addStar(entry);
}

void SceneBehaviour::addStar(const Star& entry) {
  const std::string templateName = fmt::format("star_{}", entry.sid);
  plat::Ref<plat::GameObject> self = gameObject();
  plat::Ref<plat::GameObject> star =
      ResourcesLoader::loadInstance(templateName, entry.getPosition(), plat::Quaternion::identity, self);
  // A missing template costs only its own star; initScene goes on with the next entry.
  if (!star) {
    plat::log::warning(fmt::format("star list: no template {}, star \"{}\" skipped", templateName, entry.name));
    return;
  }
  star->setName(entry.name);
  star->transform().setLocalScale(entry.getScale());
  // The template may already carry the component, so one is added only if none is found. Either
  // way the sid from the list is assigned afterwards.
  StarBehaviour* behaviour = star->GetComponent<StarBehaviour>();
  if (!behaviour) behaviour = &star->AddComponent<StarBehaviour>();
  behaviour->AssignSid(entry.sid);
}

bool SceneBehaviour::updateScene(const std::filesystem::path& target) const {
  const plat::AppPaths& paths = plat::appPaths();
  // Refuses an empty target and one in the package or streaming assets folder before any child is
  // read.
  if (target.empty() || inside(target, paths.package) || inside(target, paths.streamingAssets)) {
    plat::log::error(fmt::format("star list not written: {} is no authoring path outside the package", target.string()));
    return false;
  }
  star_list_format::List list;
  const plat::GameObject& self = gameObject();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    const plat::GameObject& child = *self.GetChild(i);
    const StarBehaviour* behaviour = child.GetComponent<StarBehaviour>();
    // Such a child has no sid to write. It is left out with a warning, and the call can still
    // return true.
    if (!behaviour) {
      plat::log::warning(fmt::format("star list: child \"{}\" has no StarBehaviour, skipped", child.name()));
      continue;
    }
    Star entry;
    entry.name = child.name();
    entry.sid = behaviour->sid;
    entry.initTransform(child.transform());
    list.push_back(std::move(entry));
  }
  // The whole list is encoded in memory before the target is touched, so a failed encoding leaves
  // an existing file as it was.
  plat::nrbf::WriteResult written = plat::nrbf::toBytes(list);
  if (!written.ok()) {
    plat::log::error(fmt::format("star list {} not written: {}", target.string(), written.error));
    return false;
  }
  // A returned value is the error text; an empty result means the file was written.
  if (auto failed = plat::fileio::writeAtomically(target, written.bytes)) {
    plat::log::error(fmt::format("star list {} not written: {}", target.string(), *failed));
    return false;
  }
  return true;
}
