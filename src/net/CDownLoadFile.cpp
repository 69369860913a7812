#include "net/CDownLoadFile.h"

#include <algorithm>
#include <filesystem>

#include "common/Routes.h"
#include "common/device/System.h"
#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Node.h"

namespace {

/// Leaves room for the suffix of a temporary file within the 255 bytes that file systems allow.
constexpr std::size_t kLongestFileName = 230;

bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

CDownLoadFile* CDownLoadFile::sharedDownLoadHandle() {
    static auto* instance = new CDownLoadFile;
    return instance;
}

CDownLoadFile::CDownLoadFile() {
    m_timers.everyFrame("display", [this](float) { RefrenshDisplayDownLoadFiles(); });
}

std::string CDownLoadFile::getDownLoadDir() {
    return engine::Files::writableFolder() + "tmpdir";
}

std::string CDownLoadFile::getOutputFileName(std::string_view url) {
    std::string name = url.size() > kLongestFileName ? System::getMD5String(url) : std::string(url);
    std::ranges::replace(name, '/', '_');
    std::ranges::replace(name, ':', '+');
    return getDownLoadDir() + "/" + name;
}

void CDownLoadFile::PushDownLoadFile(std::string_view url, engine::Node* sprite, std::string_view mask, bool force) {
    if (url.empty()) return;
    if (!isWebAddress(url)) return engine::log::warning("not downloading {}: it is neither http nor https", url);
    RemoveDownLoadingFile(sprite);

    const std::string path = getOutputFileName(url);
    std::error_code ignored;
    if (force) std::filesystem::remove(path, ignored);
    const Stage stage = engine::Files::exists(path) ? Stage::Ready : Stage::Waiting;

    auto download = std::ranges::find(m_downloads, url, &stDownLoadInfo::url);
    if (download == m_downloads.end()) download = m_downloads.insert(download, {std::string(url), stage});
    if (download->stage != Stage::Running) download->stage = stage;
    download->sprites.push_back({sprite, std::string(mask)});
    GenerateDownLoad();
}

void CDownLoadFile::RemoveDownLoadingFile(engine::Node* sprite) {
    for (auto& download : m_downloads) {
        std::erase_if(download.sprites, [&](const auto& waiter) { return waiter.sprite.get() == sprite; });
    }
}

CDownLoadFile::stDownLoadInfo* CDownLoadFile::find(Stage stage) {
    const auto found = std::ranges::find(m_downloads, stage, &stDownLoadInfo::stage);
    return found == m_downloads.end() ? nullptr : &*found;
}

void CDownLoadFile::GenerateDownLoad() {
    if (find(Stage::Running)) return;
    RemoveDownLoadingFile(nullptr);
    std::erase_if(m_downloads, [](const auto& download) { return download.sprites.empty(); });
    auto* next = find(Stage::Waiting);
    if (!next) return;

    next->stage = Stage::Running;
    m_worker.post([this, url = next->url, path = getOutputFileName(next->url)] {
        return [this, succeeded = DownLoad(url, path)] { onDownLoadEnded(succeeded); };
    });
}

bool CDownLoadFile::DownLoad(const std::string& url, const std::string& path) const {
    const auto response = engine::HttpClient::fetch({.url = url}, m_worker);
    if (!response.succeeded()) {
        engine::log::warning("error when download package {}: status {} {}", url, response.status, response.error);
        return false;
    }
    if (!engine::Files::write(path, response.body)) return false;
    engine::log::debug("succeed downloading package {}", url);
    return true;
}

void CDownLoadFile::onDownLoadEnded(bool succeeded) {
    auto* download = find(Stage::Running);
    download->stage = Stage::Ready;
    if (!succeeded) download->sprites.clear();
    GenerateDownLoad();
}

void CDownLoadFile::RefrenshDisplayDownLoadFiles() {
    // Observers of the event ask for further pictures, so each waiter is taken from the live list and the count of
    // this frame is fixed beforehand.
    std::size_t due = 0;
    for (const auto& download : m_downloads) due += download.stage == Stage::Ready ? download.sprites.size() : 0;
    const auto isDue = [](const auto& download) { return download.stage == Stage::Ready && !download.sprites.empty(); };

    for (; due > 0; --due) {
        const auto download = std::ranges::find_if(m_downloads, isDue);
        if (download == m_downloads.end()) return;
        const auto waiter = std::move(download->sprites.front());
        download->sprites.pop_front();
        const engine::Ref<engine::Node> sprite = waiter.sprite.get();
        if (sprite && routes().ui.showDownloadedPicture(sprite, getOutputFileName(download->url), waiter.mask)) {
            postEvent(Event::DownloadedPictureApplied, sprite.get());
        }
    }
}
