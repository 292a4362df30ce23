/*
 * Stores named JSON roots as files in one folder and keeps the old file whole until a new one is
 * ready. Commit writes a flushed temporary file, then either renames it at once or, if an
 * unfinished SaveBatch is open for the same folder, leaves it for that batch's Finish to rename
 * with the others. Opening a root for reading first completes the renames named by a leftover
 * journal, then parses the file, or moves it aside if its content is unusable. The current store,
 * the chain of open batches and the commit counter are process-wide state shared by these paths.
 */
#include "platform/save_store.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/json_read.h"
#include "platform/log.h"

#if defined(_WIN32)
#include <cstdio>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace rift {
namespace fs = std::filesystem;

namespace {

std::optional<SaveStore> g_current;
unsigned long g_commits = 0;

// 8 << 20 is 8388608 bytes; the error text shifts it back by 20 to print 8 MiB. A file of exactly
// this size is still parsed.
constexpr std::uintmax_t kMaxRootBytes = std::uintmax_t{8} << 20;

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string EnvOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// A compact UTC stamp that sorts by time and is safe in file names.
std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
#if defined(_WIN32)
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  // The stamp takes 16 characters and a terminating zero, so 32 bytes leave room.
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::string ReadWholeFile(const fs::path& file, std::string_view root) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SaveStoreError("save store: root " + Quoted(root) + " could not be opened (" + file.string() + ")");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw SaveStoreError("save store: root " + Quoted(root) + " could not be read (" + file.string() + ")");
  return std::move(text).str();
}

#if defined(_WIN32)
void WriteDurably(const fs::path& temp, const std::string& bytes) {
  std::FILE* f = _wfopen(temp.c_str(), L"wb");
  if (!f) throw std::system_error(errno, std::generic_category(), "open");
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
  // fclose comes first in the expression so that the handle is closed even when the write has
  // already failed. Its own result counts too, because buffered bytes can fail as late as the
  // close.
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) throw std::system_error(errno, std::generic_category(), "write");
}
void SyncFolder(const fs::path&) {}
#else
void WriteDurably(const fs::path& temp, const std::string& bytes) {
  // Created afresh, never opened through whatever stands at that name: a
  // link planted there must not steer the save onto another file. A leftover
  // (a save cut short, or such a link) is removed first; removing a link
  // leaves its target alone.
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temp.c_str(), flags, 0644);
  if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0) fd = ::open(temp.c_str(), flags, 0644);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "open " + temp.filename().string());
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    // write may take fewer bytes than asked: if 4096 of 10000 go out, p moves on by 4096 and the
    // loop continues with 5904. An interrupted call is simply repeated, and a return of 0 is
    // reported as EIO so that the loop cannot spin.
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int err = n < 0 ? errno : EIO;
      ::close(fd);
      throw std::system_error(err, std::generic_category(), "write " + temp.filename().string());
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    // errno is copied before close, which could overwrite it and hide the real cause.
    int err = errno;
    ::close(fd);
    throw std::system_error(err, std::generic_category(), "flush " + temp.filename().string());
  }
  if (::close(fd) != 0) throw std::system_error(errno, std::generic_category(), "close " + temp.filename().string());
}

// Makes the rename itself durable; a failure here leaves a correct file, so
// it is not reported.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#endif

}  // namespace

// ---- SaveRoot ---------------------------------------------------------------

SaveRoot::SaveRoot(std::string name, SaveJson content) : name_(std::move(name)), content_(std::move(content)) {
  // Keeps content_ an object whatever was passed in, since the keyed lookups and the insertion in
  // Write depend on it. An array or a null is replaced by an empty object.
  if (!content_.is_object()) content_ = SaveJson::object();
}

bool SaveRoot::Has(std::string_view key) const { return content_.contains(key); }

const SaveJson& SaveRoot::Read(std::string_view key) const {
  auto it = content_.find(key);
  if (it == content_.end())
    throw SaveStoreError("save store: root " + Quoted(name_) + " holds no key " + Quoted(key));
  return *it;
}

