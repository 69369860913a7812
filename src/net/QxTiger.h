// DES over whole buffers, block by block with padding, and the two checksums that go with it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace QxTiger {

enum class Status {
    Ok = 1,
    Failed = -1,
    KeyTooShort = -2,
    NotWholeBlocks = -4,
};

struct Result {
    Status status;
    std::size_t length = 0;  ///< The bytes of `out` that count.
};

using Input = std::span<const std::uint8_t>;
using Output = std::span<std::uint8_t>;

/// There is always padding, a whole block of it if need be.
constexpr std::size_t paddedLength(std::size_t length) {
    return (length / 8 + 1) * 8;
}

/// A key of 16 bytes or more gives two-key triple DES, a shorter one single DES.
Result gpDESEncrypt(Output out, Input in, std::string_view key);
Result gpDESDecrypt(Output out, Input in, std::string_view key);
/// A key of 24 bytes or more gives three-key triple DES, a shorter one single DES.
Result gpDESEncrypt24(Output out, Input in, std::string_view key);
Result gpDESDecrypt24(Output out, Input in, std::string_view key);

/// One of the four operations above on a text; nothing when it fails.
using Operation = Result (*)(Output, Input, std::string_view key);
std::optional<std::string> applyToText(Operation operation, std::string_view text, std::string_view key);

/// The CBC-MAC, under single DES, of two or more whole blocks.
Status CDesMac(Input data, std::array<std::uint8_t, 8>& mac, std::string_view key);
/// Carries a CRC-32 on from `value`, without the final inversion.
std::uint32_t gpCalcCrc32(Input data, std::uint32_t value);

}  // namespace QxTiger

namespace Utilities {

/// A text under gpDESEncrypt24; empty for a key that is too short.
std::string DesEncrypt_gpDESEncrypt24(std::string_view text, std::string_view key);

}  // namespace Utilities
