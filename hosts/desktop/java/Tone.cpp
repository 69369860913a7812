/*
 * Makes a WAV file in memory, a 660 hertz sine that fades within its one second. The header is
 * copied byte for byte from a struct, and the samples follow it.
 */
#include "desktop/java/Tone.h"

#include <numbers>

namespace {

constexpr std::uint32_t kSamples = 8000;  // Of one byte each, in one second.
constexpr double kHertz = 660;

// Packed, since padding would shift the fields. The numbers keep the machine's byte order, which
// must be little-endian for WAV.
struct [[gnu::packed]] WaveHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    // The 44 bytes of the header without its first 8, plus the samples.
    std::uint32_t bytesAfterThis = 36 + kSamples;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t pcm = 1;
    std::uint16_t channels = 1;
    std::uint32_t samplesPerSecond = kSamples;
    std::uint32_t bytesPerSecond = kSamples;
    std::uint16_t bytesPerSample = 1;
    std::uint16_t bitsPerSample = 8;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = kSamples;
};
static_assert(sizeof(WaveHeader) == 44);

}  // namespace

std::string chimeAsWave() {
    const WaveHeader header;
    std::string file(reinterpret_cast<const char*>(&header), sizeof header);
    for (std::uint32_t sample = 0; sample < kSamples; ++sample) {
        const double seconds = static_cast<double>(sample) / kSamples;
        const double level = std::sin(2 * std::numbers::pi * kHertz * seconds) * std::exp(-4 * seconds);
        // Unsigned samples rest at 128. A level between -1 and 1 keeps them within 68 to 188, so
        // nothing overflows the byte.
        file += static_cast<char>(static_cast<unsigned char>(128 + 60 * level));
    }
    return file;
}