// An existing key keeps its position and gets the new value; a new key is appended at the end.
void SaveRoot::Write(std::string_view key, SaveJson value) { content_[std::string(key)] = std::move(value); }

// ---- SaveStore --------------------------------------------------------------

SaveStore::SaveStore(fs::path folder) : folder_(std::move(folder)) {}

bool SaveStore::IsValidRootName(std::string_view root) {
  if (root.empty() || root.size() > 64) return false;
  for (char c : root) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

fs::path SaveStore::FileOf(std::string_view root) const {
  if (!IsValidRootName(root))
    throw SaveStoreError("save store: " + Quoted(root) + " is not a valid root name (letters, digits, _ and - only)");
  return folder_ / (std::string(root) + ".json");
}

// An invalid name still throws from FileOf; only file system errors are turned into false. A
// folder or device at that name gives false as well.
bool SaveStore::Exists(std::string_view root) const {
  std::error_code ec;
  return fs::is_regular_file(FileOf(root), ec);
}

SaveRoot SaveStore::OpenForReading(std::string_view root) const {
  fs::path file = FileOf(root);
  // Has to run before the existence check: a root saved for the first time in an interrupted batch
  // may exist only as its temporary file until the renames are completed.
  FinishInterruptedBatch();
  std::error_code ec;
  if (!fs::exists(file, ec))
    throw SaveStoreMissingRoot("save store: root " + Quoted(root) + " does not exist (no " + file.filename().string() +
                         " in " + folder_.string() + ")");
  // Anything but a plain file (a folder, a device) is not ours to move.
  if (!fs::is_regular_file(file, ec))
    throw SaveStoreError("save store: root " + Quoted(root) + " could not be read: " + file.filename().string() +
                         " is not a regular file; remove or rename it by hand");
  SaveJson content;
  std::string why;
  // Records are a few kilobytes; a file far beyond that is not one of ours,
  // and parsing it whole could take gigabytes.
  if (fs::file_size(file, ec) > kMaxRootBytes) {
    why = "is larger than " + std::to_string(kMaxRootBytes >> 20) + " MiB";
  } else {
    std::string text = ReadWholeFile(file, root);
    try {
      content = ParseOrderedJson(text);
      if (!content.is_object()) why = "does not hold a JSON object";
    } catch (const JsonReadError& e) {
      why = e.what();
    }
  }
  if (!why.empty()) {
    content = {};
    fs::path aside = KeepAside(root);
    throw SaveStoreError("save store: root " + Quoted(root) + " could not be read: " + file.filename().string() + " " +
                         why + "; it was kept as " + aside.filename().string());
  }
  return SaveRoot(std::string(root), std::move(content));
}

SaveRoot SaveStore::OpenForWriting(std::string_view root) const {
  // Called only for its exception; the path is thrown away and the disk is not touched. Old
  // records are not loaded, so committing the result replaces the whole file, not just the keys
  // written.
  FileOf(root);  // validates the name before anything is written
  return SaveRoot(std::string(root));
}

fs::path SaveStore::TempOf(std::string_view root) const {
  fs::path temp = FileOf(root);
  temp += ".tmp";
  return temp;
}

void SaveStore::Commit(const SaveRoot& root) const {
  fs::path file = FileOf(root.name());
  fs::path temp = TempOf(root.name());
  // The match is by folder, so a commit through another SaveStore object on the same folder joins
  // the batch too.
  SaveBatch* batch = SaveBatch::OpenFor(*this);
  // A device, a pipe or a folder at the record's name is not ours to replace.
  std::error_code ec;
  // A missing file is the normal case for a first save and passes the check. status follows links,
  // so a link to a regular file passes as well, and the rename then replaces the link itself.
  const fs::file_status there = fs::status(file, ec);
  if (fs::exists(there) && !fs::is_regular_file(there)) {
    // Marked before throwing, so the batch is dropped as a whole even if the caller catches this
    // error and carries on.
    if (batch) batch->spoiled_ = true;
    throw SaveStoreError("save store: root " + Quoted(root.name()) + " was not saved: " + file.filename().string() +
                         " is not a regular file; remove or rename it by hand");
  }
  try {
    fs::create_directories(folder_);
    // dump throws on text that is not valid UTF-8. It runs before the temporary file is opened,
    // and the handler below reports it like a disk error.
    WriteDurably(temp, root.content().dump(2) + "\n");
    if (batch) {
      // Held: the batch renames it with the others.
      batch->roots_.push_back(root.name());
      return;
    }
    fs::rename(temp, file);
  } catch (const std::exception& e) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    if (batch) batch->spoiled_ = true;
    throw SaveStoreError("save store: root " + Quoted(root.name()) + " could not be saved in " + folder_.string() +
                         ": " + e.what() + "; the previous file is unchanged");
  }
  SyncFolder(folder_);
  // Held commits return earlier and are not counted here; Finish adds them once they are in place.
  ++g_commits;
}

