// The save store: roots as files, atomic commits, unreadable files kept
// aside, root names that cannot reach another path, and the folder choice.
#include "platform/save_store.h"
#include "platform/json_read.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace rift::testing {
namespace {

namespace fs = std::filesystem;

// Copies the file byte for byte in binary mode, so before and after can be compared exactly. A
// file that cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives each test a folder of its own. Tests build their SaveStore on folder themselves, and
// several do so before that folder exists.
class SaveStoreTest : public ::testing::Test {
 protected:
  SaveStoreTest() {
    // mkdtemp writes the chosen name over the six X characters in place, so it needs a writable
    // string, and base is set from it only afterwards. If it fails, the throw ends construction
    // and the destructor never runs, so remove_all is not called with an empty base.
    std::string pattern = (fs::temp_directory_path() / "riftshot-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    base = pattern;
    folder = base / "saves";  // not there yet: made on demand
  }
  // Removes base and not just folder, because some tests put files beside the save folder, such as
  // victim.txt.
  ~SaveStoreTest() override { fs::remove_all(base); }

  // Saves a root holding the single key "record". Exceptions from opening, writing or committing
  // pass straight through, which the EXPECT_THROW callers depend on.
  void CommitRecord(const SaveStore& store, const char* root, SaveJson record) {
    SaveRoot r = store.OpenForWriting(root);
    r.Write("record", std::move(record));
    store.Commit(r);
  }
  // Lists everything in the folder, temporary files and journals included, so comparing the whole
  // list also proves that nothing was left behind. Sorted because directory_iterator promises no
  // order; it throws if the folder does not exist.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path base, folder;
};

TEST_F(SaveStoreTest, ReadingARootThatDoesNotExistFailsClearly) {
  SaveStore store(folder);
  try {
    store.OpenForReading("Mission");
    FAIL() << "expected a failure";
  } catch (const SaveStoreError& e) {
    EXPECT_NE(std::string(e.what()).find("\"Mission\" does not exist"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(folder)) << "reading creates nothing";
}

// A first run's missing record is logged but kept off the terminal; a record
// that is there and cannot be read is shown.
TEST_F(SaveStoreTest, AMissingRootIsLoggedQuietlyAndAnUnreadableOneAloud) {
  SaveStore store(folder);
  fs::create_directories(folder);
  // The unnamed stream closes at the end of the statement, so the text is on disk before the store
  // reads it.
  std::ofstream(folder / "Broken.json") << "{not json";
  for (const char* root : {"Missing", "Broken"}) {
    // A new capture for each root, so the count of one error below belongs to that root alone.
    LogCapture log(/*silence=*/false);
    ::testing::internal::CaptureStderr();
    try {
      store.OpenForReading(root);
      // ADD_FAILURE carries on where FAIL would return from the test and leave stderr captured.
      ADD_FAILURE() << root << " was read";
    } catch (const std::exception& e) {
      LogReadFailure(e);
    }
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u) << root;
    const bool missing = std::string(root) == "Missing";
    // The two sides must agree: for Missing the logged text is not found in the terminal output,
    // false == false; for Broken it is found, true == true.
    EXPECT_EQ(terminal.find(log.Texts(LogLevel::Error)[0]) != std::string::npos, !missing) << root << ": " << terminal;
  }
}

TEST_F(SaveStoreTest, ACommittedRootReadsBackWithItsKeysAndMemberOrder) {
  SaveStore store(folder);
  SaveRoot root = store.OpenForWriting("Mission");
  root.Write("date", "2024-05-01T00:00:00+08:00");
  root.Write("m1", SaveJson{{"lv", 2}, {"id", 7}, {"des", "获得n金币"}});
  store.Commit(root);

  EXPECT_TRUE(store.Exists("Mission"));
  EXPECT_EQ(FileNames(), std::vector<std::string>{"Mission.json"});
  SaveRoot back = store.OpenForReading("Mission");
  EXPECT_EQ(back.Read("date"), "2024-05-01T00:00:00+08:00");
  // Compared as text because member order is the point: a map sorted by key would give des, id,
  // lv.
  EXPECT_EQ(back.Read("m1").dump(), R"({"lv":2,"id":7,"des":"获得n金币"})");
  EXPECT_THROW(back.Read("m2"), SaveStoreError);
}

// The refused names cover the empty name, parent folders, both kinds of slash, a dot, a space,
// letters outside ASCII and a name that is too long.
TEST_F(SaveStoreTest, RootNamesAreFileNamesAndCannotLeaveTheFolder) {
  SaveStore store(folder);
  for (const char* bad : {"", "../escape", "a/b", "a\\b", "name.json", "..", "space d", "名字",
                          "a234567890123456789012345678901234567890123456789012345678901234x"}) {
    EXPECT_FALSE(SaveStore::IsValidRootName(bad)) << bad;
    EXPECT_THROW(store.OpenForWriting(bad), SaveStoreError) << bad;
    EXPECT_THROW(store.OpenForReading(bad), SaveStoreError) << bad;
    // A SaveRoot can be built directly, without OpenForWriting, so Commit has to refuse the name
    // as well.
    EXPECT_THROW(store.Commit(SaveRoot(bad)), SaveStoreError) << bad;
  }
  EXPECT_FALSE(fs::exists(folder));
  // This is where "../escape" would land: saves/../escape.json is escape.json in base.
  EXPECT_FALSE(fs::exists(base / "escape.json"));
  for (const char* good : {"PlayerData", "Mission", "slot_2-b"}) EXPECT_TRUE(SaveStore::IsValidRootName(good));
}

TEST_F(SaveStoreTest, AnUnparseableFileIsKeptAsideAndNeverOverwritten) {
  SaveStore store(folder);
  fs::create_directories(folder);
  // Two kinds of unreadable file: JSON that stops half-way, and JSON that parses but is a list
  // where a root must be an object.
  for (const std::string& text : {std::string("{\"record\": {\"Value\": 1"), std::string("[1, 2, 3]")}) {
    std::ofstream(folder / "PlayerData.json") << text;
    try {
      store.OpenForReading("PlayerData");
      FAIL() << "expected a failure";
    } catch (const SaveStoreError& e) {
      EXPECT_NE(std::string(e.what()).find("kept as PlayerData.json.unreadable-"), std::string::npos) << e.what();
    }
    // Setting the file aside frees the name, so the next pass writes a new file and not over the
    // kept one.
    EXPECT_FALSE(store.Exists("PlayerData"));
  }
  // Both copies are kept, even when they are set aside within one second.
  std::vector<std::string> names = FileNames();
  ASSERT_EQ(names.size(), 2u);
  std::vector<std::string> contents;
  for (const auto& n : names) {
    EXPECT_EQ(n.rfind("PlayerData.json.unreadable-", 0), 0u) << n;
    contents.push_back(ReadText(folder / n));
  }
  // The file names do not say which copy is which, so the contents are sorted; '[' comes before
  // '{' in ASCII.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"[1, 2, 3]", "{\"record\": {\"Value\": 1"}));

  CommitRecord(store, "PlayerData", {{"diamond", 1}});
  // The two kept copies and the new PlayerData.json.
  EXPECT_EQ(FileNames().size(), 3u);
}

TEST_F(SaveStoreTest, ASaveCutShortLeavesThePreviousFileIntact) {
  SaveStore store(folder);
  CommitRecord(store, "PlayerData", {{"diamond", 40}});
  const std::string before = ReadText(folder / "PlayerData.json");

  // Let the process write only a few hundred bytes: the commit's write stops
  // half-way, as when the disk fills up.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. With it ignored, the
  // write fails with an error that the store can report.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
  // without privileges.
  small.rlim_cur = 300;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  SaveJson big = SaveJson::object();
  // 5000 bytes of padding against a limit of 300 makes sure the write cannot finish.
  big["padding"] = std::string(5000, 'x');
  big["diamond"] = 41;
  // EXPECT and not ASSERT, so that the limit and the signal handler are put back even if nothing
  // is thrown.
  EXPECT_THROW(CommitRecord(store, "PlayerData", big), SaveStoreError);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(ReadText(folder / "PlayerData.json"), before);
  EXPECT_EQ(store.OpenForReading("PlayerData").Read("record").at("diamond"), 40);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"PlayerData.json"}) << "the partial temporary file is removed";
}

TEST_F(SaveStoreTest, ALeftoverTemporaryFileFromAKilledSaveChangesNothing) {
  SaveStore store(folder);
  CommitRecord(store, "PlayerData", {{"diamond", 40}});
  std::ofstream(folder / "PlayerData.json.tmp") << "{\"record\": {\"dia";  // killed mid-write
  // No journal names this temporary file, so it is ignored; in the batch test below a journal
  // makes such a file count.
  EXPECT_EQ(store.OpenForReading("PlayerData").Read("record").at("diamond"), 40);
  CommitRecord(store, "PlayerData", {{"diamond", 41}});
  EXPECT_EQ(store.OpenForReading("PlayerData").Read("record").at("diamond"), 41);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"PlayerData.json"});
}

