#pragma once
// Faults of a preferences store file made by SQLite itself, so the store's own code meets them:
// another connection holding the file locked, writes refused by a trigger, and a raw look at what
// the file holds. Tests run as root, which ignores file modes, so nothing here uses them.
#include <sqlite3.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace mb::test {

// An open connection of the test's own to a store file.
class RawStore {
public:
    explicit RawStore(const std::string& path, int flags = SQLITE_OPEN_READWRITE) {
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            const std::string error = sqlite3_errmsg(db_);
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + path + ": " + error);
        }
    }
    ~RawStore() { sqlite3_close(db_); }
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    void Exec(const std::string& sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string error = message ? message : "unknown error";
            sqlite3_free(message);
            throw std::runtime_error(sql + ": " + error);
        }
    }

    // Every key with its value as text (ints in decimal).
    std::map<std::string, std::string> Contents() {
        std::map<std::string, std::string> out;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs;", -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("cannot list the store: ") + sqlite3_errmsg(db_));
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            out[key ? key : ""] = value ? value : "";
        }
        sqlite3_finalize(statement);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

inline std::map<std::string, std::string> StoreContents(const std::string& path) {
    return RawStore(path, SQLITE_OPEN_READONLY).Contents();
}

// Holds a store file locked the way another running copy of the game would: opening it, and
// every read and write, fails as busy until Release. Lock it while the game has it closed.
class StoreLock {
public:
    explicit StoreLock(const std::string& path) : store_(std::make_unique<RawStore>(path)) {
        store_->Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;");
    }
    void Release() { store_.reset(); }
    bool Held() const { return store_ != nullptr; }

private:
    std::unique_ptr<RawStore> store_;
};

// A store in memory that the game opens by `uri` while the test keeps a connection of its own
// to it. That connection can hold the table locked for writing: every read and write of the
// game's connection then fails (at once, without a busy wait) until Unlock.
class SharedMemoryStore {
public:
    explicit SharedMemoryStore(const std::string& name)
        : uri("file:" + name + "?mode=memory&cache=shared"),
          keeper_(uri, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI) {}

    // The game's store must be open, so that its table exists.
    void Lock() { keeper_.Exec("BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES('~lock', 1, '');"); }
    void Unlock() { keeper_.Exec("ROLLBACK;"); }
    std::map<std::string, std::string> Contents() { return keeper_.Contents(); }

    const std::string uri;

private:
    RawStore keeper_;
};

// From now on the store refuses every write of a key ending in `suffix`.
inline void RefuseWritesOfKeysEndingWith(const std::string& path, const std::string& suffix) {
    RawStore(path).Exec("CREATE TRIGGER refuse_writes BEFORE INSERT ON prefs WHEN substr(NEW.key, -" +
                        std::to_string(suffix.size()) + ") = '" + suffix +
                        "' BEGIN SELECT RAISE(ABORT, 'write refused by the test'); END;");
}

}  // namespace mb::test
