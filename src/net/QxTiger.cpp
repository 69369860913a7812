/*
 * Encrypts and decrypts buffers in blocks of 8 bytes, each independent of the others. The four
 * public operations share encrypt() and decrypt() and differ only in the key length that counts as
 * long. CDesMac() chains its blocks instead, and adds no padding.
 */
#include "net/QxTiger.h"

#include <zlib.h>

#include <algorithm>

#include "net/CDESEncrypt.h"

namespace QxTiger {
namespace {

constexpr std::size_t kBlock = CDESEncrypt::kBlockSize;

// Takes either the long size or 8 bytes of the key and ignores the rest. With a long size of 16, a
// 20-byte key gives 16 bytes and a 12-byte key gives 8; with 24, a 16-byte key gives only 8.
// Callers must have refused keys under 8 bytes.
CDESEncrypt cipherFor(std::string_view key, std::size_t longKeySize) {
    const Input bytes(reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
    return CDESEncrypt(bytes.first(key.size() >= longKeySize ? longKeySize : kBlock));
}

Result encrypt(Output out, Input in, std::string_view key, std::size_t longKeySize) {
    const std::size_t length = paddedLength(in.size());
    if (key.size() < kBlock) return {Status::KeyTooShort};
    if (out.size() < length) return {Status::Failed};

    // Every padding byte holds the number of padding bytes: 13 bytes of input get three bytes of
    // value 3, and 16 get eight of value 8.
    std::fill(std::ranges::copy(in, out.begin()).out, out.begin() + length, length - in.size());
    const auto cipher = cipherFor(key, longKeySize);
    for (std::size_t at = 0; at < length; at += kBlock) cipher.endes(out.subspan(at).first<kBlock>());
    return {Status::Ok, length};
}

Result decrypt(Output out, Input in, std::string_view key, std::size_t longKeySize) {
    if (in.size() % kBlock != 0) return {Status::NotWholeBlocks};
    if (key.size() < kBlock) return {Status::KeyTooShort};
    // Even an empty text encrypts to one block, so empty input cannot be valid.
    if (in.empty() || out.size() < in.size()) return {Status::Failed};

    std::ranges::copy(in, out.begin());
    const auto cipher = cipherFor(key, longKeySize);
    for (std::size_t at = 0; at < in.size(); at += kBlock) cipher.undes(out.subspan(at).first<kBlock>());
    // The last byte tells how much to cut off: 16 bytes ending in a 3 leave 13. A single block
    // ending in 8 leaves a valid length of 0.
    const std::size_t padding = out[in.size() - 1];
    if (padding < 1 || padding > kBlock) return {Status::Failed};
    return {Status::Ok, in.size() - padding};
}

}  // namespace

Result gpDESEncrypt(Output out, Input in, std::string_view key) {
    return encrypt(out, in, key, 2 * kBlock);
}

Result gpDESDecrypt(Output out, Input in, std::string_view key) {
    return decrypt(out, in, key, 2 * kBlock);
}

Result gpDESEncrypt24(Output out, Input in, std::string_view key) {
    return encrypt(out, in, key, 3 * kBlock);
}

Result gpDESDecrypt24(Output out, Input in, std::string_view key) {
    return decrypt(out, in, key, 3 * kBlock);
}

std::optional<std::string> applyToText(Operation operation, std::string_view text, std::string_view key) {
    const std::vector<std::uint8_t> in(text.begin(), text.end());
    // Large enough for either direction, since decryption needs no more than the input's size.
    std::vector<std::uint8_t> out(paddedLength(in.size()));
    const Result result = operation(out, in, key);
    if (result.status != Status::Ok) return std::nullopt;
    return std::string(out.begin(), out.begin() + result.length);
}

// `mac` is left untouched when a check fails.
Status CDesMac(Input data, std::array<std::uint8_t, 8>& mac, std::string_view key) {
    if (data.size() % kBlock != 0) return Status::NotWholeBlocks;
    if (key.size() < kBlock) return Status::KeyTooShort;
    if (data.size() < 2 * kBlock) return Status::Failed;

    const auto cipher = cipherFor(key, kBlock);
    mac = {};
    for (std::size_t at = 0; at < data.size(); at += kBlock) {
        // Mixes the previous result into the next block before encrypting it, so the outcome
        // depends on every block and their order. The eight bytes of `mac` end the transform,
        // though the subspan runs on to the end of the data.
        std::ranges::transform(mac, data.subspan(at), mac.begin(), std::bit_xor<std::uint8_t>());
        cipher.endes(mac);
    }
    return Status::Ok;
}

// A result can be passed in as `value` for the next piece, which equals one run over both. Empty
// data is handled apart because zlib answers a null pointer with its start value and would lose
// `value`.
std::uint32_t gpCalcCrc32(Input data, std::uint32_t value) {
    // zlib inverts on the way in and on the way out.
    return data.empty() ? value : ~static_cast<std::uint32_t>(crc32_z(~value, data.data(), data.size()));
}

}  // namespace QxTiger

// The result is raw bytes, not printable text. Empty always means failure, as even an empty text
// gives 8 bytes.
std::string Utilities::DesEncrypt_gpDESEncrypt24(std::string_view text, std::string_view key) {
    return QxTiger::applyToText(QxTiger::gpDESEncrypt24, text, key).value_or("");
}
