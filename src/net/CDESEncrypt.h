// The Data Encryption Standard (FIPS 46) on single blocks, under one, two or three keys.
#pragma once

#include <array>
#include <cstdint>
#include <span>

class CDESEncrypt {
public:
    static constexpr std::size_t kBlockSize = 8;
    using Block = std::span<std::uint8_t, kBlockSize>;

    /// A key of 8 bytes is single DES, of 16 triple DES as K1 K2 K1, of 24 triple DES as K1 K2 K3.
    explicit CDESEncrypt(std::span<const std::uint8_t> key);

    void endes(Block block) const;
    void undes(Block block) const;

private:
    using SubKeys = std::array<std::uint64_t, 16>;

    static SubKeys GenSubKey(std::span<const std::uint8_t> key);
    static std::uint64_t crypt(std::uint64_t block, const SubKeys& subKeys, bool decrypt);

    std::array<SubKeys, 3> m_subKeys;
    bool m_triple;
};
