// The login server's answers to a login, up to the role data that end it.
#pragma once

#include "proto/Login.h"
#include "proto/Role.h"

namespace handlers {

void OnLoginResult(const Proto::ListView<Proto::stLoginResult>& answer);
void OnLoginKicked(const Proto::stLoginKicked& kick);
void OnInitRoleCmd(const Proto::stInitRole& init);
void onRespstEverLoginS(const Proto::stEverLogin& notice);

}  // namespace handlers