void (*SaveStore::afterBatchRename)(std::string_view root) = nullptr;

bool SaveStore::RenameIntoPlace(const std::string& root) const {
  std::error_code ec;
  // If the temporary file is gone, the rename fails and leaves the target as it was.
  fs::rename(TempOf(root), FileOf(root), ec);
  if (afterBatchRename) afterBatchRename(root);
  return !ec;
}

void SaveStore::FinishInterruptedBatch() const {
  std::error_code ec;
  const fs::path journal = JournalFile();
  if (!fs::exists(journal, ec)) return;
  // The journal is put down only once every file it names is complete, so
  // the renames can be finished; a name whose file is already in place has
  // no temporary file left.
  std::ifstream in(journal);
  for (std::string root; std::getline(in, root);)
    if (IsValidRootName(root) && fs::exists(TempOf(root), ec)) RenameIntoPlace(root);
  in.close();
  // The renames are flushed before the journal is removed. In the other order, a power cut could
  // keep the removal and lose a rename, with nothing left to say that it was due.
  SyncFolder(folder_);
  fs::remove(journal, ec);
  SyncFolder(folder_);
}

// ---- SaveBatch --------------------------------------------------------------

namespace {
SaveBatch* g_openBatch = nullptr;
}  // namespace

// Open batches form a chain through outer_, with the newest at the head, so they must end in the
// reverse order of their creation, as nested scopes do. Only a reference to the store is kept, so
// the store must outlive the batch.
SaveBatch::SaveBatch(const SaveStore& store) : store_(store), outer_(g_openBatch) { g_openBatch = this; }

SaveBatch::~SaveBatch() {
  if (!finished_) {
    std::string ignored;
    // The error text is lost here, so a caller who needs the outcome must call Finish itself.
    // Leaving the scope through an exception also comes this way and commits the roots held so
    // far, unless the batch is spoiled.
    Finish(ignored);
  }
  g_openBatch = outer_;
}

SaveBatch* SaveBatch::OpenFor(const SaveStore& store) {
  for (SaveBatch* b = g_openBatch; b; b = b->outer_)
    if (!b->finished_ && b->store_.folder() == store.folder()) return b;
  return nullptr;
}

void SaveBatch::Discard() {
  std::error_code ignored;
  for (const std::string& root : roots_) fs::remove(store_.TempOf(root), ignored);
  roots_.clear();
}

