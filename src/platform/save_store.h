#pragma once
// The save store: keyed JSON records grouped under a root name, one file per
// root (`<folder>/<root>.json`, a JSON object whose members are the keys).
//
//   - Reading a root that does not exist fails with a clear message.
//   - A commit is atomic: the root is written to a temporary file in the same
//     folder, flushed to disk and renamed over the old file, so a save that is
//     cut short leaves the previous file intact.
//   - A file that cannot be parsed is moved aside
//     (`<root>.json.unreadable-<UTC date-time>`), never overwritten, so the
//     player's data can still be recovered by hand.
//   - The root name becomes a file name, so only letters, digits, '_' and '-'
//     are accepted: outside input can never reach another path.
//   - Roots committed inside one SaveBatch take effect together or not at
//     all, across a crash: every new file is written and flushed first, then
//     a journal naming them is put down, then the renames run, then the
//     journal goes. A journal found later (the program died among the
//     renames) is finished before anything is read.
//
// It knows nothing of what the records mean.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rift {

// Records keep their members in the order they were written.
using SaveJson = nlohmann::ordered_json;

// Every failure of the store: the message names the root and says what went
// wrong; callers log it.
class SaveStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The root has never been saved: a first run, not a damaged record.
class SaveStoreMissingRoot : public SaveStoreError {
 public:
  using SaveStoreError::SaveStoreError;
};

// Logs a record that could not be read. A root that does not exist yet is
// what every first run meets, so its line goes to the log file only and the
// newcomer's terminal stays quiet; any other failure is shown as well.
void LogReadFailure(const std::exception& failure);

// The keyed records of one root, read from or about to be committed to a store.
class SaveRoot {
 public:
  explicit SaveRoot(std::string name, SaveJson content = SaveJson::object());

  const std::string& name() const { return name_; }
  bool Has(std::string_view key) const;
  // The record stored under `key`; a missing key is a SaveStoreError.
  const SaveJson& Read(std::string_view key) const;
  void Write(std::string_view key, SaveJson value);
  const SaveJson& content() const { return content_; }

 private:
  std::string name_;
  SaveJson content_;
};

class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }

  // Letters, digits, '_' and '-', 1 to 64 characters.
  static bool IsValidRootName(std::string_view root);
  // `<folder>/<root>.json`; an invalid root name is a SaveStoreError.
  std::filesystem::path FileOf(std::string_view root) const;
  bool Exists(std::string_view root) const;

  // Reads a whole root. Fails when the root does not exist or cannot be read;
  // a file that cannot be parsed is moved aside first and the message names
  // where it went.
  SaveRoot OpenForReading(std::string_view root) const;
  // An empty root of that name, to be filled and committed.
  SaveRoot OpenForWriting(std::string_view root) const;
  // Writes the root atomically, creating the folder on demand.
  void Commit(const SaveRoot& root) const;
  // Moves the root's file aside (for a file whose content the caller cannot
  // use) and returns its new path. Never overwrites an earlier copy.
  std::filesystem::path KeepAside(std::string_view root) const;

  // The folder to use: `dataDirOption` when not empty, else the environment
  // variable RIFTSHOT_DATA_DIR, else the user's data folder
  // ($XDG_DATA_HOME/riftshot, else ~/.local/share/riftshot).
  static std::filesystem::path ResolveFolder(std::string_view dataDirOption);

  // The program's store, chosen once at start-up.
  static void Use(std::filesystem::path folder);
  // Fails with a SaveStoreError when no folder has been chosen, so nothing is
  // ever written to a place nobody asked for.
  static const SaveStore& Current();
  static bool HasCurrent();
  static void Reset();

  // Finishes a batch that a crash cut short among its renames (see
  // SaveBatch); reading does this itself. Once per folder is enough.
  void FinishInterruptedBatch() const;

  // Called after each rename of a batch with the root's name: a test stops
  // the program there as a crash would. Null in play.
  static void (*afterBatchRename)(std::string_view root);

  // Counts the roots committed by any store in this process, so a front-end
  // that must copy files to lasting storage (the browser's) can tell when to.
  static unsigned long CommitCount();

 private:
  friend class SaveBatch;
  std::filesystem::path TempOf(std::string_view root) const;
  std::filesystem::path JournalFile() const { return folder_ / "commit.journal"; }
  bool RenameIntoPlace(const std::string& root) const;

  std::filesystem::path folder_;
};

// Commits of one store made while a batch is open are held until Finish (or
// the batch's end), which makes them take effect all together. A commit that
// fails spoils the batch: then none of its roots changes.
class SaveBatch {
 public:
  explicit SaveBatch(const SaveStore& store);
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

  // Commits the held roots together; false (with `error` saying why) when a
  // commit of the batch or the batch itself failed and nothing changed.
  bool Finish(std::string& error);

 private:
  friend class SaveStore;
  static SaveBatch* OpenFor(const SaveStore& store);
  void Discard();

  const SaveStore& store_;
  std::vector<std::string> roots_;  // written to their temporary files
  bool spoiled_ = false;
  bool finished_ = false;
  SaveBatch* outer_;
};

}  // namespace rift
