// Calls into the Java side of the app, carried out by the host. Game thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// A Java byte[].
struct JavaBytes {
    std::string bytes;

    bool operator==(const JavaBytes&) const = default;
};

/// void, boolean, int, String (UTF-8 on this side) or byte[].
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaBytes>;

struct JavaCall {
    std::string className;  ///< With "/" between the packages.
    /// A static method of the class that returns the object to call. Empty when `method` itself is static.
    std::string objectGetter;
    std::string method;
    std::vector<JavaValue> arguments;
    /// Any value of the type that the method returns.
    JavaValue resultType;

    /// In JNI notation, such as "(Ljava/lang/String;I)V".
    std::string signature() const;
};

class JavaBridge {
public:
    /// The host's bridge, or one without any method while none is installed.
    static JavaBridge& shared();
    static void install(JavaBridge* bridge);

    virtual ~JavaBridge() = default;

    /// A value of the call's result type; nothing when the method is missing or has thrown.
    virtual std::optional<JavaValue> invoke(const JavaCall& /*call*/) { return std::nullopt; }
};

/// A Java class, or the object that one of its static methods hands out. Signatures follow from the C++ types.
struct JavaTarget {
    std::string_view className;
    std::string_view objectGetter = {};

    /// Calls a method that returns nothing. False when the call could not be made.
    template <class... Args>
    bool call(std::string_view method, const Args&... args) const {
        return ask<std::monostate>(method, args...).has_value();
    }

    /// `Result` is bool, int, std::string or JavaBytes.
    template <class Result, class... Args>
    std::optional<Result> ask(std::string_view method, const Args&... args) const {
        const std::optional<JavaValue> answer = invoke(method, {toValue(args)...}, Result());
        const Result* result = answer ? std::get_if<Result>(&*answer) : nullptr;
        return result ? std::optional(*result) : std::nullopt;
    }

    std::optional<JavaValue> invoke(std::string_view method, std::vector<JavaValue> arguments,
                                    JavaValue resultType = {}) const;

private:
    template <class T>
    static JavaValue toValue(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(value);
        } else {
            return value;
        }
    }
};

}  // namespace engine
