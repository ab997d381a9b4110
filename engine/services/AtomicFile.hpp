#pragma once
// Small file helpers for the data folder: a reader, and a writer that never leaves a half-written
// file behind (a crash mid-write keeps the previous contents).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes to a temporary file beside `path`, flushes it to disk, then renames it over `path`.
// Creates the parent folder. False with a message naming the file when any step fails.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error);

// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
