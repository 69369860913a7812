/*
 * Builds the URL of a channel's web script from constant tables. A public function picks the table
 * for its channel, or returns an empty stChannelServerInfo when the channel has none. select then
 * checks the row index, joins host and path and lets AppConfig replace the domain. The tables are
 * fixed at compile time, while the host names are read from Settings at each call.
 */
#include "platform/channel/ChannelScripts.h"

#include "common/config/AppConfig.h"
#include "common/config/ServerUrls.h"
#include "common/config/Settings.h"
#include "engine/core/Log.h"

namespace {

using Hosts = Settings::ChannelHosts;

// Holds a pointer to a member of the hosts and not the host's text, which lets the tables be
// constexpr although the texts come from the settings at run time.
struct Row {
    std::string Hosts::*host;
    std::string_view path;
};

constexpr std::string_view kPhoneLogin = "/vorn_sync_kw_login.php";
constexpr std::string_view kVideoLogin = "/vorn_sync_mk_login.php";
constexpr std::string_view kPartnerLogin = "/vorn_sync_3rd_login.php";
// Stands as row 3 in each of the three login tables, so on that row all channels log in through
// one script.
constexpr Row kSharedLogin{&Hosts::public2, "/vorn_sync_dqr_login.php"};

// The position in a table is the server row that select is asked for. Moving or removing a row
// would send the rows after it to other hosts.
constexpr Row kPhoneLogins[] = {{&Hosts::test, kPhoneLogin},
                                {&Hosts::test, kPhoneLogin},
                                {&Hosts::public1, "/vorn_sync_pfh_login.php"},
                                kSharedLogin,
                                {&Hosts::public2, kPhoneLogin}};
constexpr Row kVideoLogins[] = {{&Hosts::test, kVideoLogin},
                                {&Hosts::test, kPhoneLogin},
                                {&Hosts::domain, kVideoLogin},
                                kSharedLogin,
                                {&Hosts::test, kVideoLogin}};
constexpr Row kPartnerLogins[] = {{&Hosts::test, kPartnerLogin},
                                  {&Hosts::test, kPartnerLogin},
                                  {&Hosts::domain, kPartnerLogin},
                                  kSharedLogin,
                                  {&Hosts::domain, kPartnerLogin}};

/// The rows of a script that has the same path on every host.
template <class... Host>
constexpr std::array<Row, sizeof...(Host)> onHosts(std::string_view path, Host... hosts) {
    // Makes one Row for each host, so the number of arguments sets the table's length: three hosts
    // let select accept 0 to 2.
    return {Row{hosts, path}...};
}

constexpr auto kSessionChecks = onHosts("/getMarSkUid.php", &Hosts::test, &Hosts::test, &Hosts::domain);
constexpr auto kPhoneBindings = onHosts("/BindPhone.php", &Hosts::test, &Hosts::test, &Hosts::domain);
constexpr auto kVideoOrders = onHosts("/mk_prepay.php", &Hosts::public4, &Hosts::public4, &Hosts::public4);
constexpr auto kPartnerOrders = onHosts("/createOrder.php", &Hosts::test, &Hosts::public4, &Hosts::domain);
constexpr auto kIdLookups = onHosts("/GetKzoIdbyAccount.php", &Hosts::testSecondPort, &Hosts::testSecondPort,
                                    &Hosts::public3, &Hosts::testSecondPort, &Hosts::public2SecondPort);
/// In the order of GameScript.
constexpr Row kGameScripts[] = {{&Hosts::domain, "/vorn_sync_kw_changeinfo.php"},
                                {&Hosts::domain, "/vorn_sync_kw_list.php"}};

// An index outside the table gives svrid 0 and an empty URL, on which FormRequest::post sends
// nothing; kSessionChecks, for example, has no row 3. The default argument is evaluated anew at
// each call, so a changed platform row counts from the next request on.
stChannelServerInfo select(std::span<const Row> rows, int index = ServerRow::s_nPlatformSelectIndex) {
    if (index < 0 || index >= std::ssize(rows)) {
        // front() needs a table with at least one row, as all tables here have.
        engine::log::warning("the script {} has no server row {}", rows.front().path, index);
        return {};
    }
    // The row's member pointer is read first and then applied to channelHosts. No separator is
    // added, because each path brings its own leading slash.
    const std::string url = Settings::shared()->channelHosts.*rows[index].host + std::string(rows[index].path);
    return {index, AppConfig::getInstance()->getReplaceDomainText(url)};
}

}  // namespace

namespace ChannelScripts {

stChannelServerInfo getServerInfo(ChannelType channel) {
    switch (channel) {
        // Phone logins follow s_nSelectIndex, while the other two follow s_nPlatformSelectIndex,
        // so a change of one index leaves the other logins where they were.
        case ChannelType_Kw: return select(kPhoneLogins, ServerRow::s_nSelectIndex);
        case ChannelType_Marsk: return select(kVideoLogins);
        case ChannelType_Partner: return select(kPartnerLogins);
        default: return {};
    }
}

stChannelServerInfo getCheckSessionServerInfo(ChannelType channel) {
    return channel == ChannelType_Marsk ? select(kSessionChecks) : stChannelServerInfo();
}

stChannelServerInfo getOrderServerInfo(ChannelType channel) {
    switch (channel) {
        case ChannelType_Marsk: return select(kVideoOrders);
        case ChannelType_Partner: return select(kPartnerOrders);
        default: return {};
    }
}

stChannelServerInfo getBandPhoneServerInfo(ChannelType channel) {
    return channel == ChannelType_Marsk || channel == ChannelType_Partner ? select(kPhoneBindings)
                                                                          : stChannelServerInfo();
}

stChannelServerInfo getKZOServerInfo() {
    return select(kIdLookups);
}

stChannelServerInfo getGamePhp(GameScript script) {
    // The enumerator itself is the row: ChangeInfo is 0 and RankList 1, so a new script must be
    // added at the same place in both the enum and the table.
    return select(kGameScripts, static_cast<int>(script));
}

}  // namespace ChannelScripts
