/*
 * Exercises the key-value store behind Prefs through its static calls: first plain reads and
 * writes in memory, then files that are read-only, damaged, locked or closed, and last groups of
 * writes held together by Prefs::Transaction. Faults come from real causes such as overwritten
 * bytes, a second connection's lock or a refused key, and the result is checked both through Prefs
 * and by reading the file separately. The open store, the write hook, the busy timeout and the
 * clock override outlive a single call, so a test that changes one puts it back before it ends.
 * ErrorCapture records what was logged, which lets a test tell a reported failure from a silent
 * one.
 */
#include "engine/Prefs.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "StoreFaults.hpp"
#include "TempDir.hpp"
#include "engine/Device.hpp"
#include "engine/Log.hpp"

namespace engine {
namespace {

// Collects logged errors and keeps them off the console while a test runs.
class ErrorCapture {
public:
    // The lambda stores this, so the object has to stay at one address from here until the
    // destructor removes the hook. Other log kinds are dropped, so the counts in the tests are
    // counts of errors alone.
    ErrorCapture()
        : hook_(Log::AddHook([this](const LogMessage& m) {
              if (m.kind == LogKind::ERROR) errors.push_back(m.text);
          })) {
        Log::SetEcho(false);
    }
    // Echo is switched on outright, not returned to an earlier state, so captures are meant to
    // follow one another and not to nest.
    ~ErrorCapture() {
        Log::RemoveHook(hook_);
        Log::SetEcho(true);
    }
    // A copy would hold the same hook id and remove the hook a second time, while the lambda still
    // pointed at the first object.
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    // Declared before hook_ because members are built in declaration order: the vector must exist
    // before the hook that appends to it is registered.
    std::vector<std::string> errors;

private:
    int hook_;
};

using mb::test::TempDir;

// Binary mode keeps the bytes exact, which the comparisons of moved files rely on. A file that
// can't be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opening for output truncates, so whatever stood at the path is replaced. The temporary stream is
// flushed and closed at the end of the statement, before Prefs opens the file.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A store whose pages no longer fit together: a page header in the middle of its table overwritten.
std::string DamagedDatabase(const std::string& path) {
    // Inserts key0 to key199, each with a text of 50 zeros, so that the table needs more than one
    // page. The connection object is a temporary and is gone before the file is read back.
    mb::test::RawStore(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
        .Exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
            "INSERT INTO prefs SELECT 'key' || i, 1, hex(zeroblob(25)) FROM n;");
    std::string bytes = ReadFile(path);
    // With 4096-byte pages, offset 8192 starts the third page. In SQLite's page header, byte 3
    // belongs to the cell count and byte 5 to the start of the cell content. The first page is
    // untouched, so the file still looks like a database and the damage shows when its pages are
    // checked. XOR with a nonzero mask is sure to change the byte, and at() throws if the file is
    // too short.
    bytes.at(2 * 4096 + 3) ^= 0x7f;
    bytes.at(2 * 4096 + 5) ^= 0x7f;
    return bytes;
}

class PrefsTest : public ::testing::Test {
protected:
    // An in-memory database starts empty, so no test in this fixture sees another's keys or leaves
    // a file behind.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Prefs::Open(":memory:", &error)) << error;
    }
    void TearDown() override { Prefs::Close(); }
};

TEST_F(PrefsTest, SetGetOverwriteAndDelete) {
    EXPECT_EQ(Prefs::GetString("name"), "");
    EXPECT_EQ(Prefs::GetInt("volume", 7), 7);

    EXPECT_TRUE(Prefs::SetString("name", "Ædric ✓"));
    EXPECT_TRUE(Prefs::SetInt("volume", 3));
    // The lowest int shows that the full negative range survives storage and isn't taken for a
    // missing value.
    EXPECT_TRUE(Prefs::SetInt("low", INT_MIN));
    EXPECT_EQ(Prefs::GetString("name"), "Ædric ✓");
    EXPECT_EQ(Prefs::GetInt("volume", 7), 3);
    EXPECT_EQ(Prefs::GetInt("low"), INT_MIN);

    // A stored empty text and an absent key both read as an empty string here; TryGetString,
    // tested further down, is what separates a failed read from these.
    EXPECT_TRUE(Prefs::SetString("name", ""));
    EXPECT_TRUE(Prefs::SetInt("volume", -1));
    EXPECT_EQ(Prefs::GetString("name"), "");
    EXPECT_EQ(Prefs::GetInt("volume", 7), -1);

    EXPECT_TRUE(Prefs::DeleteKey("volume"));
    // Deleting a key that doesn't exist counts as success: the result says whether the store
    // carried out the request, not whether a row went away.
    EXPECT_TRUE(Prefs::DeleteKey("never-set"));
    EXPECT_EQ(Prefs::GetInt("volume", 7), 7);
    EXPECT_EQ(Prefs::GetInt("low"), INT_MIN);

    EXPECT_TRUE(Prefs::DeleteAll());
    EXPECT_EQ(Prefs::GetInt("low", 5), 5);
    EXPECT_EQ(Prefs::GetString("name"), "");
}

// The hook sees committed texts in order, may read the store itself, and a failed write is not
// reported to it.
TEST_F(PrefsTest, WriteHookSeesEveryCommittedTextInOrder) {
    std::vector<std::string> seen;
    // Each entry is key=value/value read back, so a=1/1 proves that the new text was already
    // readable when the hook ran, and that the hook may call into Prefs.
    Prefs::SetWriteHook([&seen](std::string_view key, std::string_view value) {
        seen.push_back(std::string(key) + "=" + std::string(value) + "/" + Prefs::GetString(key));
    });
    Prefs::SetString("a", "1");
    // Writing the same text again is still a write and is reported again, hence two equal entries
    // for this key.
    Prefs::SetString("a", "1");
    Prefs::SetString("b", "2");
    // Integer writes are not passed to the hook, so this one leaves no entry.
    Prefs::SetInt("c", 3);
    Prefs::Close();
    Prefs::SetString("d", "4");
    // The hook refers to the local vector, so it has to be cleared before the test returns.
    Prefs::SetWriteHook(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1/1", "a=1/1", "b=2/2"}));
}

TEST_F(PrefsTest, StringsAndIntsAreSeparateKinds) {
    Prefs::SetString("text", "12");
    Prefs::SetInt("number", 12);
    // A read of the other kind acts as if the key were absent and gives the default; the text 12
    // is not converted to a number.
    EXPECT_EQ(Prefs::GetInt("text", -4), -4);
    EXPECT_EQ(Prefs::GetString("number"), "");
    // Setting a key again changes its kind.
    Prefs::SetInt("text", 5);
    EXPECT_EQ(Prefs::GetInt("text", -4), 5);
    EXPECT_EQ(Prefs::GetString("text"), "");
}

TEST_F(PrefsTest, KeysAndValuesAreDataNotSql) {
    const std::string key = "x'); DROP TABLE prefs; --";
    // The explicit length of 19 counts the embedded nul. Without it the string would be built up
    // to the first nul and hold three characters, and the test would miss a value cut short on its
    // way through the store.
    const std::string value("nul\0inside 'quoted'", 19);
    EXPECT_TRUE(Prefs::SetString(key, value));
    EXPECT_EQ(Prefs::GetString(key), value);
    // A further write and read prove that the prefs table is still there after the hostile-looking
    // key.
    EXPECT_TRUE(Prefs::SetInt("after", 1));
    EXPECT_EQ(Prefs::GetInt("after"), 1);
}

TEST(PrefsFileTest, ValuesSurviveReopening) {
    const TempDir dir;
    const std::string path = dir.File("prefs.db");
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetString("language", "english");
    Prefs::SetInt("difficulty", 2);
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());

    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetString("language"), "english");
    EXPECT_EQ(Prefs::GetInt("difficulty"), 2);
    EXPECT_EQ(Prefs::GetInt("gone", -1), -1);
    Prefs::Close();
}

