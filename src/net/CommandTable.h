// Finds the handler of a received message. This is the one place where a message's length is checked.
#pragma once

#include <cstring>
#include <functional>
#include <unordered_map>

#include "proto/Message.h"

/// What the handler of M and the observers of its event get: M itself, or a view when it ends in a list or a text.
template <class M>
struct ReceivedAs {
    using Type = M;
};

template <Proto::EndsInList M>
struct ReceivedAs<M> {
    using Type = Proto::ListView<M>;
};

template <class M>
using Received = typename ReceivedAs<M>::Type;

class CommandTable {
public:
    /// Replaces an earlier handler of the same id.
    template <Proto::Packed M>
    void RegisterCommandFunction(std::function<void(const Received<M>&)> handler) {
        m_handlers[M::id.key()] = [handler = std::move(handler)](Proto::Bytes bytes) {
            return decode<M>(bytes, handler);
        };
    }

    /// These two take the message's type from the handler.
    template <Proto::Packed M>
    void add(void (*handler)(const M&)) {
        static_assert(!Proto::EndsInList<M>, "a message that ends in a list is handled as a Proto::ListView");
        RegisterCommandFunction<M>(handler);
    }

    template <Proto::EndsInList M>
    void add(void (*handler)(const Proto::ListView<M>&)) {
        RegisterCommandFunction<M>(handler);
    }

    bool handles(Proto::MessageId id) const { return m_handlers.contains(id.key()); }

    /// False for a message that has no handler or is too short for it; the latter is logged.
    bool dispatch(Proto::Bytes message) const;

private:
    template <class M, class Handler>
    static bool decode(Proto::Bytes bytes, const Handler& handler) {
        if constexpr (Proto::EndsInList<M>) {
            const auto view = Proto::readList<M>(bytes);
            if (view) handler(*view);
            return view.has_value();
        } else if constexpr (requires { M::kShortestSize; }) {
            if (bytes.size() < M::kShortestSize) return false;
            M padded;
            std::memcpy(static_cast<void*>(&padded), bytes.data(), std::min(bytes.size(), sizeof padded));
            handler(padded);
            return true;
        } else {
            const M* message = Proto::read<M>(bytes);
            if (message) handler(*message);
            return message != nullptr;
        }
    }

    std::unordered_map<std::uint16_t, std::function<bool(Proto::Bytes)>> m_handlers;
};
