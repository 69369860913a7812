// The messages that have gone one way over a link, oldest first, for tests to read.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "proto/Message.h"

namespace standin {

using Message = std::vector<std::uint8_t>;

class Traffic {
public:
    /// Forgets the oldest once there are many, so that a long evening of play does not fill the memory.
    void add(Proto::Bytes message) {
        if (m_messages.size() == kMostKept) m_messages.pop_front();
        m_messages.emplace_back(message.begin(), message.end());
    }
    void clear() { m_messages.clear(); }

    const std::deque<Message>& all() const { return m_messages; }

    /// The raw bytes of those with one id.
    std::vector<Message> of(Proto::MessageId id) const {
        std::vector<Message> found;
        for (const Message& message : m_messages) {
            if (message.size() >= sizeof id && Proto::idOf(message) == id) found.push_back(message);
        }
        return found;
    }

    template <Proto::Packed M>
    int count() const {
        return static_cast<int>(of(M::id).size());
    }

    /// The fixed part of the latest M.
    template <Proto::Packed M>
    std::optional<M> last() const {
        const std::vector<Message> found = of(M::id);
        const M* message = found.empty() ? nullptr : Proto::read<M>(found.back());
        return message ? std::optional(*message) : std::nullopt;
    }

private:
    static constexpr std::size_t kMostKept = 20'000;

    std::deque<Message> m_messages;
};

}  // namespace standin
