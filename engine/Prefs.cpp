#include "engine/Prefs.hpp"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Device.hpp"
#include "engine/Log.hpp"

namespace engine {

namespace {

// Stored in the `kind` column so that a key read as the wrong kind can give the default.
enum class ValueKind : int { STRING = 1, INT = 2 };

using StatementPtr = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Puts a prepared statement back to its unbound, unstarted state whatever way a call leaves.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    bool BindText(int index, std::string_view text) {
        if (!std::in_range<int>(text.size())) return false;
        return sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    bool BindInt(int index, int value) { return sqlite3_bind_int(statement_, index, value) == SQLITE_OK; }
    bool BindKey(std::string_view key) { return BindText(1, key); }
    bool BindKind(ValueKind kind) { return BindInt(2, static_cast<int>(kind)); }
    sqlite3_stmt* Get() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

std::string ErrorText(sqlite3* db) {
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// What SQLite says of a file that is not a database, or of one whose pages no longer fit.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The quick form of the integrity check reads every page: a store is a few kilobytes.
bool PassesIntegrityCheck(sqlite3* db, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &raw, nullptr);
    const StatementPtr statement(raw, sqlite3_finalize);
    if (code != SQLITE_OK) return false;
    code = sqlite3_step(raw);
    if (code != SQLITE_ROW) return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    code = SQLITE_OK;
    if (text != nullptr && std::string_view(text) == "ok") return true;
    code = SQLITE_CORRUPT;
    return false;
}

// ":memory:" and "file:" URIs are SQLite's own names, not files the store may move.
bool IsPlainFilePath(const std::string& path) {
    return !path.empty() && path != ":memory:" && path.rfind("file:", 0) != 0;
}

std::string UtcStamp() {
    const std::time_t now = Device::Clock::to_time_t(Device::UtcNow());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Keeps the damaged file (and its write-ahead log, which belongs to it) beside the store for a
// later look, so that a fresh store can start at the path. Returns the new name, empty on failure.
std::string MoveAside(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    const std::string stem = path + ".corrupt-" + UtcStamp();
    std::string target = stem;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n)
        target = stem + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", target + "-wal", ec);
    fs::remove(path + "-shm", ec);
    return target;
}

}  // namespace

struct PrefsDatabase::Statements {
    StatementPtr select{nullptr, sqlite3_finalize};
    StatementPtr upsert{nullptr, sqlite3_finalize};
    StatementPtr deleteKey{nullptr, sqlite3_finalize};
    StatementPtr deleteAll{nullptr, sqlite3_finalize};
};

PrefsDatabase::PrefsDatabase(std::string path, sqlite3* db)
    : path_(std::move(path)), db_(db, sqlite3_close_v2), statements_(std::make_unique<Statements>()) {}

// Statements are declared after the handle, so they are finalized before it closes.
PrefsDatabase::~PrefsDatabase() = default;

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, std::string* error,
                                                   int busyTimeoutMs) {
    std::string why;
    bool damaged = false;
    auto result = OpenOnce(path, busyTimeoutMs, why, damaged);
    if (result == nullptr && damaged && IsPlainFilePath(path)) {
        std::string moveError;
        const std::string moved = MoveAside(path, moveError);
        if (moved.empty()) {
            why += "; it could not be moved aside: " + moveError;
        } else {
            Log::Error("Prefs: '" + path + "' is not a usable database (" + why + "); moved it to '" + moved +
                       "' and started a fresh store");
            damaged = false;
            result = OpenOnce(path, busyTimeoutMs, why, damaged);
        }
    }
    if (result == nullptr && error != nullptr)
        *error = "cannot open preferences database '" + path + "': " + why;
    return result;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenOnce(const std::string& path, int busyTimeoutMs,
                                                       std::string& error, bool& damaged) {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
    const int openResult = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // The handle is ours even when opening fails.
    std::unique_ptr<PrefsDatabase> result(new PrefsDatabase(path, raw));
    const auto fail = [&](std::string_view what, int code) -> std::unique_ptr<PrefsDatabase> {
        error =
            std::string(what) + ": " + (code == SQLITE_CORRUPT ? "integrity check failed" : ErrorText(raw));
        damaged = IsDamage(code);
        return nullptr;
    };
    if (openResult != SQLITE_OK) return fail("open failed", openResult);

    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    int code = SQLITE_OK;
    if (!PassesIntegrityCheck(raw, code)) return fail("cannot read", code);
    // WAL with full sync: a committed write survives a crash or power loss, and readers never
    // see half of one. A read-only file cannot change mode, which is fine for reading.
    if (!Exec(raw, "PRAGMA journal_mode=WAL;"))
        Log::Warning("Prefs: journal mode not changed for '" + path + "': " + ErrorText(raw));
    if (!Exec(raw, "PRAGMA synchronous=FULL;"))
        Log::Warning("Prefs: synchronous mode not set for '" + path + "': " + ErrorText(raw));
    if (!Exec(raw,
              "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
              "value) WITHOUT ROWID;"))
        return fail("cannot create table", sqlite3_extended_errcode(raw));

    const auto prepare = [&](const char* sql, StatementPtr& out) {
        sqlite3_stmt* statement = nullptr;
        const bool ok =
            sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK;
        out.reset(statement);
        return ok;
    };
    Statements& s = *result->statements_;
    if (!prepare("SELECT kind, value FROM prefs WHERE key = ?1;", s.select) ||
        !prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3);", s.upsert) ||
        !prepare("DELETE FROM prefs WHERE key = ?1;", s.deleteKey) ||
        !prepare("DELETE FROM prefs;", s.deleteAll))
        return fail("cannot prepare statements", sqlite3_extended_errcode(raw));
    return result;
}

void PrefsDatabase::SetBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_.get(), milliseconds);
}

