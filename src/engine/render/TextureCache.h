// Loads each picture file once. A file is one of the bundle or an absolute path.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/core/Worker.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture that leaves the cache stays valid for the sprites and frames that hold it.
class TextureCache {
public:
    using Callback = std::function<void(Ref<Texture>)>;

    static TextureCache& shared();

    /// Null on failure, which is logged: as an error for the bundle, as a warning for an absolute path.
    Ref<Texture> load(std::string_view file);
    /// Decodes on the loader's thread. `callback` gets the texture or null in a later frame, in the order of the calls.
    /// The pixels then go to GL in the frames that follow, before the texture is drawn. `alongside` runs on the
    /// loader's thread after the decoding, before `callback`: work that goes with the picture, such as reading its
    /// sheet's frame list, so that the game thread only takes its result. It must not touch the game's objects. A file
    /// that is removed while it is being read may have been rewritten after the read, so what was read is handed over
    /// but not cached.
    void loadAsync(std::string_view file, Callback callback, std::function<void()> alongside = nullptr);
    /// Loads the files as loadAsync() does, and calls `ready` in a later frame, once GL has them all or
    /// kMostFramesToGl frames after the last was decoded, since frames that are not drawn send nothing. A window that
    /// waits for its sheets this way opens without decoding or sending them in its opening frame.
    void loadAhead(std::vector<std::string> files, std::function<void()> ready);
    static constexpr int kMostFramesToGl = 8;
    /// After a loss of the GL context: decodes on the decoder's thread those of `textures` whose pixels have gone and
    /// queues them all for GL, so that no frame decodes them. `ready` comes once GL has them all, or
    /// kMostFramesToGl frames after the last was decoded.
    void sendAgain(std::vector<Ref<Texture>> textures, std::function<void()> ready);
    /// Reads the file again, into the texture that is cached for it if there is one.
    Ref<Texture> reload(std::string_view file);
    /// Null unless the file is cached.
    Texture* find(std::string_view file) const;

    /// Forgets the file's texture, as after the file is rewritten.
    void remove(std::string_view file);
    /// Drops the textures that nothing else holds.
    void dropUnused();
    void dropAll() { m_textures.clear(); }

    std::size_t count() const { return m_textures.size(); }
    void logContents() const;

private:
    Ref<Texture> store(std::string_view file, std::optional<Texture::Encoded> contents);
    /// A texture of what was read, which the cache does not keep.
    static Ref<Texture> unstored(std::string_view file, std::optional<Texture::Encoded> contents);
    /// Ends one read of the file, and says how often the file had been removed by then.
    int endReading(std::string_view file);

    /// A loadAhead() under way. It holds what has arrived, so that nothing drops it before `ready`.
    struct Ahead {
        std::vector<Ref<Texture>> textures;
        std::function<void()> ready;
        std::size_t left = 0;  // Files still being decoded.
        int frames = 0;        // Since the last arrived.
        Timers timers;
    };

    /// Calls the entry's `ready` once GL has its textures, and forgets the entry.
    void readyOnGl(Ahead& ahead);

    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    /// The files that the loader is reading, with how many reads of each are under way and how often the file has
    /// been removed since the first of them began.
    struct Reading {
        int reads = 0;
        int removals = 0;
    };
    std::map<std::string, Reading, std::less<>> m_reading;
    /// A loadAsync() under way, with the texture that was cached for its file when it began: held, so that no drop of
    /// unused textures meanwhile leaves its answer to read the file again on the game thread.
    struct Waiting {
        Callback callback;
        Ref<Texture> cached;
    };
    // Both kept off the loader's thread, since callbacks hold counted objects.
    std::deque<Waiting> m_waiting;
    std::list<Ahead> m_ahead;
    Worker m_loader;
    // Apart from the loader, so that a sheet being loaded does not hold up the pictures that a frame is about to draw.
    Worker m_decoder;
};

}  // namespace engine
