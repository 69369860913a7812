/*
 * Keeps one texture per picture file, found by the file's name, and fills it on the calling thread
 * or through a loader's thread. A plain load looks in the map, and reads and stores the file when
 * it is not there. An asynchronous one queues its callback, reads on the loader, and decides back
 * on the game thread whether to store the result, going by the removals counted meanwhile. Loads
 * of a group share a list entry that a timer polls until GL has its textures or a frame limit
 * passes. The map and the queues are used outside the worker's part of each job, so they need no
 * lock.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureUploads.h"

namespace engine {
namespace {

bool isFromOutside(std::string_view file) {
    return file.starts_with('/');
}

std::optional<Texture::Encoded> readPicture(std::string_view file, bool decodeNow) {
    auto bytes = Files::read(file);
    const auto size = bytes ? Image::measure(*bytes) : std::nullopt;
    if (!size) return std::nullopt;
    // Without decoding the optional holds an empty image, which passes the check below. It is null
    // only when decoding was tried and failed.
    auto image = decodeNow ? Image::decode(*bytes) : Image();
    if (!image) return std::nullopt;
    return Texture::Encoded{std::move(*bytes), *size, std::move(*image)};
}

}  // namespace

TextureCache& TextureCache::shared() {
    static auto* instance = new TextureCache;
    return *instance;
}

Ref<Texture> TextureCache::load(std::string_view file) {
    Texture* cached = find(file);
    if (!cached) return reload(file);
    // A bundle picture is stored undecoded, so a hit asks for the decoding as well. One from
    // outside was decoded when it was read.
    if (!isFromOutside(file)) cached->decodeAhead(m_decoder);
    return cached;
}

Ref<Texture> TextureCache::reload(std::string_view file) {
    // Only decoding shows whether a file from outside is whole. The bundle's are decoded on another thread meanwhile,
    // as a picture is mostly read by a screen that is about to show it.
    const bool fromOutside = isFromOutside(file);
    const Ref<Texture> texture = store(file, readPicture(file, fromOutside));
    if (texture && !fromOutside) texture->decodeAhead(m_decoder);
    return texture;
}

void TextureCache::loadAsync(std::string_view name, Callback callback, std::function<void()> alongside) {
    // Holding the cached texture here keeps dropUnused() from dropping it, since the cache is then
    // not its only owner.
    m_waiting.push_back({.callback = std::move(callback), .cached = Ref<Texture>(find(name))});
    Reading& reading = m_reading[std::string(name)];
    ++reading.reads;
    // The count at the start is compared with the count at the end. If read A starts at 0, a
    // remove() makes it 1 and read B starts at 1, then A ends with 1 against 0 and is not cached,
    // while B ends with 1 against 1 and is.
    const int removals = reading.removals;
    m_loader.post([this, file = std::string(name), wasCached = m_waiting.back().cached != nullptr, removals,
                   alongside = std::move(alongside)]() -> Worker::Result {
        auto contents = std::make_shared<std::optional<Texture::Encoded>>();
        if (!wasCached) *contents = readPicture(file, true);
        if (alongside) alongside();
        return [this, file, wasCached, contents, removals] {
            // Called on every path, since it also balances the count of reads made when the job
            // was posted.
            const bool isRewritten = endReading(file) != removals;
            Ref<Texture> texture;
            // A texture cached by now wins over what was read, so that the file keeps one texture.
            // When it was cached at the start nothing was read, and load() reads the file here if
            // it has been removed since.
            if (wasCached || find(file)) {
                texture = load(file);
            } else if (isRewritten) {
                texture = unstored(file, std::move(*contents));
            } else {
                texture = store(file, std::move(*contents));
            }
            if (texture) TextureUploads::shared().add(*texture);
            // Answers are matched to callbacks by position alone, so jobs must finish in the order
            // they were posted. The entry leaves the queue before the call, because the callback
            // may queue another load.
            const Callback done = std::move(m_waiting.front().callback);
            m_waiting.pop_front();
            if (done) done(texture);
        };
    });
}

void TextureCache::loadAhead(std::vector<std::string> files, std::function<void()> ready) {
    Ahead& ahead = m_ahead.emplace_back();
    ahead.ready = std::move(ready);
    ahead.left = files.size();
    // The reference stays good while other entries come and go, because a std::list does not move
    // its elements.
    const auto waitForGl = [this, &ahead] { readyOnGl(ahead); };
    if (files.empty()) return waitForGl();
    for (const std::string& file : files) {
        loadAsync(file, [&ahead, waitForGl](Ref<Texture> texture) {
            // A file that failed adds no texture but still counts down, else `ready` would never
            // come.
            if (texture) ahead.textures.push_back(std::move(texture));
            if (--ahead.left == 0) waitForGl();
        });
    }
}

void TextureCache::sendAgain(std::vector<Ref<Texture>> textures, std::function<void()> ready) {
    Ahead& ahead = m_ahead.emplace_back();
    ahead.ready = std::move(ready);
    const auto waitForGl = [this, &ahead] { readyOnGl(ahead); };
    for (const Ref<Texture>& texture : textures) {
        // A sheet comes once for each batch that draws it; decoding it again would only be thrown away.
        if (texture->isOnGl() || std::ranges::find(ahead.textures, texture) != ahead.textures.end()) continue;
        ahead.textures.push_back(texture);
        if (!texture->needsDecoding()) {
            TextureUploads::shared().add(*texture);
            continue;
        }
        ++ahead.left;
        m_decoder.post([&ahead, waitForGl, bytes = texture->fileBytes(),
                        texture = Weak<Texture>(texture.get())]() -> Worker::Result {
            auto pixels = std::make_shared<std::optional<Image>>(Image::decode(*bytes));
            return [&ahead, waitForGl, texture, pixels] {
                // A picture that fails to decode stays in the entry without being queued, so the
                // wait may run to its frame limit.
                if (texture && *pixels) {
                    texture->takeDecoded(std::move(**pixels));
                    TextureUploads::shared().add(*texture);
                }
                if (--ahead.left == 0) waitForGl();
            };
        });
    }
    // With nothing to decode, no job will count down to zero, so the wait starts here.
    if (ahead.left == 0) waitForGl();
}

void TextureCache::readyOnGl(Ahead& ahead) {
    ahead.timers.everyFrame("toGl", [this, &ahead](float) {
        const bool onGl = std::ranges::all_of(ahead.textures, [](const auto& texture) { return texture->isOnGl(); });
        // With a limit of 8, the first seven calls return while GL lacks something and the eighth
        // goes on regardless.
        if (!onGl && ++ahead.frames < kMostFramesToGl) return;
        // Moved out first, since removing the entry destroys it. Nothing may use `ahead` after
        // that.
        const auto done = std::move(ahead.ready);
        m_ahead.remove_if([&ahead](const Ahead& entry) { return &entry == &ahead; });
        if (done) done();
    });
}

// Needs an entry for the file, which loadAsync() made. The count is copied before the last read
// erases the entry.
int TextureCache::endReading(std::string_view file) {
    const auto reading = m_reading.find(file);
    const int removals = reading->second.removals;
    if (--reading->second.reads == 0) m_reading.erase(reading);
    return removals;
}

Ref<Texture> TextureCache::unstored(std::string_view file, std::optional<Texture::Encoded> contents) {
    log::debug("picture {} was removed while it was read, and is not cached", file);
    if (!contents) return nullptr;
    const auto texture = make<Texture>();
    texture->setFile(std::move(*contents));
    return texture;
}

Ref<Texture> TextureCache::store(std::string_view file, std::optional<Texture::Encoded> contents) {
    // A failed reload returns null but leaves a texture cached earlier, and its picture, as they
    // were.
    if (!contents) {
        log::write(isFromOutside(file) ? log::Level::Warning : log::Level::Error,
                   "picture {} is missing, damaged or too large", fmt::make_format_args(file));
        return nullptr;
    }
    // An existing texture is refilled rather than replaced, so whoever holds it gets the new
    // picture too.
    Ref<Texture>& texture = m_textures[std::string(file)];
    if (!texture) texture = make<Texture>();
    texture->setFile(std::move(*contents));
    return texture;
}

Texture* TextureCache::find(std::string_view file) const {
    const auto found = m_textures.find(file);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::remove(std::string_view file) {
    m_textures.erase(std::string(file));
    // Counted only while a read is under way, as a later read sees the file as it is by then.
    if (const auto reading = m_reading.find(file); reading != m_reading.end()) ++reading->second.removals;
}

void TextureCache::dropUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.isOnlyOwner(); });
}

void TextureCache::logContents() const {
    for (const auto& [file, texture] : m_textures) {
        log::debug("texture {}: {} x {}", file, texture->size().width, texture->size().height);
    }
}

}  // namespace engine
