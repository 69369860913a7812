/*
 * Checks the order in which observers are called, what happens when observers come and go or post
 * again during a post, and the type check on event data. An EventRecorder takes part as soon as it
 * is constructed, so the order of declaration is the order of registration.
 */
#include "common/events/EventManager.h"

#include <gtest/gtest.h>

#include "support/EventRecorder.h"

namespace {

TEST(EventManager, CallsByPriorityThenByLatestRegistration) {
    std::string order;
    EventRecorder late, a, b;
    late.inspect = [&](auto...) { order += 'L'; };
    a.inspect = [&](auto...) { order += 'a'; };
    b.inspect = [&](auto...) { order += 'b'; };
    // A higher number is called later, hence "abL". Adding "a" again puts it behind its equal "b",
    // so the second post gives "baL".
    late.setEventPriority(100);
    EventManager::sharedEventManager()->addObserver(&late);

    postEvent(Event::HandStarted);
    EventManager::sharedEventManager()->addObserver(&a);
    postEvent(Event::HandStarted);

    EXPECT_EQ(order, "abLbaL");
}

TEST(EventManager, SkipsObserversThatLeaveOrArriveDuringAPost) {
    EventRecorder first, removed;
    auto destroyed = std::make_unique<EventRecorder>();
    // The optional holds its object in place, so a new recorder gets the same address and the
    // address alone cannot tell the two apart.
    std::optional<EventRecorder> replaced(std::in_place);
    first.inspect = [&](auto...) {
        EventManager::sharedEventManager()->removeObserver(&removed);
        destroyed.reset();
        replaced.emplace();  // A new observer at the address of the old one.
    };

    postEvent(Event::HandStarted);

    EXPECT_TRUE(removed.ids.empty());
    EXPECT_TRUE(replaced->ids.empty());
}

TEST(EventManager, FinishesAnInnerPostFirst) {
    EventRecorder first, second;
    first.inspect = [](Event id, auto) {
        // The inner post reaches this observer too; without the condition it would go on posting
        // forever.
        if (id == Event::HandStarted) postEvent(Event::SeatFolded, 4);
    };

    postEvent(Event::HandStarted);

    EXPECT_EQ(second.ids, (std::vector{Event::SeatFolded, Event::HandStarted}));
    EXPECT_EQ(second.entries[0].number, 4);
}

TEST(EventData, GivesARecordOnlyAsItsOwnType) {
    struct Mail {};
    struct Gift {};
    const Mail mail;

    EXPECT_EQ(EventData(&mail).as<Mail>(), &mail);
    EXPECT_EQ(EventData(&mail).as<Gift>(), nullptr);
    EXPECT_EQ(EventData("text").as<Mail>(), nullptr);
}

}  // namespace
