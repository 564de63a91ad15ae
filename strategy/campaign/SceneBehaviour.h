#pragma once
// Reads the star list file "scene" of the streaming assets when it starts and puts one
// star object per entry under itself; updateScene writes the layout under it back to a
// file the author names. The file is read only as a list of Star records.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "strategy/campaign/StarListFormat.h"

class SceneBehaviour : public plat::Behaviour {
 public:
  std::string fileName = "scene";
  // The list read from the file; none when it was missing or refused.
  std::optional<star_list_format::List> stars;

  void Start() override { load(); }
  // loadFile, then initScene when a list was read.
  void load();
  // The file of streaming assets named fileName into stars; a missing or bad file is
  // logged and leaves stars unset.
  void loadFile();
  // addStar for every entry, in list order.
  void initScene();
  // The template "star_{sid}" at the stored position under this object, named and
  // scaled as the entry says; an entry without a template is skipped with a warning.
  void addStar(const Star& entry);
  // Writes the star objects under this object, in child order, to the file at target
  // (a temporary file renamed over it); a child without a StarBehaviour is skipped with
  // a warning. Refuses (logged, false) a target inside the package or streaming assets.
  bool updateScene(const std::filesystem::path& target) const;
};

// Reads a star list file; none (logged) when it is missing, too large or not a list of stars.
std::optional<star_list_format::List> ReadStarList(const std::filesystem::path& path);
