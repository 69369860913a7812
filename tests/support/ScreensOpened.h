// Which screens of the game a test has shown. Every class that derives from Screen is known from the game's headers,
// so that a screen added later is counted without new code.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "desktop/driver/Driver.h"

class ScreensOpened {
public:
    /// Every screen class of the game, in alphabetical order: panels, popups and dialogs, and the layers of the scenes.
    static const std::vector<std::string>& all();

    /// The class of a screen, as the others name it.
    static std::string nameOf(const engine::Node& screen);
    /// The classes of the screens that are visible now, in drawing order.
    static std::vector<std::string> onShow(const Driver& driver);

    /// Notes the class of each screen that is visible now. Call it once a frame. Returns the classes of the screens
    /// that were not visible at the last call.
    std::vector<std::string> look(const Driver& driver);
    /// A class that others derive from counts as opened once it or one of them has been, since its code ran then.
    bool hasOpened(std::string_view screen) const;
    /// Of all(), those that have not been opened.
    std::vector<std::string> neverOpened() const;
    /// How many screens of the class have come into view, each counted from a call at which it was not visible.
    int timesOpened(std::string_view screen) const;

private:
    std::set<std::type_index> m_seenClasses;
    std::set<std::string, std::less<>> m_opened;
    std::map<std::string, int, std::less<>> m_openings;
    std::set<const engine::Node*> m_lastOnShow;
};
