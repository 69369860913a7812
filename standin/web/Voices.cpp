/*
 * Makes a short chime as a complete WAV file in memory and turns a file into the text that the
 * voice store holds. The web server passes the result of the first step to the second.
 */
#include "standin/web/Voices.h"

#include <numbers>

namespace standin {
namespace {

constexpr std::uint32_t kSamples = 8000;  // Of one byte each, in one second.
constexpr double kHertz = 660;

// Copied to the file byte for byte, so the order and the packing are the file format, and the
// machine must be little-endian. The 36 is the header's 44 bytes less the first 8.
struct [[gnu::packed]] WaveHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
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
        // The tone fades to about 2% within the second.
        const double level = std::sin(2 * std::numbers::pi * kHertz * seconds) * std::exp(-4 * seconds);
        // Eight-bit samples are unsigned with silence at 128, so these stay between 68 and 188.
        file += static_cast<char>(static_cast<unsigned char>(128 + 60 * level));
    }
    return file;
}

std::string asUploaded(std::string_view file) {
    static constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((file.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < file.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, file.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const auto byte = i < count ? static_cast<unsigned char>(file[at + i]) : 0u;
            group = group << 8 | byte;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // A group of `count` bytes gives count + 1 digits: "M" alone becomes "TQ==".
            text += i <= count ? kDigits[group >> (18 - 6 * i) & 63] : '=';
        }
    }
    std::ranges::replace(text, '+', ' ');
    return text;
}

}  // namespace standin
