// Counts the living objects of a class that has one as a member, so that a leak can be measured.
#pragma once

namespace engine {

template <class Counted>
class Census {
public:
    Census() { ++s_count; }
    Census(const Census&) : Census() {}
    Census& operator=(const Census&) = default;
    ~Census() { --s_count; }

    static int count() { return s_count; }

private:
    static inline int s_count = 0;
};

}  // namespace engine
