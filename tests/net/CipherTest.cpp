/*
 * Checks the DES functions, the checksum and the MAC of QxTiger against results made elsewhere.
 * referenceEncrypt() builds the expected cipher text with mbedTLS, and random keys and texts go
 * through both. It also makes cipher text with wrong padding, which the decryption has to refuse.
 */
#include <gtest/gtest.h>
#include <mbedtls/des.h>

#include "engine/core/Random.h"
#include "net/QxTiger.h"

namespace {

using Buffer = std::vector<std::uint8_t>;
using QxTiger::Status;

template <class Bytes = Buffer>
Bytes randomBytes(std::size_t size) {
    Bytes bytes(size, 0);
    // Uses bits 8 to 15 of each random number.
    for (auto& byte : bytes) byte = engine::Random::next() >> 8;
    return bytes;
}

/// Triple DES with one key three times is single DES.
Buffer referenceEncrypt(Buffer bytes, std::string key) {
    while (key.size() < 24) key += key.substr(0, 8);
    // By now an 8-byte key stands there three times, and a 16-byte key is followed by its first
    // half again, which is triple DES with two keys.
    mbedtls_des3_context context;
    mbedtls_des3_init(&context);
    mbedtls_des3_set3key_enc(&context, reinterpret_cast<const unsigned char*>(key.data()));
    // Between 1 and 8 bytes, each holding the count: 13 bytes get three 3s, and 16 bytes get a
    // whole block of 8s.
    const std::size_t padding = 8 - bytes.size() % 8;
    bytes.insert(bytes.end(), padding, padding);
    for (std::size_t at = 0; at < bytes.size(); at += 8) mbedtls_des3_crypt_ecb(&context, &bytes[at], &bytes[at]);
    return bytes;
}

TEST(Cipher, AgreesWithMbedTlsForEveryKeyForm) {
    // Shows how many bytes of a key count. The two-key functions use 8 of 12 and 16 of 24; the
    // three-key ones use 24 of 30 but only 8 of 23.
    const struct {
        std::size_t given, used;
        bool threeKeys;
    } forms[] = {{8, 8, false}, {12, 8, false}, {16, 16, false}, {24, 16, false}, {23, 8, true}, {30, 24, true}};
    for (const auto& form : forms) {
        for (std::size_t length = 0; length < 200; ++length) {
            const auto key = randomBytes<std::string>(form.given);
            const auto plain = randomBytes(length);
            Buffer cipher(QxTiger::paddedLength(length)), back(cipher.size());
            (form.threeKeys ? QxTiger::gpDESEncrypt24 : QxTiger::gpDESEncrypt)(cipher, plain, key);
            ASSERT_EQ(cipher, referenceEncrypt(plain, key.substr(0, form.used))) << form.given << " " << length;
            // The buffer starts at the padded size, and the returned length cuts the padding off.
            back.resize((form.threeKeys ? QxTiger::gpDESDecrypt24 : QxTiger::gpDESDecrypt)(back, cipher, key).length);
            ASSERT_EQ(back, plain);
        }
    }
}

TEST(Cipher, RefusesWhatItCannotDecrypt) {
    // Sevens mark the buffer, so that the comparison below shows that no refusal wrote into it.
    Buffer out(16, 7);
    EXPECT_EQ(QxTiger::gpDESDecrypt(out, Buffer(15), "12345678").status, Status::NotWholeBlocks);
    EXPECT_EQ(QxTiger::gpDESDecrypt(out, Buffer(16), "1234567").status, Status::KeyTooShort);
    EXPECT_EQ(QxTiger::gpDESDecrypt(out, Buffer(24), "12345678").status, Status::Failed);
    // Even an empty text encrypts to one block, so empty cipher text cannot be valid.
    EXPECT_EQ(QxTiger::gpDESDecrypt(out, {}, "12345678").status, Status::Failed);
    EXPECT_EQ(out, Buffer(16, 7));
    for (const std::uint8_t padding : {0, 9}) {
        // The reference adds a proper block of its own. first(8) drops it, which leaves 0 or 9 as
        // the last byte, outside the range 1 to 8.
        const auto cipher = referenceEncrypt(Buffer(8, padding), "12345678");
        EXPECT_EQ(QxTiger::gpDESDecrypt(out, std::span(cipher).first(8), "12345678").status, Status::Failed);
    }
}

TEST(Cipher, ATextComesBackWithoutItsPadding) {
    const auto cipher = QxTiger::applyToText(QxTiger::gpDESEncrypt, "thirteen long", "12345678").value();
    EXPECT_EQ(cipher.size(), 16u);
    EXPECT_EQ(QxTiger::applyToText(QxTiger::gpDESDecrypt, cipher, "12345678"), "thirteen long");
    EXPECT_EQ(QxTiger::applyToText(QxTiger::gpDESDecrypt, cipher.substr(1), "12345678"), std::nullopt);
}

TEST(Cipher, ChecksumsMatchPublishedValues) {
    // The function leaves both inversions of the usual CRC-32 to its caller: the start value and
    // the final complement.
    EXPECT_EQ(~QxTiger::gpCalcCrc32(Buffer{'a', 'b', 'c'}, 0xFFFFFFFF), 0x352441C2u);

    // The example of FIPS 113.
    const std::string text("7654321 Now is the time for \0\0\0\0", 32);
    std::array<std::uint8_t, 8> mac;
    ASSERT_EQ(QxTiger::CDesMac(Buffer(text.begin(), text.end()), mac, "\x01\x23\x45\x67\x89\xAB\xCD\xEF"), Status::Ok);
    EXPECT_EQ(mac, (std::array<std::uint8_t, 8>{0xF1, 0xD3, 0x0F, 0x68, 0x49, 0x31, 0x2C, 0xA4}));
}

}  // namespace