TEST(PrefsFileTest, FailedWriteKeepsOldValueAndLogsKey) {
    const TempDir dir;
    const std::string path = dir.File("prefs.db");
    ASSERT_TRUE(Prefs::Open(path));
    ASSERT_TRUE(Prefs::SetString("language", "english"));
    ASSERT_TRUE(Prefs::SetInt("volume", 4));
    Prefs::Close();

    std::string error;
    // The SQLite URI with mode=ro opens the existing file without write access, so reads work
    // while every change below fails inside the database.
    ASSERT_TRUE(Prefs::Open("file:" + path + "?mode=ro", &error)) << error;
    const ErrorCapture capture;
    EXPECT_FALSE(Prefs::SetString("language", "german"));
    EXPECT_FALSE(Prefs::SetInt("volume", 9));
    EXPECT_FALSE(Prefs::DeleteKey("volume"));
    EXPECT_FALSE(Prefs::DeleteAll());
    EXPECT_EQ(Prefs::GetString("language"), "english");
    EXPECT_EQ(Prefs::GetInt("volume"), 4);
    // Two sets and two deletes give four errors in call order, and the reads between them and this
    // line add none. The first two must name their key, so that a lost setting can be traced from
    // the log.
    ASSERT_EQ(capture.errors.size(), 4u);
    EXPECT_NE(capture.errors[0].find("language"), std::string::npos) << capture.errors[0];
    EXPECT_NE(capture.errors[1].find("volume"), std::string::npos) << capture.errors[1];
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetString("language"), "english");
    Prefs::Close();
}

