// What the player does on their turn. Each sends its request and ends the turn at once, without waiting for the
// server's echo. Without a seat they do nothing.
#pragma once

#include "state/table/GameData.h"

namespace TurnActions {

void onFold();
/// Checks when nothing is owed, else folds.
void OnSendCheckOrFold(bool timedOut);
/// Checks, calls, or goes all-in when the call takes the whole stack.
void OnSendAlwaysCall();
/// Adds `amount` to the player's bet, which is an all-in when it takes the whole stack.
void raiseBy(Chips amount);
/// The same as a raise even then.
void sendRaise(Chips amount);
void goAllIn();
/// An all-in that puts in no more than the richest opponent can match.
void OnSendAllIn();

}  // namespace TurnActions
