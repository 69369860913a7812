// What the player has typed into the login scene or the binding dialog, for the requests that follow.
#pragma once

#include <string>

inline std::string g_kw_inputAccount;  ///< The phone number.
inline std::string g_kw_inputPwd;
inline std::string g_kw_inputComfirm;  ///< The SMS code.
