/*
 * Downloads pictures one at a time, keeps them as files named after their urls, and puts them on
 * the sprites that wait for them. An entry goes from Waiting through Running to Decoding, and
 * starts at Decoding if its file exists. Sprites that want the same url share one entry. The
 * worker's job only fetches and writes the file; the lists are changed by the function it returns.
 */
#include "net/CDownLoadFile.h"

#include <algorithm>
#include <filesystem>

#include "common/Routes.h"
#include "common/device/System.h"
#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace {

/// Leaves room for the suffix of a temporary file within the 255 bytes that file systems allow.
constexpr std::size_t kLongestFileName = 230;

bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

void removeFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace

CDownLoadFile* CDownLoadFile::sharedDownLoadHandle() {
    // Never destroyed, so the callbacks that capture this cannot outlive it.
    static auto* instance = new CDownLoadFile;
    return instance;
}

std::string CDownLoadFile::getDownLoadDir() {
    return engine::Files::writableFolder() + "tmpdir";
}

std::string CDownLoadFile::getOutputFileName(std::string_view url) {
    // Over 230 bytes, the url's MD5 stands in for it. In shorter ones the separators are replaced,
    // as a slash would start a subfolder: "a:b/c" becomes "a+b_c".
    std::string name = url.size() > kLongestFileName ? System::getMD5String(url) : std::string(url);
    std::ranges::replace(name, '/', '_');
    std::ranges::replace(name, ':', '+');
    return getDownLoadDir() + "/" + name;
}

void CDownLoadFile::PushDownLoadFile(std::string_view url, engine::Node* sprite, std::string_view mask, bool force) {
    if (url.empty()) return;
    // A sprite waits for one picture at most; an older request could otherwise finish later and
    // cover the newer one.
    RemoveDownLoadingFile(sprite);
    if (!isWebAddress(url)) return engine::log::warning("not downloading {}: it is neither http nor https", url);

    const std::string path = getOutputFileName(url);
    if (force) removeFile(path);

    auto download = std::ranges::find(m_downloads, url, &stDownLoadInfo::url);
    if (download == m_downloads.end()) {
        download = m_downloads.insert(download, {std::string(url), Stage::Waiting});
        if (engine::Files::exists(path)) decode(*download);
    } else if (force && download->stage == Stage::Decoding) {
        // The file being decoded has just been deleted, so the entry queues for a new download.
        // LoadImageFinished ignores a decoding that ends while the entry is waiting or running.
        download->stage = Stage::Waiting;
    }
    download->sprites.push_back({sprite, std::string(mask)});
    GenerateDownLoad();
}

void CDownLoadFile::RemoveDownLoadingFile(engine::Node* sprite) {
    const auto isSprite = [&](const auto& waiter) { return waiter.sprite.get() == sprite; };
    for (auto& download : m_downloads) std::erase_if(download.sprites, isSprite);
    std::erase_if(m_beingShown, isSprite);
}

CDownLoadFile::stDownLoadInfo* CDownLoadFile::find(Stage stage) {
    const auto found = std::ranges::find(m_downloads, stage, &stDownLoadInfo::stage);
    return found == m_downloads.end() ? nullptr : &*found;
}

void CDownLoadFile::GenerateDownLoad() {
    // Returning before the clean-up keeps the running entry in the list even when its sprites have
    // all gone. onDownLoadEnded relies on that when it uses find without a check.
    if (find(Stage::Running)) return;
    // Null matches the waiters whose sprite no longer exists. Entries left without waiters are
    // then dropped, so nothing is fetched for nobody.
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
    auto& download = *find(Stage::Running);
    if (succeeded) {
        // The cache may still hold an earlier picture under this path, and decoding would then
        // bring back the old one.
        engine::TextureCache::shared().remove(getOutputFileName(download.url));
        decode(download);
    } else {
        // A failure drops the entry with its waiters, and there is no retry until somebody asks
        // for the url again.
        std::erase_if(m_downloads, [](const auto& entry) { return entry.stage == Stage::Running; });
    }
    // Only a running download blocks the queue, so the next one starts while this picture is still
    // being decoded.
    GenerateDownLoad();
}

void CDownLoadFile::decode(stDownLoadInfo& download) {
    download.stage = Stage::Decoding;
    engine::TextureCache::shared().loadAsync(
        getOutputFileName(download.url),
        [this, url = download.url](const auto& texture) { LoadImageFinished(url, texture.get() != nullptr); });
}

void CDownLoadFile::LoadImageFinished(const std::string& url, bool isPicture) {
    const auto download = std::ranges::find(m_downloads, url, &stDownLoadInfo::url);
    if (download == m_downloads.end() || download->stage != Stage::Decoding) return;
    const std::string path = getOutputFileName(url);
    if (isPicture) {
        m_beingShown = std::move(download->sprites);
    } else {
        // A file that is no picture would be found on disk by each later request and fail again;
        // without it the url is downloaded anew.
        removeFile(path);
    }
    // Erased before any event goes out, so that an observer asking for the same url gets a fresh
    // entry and cannot upset the iterator.
    m_downloads.erase(download);

    // An observer of the event may ask for another picture for a sprite whose turn has not come yet.
    while (!m_beingShown.empty()) {
        // Taken off the list before the event, since an observer may remove other waiters through
        // RemoveDownLoadingFile.
        const auto waiter = std::move(m_beingShown.front());
        m_beingShown.pop_front();
        // The reference keeps the sprite alive until its event has been handled, even if an
        // observer removes it from the scene.
        const engine::Ref<engine::Node> sprite = waiter.sprite.get();
        if (sprite && routes().ui.showDownloadedPicture(sprite, path, waiter.mask)) {
            postEvent(Event::DownloadedPictureApplied, sprite.get());
        }
    }
}
