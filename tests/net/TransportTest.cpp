/*
 * Drives the login socket against a test server and checks which bytes become which messages, in
 * both directions. The helpers wrap a message in layers: item() and bundled() for several in one,
 * enveloped() for DES, deflated() for zlib, and framed() outermost. Reading, writing and the
 * report of errors happen while the timers run, so a test acts, calls runTimers() and then looks
 * at received, errors or the server's bytes. The sockets are those of the shared ServerLinks,
 * which lets a test put the room connection beside the login one.
 */
#include <gmock/gmock.h>
#include <mbedtls/des.h>
#include <zlib.h>

#include "common/Routes.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "net/ServerLinks.h"
#include "support/EventRecorder.h"
#include "support/LogWatch.h"
#include "support/TestWorld.h"
#include "support/WireServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TestWorld::runTimers;

// A bit of the frame's flags. Other bits may be set beside it.
constexpr int kCompressed = 0x4000;

Wire deflated(const Wire& bytes) {
    // zlib needs room for the worst case; size then becomes the length really written.
    uLongf size = compressBound(bytes.size());
    Wire out(size);
    compress(out.data(), &size, bytes.data(), bytes.size());
    out.resize(size);
    return out;
}

Wire enveloped(Wire message) {
    const unsigned char key[] = {0xa6, 0xe0, 0x1d, 0x7b, 0x52, 0xc9, 0x3f, 0x48};
    mbedtls_des_context context;
    mbedtls_des_init(&context);
    mbedtls_des_setkey_enc(&context, key);
    const std::size_t padding = 8 - message.size() % 8;
    message.insert(message.end(), padding, padding);
    for (std::size_t at = 0; at < message.size(); at += 8) mbedtls_des_crypt_ecb(&context, &message[at], &message[at]);
    // The length at byte 6 is that of the encrypted part with its padding: 16 for a message of 10
    // bytes.
    return Wire('c', 0, 10).u32(6, message.size()).append(message);
}

Wire item(const Wire& message) {
    // Two bytes of length, then the message.
    return Wire(0, 0, 2).u16(0, message.size()).append(message);
}

Wire bundled(const Wire& body, bool compressed = false) {
    const Wire sent = compressed ? deflated(body) : body;
    // The length at byte 7 counts the body as sent, so after compression.
    return Wire(9, 1, 11).u8(6, compressed).u32(7, sent.size()).append(sent);
}

// Random bytes do not shrink under zlib, so the message keeps its size on the wire. The first six
// bytes stay as the head.
Wire noise(int size) {
    Wire message(2, 1, size);
    for (int i = 6; i < size; ++i) message.u8(i, engine::Random::next() >> 8);
    return message;
}

// The fixture is itself the socket's listener: messages land in received, reasons for a lost
// connection in errors.
class Transport : public testing::Test, public TcpSocket::Listener {
protected:
    Transport() {
        routes().session.onSocketError = [this](int reason) { errors.push_back(reason); };
        socket.setListener(this);
        connect();
    }

    void connect() {
        // connect() only begins the connection; it is complete after the timers have run.
        ASSERT_TRUE(socket.connect(WireServer::kAddress, server.port()));
        runTimers();
        ASSERT_TRUE(socket.isConnected());
    }

    void arrives(const Wire& bytes) {
        server.write(bytes);
        runTimers();
    }

    void onReceiveData(Proto::Bytes message) override {
        // Recorded before whenReceived runs, so the message counts even if that function closes
        // the socket.
        received.emplace_back(message.begin(), message.end());
        if (whenReceived) whenReceived();
    }

    WireServer server;
    TcpSocket& socket = ServerLinks::shared()->login;
    std::vector<Wire> received;
    std::vector<int> errors;
    // Lets a test act in the middle of a delivery, for example close the socket that is just being
    // read.
    std::function<void()> whenReceived;
    const Wire first = Wire(2, 11, 10).u32(6, 0x01020304);
    // At 123 bytes it is above the size from which the socket compresses.
    const Wire second = Wire(3, 26, 123).text(100, "long enough");
};

TEST_F(Transport, ReadsEveryFormOfFrameSplitAtEveryByte) {
    const Wire both = item(first).append(item(second));
    // Six frames with eight messages, since each of the two bundles holds both. The last one nests
    // everything: a compressed bundle in an envelope in a compressed frame.
    const Wire stream = first.framed()
                            .append(deflated(second).framed(kCompressed))
                            .append(enveloped(first).framed())
                            .append(deflated(enveloped(second)).framed(kCompressed | 1))
                            .append(bundled(both).framed())
                            .append(deflated(enveloped(bundled(both, true))).framed(kCompressed));
    // At least one byte is held back each time, so the eighth message cannot be there after the
    // first part.
    for (std::size_t split = 1; split < stream.size(); ++split) {
        arrives({stream.begin(), stream.begin() + split});
        ASSERT_LT(received.size(), 8u);
        arrives({stream.begin() + split, stream.end()});
        ASSERT_THAT(received, ElementsAre(first, second, first, second, first, second, first, second)) << split;
        received.clear();
    }
}

