// The routes that each folder serves, one file a folder, so that a screen's routes stand beside its kind.
#pragma once

void fillAccountRoutes();
void fillLobbyRoutes();
void fillTableRoutes();
void fillShopRoutes();
void fillActivityRoutes();
void fillSocialRoutes();
void fillClubRoutes();
void fillTournamentRoutes();
/// The session, the platform, the kit and the state.
void fillServiceRoutes();
