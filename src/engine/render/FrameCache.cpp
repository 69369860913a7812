/*
 * Reads sprite sheet lists and keeps their frames by name for the whole program. FrameList::read()
 * touches neither cache, so it can run apart from addFrames(), which loads the texture and fills
 * the map. Each entry remembers the list that it came from, and removeFrames() goes by that.
 */
#include "engine/render/FrameCache.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/XmlElement.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// A <dict> lists each key just before its value.
std::map<std::string_view, XmlElement> entriesOf(const XmlElement& dict) {
    std::map<std::string_view, XmlElement> entries;
    // A last key without a value is passed over, and a repeated key keeps its later value.
    const std::vector<XmlElement> children = dict.children();
    for (std::size_t i = 0; i + 1 < children.size(); i += 2) entries[children[i].content()] = children[i + 1];
    return entries;
}

template <class FourNumbers>
FourNumbers parse(std::string_view text) {
    const auto next = [&] { return takeNumber<float>(text).value_or(0); };
    // Braces fix the order of the four calls from left to right, which parentheses would not. A
    // number that cannot be read counts as 0.
    return {next(), next(), next(), next()};
}

}  // namespace

Frame Frame::whole(Ref<Texture> texture) {
    return {texture, Rect::of({}, texture ? texture->size() : Size{})};
}

Rect Frame::shares() const {
    // Without a texture or an area there is nothing to divide by, so the shares are those of a
    // whole texture.
    if (!texture || area.isEmpty()) return {0, 0, 1, 1};
    const auto [width, height] = texture->size();
    // A 32 × 16 area at (64, 0) of a 128 × 64 texture gives 0.5, 0, 0.25, 0.25.
    return {area.x / width, area.y / height, area.width / width, area.height / height};
}

FrameCache& FrameCache::shared() {
    // Never deleted, so no texture is released from here while the program's statics are torn
    // down.
    static auto* instance = new FrameCache;
    return *instance;
}

std::optional<FrameList> FrameList::read(std::string_view plist) {
    auto sheet = entriesOf(XmlElement::load(plist, "plist").child("dict"));
    if (!sheet["texture"] || !sheet["frames"]) return std::nullopt;
    FrameList list;
    // The list "a/b.plist" with the texture "c.png" gives "a/c.png".
    list.texture = std::filesystem::path(plist).replace_filename(sheet["texture"].content()).string();
    // A name that the list gives twice keeps its last frame, as the entries' map holds it.
    for (const auto& [name, dict] : entriesOf(sheet["frames"])) {
        auto fields = entriesOf(dict);
        list.frames.push_back(
            {std::string(name), parse<Rect>(fields["rect"].content()), parse<Insets>(fields["insets"].content())});
    }
    return list;
}

bool FrameCache::addFrames(std::string_view plist) {
    return addFrames(plist, FrameList::read(plist));
}

bool FrameCache::addFrames(std::string_view plist, std::optional<FrameList> list) {
    if (!list) {
        log::error("frame list {} is missing or damaged", plist);
        return false;
    }
    const Ref<Texture> texture = TextureCache::shared().load(list->texture);
    // Nothing has been added yet, so a failure leaves the map as it was.
    if (!texture) return false;
    for (FrameList::Named& named : list->frames) {
        // A name that another list gave before now belongs to this one, and removing the older
        // list leaves it in place.
        m_frames.insert_or_assign(std::move(named.name),
                                  Entry{{texture, named.area, named.insets}, std::string(plist)});
    }
    return true;
}

void FrameCache::removeFrames(std::string_view plist) {
    std::erase_if(m_frames, [&](const auto& named) { return named.second.plist == plist; });
}

// The pointer holds until the entry is removed. Adding other names does not move it, but adding
// the same name overwrites what it points to.
const Frame* FrameCache::find(std::string_view name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : &found->second.frame;
}

Frame FrameCache::findOrLoad(std::string_view name) const {
    if (const Frame* frame = find(name)) return *frame;
    return Frame::whole(TextureCache::shared().load(name));
}

}  // namespace engine
