// What differs from one deployment to the next: hosts, keys and the channel. docs/settings.md describes the file.
// A host fills it in before the launch; after that it is only read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct Settings {
    /// One URL for each server that can be selected; the third is the production server.
    using UrlRows = std::array<std::string, 5>;

    /// The hosts of the channel's web scripts: scheme, name and port, without a "/" at the end.
    struct ChannelHosts {
        std::string test;
        std::string testSecondPort;
        std::string public1;
        std::string public2;
        std::string public2SecondPort;
        std::string public3;
        std::string public4;
        std::string domain;
    };

    static Settings* shared();

    /// Every default host is the loopback.
    Settings();

    /// Takes over the members of a JSON file. Returns the one line that says why not; nothing has changed then.
    [[nodiscard]] std::optional<std::string> load(const std::string& path);

    /// Points every row and host at one web server.
    void useWebServer(std::string_view url);

    UrlRows resourceUrls;  ///< The production row has no "/" at its end.
    UrlRows configUrls;    ///< These end with "/".
    UrlRows voiceUrls;     ///< These end with "/".
    ChannelHosts channelHosts;
    /// Where a URL holds this word, the domain of the application configuration takes its place.
    std::string domainPlaceholder = "{domain}";
    /// The domain until the application configuration names one.
    std::string defaultDomain = "127.0.0.1";
    std::string promotionPageUrl;
    std::string downloadPageUrl;

    int channelType = 12;
    /// Sent for a password room when the player has typed no password.
    std::string fallbackRoomPassword = "abc";
    std::string crashReporterKey = std::string(32, '0');

    // Raw bytes here, hexadecimal in the file.
    std::string transportKey;  ///< 8 bytes.
    std::string loginSalt;     ///< 8 bytes.
    std::string deviceKey;     ///< 8 bytes of initialisation vector, then 8 of key.
};
