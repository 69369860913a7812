// The scenes of the game. Exactly one runs at a time.
#pragma once

enum class SceneType {
    None = 0,
    Splash = 1,
    Login = 2,
    Loading = 3,
    MainMenu = 4,
    MainHall = 5,
    Table = 6,
    CityHall = 7,
    Logo = 8,
    TournamentHall = 9,
    ClubHall = 10,
};
