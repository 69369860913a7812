/*
 * Checks the table that leads incoming messages, identified by a module and a function number, to
 * their handlers. One list of expected ids serves two purposes: it is compared with what the table
 * claims to handle, and it supplies the ids for a run of random messages. Between these, tests pin
 * down the shortest length at which a message posts its event and what an observer can read while
 * the event is being posted. Messages go straight to HandleCommand, without a server in between.
 */
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "proto/TableExtras.h"
#include "session/CCommandHandle.h"
#include "support/SessionStage.h"

namespace {

using namespace testing;

// Maps a module to its function numbers. The comparison is exact in both directions, so adding or
// dropping a handler means changing this list too.
const std::map<int, std::set<int>> kHandledFunctions{
    {1, {2, 5, 13}},
    {2, {1,  3,  4,  5,  7,  10, 11, 12, 13,  16,  18,  20,  21,  22,  24,  25,  26,  27,  30,  32,  34,  36,  37, 39,
         40, 41, 42, 43, 45, 47, 48, 49, 50,  51,  54,  57,  58,  61,  64,  68,  69,  72,  74,  77,  78,  81,  84, 85,
         87, 89, 91, 93, 96, 97, 98, 99, 102, 106, 111, 113, 114, 115, 116, 119, 120, 128, 130, 132, 133, 134, 135}},
    {3, {4,  6,  9,  10, 11, 14, 15, 17, 18, 19, 21, 22, 23, 24, 25, 26,  29,  30,  31,  32,  33,
         34, 35, 37, 38, 42, 52, 61, 76, 79, 82, 89, 91, 92, 93, 95, 101, 102, 103, 105, 111, 113}},
    {4, {2, 10, 16, 21, 23, 26, 27, 28, 30, 32, 34, 36, 37, 38, 39, 40, 50}},
    {6, {66}},
};

class HandlerTable : public SessionStage {
protected:
    CCommandHandle* hub = CCommandHandle::sharedCommondHandle();
};

TEST_F(HandlerTable, HandlesExactlyTheMessagesOfTheProtocol) {
    std::map<int, std::set<int>> handled;
    for (int key = 0; key <= 0xFFFF; ++key) {
        // The key holds the module in its high byte and the function in its low byte: 0x020A is
        // module 2, function 10. A module gets an entry only when something is handled, since an
        // empty set would break the comparison.
        if (hub->table().handles({std::uint8_t(key >> 8), std::uint8_t(key)})) handled[key >> 8].insert(key & 0xFF);
    }
    EXPECT_EQ(handled, kHandledFunctions);
}

TEST_F(HandlerTable, AMessagePostsItsEventOnlyWhenItIsLongEnough) {
    // The size is the shortest that works. For {2, 10, 38, 195}, 37 bytes must post nothing and 38
    // bytes must post event 195; other events may come along with it.
    const struct {
        int module, function, size, event;
    } cases[] = {
        {2, 10, 38, 195},  {2, 21, 10, 94},   {2, 22, 7, 168},   {2, 24, 14, 119},  {2, 27, 18, 198},  {2, 32, 14, 197},
        {2, 39, 10, 196},  {2, 40, 17, 199},  {2, 41, 6, 200},   {2, 43, 8, 202},   {2, 47, 8, 102},   {2, 54, 8, 201},
        {2, 72, 12, 110},  {2, 74, 7, 111},   {2, 77, 17, 165},  {2, 78, 48, 166},  {2, 85, 14, 139},  {2, 91, 66, 144},
        {2, 93, 7, 147},   {2, 96, 18, 149},  {2, 106, 12, 194}, {2, 111, 10, 169}, {2, 114, 17, 186}, {2, 133, 7, 209},
        {3, 37, 19, 50},   {3, 42, 157, 59},  {3, 52, 6, 164},   {3, 61, 18, 181},  {3, 76, 17, 182},  {3, 79, 15, 123},
        {3, 82, 23, 93},   {3, 89, 70, 96},   {3, 91, 18, 49},   {3, 92, 17, 47},   {3, 93, 20, 48},   {3, 95, 20, 109},
        {3, 101, 23, 136}, {3, 102, 10, 137}, {3, 103, 16, 179}, {3, 111, 7, 204},  {4, 2, 36, 113},   {4, 10, 7, 114},
        {4, 16, 11, 115},  {4, 21, 11, 128},  {4, 23, 10, 129},  {4, 26, 8, 125},   {4, 27, 18, 145},  {4, 28, 49, 127},
        {4, 30, 16, 134},  {4, 32, 12, 131},  {4, 34, 19, 135},  {4, 36, 11, 176},  {4, 37, 31, 120},  {4, 38, 6, 146},
        {4, 39, 6, 174},   {4, 40, 16, 132},  {4, 50, 11, 130},  {1, 13, 10, 191},  {2, 87, 38, 51},   {2, 7, 10, 42},
    };
    for (const auto& [module, function, size, event] : cases) {
        events.clear();
        hub->HandleCommand(Wire(module, function, size - 1));
        EXPECT_THAT(takeEventIds(), IsEmpty()) << module << ", " << function;
        hub->HandleCommand(Wire(module, function, size));
        EXPECT_THAT(takeEventIds(), Contains(event)) << module << ", " << function;
    }
}

TEST_F(HandlerTable, AnObserverGetsATypedMessageCutToWhatArrived) {
    std::string seen;
    events.inspect = [&](Event, const EventData& data) {
        if (const auto* chat = data.as<Proto::ListView<Proto::stChat>>()) seen += chat->text();
        if (const auto* face = data.as<Proto::stEmoticon>()) seen += std::to_string(face->index);
        if (data.as<Proto::stAddOnInfo>()) seen += state.addOnOffered ? " stored" : " not stored yet";
    };
    // The message claims 60'000 bytes of text but ends after two, so the observer must get just
    // "hi".
    hub->HandleCommand(Wire(3, 91, 20).u16(16, 60'000).text(18, "hi"));
    // 300 does not fit in one byte, which shows that the index is read as two.
    hub->HandleCommand(Wire(3, 92, 17).u16(15, 300));
    // The observer runs before the handler stores the offer, so code reacting to this event must
    // use the record it is given, not the state.
    hub->HandleCommand(Wire(4, 36, 11).u8(10, 1));
    EXPECT_EQ(seen, "hi300 not stored yet");
    EXPECT_TRUE(state.addOnOffered);
}

// The sanitizer build is what gives this one its teeth.
TEST_F(HandlerTable, SurvivesAnyBytesUnderEveryId) {
    logIn();
    enterRoom();
    java.setNetworkAvailable(false);
    engine::log::setThreshold(engine::log::Level::Error);
    // Zero is listed twice and so comes up more often. 9 and 10 lie on both sides of the highest
    // seat, 0x7F and 0x80 on both sides of the signed byte limit. The index range further down
    // must follow the length of this array.
    const std::uint8_t awkward[] = {0, 0, 1, 2, 9, 10, 0x7F, 0x80, 0xFF};
    for (int round = 0; round < 40; ++round) {
        for (const auto& [module, functions] : kHandledFunctions) {
            for (const int function : functions) {
                // Every fourth round keeps to at most 40 bytes, so that messages often end in the
                // middle of their fields. Two bytes is the minimum because the ids take that much.
                Wire message(module, function, engine::Random::between(2, round % 4 ? 700 : 40));
                // The first two bytes are spared, or the message would no longer reach the handler
                // under test.
                for (auto& byte : std::span(message).subspan(2)) {
                    byte = round % 2 ? engine::Random::next() : awkward[engine::Random::between(0, 8)];
                }
                hub->HandleCommand(message);
                // State carries over from message to message, so these limits must hold after any
                // mixture. Players sit on seats 1 to 9, while the own and the active seat may also
                // be 0.
                ASSERT_LE(state.roomInfo().capacity, 9);
                ASSERT_THAT(state.getPlayerList(), Each(Field(&PlayerData::seatID, AllOf(Ge(1), Le(9)))));
                ASSERT_THAT((std::array{state.getSelfSeat(), state.getActiveSeat()}), Each(Le(9)));
            }
        }
    }
}

}  // namespace
