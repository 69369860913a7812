// Makes the game's Java calls in a real virtual machine. A method that is missing or throws is logged and skipped.
#pragma once

#include <jni.h>

#include "engine/host/JavaBridge.h"

class JniBridge : public engine::JavaBridge {
public:
    static constexpr jint kVersion = JNI_VERSION_1_4;

    explicit JniBridge(JavaVM* machine) : m_machine(machine) {}

    std::optional<engine::JavaValue> invoke(const engine::JavaCall& call) override;

private:
    JavaVM* m_machine;
};