TEST_F(Transport, DeliversThreeThousandFramesOfOneReadInOrder) {
    Wire stream;
    // Frames of 14 bytes, 42,000 in all, so one read brings many frames.
    for (int i = 0; i < 3000; ++i) stream.append(Wire(2, 11, 10).u32(6, i).framed());
    arrives(stream);
    ASSERT_EQ(received.size(), 3000u);
    EXPECT_EQ(received.back(), Wire(2, 11, 10).u32(6, 2999));
}

TEST_F(Transport, SkipsWhatIsMalformedAndGoesOn) {
    // Lengths that do not add up: a bundle one byte short of its head, an item that claims 124 of
    // 123 bytes, an envelope that claims 136 where 123 bytes pad to 128, and 15, which is no
    // multiple of 8.
    const std::pair<Wire, const char*> cases[] = {
        {{}, "message of 0 bytes"},
        {{2}, "message of 1 bytes"},
        {Wire(9, 1, 10), "longer than its frame"},
        {bundled(item(second)).u32(7, 0xFFFFFFFF), "longer than its frame"},
        {bundled(item(second).u16(0, 124)), "MultiData data length error"},
        {bundled({5}), "MultiData data length error"},
        {bundled(item({})), "message of 0 bytes"},
        {{'c', 0}, "DesDecrypt data error"},
        {enveloped(second).u32(6, 136), "DesDecrypt data error"},
        {enveloped(second).u32(6, 15), "DesDecrypt data error! -4"},
    };
    for (const auto& [payload, line] : cases) {
        const auto before = LogWatch::lines().size();
        // A good frame follows in the same read. It must arrive, which shows that only the bad
        // frame was skipped and the connection goes on.
        arrives(payload.framed().append(first.framed()));
        EXPECT_THAT(std::exchange(received, {}), ElementsAre(first)) << line;
        ASSERT_GT(LogWatch::lines().size(), before) << line;
        EXPECT_THAT(LogWatch::lines().back(), testing::HasSubstr(line));
    }
}

TEST_F(Transport, PassesOnRawBytesThatDoNotUncompress) {
    // The flag says compressed but the bytes are not; they are then taken as they came.
    arrives(first.framed(kCompressed));
    EXPECT_THAT(received, ElementsAre(first));
    EXPECT_TRUE(LogWatch::contains("uncompress data error"));
}

TEST_F(Transport, StopsReadingWhenAHandlerClosesOrReopensTheConnection) {
    // The first message triggers the handler while its bundle holds another and a further frame
    // waits behind. Both belong to the old connection and must not be delivered.
    const Wire stream = bundled(item(first).append(item(second))).framed().append(second.framed());
    whenReceived = [&] { socket.connect(WireServer::kAddress, server.port()); };
    arrives(stream);
    // Completes the reopened connection, over which the second round arrives.
    runTimers();
    whenReceived = [&] { socket.disconnect(); };
    arrives(stream);
    runTimers(1);
    EXPECT_THAT(received, ElementsAre(first, first));
    // Closing from this side is not reported as an error.
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Transport, SkipsASocketThatAHandlerReopenedDuringTheWalk) {
    WireServer oldRoom, newRoom;
    auto& room = ServerLinks::shared()->room;
    room.connect(WireServer::kAddress, oldRoom.port());
    runTimers();
    // With no answer from newRoom, the room socket can only be connecting. Any other state would
    // have been carried over from its old connection.
    newRoom.ignoreConnections();
    whenReceived = [&] { room.connect(WireServer::kAddress, newRoom.port()); };
    arrives(first.framed());
    EXPECT_TRUE(room.isConnecting());
}

TEST_F(Transport, CompressesFromAHundredBytesOn) {
    socket.send(Wire(2, 1, 99));
    socket.send(Wire(2, 1, 100));
    runTimers();
    // The limit counts the message without its frame header: 99 bytes go out plain, 100
    // compressed.
    EXPECT_EQ(server.takeBytes(), Wire(2, 1, 99).framed().append(deflated(Wire(2, 1, 100)).framed(kCompressed)));
}

TEST_F(Transport, StampsTheSecondsSinceThePreviousSendOfEitherConnection) {
    WireServer roomServer;
    ServerLinks::shared()->room.connect(WireServer::kAddress, roomServer.port());
    // The stamp occupies bytes 2 to 5 and replaces the 77.
    SendLoginServerData(Wire(2, 59, 6).u32(2, 77));
    engine::Clock::advance(3);
    SendRoomServerData(Wire(3, 8, 6));
    runTimers();
    EXPECT_EQ(server.takeBytes(), (Wire{6, 0, 0, 0, 2, 59, 0, 0, 0, 0}));
    // The room's first send carries 3, as the time runs from the send to the login server.
    EXPECT_EQ(roomServer.takeBytes(), (Wire{6, 0, 0, 0, 3, 8, 3, 0, 0, 0}));
}

