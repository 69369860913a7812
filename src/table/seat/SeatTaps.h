// What a tap on a seat leads to.
#pragma once

namespace seatTaps {

/// True when it has opened the buy-in dialog.
bool onSit(int position);
void onInvite();
void onClickHead(int seat);

}  // namespace seatTaps
