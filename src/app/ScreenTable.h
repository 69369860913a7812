// The screens that no button reaches, and a few that one does, by the class names they are known by, so that a driver
// can open them.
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

    /// Whether a button of the game leads to the screen as well as `open` does.
    enum class Reach { OnlyByName, AlsoByButton };

    /// A later registration of the same name replaces the earlier one.
    void add(std::string name, std::function<void()> open, Reach reach = Reach::OnlyByName);
    /// False, and nothing opens, for a name that nothing registered or while no scene runs.
    bool open(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> names() const;
    /// False for a name that nothing registered.
    bool isReachedByButton(std::string_view name) const;

private:
    struct Entry {
        std::function<void()> open;
        Reach reach;
    };
    std::map<std::string, Entry, std::less<>> m_screens;
};
