#pragma once
// The player's preferences: a small key-value store kept in one SQLite database.
//
// Each key holds either a string or an int; reading a key as the other kind gives the default,
// and setting it replaces the value together with its kind. Every write commits on its own, so
// a write that fails (disk full, read-only file) leaves the previous value in place; the failure
// is logged with the key and reported by the return value.
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One open preferences database with its prepared statements. The game uses the static Prefs
// API below; this class is there for code that needs a store of its own.
class PrefsDatabase {
public:
    // `path` may be ":memory:" or a "file:" URI (e.g. "file:prefs.db?mode=ro").
    // Returns nullptr and fills `error` (naming the path) when the database cannot be used.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, std::string* error = nullptr);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    std::string GetString(std::string_view key) const;
    bool SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool SetInt(std::string_view key, int value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    const std::string& Path() const { return path_; }

private:
    struct Statements;
    PrefsDatabase(std::string path, sqlite3* db);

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

    // With no database open reads give the default and writes fail with a logged error.
    static std::string GetString(std::string_view key);
    static bool SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool SetInt(std::string_view key, int value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
};

}  // namespace engine
