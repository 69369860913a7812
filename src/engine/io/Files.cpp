/*
 * Looks names up in the bundle through the search paths, reads files whole, and writes by way of a
 * draft that is renamed over the target. All calls share one Folders, which no lock guards.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path bundle;
    std::vector<std::string> searchPaths{""};
    std::string writable;
};

Folders& folders() {
    static auto* instance = new Folders;
    return *instance;
}

bool isFile(const fs::path& path) {
    // With an error code, a path that can't be examined counts as no file instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        // write() may take only part: of 100 bytes it might take 60, and the next round offers the
        // other 40. An interrupted call is simply tried again.
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(written);
    }
    // Puts the data on disk before the rename, so that a crash can't leave the new name on
    // incomplete contents.
    return ::fdatasync(descriptor) == 0;
}

}  // namespace

void Files::setBundleFolder(std::string folder) {
    folders().bundle = fs::absolute(folder);
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    folders().searchPaths = std::move(paths);
}

void Files::setWritableFolder(std::string folder) {
    std::error_code error;
    folder = fs::absolute(folder, error).string();
    fs::create_directories(folder, error);
    if (error) log::warning("cannot make the data folder {}: {}", folder, error.message());
    // The closing slash lets a file name be appended directly. The folder is kept even when making
    // it failed.
    folders().writable = folder.ends_with('/') ? folder : folder + '/';
}

const std::string& Files::writableFolder() {
    return folders().writable;
}

std::string Files::fullPath(std::string_view name) {
    if (name.starts_with('/')) return isFile(name) ? std::string(name) : "";
    for (const std::string& searchPath : folders().searchPaths) {
        // The first folder that has the file wins. An absolute search path replaces the bundle
        // folder.
        const fs::path path = folders().bundle / searchPath / name;
        if (isFile(path)) return path.string();
    }
    return "";
}

std::optional<std::string> Files::read(std::string_view name) {
    // Opening at the end makes tellg() give the size. An empty file yields an empty string, not
    // nullopt.
    std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
    if (!file || file.tellg() < 0) return std::nullopt;
    std::string contents(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(contents.data(), std::ssize(contents))) return std::nullopt;
    return contents;
}

bool Files::write(const std::string& path, std::string_view contents) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // The draft lies beside the target because rename() can't cross file systems.
    std::string draft = path + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);  // Mode 0600.
    const bool saved = descriptor >= 0 && writeAll(descriptor, contents) && ::rename(draft.c_str(), path.c_str()) == 0;
    // Logged before close(), which could change errno.
    if (!saved) log::warning("cannot write {}: {}", path, std::generic_category().message(errno));
    if (descriptor >= 0) {
        ::close(descriptor);
        if (!saved) ::unlink(draft.c_str());
    }
    return saved;
}

}  // namespace engine
