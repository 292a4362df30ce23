#pragma once
// Templates: a factory plus authored data. `Instantiate` builds a fresh
// object from one; the copy starts inactive when the template is inactive.
//
// Templates are described in JSON (assets/templates/*.json) and built by
// code: each description names a `kind`, and the game registers one builder
// per kind that adds and configures the components from the data.
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rift {

class GameObject;
class Transform;
class World;

struct Template {
  std::string name;
  std::string kind;
  bool active = true;
  nlohmann::json data;          // the whole description, as authored
  std::string source;           // file it came from, for messages
  // Adds and configures components on a fresh inactive object.
  std::function<void(GameObject&, const Template&)> build;
};

// Builds a copy of `t` under `parent` (world root when null). Awake and
// OnEnable run after every component is in place, as for any activation.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(World& world, const Template& t, Transform* parent = nullptr);

// Thrown when authored data is missing or malformed; the message names the
// file, the entry and the field.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TemplateLibrary {
 public:
  using Builder = std::function<void(GameObject&, const Template&)>;

  void RegisterKind(const std::string& kind, Builder builder);
  // Reads every *.json file of `folder` (sorted by name). Each file holds
  // {"templates": [ {"name": ..., "kind": ..., "active": ..., ...}, ... ]}.
  // Throws DataError naming the file and entry on any problem.
  void LoadFolder(const std::filesystem::path& folder);
  void Add(Template t);

  const Template* Find(const std::string& name) const;
  // Like Find, but a missing template is a DataError.
  const Template& Get(const std::string& name) const;
  std::vector<const Template*> OfKind(const std::string& kind) const;
  const std::vector<std::unique_ptr<Template>>& all() const { return templates_; }

 private:
  std::map<std::string, Builder> builders_;
  std::vector<std::unique_ptr<Template>> templates_;
  std::map<std::string, Template*> byName_;
};

}  // namespace rift
