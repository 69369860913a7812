// The whole game outside a test, for the fuzzers and the benchmarks.
#pragma once

#include "support/Journey.h"

class RunningGame : public Journey {
public:
    enum class Place { MainMenu, Hall, Table };

    using Journey::audio;
    using Journey::driver;
    using Journey::java;
    using Journey::servers;
    using Journey::table;
    using Journey::waitFor;

    /// Ends whatever session there is and logs in afresh. At the table, nine are seated and a hand is under way.
    void startOverAt(Place place);
    /// Within the session, as a player goes: from the menu to the hall or a table, and from there back.
    void goOnTo(Place place);
    /// Whether that scene still runs on a living session.
    bool isAt(Place place) const;

private:
    void TestBody() override {}
    void prepareFullTable();

    bool m_isTablePrepared = false;
};
