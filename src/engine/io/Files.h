// Finds and reads the files of the bundle, and writes files to the data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The setters are for start-up; after that any thread may use the rest.
class Files {
public:
    static void setBundleFolder(std::string folder);
    /// Folders of the bundle to look in, in order; "" is its root.
    static void setSearchPaths(std::vector<std::string> paths);
    /// Makes the folder when it is missing.
    static void setWritableFolder(std::string folder);
    /// Ends with "/".
    static const std::string& writableFolder();

    /// The path of a file of the bundle; an absolute name is its own path. Empty when there is no such file.
    static std::string fullPath(std::string_view name);
    static bool exists(std::string_view name) { return !fullPath(name).empty(); }
    static std::optional<std::string> read(std::string_view name);

    /// Replaces the file in one step, readable by its owner only, making its folder first. Logs a failure.
    static bool write(const std::string& path, std::string_view contents);
};

}  // namespace engine
