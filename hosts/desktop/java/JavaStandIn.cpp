#include "desktop/java/JavaStandIn.h"

#include "desktop/java/Charset.h"

using engine::JavaBytes;
using engine::JavaValue;

JavaStandIn::JavaStandIn() {
    install(this);
}

JavaStandIn::~JavaStandIn() {
    install(nullptr);
}

std::optional<JavaValue> JavaStandIn::invoke(const engine::JavaCall& call) {
    if (call.method == "convertGBKToUTF8")
        return JavaBytes{Charset::fromGbk(std::get<JavaBytes>(call.arguments[0]).bytes)};
    if (call.method == "convertUTF8ToGBK")
        return JavaBytes{Charset::toGbk(std::get<JavaBytes>(call.arguments[0]).bytes)};
    m_calls.push_back(call);
    if (call.method == "isWifiAvailable") return m_networkAvailable;
    return call.resultType;
}