// Roots committed in one batch change together: a failure of one leaves
// every file as it was, and a journal left by a program that died among the
// renames is finished before anything is read.
TEST_F(SaveStoreTest, RootsOfOneBatchChangeTogetherOrNotAtAll) {
  SaveStore store(folder);
  CommitRecord(store, "A", 1);
  CommitRecord(store, "B", 1);
  {
    // A folder at the temporary name makes writing B's new file fail, while A's part of the batch
    // meets no obstacle.
    fs::create_directories(folder / "B.json.tmp");  // B cannot be written
    SaveBatch batch(store);
    CommitRecord(store, "A", 2);
    EXPECT_THROW(CommitRecord(store, "B", 2), SaveStoreError);
    std::string error;
    EXPECT_FALSE(batch.Finish(error));
    EXPECT_NE(error.find("every previous file is unchanged"), std::string::npos) << error;
    // Cleared away so that a plain file can take the same name in the second half of the test.
    fs::remove(folder / "B.json.tmp");
  }
  EXPECT_EQ(store.OpenForReading("A").Read("record"), 1);
  // A program that died after the journal and A's rename left B's new file
  // under its temporary name.
  std::ofstream(folder / "B.json.tmp") << R"({"record": 4})";
  // The journal holds one root name per line. A has no temporary file, as if already renamed, and
  // B still has one.
  std::ofstream(folder / "commit.journal") << "A\nB\n";
  // A listed root without a temporary file counts as done, not as an error. The value is 1 and not
  // 2, so nothing of the failed batch came back.
  EXPECT_EQ(store.OpenForReading("A").Read("record"), 1) << "A had nothing left to rename";
  EXPECT_EQ(store.OpenForReading("B").Read("record"), 4) << "the journal finished B's rename";
  EXPECT_FALSE(fs::exists(folder / "commit.journal"));
}