bool SaveBatch::Finish(std::string& error) {
  // Set first so that OpenFor skips this batch from now on: later commits go to an outer batch on
  // the same folder or straight to disk.
  finished_ = true;
  if (spoiled_) {
    Discard();
    error = "save store: the records saved together were not saved, as one of them failed; every previous file is "
            "unchanged";
    return false;
  }
  if (roots_.empty()) return true;
  try {
    // A single rename is atomic by itself, so only two or more roots need a journal. Roots a and b
    // give the text "a\nb\n", one name per line as FinishInterruptedBatch reads it.
    if (roots_.size() > 1) {
      std::string names;
      for (const std::string& root : roots_) names += root + "\n";
      const fs::path journalTemp = store_.folder() / "commit.journal.tmp";
      WriteDurably(journalTemp, names);
      // The rename makes the journal appear complete or not at all, and the flush after it puts it
      // on disk before the first record is replaced. Up to this point a failure can still discard
      // everything.
      fs::rename(journalTemp, store_.JournalFile());
      SyncFolder(store_.folder());
    }
  } catch (const std::exception& e) {
    Discard();
    error = std::string("save store: the records could not be saved together: ") + e.what() +
            "; every previous file is unchanged";
    return false;
  }
  bool renamed = true;
  // RenameIntoPlace stands left of && so that it runs for every root, even after an earlier one
  // has failed.
  for (const std::string& root : roots_) renamed = store_.RenameIntoPlace(root) && renamed;
  SyncFolder(store_.folder());
  if (!renamed) {
    // The journal stays: the next reading finishes what is left.
    error = "save store: the records saved together could not all be put in place; the next start completes them";
    roots_.clear();
    return false;
  }
  std::error_code ec;
  fs::remove(store_.JournalFile(), ec);
  SyncFolder(store_.folder());
  g_commits += roots_.size();
  roots_.clear();
  return true;
}

unsigned long SaveStore::CommitCount() { return g_commits; }

fs::path SaveStore::KeepAside(std::string_view root) const {
  fs::path file = FileOf(root);
  std::string base = file.filename().string() + ".unreadable-" + UtcStamp();
  fs::path aside = folder_ / base;
  std::error_code ec;
  // If the stamped name is taken, the suffixes -2, -3 and so on are tried until one is free, so
  // two copies made within the same second both survive.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = folder_ / (base + "-" + std::to_string(n));
  fs::rename(file, aside, ec);
  if (ec)
    throw SaveStoreError("save store: root " + Quoted(root) + " could not be moved aside (" + ec.message() +
                         "); remove or repair " + file.string() + " by hand");
  return aside;
}

fs::path SaveStore::ResolveFolder(std::string_view dataDirOption) {
  if (!dataDirOption.empty()) return fs::path(dataDirOption);
  // A variable set to an empty string counts as unset. This folder is used as given, while the XDG
  // and HOME choices get a riftshot folder below them.
  if (std::string dir = EnvOrEmpty("RIFTSHOT_DATA_DIR"); !dir.empty()) return fs::path(dir);
  // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
  if (std::string xdg = EnvOrEmpty("XDG_DATA_HOME"); !xdg.empty() && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "riftshot";
  if (std::string home = EnvOrEmpty("HOME"); !home.empty()) return fs::path(home) / ".local" / "share" / "riftshot";
  throw SaveStoreError(
      "save store: no data folder: set --data-dir, RIFTSHOT_DATA_DIR, XDG_DATA_HOME or HOME");
}

void LogReadFailure(const std::exception& failure) {
  // The cast on a pointer yields null for any other exception type instead of throwing, so
  // unrelated failures also reach the terminal.
  const bool firstRun = dynamic_cast<const SaveStoreMissingRoot*>(&failure) != nullptr;
  Log::Write(LogLevel::Error, failure.what(), /*toTerminal=*/!firstRun);
}

// Replaces any store chosen earlier. References obtained from Current point into this object, so
// they must not be used after Reset.
void SaveStore::Use(fs::path folder) { g_current.emplace(std::move(folder)); }

const SaveStore& SaveStore::Current() {
  if (!g_current) throw SaveStoreError("save store: no data folder has been chosen");
  return *g_current;
}

bool SaveStore::HasCurrent() { return g_current.has_value(); }

void SaveStore::Reset() { g_current.reset(); }

}  // namespace rift
