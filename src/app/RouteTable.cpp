/*
 * Fills the shared route table by running each folder's filler in turn, service routes first.
 */
#include "app/RouteTable.h"

#include "app/routes/FolderRoutes.h"

void fillRoutes() {
    fillServiceRoutes();
    fillAccountRoutes();
    fillLobbyRoutes();
    fillTableRoutes();
    fillShopRoutes();
    fillActivityRoutes();
    fillSocialRoutes();
    fillClubRoutes();
    fillTournamentRoutes();
}
