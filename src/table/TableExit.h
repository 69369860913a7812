// The ways out of a table, once any question has been answered. All lead through the loading scene.
#pragma once

namespace TableExit {

/// Tells the server and goes back to where the player came from.
void leave();
/// The same without a request.
void goBack();
/// Asks the server for another table of the same kind.
void changeTable();
/// From a tournament table that the server has already closed.
void goToTournamentHall();

}  // namespace TableExit
