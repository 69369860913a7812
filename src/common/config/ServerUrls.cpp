#include "common/config/ServerUrls.h"

#include "common/config/AppConfig.h"
#include "common/config/Settings.h"
#include "engine/core/Log.h"

namespace {

std::string selectedUrl(const Settings::UrlRows& rows) {
    const auto row = static_cast<std::size_t>(ServerRow::s_nSelectIndex);
    if (row < rows.size()) return AppConfig::getInstance()->getReplaceDomainText(rows[row]);
    engine::log::error("there is no server row {}", ServerRow::s_nSelectIndex);
    return "";
}

}  // namespace

std::string getResBaseUrl() {
    return selectedUrl(Settings::shared()->resourceUrls);
}

std::string getConfigUrl() {
    return selectedUrl(Settings::shared()->configUrls);
}

std::string getVoiceUrl() {
    return selectedUrl(Settings::shared()->voiceUrls);
}
