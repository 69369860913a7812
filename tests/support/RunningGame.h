// The whole game outside a test, for the fuzzers and the benchmarks.
#pragma once

#include "support/Journey.h"

class RunningGame : public Journey {
public:
    /// The slot machine is a window over the main menu; the others are scenes of their own. The match table is a
    /// table of the quick multi-table match, under way.
    enum class Place { MainMenu, Hall, CityHall, TournamentHall, ClubHall, Table, SlotMachine, MatchTable };
    static constexpr std::array kPlaces{Place::MainMenu, Place::Hall,  Place::CityHall,    Place::TournamentHall,
                                        Place::ClubHall, Place::Table, Place::SlotMachine, Place::MatchTable};

    using Journey::audio;
    using Journey::driver;
    using Journey::java;
    using Journey::launch;
    using Journey::servers;
    using Journey::table;
    using Journey::waitFor;

    /// Ends whatever session there is and logs in afresh. At the table, nine are seated and a hand is under way.
    void startOverAt(Place place);
    /// Within the session, as a player goes: through the main menu's buttons to a hall or the slot machine, by quick
    /// start to a table, by the start notice of a match that he has signed up for to its table, and from there back.
    void goOnTo(Place place);
    /// Whether that place is still open on a living session.
    bool isAt(Place place) const;

private:
    void TestBody() override {}
    void prepareFullTable();
    void enterMatch();

    bool m_isTablePrepared = false;
};
