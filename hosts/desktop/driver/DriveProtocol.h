// The commands of --drive: one line in, one line of JSON out. docs/driver.md lists them.
#pragma once

#include <string>
#include <string_view>

#include "desktop/driver/Driver.h"

class DriveProtocol {
public:
    explicit DriveProtocol(Driver& driver) : m_driver(driver) {}

    /// Carries out a command. The answer has no line feed.
    std::string answer(std::string_view line);
    bool hasQuit() const { return m_quit; }

private:
    /// Returns the members that follow "ok", each after a comma.
    std::string execute(std::string_view command, std::string_view argument);
    std::string tree() const;

    Driver& m_driver;
    bool m_quit = false;
};