TEST_F(SaveStoreTest, ALinkPlantedAtTheTemporaryNameNeverSteersTheSave) {
  SaveStore store(folder);
  CommitRecord(store, "PlayerData", {{"diamond", 40}});
  const fs::path victim = base / "victim.txt";
  std::ofstream(victim) << "keep me";
  // Opening this name for writing in the ordinary way would follow the link and empty victim.txt.
  fs::create_symlink(victim, folder / "PlayerData.json.tmp");
  CommitRecord(store, "PlayerData", {{"diamond", 41}});
  EXPECT_EQ(ReadText(victim), "keep me");
  EXPECT_EQ(store.OpenForReading("PlayerData").Read("record").at("diamond"), 41);
  // Renaming the link itself into place would pass the victim check but leave the record pointing
  // at victim.txt.
  EXPECT_FALSE(fs::is_symlink(folder / "PlayerData.json"));
  EXPECT_EQ(FileNames(), std::vector<std::string>{"PlayerData.json"});
}

TEST_F(SaveStoreTest, AFolderWhereARecordShouldBeIsNamedAndLeftInPlace) {
  SaveStore store(folder);
  // The inner folder acts as a marker: if it is still there, the outer one was neither moved nor
  // emptied.
  fs::create_directories(folder / "PlayerData.json" / "inside");
  try {
    store.OpenForReading("PlayerData");
    FAIL() << "expected a failure";
  } catch (const SaveStoreError& e) {
    EXPECT_NE(std::string(e.what()).find("PlayerData.json is not a regular file"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(fs::is_directory(folder / "PlayerData.json" / "inside")) << "nothing was moved";
  EXPECT_THROW(CommitRecord(store, "PlayerData", {{"diamond", 1}}), SaveStoreError);
  EXPECT_TRUE(fs::is_directory(folder / "PlayerData.json" / "inside"));
}

// A pipe (or a device) where a record should be is reported when read and
// never replaced by a save.
TEST_F(SaveStoreTest, APipeWhereARecordShouldBeIsNeverSavedOver) {
  SaveStore store(folder);
  fs::create_directories(folder);
  // Opening a pipe for reading normally blocks until a writer appears, so a store that did so
  // before looking at the file's type would hang this test.
  ASSERT_EQ(::mkfifo((folder / "PlayerData.json").c_str(), 0644), 0);
  try {
    store.OpenForReading("PlayerData");
    ADD_FAILURE() << "read a pipe";
  } catch (const SaveStoreError& e) {
    EXPECT_NE(std::string(e.what()).find("remove or rename it by hand"), std::string::npos) << e.what();
  }
  try {
    // Renaming a file onto a folder fails by itself, but onto a pipe it succeeds, so here the
    // store must check before it saves.
    CommitRecord(store, "PlayerData", 1);
    ADD_FAILURE() << "saved over a pipe";
  } catch (const SaveStoreError& e) {
    EXPECT_NE(std::string(e.what()).find("was not saved"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(fs::is_fifo(folder / "PlayerData.json"));
  EXPECT_FALSE(fs::exists(folder / "PlayerData.json.tmp"));
}

TEST_F(SaveStoreTest, DeepNestingHugeNumbersAndHugeFilesAreUnreadableFilesNotCrashes) {
  SaveStore store(folder);
  fs::create_directories(folder);
  const std::string deep = "{\"record\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  // 100,000 nested lists would exhaust the stack of an unbounded recursive parser, and 1e400 is
  // beyond a double, whose largest value is about 1.8e308.
  for (const std::string& text : {deep, std::string("{\"record\": 1e400}")}) {
    std::ofstream(folder / "PlayerData.json") << text;
    try {
      store.OpenForReading("PlayerData");
      FAIL() << "expected a failure";
    } catch (const SaveStoreError& e) {
      EXPECT_NE(std::string(e.what()).find("kept as PlayerData.json.unreadable-"), std::string::npos) << e.what();
      // The deep file is over 200,000 characters long, so the message must not quote it whole.
      EXPECT_LT(std::string(e.what()).size(), 400u) << e.what();
    }
  }
  // A file far larger than any record is set aside unread.
  {
    std::ofstream big(folder / "PlayerData.json", std::ios::binary);
    // 9u << 20 is 9,437,184 spaces, more than the 8,388,608 bytes of 8 MiB. The enclosing block
    // closes the stream, so all of it is written before the read.
    big << "[" << std::string(9u << 20, ' ') << "]";
  }
  try {
    store.OpenForReading("PlayerData");
    FAIL() << "expected a failure";
  } catch (const SaveStoreError& e) {
    EXPECT_NE(std::string(e.what()).find("is larger than 8 MiB"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(store.Exists("PlayerData"));
  // At the limit is fine.
  SaveJson nested = 1;
  // Starts at 1 because the root's own object is one level too: were the limit 4, three lists
  // around the number plus that object would make 4.
  for (int i = 1; i < kMaxJsonDepth; ++i) nested = SaveJson::array({nested});
  CommitRecord(store, "Settings", nested);
  EXPECT_NO_THROW(store.OpenForReading("Settings"));
}

// Sets environment variables for one test and puts them back afterwards.
class ScopedEnv {
 public:
  // A null value removes the variable. Only the first Set of a name saves the old value; a second,
  // as for RIFTSHOT_DATA_DIR below, would otherwise save the test's own. The old text is copied
  // because setenv may invalidate what getenv returned.
  void Set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

 private:
  // No entry means the variable was not touched, nullopt that it was unset before, and a string,
  // even an empty one, its earlier value.
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(SaveStoreFolder, OptionThenEnvironmentThenTheUsersDataFolder) {
  ScopedEnv env;
  // All three sources are set at first and then taken away one by one, so each result shows which
  // comes next.
  env.Set("RIFTSHOT_DATA_DIR", "/srv/env-saves");
  env.Set("XDG_DATA_HOME", "/home/u/.data");
  env.Set("HOME", "/home/u");
  EXPECT_EQ(SaveStore::ResolveFolder("/data/option"), fs::path("/data/option"));
  EXPECT_EQ(SaveStore::ResolveFolder(""), fs::path("/srv/env-saves"));
  env.Set("RIFTSHOT_DATA_DIR", "");
  // An empty variable counts as unset. A riftshot folder is added under the user's data folder,
  // whereas the option and RIFTSHOT_DATA_DIR are used as given.
  EXPECT_EQ(SaveStore::ResolveFolder(""), fs::path("/home/u/.data/riftshot"));
  env.Set("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
  EXPECT_EQ(SaveStore::ResolveFolder(""), fs::path("/home/u/.local/share/riftshot"));
  env.Set("XDG_DATA_HOME", nullptr);
  env.Set("HOME", nullptr);
  // With no source left it fails and does not fall back to some other folder.
  EXPECT_THROW(SaveStore::ResolveFolder(""), SaveStoreError);
}

TEST(SaveStoreFolder, NothingIsSavedBeforeAFolderIsChosen) {
  // The current store is shared by the whole process, so the test clears it first, in case another
  // test set one, and again at the end.
  SaveStore::Reset();
  EXPECT_FALSE(SaveStore::HasCurrent());
  EXPECT_THROW(SaveStore::Current(), SaveStoreError);
  SaveStore::Use("/data/somewhere");
  EXPECT_EQ(SaveStore::Current().folder(), fs::path("/data/somewhere"));
  SaveStore::Reset();
}

}  // namespace
}  // namespace rift::testing