std::optional<std::string> PrefsDatabase::TryGetString(std::string_view key) const {
    StatementUse use(statements_->select.get());
    if (!use.BindKey(key)) return std::string();
    sqlite3_stmt* statement = use.Get();
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        if (sqlite3_column_int(statement, 0) != static_cast<int>(ValueKind::STRING)) return std::string();
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        if (text == nullptr) return std::string();
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
    }
    if (step == SQLITE_DONE) return std::string();
    Log::Error("Prefs: could not read '" + std::string(key) + "' from '" + path_ +
               "': " + ErrorText(db_.get()));
    return std::nullopt;
}

std::optional<int> PrefsDatabase::TryGetInt(std::string_view key, int defaultValue) const {
    StatementUse use(statements_->select.get());
    if (!use.BindKey(key)) return defaultValue;
    sqlite3_stmt* statement = use.Get();
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        if (sqlite3_column_int(statement, 0) != static_cast<int>(ValueKind::INT) ||
            sqlite3_column_type(statement, 1) != SQLITE_INTEGER)
            return defaultValue;
        const sqlite3_int64 value = sqlite3_column_int64(statement, 1);
        return std::in_range<int>(value) ? static_cast<int>(value) : defaultValue;
    }
    if (step == SQLITE_DONE) return defaultValue;
    Log::Error("Prefs: could not read '" + std::string(key) + "' from '" + path_ +
               "': " + ErrorText(db_.get()));
    return std::nullopt;
}

std::string PrefsDatabase::GetString(std::string_view key) const {
    return TryGetString(key).value_or(std::string());
}

int PrefsDatabase::GetInt(std::string_view key, int defaultValue) const {
    return TryGetInt(key, defaultValue).value_or(defaultValue);
}

// Each write is a single statement in autocommit mode, which SQLite runs as its own transaction:
// it commits whole or rolls back and leaves the old value.
bool PrefsDatabase::SetString(std::string_view key, std::string_view value) {
    StatementUse use(statements_->upsert.get());
    const bool bound = use.BindKey(key) && use.BindKind(ValueKind::STRING) && use.BindText(3, value);
    if (bound && sqlite3_step(use.Get()) == SQLITE_DONE) return true;
    Log::Error("Prefs: could not write '" + std::string(key) + "' to '" + path_ +
               "': " + ErrorText(db_.get()));
    return false;
}

bool PrefsDatabase::SetInt(std::string_view key, int value) {
    StatementUse use(statements_->upsert.get());
    const bool bound = use.BindKey(key) && use.BindKind(ValueKind::INT) && use.BindInt(3, value);
    if (bound && sqlite3_step(use.Get()) == SQLITE_DONE) return true;
    Log::Error("Prefs: could not write '" + std::string(key) + "' to '" + path_ +
               "': " + ErrorText(db_.get()));
    return false;
}

