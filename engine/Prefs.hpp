#pragma once
// The player's preferences: a small key-value store kept in one SQLite database.
//
// Each key holds either a string or an int; reading a key as the other kind gives the default,
// and setting it replaces the value together with its kind. A write commits on its own, or with
// the others of its Prefs::Transaction; a write that fails (disk full, read-only file) leaves the
// previous value in place; the failure is logged with the key and reported by the return value. A read that
// fails (the file is locked by another program, an I/O error) is logged too; the checked reads tell it from
// an absent key.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One open preferences database with its prepared statements. The game uses the static Prefs
// API below; this class is there for code that needs a store of its own.
class PrefsDatabase {
public:
    // How long a statement waits for another connection's lock before it fails as busy.
    static constexpr int DEFAULT_BUSY_TIMEOUT_MS = 2000;

    // `path` may be ":memory:" or a "file:" URI (e.g. "file:prefs.db?mode=ro").
    // Returns nullptr and fills `error` (naming the path) when the database cannot be used.
    // A plain file path holding something that is not a sound database (another kind of file, a
    // database that fails its integrity check) is moved aside to "<path>.corrupt-YYYYMMDD-HHMMSS"
    // (UTC) and a fresh database is started in its place; the log names the moved file.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, std::string* error = nullptr,
                                               int busyTimeoutMs = DEFAULT_BUSY_TIMEOUT_MS);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // nullopt when the store could not be read; an absent key (or one of the other kind) reads
    // as the empty text or the default.
    std::optional<std::string> TryGetString(std::string_view key) const;
    std::optional<int> TryGetInt(std::string_view key, int defaultValue = 0) const;

    std::string GetString(std::string_view key) const;
    bool SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool SetInt(std::string_view key, int value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    void SetBusyTimeout(int milliseconds);

    // One transaction over the following writes. Begin takes the write lock at once, so a store
    // locked by another program fails here rather than halfway through. Rollback is harmless when
    // the transaction has already ended.
    bool Begin();
    bool Commit();
    void Rollback();

    const std::string& Path() const { return path_; }

private:
    struct Statements;
    PrefsDatabase(std::string path, sqlite3* db);
    static std::unique_ptr<PrefsDatabase> OpenOnce(const std::string& path, int busyTimeoutMs,
                                                   std::string& error, bool& damaged);

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
    std::unique_ptr<Statements> statements_;
};

// The game's preferences store over one open database.
class Prefs {
public:
    // Replaces any open database only once the new one is usable.
    static bool Open(const std::string& path, std::string* error = nullptr);
    static void Close();
    static bool IsOpen();
    // The open database's path, empty when none is open.
    static std::string Path();
    // For the open database and the ones opened later; tests shorten it.
    static void SetBusyTimeout(int milliseconds);

    // With no database open reads give the default and writes fail with a logged error.
    static std::string GetString(std::string_view key);
    static bool SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool SetInt(std::string_view key, int value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();

    // nullopt when the value could not be read, also when no database is open.
    static std::optional<std::string> TryGetString(std::string_view key);
    static std::optional<int> TryGetInt(std::string_view key, int defaultValue = 0);

    // Sees every text that was written and committed, in order; for tools that follow what a run
    // stores (the simulator's digest). One hook at a time; null removes it.
    using WriteHook = std::function<void(std::string_view key, std::string_view value)>;
    static void SetWriteHook(WriteHook hook);

    // Makes the writes done while it lives reach the store together or not at all: a crash, a kill
    // or a power loss leaves all of them or none. One nested in another joins the outermost, which
    // alone commits. Any write of the group that fails, or an inner one left without Commit, fails
    // the whole group: later writes of it are refused, and the outermost rolls everything back.
    // Leaving the outermost without Commit rolls back too. The write hook sees the group's texts
    // only after they are committed. It belongs to the thread that made it; other threads' calls
    // wait until it ends.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // True when the group's writes are stored (for a nested one: none has failed so far).
        // Only the first call acts; later calls repeat its answer.
        bool Commit();

    private:
        void End(bool commit);
        bool ended_ = false;
        bool committed_ = false;
    };
};

}  // namespace engine
