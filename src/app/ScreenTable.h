// The screens that no button reaches, by the class names they are known by, so that a driver can open them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Each folder registers its unreached screens when its routes are filled; `open` puts one over the running scene.
class ScreenTable {
public:
    static ScreenTable& shared();

    /// A later registration of the same name replaces the earlier one.
    void add(std::string name, std::function<void()> open);
    /// False, and nothing opens, for a name that nothing registered or while no scene runs.
    bool open(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::function<void()>, std::less<>> m_screens;
};