TEST_F(Transport, SendsAnEnvelopeOnRequest) {
    socket.send(first, true);
    runTimers();
    EXPECT_EQ(server.takeBytes(), enveloped(first).framed());
}

TEST_F(Transport, ReportsWhatItCannotSend) {
    // A message has at least the six bytes of its head.
    LogWatch::expectError("send socket length error: 5");
    EXPECT_FALSE(socket.send(Wire(2, 1, 5)));

    // With the 4 bytes of the frame header this makes 65,535, which fills the send buffer exactly.
    // The next message is refused, but the connection stays.
    const Wire largest = noise(65'531);
    EXPECT_TRUE(socket.send(largest));
    EXPECT_FALSE(socket.send(first));
    EXPECT_TRUE(LogWatch::contains("the send buffer is full"));
    runTimers();
    EXPECT_THAT(server.takeMessages(), ElementsAre(largest));

    // One byte more can never fit, and this ends the connection, although these zeros would
    // compress to very little. Sends after it fail too. The log says reason 6, while the listener
    // gets 3.
    EXPECT_FALSE(socket.send(Wire(2, 1, 65'532)));
    EXPECT_FALSE(socket.send(first));
    runTimers();
    EXPECT_TRUE(LogWatch::contains("socket error reason 6"));
    EXPECT_THAT(errors, ElementsAre(3));
}

TEST_F(Transport, AnswersAndTimesHeartbeats) {
    EventRecorder events;
    // A heartbeat of the server ends in 0 and goes straight back; the socket's own ends in 1.
    arrives({2, 0, 0, 0, 0, 0});
    EXPECT_EQ(server.takeBytes(), (Wire{2, 0, 0, 0, 0, 0}));

    for (int beat = 1; beat <= 3; ++beat) {
        while (server.takeBytes() != Wire{2, 0, 0, 0, 0, 1}) {
            // Ends the loop if the connection is lost, as the awaited beat would then never come.
            ASSERT_TRUE(socket.isConnected());
            runTimers();
        }
        // A beat goes out 20 seconds after the last answer, and the answer takes 2: beats fall at
        // 20, 42 and 64 seconds.
        EXPECT_NEAR(engine::Clock::unixSeconds() - TestWorld::kStartTime, beat * 22 - 2, 1);
        engine::Clock::advance(2);
        arrives({2, 0, 0, 0, 0, 1});
        EXPECT_EQ(events.count(Event::HeartbeatAnswered), beat);
        // The event carries the seconds between the beat and its answer.
        EXPECT_EQ(events.entries.back().number, 2);
    }
    EXPECT_THAT(received, IsEmpty());
}

TEST_F(Transport, GivesUpAfterThirtySilentSeconds) {
    // The socket's own heartbeat goes out in this time, but only bytes from the server count
    // against the silence.
    runTimers(29.5);
    EXPECT_TRUE(socket.isConnected());
    runTimers(1);
    EXPECT_THAT(errors, ElementsAre(2));
    EXPECT_FALSE(server.isClientConnected());
}

TEST_F(Transport, GivesUpConnectingAfterTwentySeconds) {
    WireServer deaf;
    deaf.ignoreConnections();
    socket.connect(WireServer::kAddress, deaf.port());
    runTimers(19.5);
    EXPECT_TRUE(socket.isConnecting());
    runTimers(1);
    EXPECT_THAT(errors, ElementsAre(1));
}

TEST_F(Transport, ReportsABrokenConnectionOnceAndInTheNextFrame) {
    // What was sent before the cut still has to be delivered.
    server.send(first);
    server.cut();
    runTimers();
    runTimers();
    EXPECT_THAT(received, ElementsAre(first));
    // The message is in, yet the error comes only with a later run of the timers, and then once.
    EXPECT_THAT(errors, IsEmpty());
    runTimers(1);
    EXPECT_THAT(errors, ElementsAre(3));

    connect();
    // The header announces 65,535 bytes, so the whole frame would take 65,539.
    arrives(Wire(0xFF, 0xFF, 65'539));
    runTimers(1);
    EXPECT_THAT(errors, ElementsAre(3, 3)) << "a frame that can never complete";

    server.stopListening();
    socket.connect(WireServer::kAddress, server.port());
    runTimers(1);
    EXPECT_THAT(errors, ElementsAre(3, 3, 3)) << "a refused connection";
    // A host name is refused at once, without a report through errors.
    EXPECT_FALSE(socket.connect("localhost", server.port()));
}

TEST(FrameWriter, BundlesAsTheReaderExpects) {
    const std::vector<std::uint8_t> messages[] = {Wire(2, 1, 6), Wire(3, 2, 300)};
    const Wire body = item(messages[0]).append(item(messages[1]));
    // Byte for byte the same as the form that the reading tests above feed to the socket, so
    // writer and reader cannot drift apart.
    EXPECT_EQ(FrameWriter::bundle(messages, false), bundled(body));
    EXPECT_EQ(FrameWriter::bundle(messages, true), bundled(body, true));
}

}  // namespace
