// Plays the Java side of the app on the desktop and in tests. It is the installed bridge for as long as it lives.
#pragma once

#include "engine/host/JavaBridge.h"

class JavaStandIn : public engine::JavaBridge {
public:
    JavaStandIn();
    ~JavaStandIn() override;

    std::optional<engine::JavaValue> invoke(const engine::JavaCall& call) override;

    void setNetworkAvailable(bool available) { m_networkAvailable = available; }

    /// Every call so far, the text conversions apart.
    const std::vector<engine::JavaCall>& calls() const { return m_calls; }

private:
    bool m_networkAvailable = true;
    std::vector<engine::JavaCall> m_calls;
};
