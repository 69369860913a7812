// The named frames of the sprite sheets that are loaded.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A part of a texture.
struct Frame {
    Ref<Texture> texture;
    Rect area;  ///< Pixels from the texture's top-left corner.
    Insets insets;

    static Frame whole(Ref<Texture> texture);
    /// `area` in shares of the texture's size.
    Rect shares() const;
};

/// A frame list as its file gives it, before its texture is looked up. Any thread may read one.
struct FrameList {
    struct Named {
        std::string name;
        Rect area;
        Insets insets;
    };

    /// Nothing when the file is missing or damaged.
    static std::optional<FrameList> read(std::string_view plist);

    std::string texture;  ///< The picture's file, beside the list's.
    std::vector<Named> frames;
};

class FrameCache {
public:
    static FrameCache& shared();

    /// Adds the frames of a frame list, with its texture from the texture cache. Logs an error when it cannot.
    bool addFrames(std::string_view plist);
    /// The same with the list already read, as the loader's thread does beside the picture.
    bool addFrames(std::string_view plist, std::optional<FrameList> list);
    /// Sprites that show one of the frames keep it.
    void removeFrames(std::string_view plist);

    const Frame* find(std::string_view name) const;
    /// The frame of that name, else the whole of that file; without a texture when it is neither, which is logged.
    Frame findOrLoad(std::string_view name) const;

private:
    struct Entry {
        Frame frame;
        std::string plist;
    };

    std::map<std::string, Entry, std::less<>> m_frames;
};

}  // namespace engine
