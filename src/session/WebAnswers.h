// The answers of the web services that need reading before an event can carry them.
#pragma once

#include "net/CHttpHandle.h"

namespace handlers {

void HandleLoginCommand(const HttpAnswer& answer);
void HandleRequestGetConfirm(const HttpAnswer& answer);
void HandleRequestGetCheckSessionData(const HttpAnswer& answer);
void HandleRequestKzoId(const HttpAnswer& answer);
void HandleRequestBinding(const HttpAnswer& answer);
void HandleRequestBindingGetconform(const HttpAnswer& answer);
void HandleRequestGetHeadIcon(const HttpAnswer& answer);
void HandleRequestChangedHeadIcon(const HttpAnswer& answer);
void HandleRequestGetRankInfo(const HttpAnswer& answer);
void HandleMailBody(const HttpAnswer& answer);
/// The voice server has stored a recording; the table is told its name.
void HandleSoundMeterCommand(const HttpAnswer& answer);

}  // namespace handlers
