/*
 * Turns JSON descriptions into Template records and those records into game objects. LoadFolder
 * checks each entry and passes it to Add, which indexes it by name and attaches the builder of its
 * kind; Instantiate later runs that builder on a new object. Kinds may be registered before or
 * after loading, since both RegisterKind and Add connect templates with builders.
 */
#include "platform/template.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/json_read.h"
#include "platform/world.h"

namespace rift {

GameObject* Instantiate(World& world, const Template& t, Transform* parent) {
  GameObject* go = world.CreateGameObject(t.name, parent);
  // Build while inactive so no hook sees a half-made object.
  go->SetActive(false);
  if (t.build) t.build(*go, t);
  go->SetActive(t.active);
  return go;
}

GameObject* Instantiate(const Template& t, Transform* parent) { return Instantiate(World::Current(), t, parent); }

void TemplateLibrary::RegisterKind(const std::string& kind, Builder builder) {
  // Registering a kind again replaces its builder, also in the templates already added, even where
  // one carried a builder of its own.
  builders_[kind] = std::move(builder);
  for (auto& t : templates_)
    if (t->kind == kind) t->build = builders_[kind];
}

void TemplateLibrary::Add(Template t) {
  // Checked before anything is stored, so a rejected duplicate leaves the library unchanged.
  if (byName_.count(t.name))
    throw DataError(t.source + ": template \"" + t.name + "\" is defined twice");
  if (auto it = builders_.find(t.kind); it != builders_.end() && !t.build) t.build = it->second;
  templates_.push_back(std::make_unique<Template>(std::move(t)));
  // The key is read from the stored template because t has been moved from. The unique_ptr keeps
  // the address fixed while templates_ grows, so the pointers in byName_ stay valid.
  byName_[templates_.back()->name] = templates_.back().get();
}

namespace {
nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
  try {
    return ParseJson(ReadTextFile(path));
  } catch (const JsonReadError& e) {
    throw DataError(path.string() + ": " + e.what());
  }
}
}  // namespace

void TemplateLibrary::LoadFolder(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) throw DataError(folder.string() + ": folder not found");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the order of templates, and which of two
  // duplicates gets reported, the same on each run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    nlohmann::json doc = ReadJsonFile(file);
    const std::string where = file.string();
    if (!doc.is_object() || !doc.contains("templates") || !doc["templates"].is_array())
      throw DataError(where + ": templates must be an array");
    int row = 0;
    for (const auto& entry : doc["templates"]) {
      // Rows count from 0, so the first entry of a file is reported as "entry 0", followed by its
      // name once that is known to be a string.
      std::string at = where + ": entry " + std::to_string(row++);
      if (!entry.is_object()) throw DataError(at + " must be an object");
      if (!entry.contains("name") || !entry["name"].is_string()) throw DataError(at + ": name must be a string");
      at += " (" + entry["name"].get<std::string>() + ")";
      if (!entry.contains("kind") || !entry["kind"].is_string()) throw DataError(at + ": kind must be a string");
      // Tested here because value() below would throw the JSON library's own type error instead of
      // a DataError.
      if (entry.contains("active") && !entry["active"].is_boolean()) throw DataError(at + ": active must be true or false");
      Template t;
      t.name = entry["name"].get<std::string>();
      t.kind = entry["kind"].get<std::string>();
      t.active = entry.value("active", true);
      t.data = entry;
      t.source = where;
      // Entries added before a bad one stay in the library when the load throws.
      Add(std::move(t));
    }
  }
}

const Template* TemplateLibrary::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const Template& TemplateLibrary::Get(const std::string& name) const {
  if (const Template* t = Find(name)) return *t;
  throw DataError("template \"" + name + "\" not found");
}

std::vector<const Template*> TemplateLibrary::OfKind(const std::string& kind) const {
  std::vector<const Template*> out;
  for (const auto& t : templates_)
    if (t->kind == kind) out.push_back(t.get());
  return out;
}

}  // namespace rift
