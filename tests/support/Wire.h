// A message written out byte by byte, so that a test does not lean on the structures that it checks.
//
//     Wire(3, 26, 23).u8(14, seat).u64(15, largestBet)
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

struct Wire : std::vector<std::uint8_t> {
    using vector::vector;
    Wire(vector bytes) : vector(std::move(bytes)) {}

    /// `size` bytes, all zero but the first two.
    Wire(int module, int function, int size) : vector(size) { u8(0, module).u8(1, function); }

    Wire& u8(std::size_t offset, std::int64_t value) { return number(offset, value, 1); }
    Wire& u16(std::size_t offset, std::int64_t value) { return number(offset, value, 2); }
    Wire& u32(std::size_t offset, std::int64_t value) { return number(offset, value, 4); }
    Wire& u64(std::size_t offset, std::int64_t value) { return number(offset, value, 8); }

    Wire& text(std::size_t offset, std::string_view text) {
        for (const char byte : text) u8(offset++, byte);
        return *this;
    }

    Wire& append(const vector& more) {
        insert(end(), more.begin(), more.end());
        return *this;
    }

    /// With the four bytes of an uncompressed frame in front.
    Wire framed(int flags = 0) const { return Wire(0, 0, 4).u16(0, size()).u16(2, flags).append(*this); }

private:
    Wire& number(std::size_t offset, std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) at(offset + i) = value >> 8 * i & 0xFF;
        return *this;
    }
};
