// Which screens of the game a test has shown. Every class that derives from Screen is known from the game's headers,
// so that a screen added later is counted without new code.
#pragma once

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

    /// The classes of the screens that are visible now, in drawing order.
    static std::vector<std::string> onShow(const Driver& driver);

    /// Notes the class of each screen that is visible now. Call it once a frame.
    void look(const Driver& driver);
    /// A class that others derive from counts as opened once it or one of them has been, since its code ran then.
    bool hasOpened(std::string_view screen) const;
    /// Of all(), those that have not been opened.
    std::vector<std::string> neverOpened() const;

private:
    std::set<std::type_index> m_seenClasses;
    std::set<std::string, std::less<>> m_opened;
};