bool PrefsDatabase::DeleteKey(std::string_view key) {
    StatementUse use(statements_->deleteKey.get());
    if (use.BindKey(key) && sqlite3_step(use.Get()) == SQLITE_DONE) return true;
    Log::Error("Prefs: could not delete '" + std::string(key) + "' from '" + path_ +
               "': " + ErrorText(db_.get()));
    return false;
}

bool PrefsDatabase::DeleteAll() {
    StatementUse use(statements_->deleteAll.get());
    if (sqlite3_step(use.Get()) == SQLITE_DONE) return true;
    Log::Error("Prefs: could not delete all keys from '" + path_ + "': " + ErrorText(db_.get()));
    return false;
}

bool PrefsDatabase::Begin() {
    if (Exec(db_.get(), "BEGIN IMMEDIATE;")) return true;
    Log::Error("Prefs: could not start a transaction on '" + path_ + "': " + ErrorText(db_.get()));
    return false;
}

// In WAL mode the commit appends the group's pages and then one commit frame: a kill before that
// frame is synced leaves none of the group.
bool PrefsDatabase::Commit() {
    if (Exec(db_.get(), "COMMIT;")) return true;
    Log::Error("Prefs: could not commit to '" + path_ + "': " + ErrorText(db_.get()));
    Rollback();
    return false;
}

void PrefsDatabase::Rollback() {
    // Some failures (disk full, I/O errors) have already rolled the transaction back.
    if (sqlite3_get_autocommit(db_.get()) != 0) return;
    if (!Exec(db_.get(), "ROLLBACK;"))
        Log::Error("Prefs: could not roll back on '" + path_ + "': " + ErrorText(db_.get()));
}

namespace {

// Recursive: an open transaction holds it, and its thread goes on calling Prefs.
struct SharedPrefs {
    std::recursive_mutex mutex;
    std::unique_ptr<PrefsDatabase> database;
    // Counts the databases opened, so that a transaction notices when its own was replaced.
    unsigned long long opened = 0;
    int busyTimeoutMs = PrefsDatabase::DEFAULT_BUSY_TIMEOUT_MS;
    Prefs::WriteHook writeHook;

    // The open transaction: how deep it nests, the database it began on, whether a write of it
    // failed, and the texts it wrote, for the hook once they are committed.
    int transactionDepth = 0;
    unsigned long long transactionDatabase = 0;
    bool transactionFailed = false;
    std::vector<std::pair<std::string, std::string>> pendingHookTexts;

    bool InFailedTransaction() const { return transactionDepth > 0 && transactionFailed; }
};

SharedPrefs& Shared() {
    static SharedPrefs shared;
    return shared;
}

bool ReportNotOpen(std::string_view key) {
    Log::Error("Prefs: no database open to write '" + std::string(key) + "'");
    return false;
}

bool ReportGroupFailed(std::string_view key) {
    Log::Error("Prefs: '" + std::string(key) + "' not written: an earlier write of its transaction failed");
    return false;
}

// Runs one write of the caller, who holds the lock. Inside a transaction a failure fails the
// group, and once the group has failed nothing more of it reaches the store: its transaction may
// never have begun, and a write then would commit alone.
template <class Write>
bool GuardedWrite(SharedPrefs& shared, std::string_view key, const Write& write) {
    if (shared.InFailedTransaction()) return ReportGroupFailed(key);
    if (!shared.database) {
        if (shared.transactionDepth > 0) shared.transactionFailed = true;
        return ReportNotOpen(key);
    }
    if (shared.transactionDepth > 0 && shared.transactionDatabase != shared.opened) {
        shared.transactionFailed = true;
        Log::Error("Prefs: '" + std::string(key) +
                   "' not written: the store was reopened inside its transaction");
        return false;
    }
    const bool ok = write(*shared.database);
    if (!ok && shared.transactionDepth > 0) shared.transactionFailed = true;
    return ok;
}

}  // namespace

bool Prefs::Open(const std::string& path, std::string* error) {
    auto& shared = Shared();
    int busyTimeoutMs = 0;
    {
        std::lock_guard lock(shared.mutex);
        busyTimeoutMs = shared.busyTimeoutMs;
    }
    auto database = PrefsDatabase::Open(path, error, busyTimeoutMs);
    if (database == nullptr) return false;
    std::lock_guard lock(shared.mutex);
    shared.database = std::move(database);
    ++shared.opened;
    return true;
}

