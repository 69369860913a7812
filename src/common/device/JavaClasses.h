// The classes and objects of the Java side that the game calls. JavaMethods.h lists their methods.
#pragma once

#include "engine/host/JavaBridge.h"

namespace Java {

inline constexpr engine::JavaTarget kMain{"com/tamrel/durnhold/Durnhold"};
/// The running instance of the main class.
inline constexpr engine::JavaTarget kActivity{kMain.className, "getJobj"};
inline constexpr engine::JavaTarget kUtilities{"com/tamrel/durnhold/QxUtilities"};
inline constexpr engine::JavaTarget kRecorder{"com/tamrel/durnhold/SoundMeter"};
inline constexpr engine::JavaTarget kWeChat{"com/tamrel/durnhold/wxapi/Core"};
inline constexpr engine::JavaTarget kWeChatActivity{"com/tamrel/durnhold/wxapi/WXEntryActivity", "getJobj"};
inline constexpr engine::JavaTarget kChannelLogin{"com/channel/GameLogin"};
/// The sound and the soft keyboard of an app.
inline constexpr engine::JavaTarget kDevices{"com/veziv/engine/GameDevices"};

}  // namespace Java
