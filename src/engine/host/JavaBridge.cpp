/*
 * Packs a JavaTarget's names and C++ values into one JavaCall and passes it to the installed
 * bridge, or to a base JavaBridge that answers with nullopt.
 */
#include "engine/host/JavaBridge.h"

namespace engine {
namespace {

JavaBridge* g_installed = nullptr;

/// In the order of JavaValue's alternatives.
constexpr std::array<std::string_view, std::variant_size_v<JavaValue>> kTypeCodes{"V", "Z", "I", "Ljava/lang/String;",
                                                                                  "[B"};

}  // namespace

// The variant index of each value picks its code, and the values themselves don't matter: the
// arguments true and a JavaBytes with an int result give "(Z[B)I".
std::string JavaCall::signature() const {
    std::string text = "(";
    for (const JavaValue& argument : arguments) text += kTypeCodes[argument.index()];
    return text.append(")").append(kTypeCodes[resultType.index()]);
}

JavaBridge& JavaBridge::shared() {
    static auto* absent = new JavaBridge;
    return g_installed ? *g_installed : *absent;
}

void JavaBridge::install(JavaBridge* bridge) {
    g_installed = bridge;
}

std::optional<JavaValue> JavaTarget::invoke(std::string_view method, std::vector<JavaValue> arguments,
                                            JavaValue resultType) const {
    return JavaBridge::shared().invoke({std::string(className), std::string(objectGetter), std::string(method),
                                        std::move(arguments), std::move(resultType)});
}

}  // namespace engine