void Prefs::Close() {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    shared.database.reset();
}

bool Prefs::IsOpen() {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    return shared.database != nullptr;
}

std::string Prefs::Path() {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    return shared.database ? shared.database->Path() : std::string();
}

void Prefs::SetBusyTimeout(int milliseconds) {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    shared.busyTimeoutMs = milliseconds;
    if (shared.database) shared.database->SetBusyTimeout(milliseconds);
}

std::optional<std::string> Prefs::TryGetString(std::string_view key) {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    if (shared.database) return shared.database->TryGetString(key);
    Log::Error("Prefs: no database open to read '" + std::string(key) + "'");
    return std::nullopt;
}

std::optional<int> Prefs::TryGetInt(std::string_view key, int defaultValue) {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    if (shared.database) return shared.database->TryGetInt(key, defaultValue);
    Log::Error("Prefs: no database open to read '" + std::string(key) + "'");
    return std::nullopt;
}

std::string Prefs::GetString(std::string_view key) {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    return shared.database ? shared.database->GetString(key) : std::string();
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    auto& shared = Shared();
    WriteHook hook;
    {
        std::lock_guard lock(shared.mutex);
        if (!GuardedWrite(shared, key, [&](PrefsDatabase& db) { return db.SetString(key, value); }))
            return false;
        if (shared.transactionDepth > 0) {
            shared.pendingHookTexts.emplace_back(key, value);
            return true;
        }
        hook = shared.writeHook;
    }
    // Called outside the lock, so the hook may read the store.
    if (hook) hook(key, value);
    return true;
}

void Prefs::SetWriteHook(WriteHook hook) {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    shared.writeHook = std::move(hook);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    return shared.database ? shared.database->GetInt(key, defaultValue) : defaultValue;
}

bool Prefs::SetInt(std::string_view key, int value) {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    return GuardedWrite(shared, key, [&](PrefsDatabase& db) { return db.SetInt(key, value); });
}

bool Prefs::DeleteKey(std::string_view key) {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    return GuardedWrite(shared, key, [&](PrefsDatabase& db) { return db.DeleteKey(key); });
}

bool Prefs::DeleteAll() {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    return GuardedWrite(shared, "*", [](PrefsDatabase& db) { return db.DeleteAll(); });
}

Prefs::Transaction::Transaction() {
    auto& shared = Shared();
    shared.mutex.lock();
    if (shared.transactionDepth++ > 0) return;
    shared.transactionFailed = false;
    shared.pendingHookTexts.clear();
    shared.transactionDatabase = shared.opened;
    // Without a database the group fails at its first write, as a lone write would.
    if (shared.database && !shared.database->Begin()) shared.transactionFailed = true;
}

Prefs::Transaction::~Transaction() {
    if (!ended_) End(false);
}

bool Prefs::Transaction::Commit() {
    if (!ended_) End(true);
    return committed_;
}

void Prefs::Transaction::End(bool commit) {
    ended_ = true;
    auto& shared = Shared();
    if (--shared.transactionDepth > 0) {
        if (!commit) shared.transactionFailed = true;
        committed_ = commit && !shared.transactionFailed;
        shared.mutex.unlock();
        return;
    }

    const bool sameDatabase = shared.database && shared.transactionDatabase == shared.opened;
    if (commit && !shared.transactionFailed && sameDatabase) {
        committed_ = shared.database->Commit();
    } else {
        committed_ = false;
        // A replaced database rolled its open transaction back when it closed.
        if (sameDatabase) shared.database->Rollback();
        if (commit) Log::Error("Prefs: a transaction was rolled back, since a write of it failed");
    }
    std::vector<std::pair<std::string, std::string>> texts = std::move(shared.pendingHookTexts);
    shared.pendingHookTexts.clear();
    const WriteHook hook = committed_ ? shared.writeHook : WriteHook();
    shared.mutex.unlock();
    // Outside the lock, as for a lone write, so the hook may read the store.
    if (hook)
        for (const auto& [key, value] : texts)
            hook(key, value);
}

}  // namespace engine
