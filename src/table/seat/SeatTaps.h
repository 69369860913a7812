// What a tap on a seat leads to.
#pragma once

namespace seatTaps {

/// The seat at a display position of the desk, 0 for a node that the desk has not placed. True when it has opened
/// the buy-in dialog.
bool onSit(int position, int seat);
void onInvite();
void onClickHead(int seat);

}  // namespace seatTaps