TEST(PrefsFileTest, UnusablePathFailsNamingItAndKeepsOpenDatabase) {
    const TempDir dir;
    ASSERT_TRUE(Prefs::Open(":memory:"));
    Prefs::SetInt("kept", 1);

    // Neither path can be opened as a database file. The error must contain the path, and the
    // failed Open must not close the in-memory store opened before, which the read after the loop
    // confirms.
    for (const std::string& path : {dir.File("missing-folder/prefs.db"), dir.File("")}) {
        std::string error;
        EXPECT_FALSE(Prefs::Open(path, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    Prefs::Close();
}

TEST(PrefsFileTest, ClosedStoreGivesDefaultsAndRefusesWrites) {
    // Close is harmless when nothing is open, so the test doesn't depend on what ran before it.
    Prefs::Close();
    const ErrorCapture capture;
    EXPECT_EQ(Prefs::GetInt("volume", 6), 6);
    EXPECT_EQ(Prefs::GetString("name"), "");
    EXPECT_FALSE(Prefs::SetInt("volume", 1));
    EXPECT_FALSE(Prefs::SetString("name", "x"));
    // Only the two refused writes are logged; reads from a closed store fall back to their
    // defaults silently.
    EXPECT_EQ(capture.errors.size(), 2u);
}

// Whatever stands at the store's path that is not a sound database is kept beside it under a
// dated name, and the player starts with a fresh store instead of failing at every launch.
TEST(PrefsFileTest, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
    const TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    const std::string damaged = DamagedDatabase(dir.File("damaged.sqlite3"));
    // The moved file's name contains the time to the second, so the clock is pinned to make the
    // expected names exact.
    Device::SetUtcNowOverride(
        Device::Clock::time_point(std::chrono::seconds(1772600767)));  // 2026-03-04 05:06:07
    // The order matters: both cases share one folder and one pinned second. The first takes the
    // plain dated name, so the second finds it in use and gets the suffix -2.
    const struct {
        const char* what;
        std::string bytes;
        const char* movedTo;
    } cases[] = {
        {"not a database", "player progress, but not SQLite", "prefs.sqlite3.corrupt-20260304-050607"},
        {"fails its integrity check", damaged, "prefs.sqlite3.corrupt-20260304-050607-2"},
    };
    for (const auto& c : cases) {
        // From the second case on, this overwrites the healthy store the previous round left at
        // the path.
        WriteFile(path, c.bytes);
        const ErrorCapture capture;
        std::string error;
        ASSERT_TRUE(Prefs::Open(path, &error)) << c.what << ": " << error;
        // The damaged database holds key1, so an empty result shows that nothing was carried over
        // from it.
        EXPECT_EQ(Prefs::GetString("key1"), "") << c.what;
        EXPECT_TRUE(Prefs::SetString("language", "english")) << c.what;
        Prefs::Close();

        // The file set aside must match byte for byte: it is a backup of the player's data, not a
        // repaired copy.
        EXPECT_EQ(ReadFile(dir.File(c.movedTo)), c.bytes) << c.what;
        ASSERT_EQ(capture.errors.size(), 1u) << c.what;
        EXPECT_NE(capture.errors[0].find(dir.File(c.movedTo)), std::string::npos) << capture.errors[0];
        EXPECT_EQ(mb::test::StoreContents(path),
                  (std::map<std::string, std::string>{{"language", "english"}}));
    }
    Device::SetUtcNowOverride(std::nullopt);
}

// Only a file the store owns by its path is moved: a read-only look at a damaged file changes nothing.
TEST(PrefsFileTest, ReadOnlyOpenOfADamagedFileFailsAndLeavesIt) {
    const TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    WriteFile(path, "not SQLite");
    std::string error;
    const ErrorCapture capture;
    EXPECT_FALSE(Prefs::Open("file:" + path + "?mode=ro", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(ReadFile(path), "not SQLite");
    // One entry in the folder means that neither a moved copy nor a new store was created beside
    // the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
}

bool HasMovedFile(const TempDir& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        if (entry.path().filename().string().find(".corrupt") != std::string::npos) return true;
    return false;
}

// A store locked by another program is busy, not damaged: it stays where it is, and an open
// fails naming it.
TEST(PrefsFileTest, LockedStoreFailsToOpenAndIsNotMoved) {
    const TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    ASSERT_TRUE(Prefs::Open(path));
    ASSERT_TRUE(Prefs::SetString("resetVersion", "beta8"));
    Prefs::Close();

    // A short wait makes the open give up quickly instead of sitting out the default timeout. It
    // is set before Open because the lock is met while opening.
    Prefs::SetBusyTimeout(10);
    mb::test::StoreLock lock(path);
    const ErrorCapture capture;
    std::string error;
    EXPECT_FALSE(Prefs::Open(path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // The message must give the lock as the cause, so that a busy store can't be mistaken for a
    // broken one.
    EXPECT_NE(error.find("locked"), std::string::npos) << error;
    EXPECT_FALSE(HasMovedFile(dir));
    lock.Release();
    Prefs::SetBusyTimeout(PrefsDatabase::DEFAULT_BUSY_TIMEOUT_MS);

    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetString("resetVersion"), "beta8");
    Prefs::Close();
}

// The checked reads tell a read the store failed from an absent key.
TEST(PrefsFileTest, FailedReadIsNotAnAbsentKey) {
    mb::test::SharedMemoryStore store("prefs-failed-read");
    ASSERT_TRUE(Prefs::Open(store.uri));
    ASSERT_TRUE(Prefs::SetString("resetVersion", "beta8"));
    // Stored as 0 but read below with a default of 1, so a result of 0 can have come only from the
    // store.
    ASSERT_TRUE(Prefs::SetInt("tutorialState", 0));

    store.Lock();
    const ErrorCapture capture;
    // An empty optional means that the read failed. Even the key that was never set gives one
    // while locked, since the store can't know that it is absent.
    EXPECT_EQ(Prefs::TryGetString("resetVersion"), std::nullopt);
    EXPECT_EQ(Prefs::TryGetInt("tutorialState", 1), std::nullopt);
    EXPECT_EQ(Prefs::TryGetString("absent"), std::nullopt);
    ASSERT_EQ(capture.errors.size(), 3u);
    EXPECT_NE(capture.errors[2].find("absent"), std::string::npos) << capture.errors[2];
    EXPECT_NE(capture.errors[2].find(store.uri), std::string::npos) << capture.errors[2];

    store.Unlock();
    // With the lock gone, the same calls give the stored values, and the absent key now gives an
    // empty string or the caller's default.
    EXPECT_EQ(Prefs::TryGetString("resetVersion"), "beta8");
    EXPECT_EQ(Prefs::TryGetInt("tutorialState", 1), 0);
    EXPECT_EQ(Prefs::TryGetString("absent"), "");
    EXPECT_EQ(Prefs::TryGetInt("absent", 1), 1);
    Prefs::Close();
    // A closed store counts as a failed read too, unlike GetString, which answers with an empty
    // string.
    EXPECT_EQ(Prefs::TryGetString("resetVersion"), std::nullopt);
}

// Another connection sees none of a group until it commits, then all of it; the hook hears of
// the group's texts after the commit, in order, and of a nested group's only with the outermost.
TEST(PrefsTransactionTest, GroupIsStoredWholeAtTheOutermostCommit) {
    const TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    ASSERT_TRUE(Prefs::Open(path));
    ASSERT_TRUE(Prefs::SetString("gameData", "old run"));
    std::vector<std::string> heard;
    Prefs::SetWriteHook([&heard](std::string_view key, std::string_view) { heard.emplace_back(key); });
    const std::map<std::string, std::string> before{{"gameData", "old run"}};
    {
        Prefs::Transaction outer;
        EXPECT_TRUE(Prefs::SetString("gameData", "new run"));
        {
            Prefs::Transaction inner;
            EXPECT_TRUE(Prefs::SetString("playerData", "new player"));
            EXPECT_TRUE(Prefs::SetInt("tutorialState", 0));
            // An inner commit reports success but only hands its writes to the outer group, so the
            // file and the hook show no change yet.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_EQ(Prefs::GetString("playerData"), "new player");  // its own writes, read back
        EXPECT_EQ(mb::test::StoreContents(path), before);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(outer.Commit());
        // Committing again is accepted and has no further effect: each key is heard once.
        EXPECT_TRUE(outer.Commit());
    }
    Prefs::SetWriteHook(nullptr);
    // The integer tutorialState is missing here though it is stored, because the hook hears texts
    // alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"gameData", "playerData"}));
    EXPECT_EQ(mb::test::StoreContents(path),
              (std::map<std::string, std::string>{
                  {"gameData", "new run"}, {"playerData", "new player"}, {"tutorialState", "0"}}));
    Prefs::Close();
}

// Whatever way a group fails, the store keeps every old value, nothing after the failure is
// written alone, and the hook hears nothing.
TEST(PrefsTransactionTest, FailedGroupLeavesTheStoreAsItWas) {
    // The four ways to fail are a write the database rejects, an inner group dropped without
    // commit, an outer group dropped without commit, and a write lock held elsewhere.
    enum class Fault { REFUSED_WRITE, INNER_LEFT_UNCOMMITTED, OUTER_LEFT_UNCOMMITTED, STORE_LOCKED };
    for (const Fault fault : {Fault::REFUSED_WRITE, Fault::INNER_LEFT_UNCOMMITTED,
                              Fault::OUTER_LEFT_UNCOMMITTED, Fault::STORE_LOCKED}) {
        SCOPED_TRACE(static_cast<int>(fault));
        const TempDir dir;
        const std::string path = dir.File("prefs.sqlite3");
        ASSERT_TRUE(Prefs::Open(path));
        ASSERT_TRUE(Prefs::SetString("a", "old a"));
        ASSERT_TRUE(Prefs::SetString("b_refused", "old b"));
        Prefs::Close();
        if (fault == Fault::REFUSED_WRITE) mb::test::RefuseWritesOfKeysEndingWith(path, "_refused");
        ASSERT_TRUE(Prefs::Open(path));
        Prefs::SetBusyTimeout(10);
        // Another program in the middle of its own write holds the store's write lock.
        std::optional<mb::test::RawStore> otherWriter;
        if (fault == Fault::STORE_LOCKED) {
            otherWriter.emplace(path);
            // BEGIN IMMEDIATE takes SQLite's write lock at once, before any write, and keeps it
            // until this connection ends its transaction or closes.
            otherWriter->Exec("BEGIN IMMEDIATE;");
        }
        int heard = 0;
        Prefs::SetWriteHook([&heard](std::string_view, std::string_view) { ++heard; });
        const ErrorCapture capture;
        bool committed = false;
        {
            Prefs::Transaction group;
            Prefs::SetString("a", "new a");
            {
                Prefs::Transaction inner;
                Prefs::SetString("b_refused", "new b");
                if (fault != Fault::INNER_LEFT_UNCOMMITTED) inner.Commit();
            }
            // In three cases the group has already failed by now, so even a harmless write is
            // refused; otherwise it could be stored on its own. When just the outer commit is left
            // out, nothing has gone wrong yet and the write succeeds.
            EXPECT_EQ(Prefs::SetInt("c", 1), fault == Fault::OUTER_LEFT_UNCOMMITTED);
            if (fault != Fault::OUTER_LEFT_UNCOMMITTED) committed = group.Commit();
        }
        EXPECT_FALSE(committed);
        // Dropping the outer group is a plain rollback and logs nothing, while the other three
        // cases must leave at least one error.
        EXPECT_EQ(capture.errors.empty(), fault == Fault::OUTER_LEFT_UNCOMMITTED);
        Prefs::SetWriteHook(nullptr);
        Prefs::SetBusyTimeout(PrefsDatabase::DEFAULT_BUSY_TIMEOUT_MS);
        // Releases the other connection's lock; the next group needs it in order to write.
        otherWriter.reset();
        EXPECT_EQ(heard, 0);
        EXPECT_EQ(mb::test::StoreContents(path),
                  (std::map<std::string, std::string>{{"a", "old a"}, {"b_refused", "old b"}}));
        // The next group is a fresh start.
        {
            Prefs::Transaction next;
            EXPECT_TRUE(Prefs::SetString("a", "next a"));
            EXPECT_TRUE(next.Commit());
        }
        EXPECT_EQ(Prefs::GetString("a"), "next a");
        Prefs::Close();
    }
}

// A store closed or reopened under an open group takes none of the group's writes.
TEST(PrefsTransactionTest, GroupDoesNotSpillIntoAReopenedStore) {
    const TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    ASSERT_TRUE(Prefs::Open(path));
    const ErrorCapture capture;
    {
        Prefs::Transaction group;
        // Belongs to the connection that Close ends on the next line, so it is rolled back and
        // never reaches the file.
        Prefs::SetString("a", "lost with the old connection");
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(path));
        // The reopened store is healthy, yet the write is refused while the old group object is
        // alive: its caller expects it to be stored with the earlier write, which is lost.
        EXPECT_FALSE(Prefs::SetString("b", "would commit alone"));
        EXPECT_FALSE(group.Commit());
    }
    EXPECT_TRUE(mb::test::StoreContents(path).empty());
    Prefs::Close();
}

}  // namespace
}  // namespace engine
