// A call from a lower folder into a higher one, which fills it in at launch.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

void logUnfilledRoute(std::string_view name);

template <class Signature>
class Route;

/// An unfilled route logs its name and returns a default value.
template <class Result, class... Args>
class Route<Result(Args...)> {
public:
    explicit Route(std::string_view name) : m_name(name) {}

    void operator=(std::function<Result(Args...)> target) { m_target = std::move(target); }
    bool isFilled() const { return m_target != nullptr; }

    Result operator()(Args... args) const {
        if (m_target) return m_target(std::forward<Args>(args)...);
        logUnfilledRoute(m_name);
        return Result();
    }

private:
    std::string_view m_name;
    std::function<Result(Args...)> m_target;
};
