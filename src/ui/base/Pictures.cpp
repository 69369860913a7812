#include "ui/base/Pictures.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "common/text/Money.h"
#include "engine/io/Files.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureUploads.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// A picture as a mask shapes it, made once for as long as the picture is loaded: the rows of the chat records that
/// show one player's photo share it, rather than drawing it afresh for each.
struct Shaped {
    Weak<Texture> picture;
    std::string mask;
    Ref<Texture> shaped;
};

std::vector<Shaped>& shapedPictures() {
    static std::vector<Shaped> shaped;
    return shaped;
}

/// The pictures that some sprite shows as they are, which GL must have ahead of their first draw.
std::vector<Weak<Texture>>& shownWhole() {
    static std::vector<Weak<Texture>> shown;
    return shown;
}

/// A picture that is shown only as masks shape it stays off GL: a photo of 512 pixels would take a megabyte there
/// for nothing.
void sendOnlyTheShape(const Texture& picture) {
    std::erase_if(shownWhole(), [](const Weak<Texture>& shown) { return !shown.get(); });
    if (std::ranges::find(shownWhole(), &picture, &Weak<Texture>::get) == shownWhole().end()) {
        TextureUploads::shared().withdraw(picture);
    }
}

/// The pixels of a mask that is a file of its own, decoded once; nothing for a frame of a sheet.
const Image* loosePixels(const std::string& mask) {
    static std::map<std::string, std::optional<Image>, std::less<>> decoded;
    auto found = decoded.find(mask);
    if (found == decoded.end()) {
        const auto bytes = Files::read(mask);
        found = decoded.emplace(mask, bytes ? Image::decode(*bytes) : std::nullopt).first;
    }
    return found->second ? &*found->second : nullptr;
}

/// As GL's linear filter reads the picture at a point given in its pixels, the edges repeated beyond it.
Color filtered(const Image& picture, float u, float v) {
    const float x = u - 0.5f;
    const float y = v - 0.5f;
    const float left = std::floor(x);
    const float top = std::floor(y);
    const float across = x - left;
    const float down = y - top;
    const auto at = [&](float column, float row) {
        return picture.at(std::clamp(static_cast<int>(column), 0, picture.width() - 1),
                          std::clamp(static_cast<int>(row), 0, picture.height() - 1));
    };
    const Color corners[] = {at(left, top), at(left + 1, top), at(left, top + 1), at(left + 1, top + 1)};
    const float weights[] = {(1 - across) * (1 - down), across * (1 - down), (1 - across) * down, across * down};
    std::array<float, 4> sum{};
    for (int corner = 0; corner < 4; ++corner) {
        const Color c = corners[corner];
        sum[0] += c.r * weights[corner];
        sum[1] += c.g * weights[corner];
        sum[2] += c.b * weights[corner];
        sum[3] += c.a * weights[corner];
    }
    const auto channel = [&](int i) { return static_cast<std::uint8_t>(std::lround(std::clamp(sum[i], 0.f, 255.f))); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

/// What drawing the picture, scaled to cover the mask and centred on it, through the mask's alpha gives; worked out
/// here rather than drawn, since reading a drawing back waits for every frame that the rasteriser has in hand. A
/// hall's tables and a list's rows shape a dozen heads in one frame.
Image shapedByHand(const Image& picture, const Image& mask) {
    const float scale = std::max(static_cast<float>(mask.width()) / static_cast<float>(picture.width()),
                                 static_cast<float>(mask.height()) / static_cast<float>(picture.height()));
    Image shaped(mask.width(), mask.height());
    for (int y = 0; y < mask.height(); ++y) {
        const float v = (static_cast<float>(y) + 0.5f - static_cast<float>(mask.height()) / 2) / scale +
                        static_cast<float>(picture.height()) / 2;
        for (int x = 0; x < mask.width(); ++x) {
            const std::uint8_t alpha = mask.at(x, y).a;
            if (alpha == 0) continue;
            const float u = (static_cast<float>(x) + 0.5f - static_cast<float>(mask.width()) / 2) / scale +
                            static_cast<float>(picture.width()) / 2;
            shaped.at(x, y) = filtered(picture, u, v) * Color{alpha, alpha, alpha, alpha};
        }
    }
    return shaped;
}

}  // namespace

bool onMaskedSpriteWithSprite(Node* node, const std::string& path, const std::string& mask) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite || !runningScene() || !runningScene()->isHaveChild(sprite)) return false;
    const Ref<Texture> texture = TextureCache::shared().load(path);
    if (!texture) return false;

    sprite->setTexture(texture, path);
    if (mask.empty()) {
        if (std::ranges::find(shownWhole(), texture.get(), &Weak<Texture>::get) == shownWhole().end()) {
            shownWhole().emplace_back(texture.get());
        }
        TextureUploads::shared().add(*texture);
        return true;
    }
    std::vector<Shaped>& made = shapedPictures();
    std::erase_if(made, [](const Shaped& entry) { return !entry.picture.get(); });
    const auto found = std::ranges::find_if(
        made, [&](const Shaped& entry) { return entry.picture.get() == texture.get() && entry.mask == mask; });
    if (found != made.end()) {
        sprite->setTexture(found->shaped, path);
        sendOnlyTheShape(*texture);
        return true;
    }
    const Image* maskPixels = loosePixels(mask);
    if (maskPixels && !texture->image().isEmpty() && !maskPixels->isEmpty()) {
        sprite->setTexture(make<Texture>(shapedByHand(texture->image(), *maskPixels)), path);
        made.push_back({texture.get(), mask, Ref<Texture>(sprite->texture())});
        sendOnlyTheShape(*texture);
        return true;
    }
    const auto shape = make<Sprite>(mask);
    const auto picture = make<Sprite>(path);
    picture->setScale(std::max(shape->width() / picture->width(), shape->height() / picture->height()));
    maskedSpriteWithSprite(*picture, *shape, *sprite);
    made.push_back({texture.get(), mask, Ref<Texture>(sprite->texture())});
    return true;
}

void maskedSpriteWithSprite(Sprite& picture, Sprite& mask, Sprite& target) {
    const Size size = mask.box().size();
    const auto canvas = make<RenderTexture>(size);
    mask.setBlend(Blend::replace());
    picture.setBlend(Blend::masked());
    for (Sprite* layer : {&mask, &picture}) {
        layer->setPosition(size.center());
        canvas->draw(*layer);
    }
    target.setTexture(canvas->texture(), picture.pictureName());
}

void Utilities::changeChipsSprite(Node* holder, std::int64_t amount, bool red) {
    constexpr std::size_t kMostChips = 5;
    constexpr float kChipThickness = 3;
    // The chips that stacks let go, shared by all, so that a stack that changes, as a bet does with every turn,
    // makes nothing.
    constexpr std::size_t kMostSpares = 64;
    static auto& spares = *[] {
        auto* made = new std::vector<Ref<Sprite>>;  // Never destroyed: nodes may outlive the statics at exit.
        made->reserve(kMostSpares);
        return made;
    }();

    std::array<std::int64_t, kMostChips> chips{};
    std::size_t count = 0;
    for (; amount > 0 && count < kMostChips; amount -= chips[count++]) chips[count] = getBaseNumber(amount);

    // The holder's chips are its only children.
    while (holder->children().size() > count) {
        Ref<Node> chip = holder->children().back();
        chip->removeFromParent();
        if (spares.size() < kMostSpares) spares.push_back(Ref<Sprite>(static_cast<Sprite*>(chip.get())));
    }
    while (holder->children().size() < count) {
        if (spares.empty()) {
            holder->add<Sprite>();
            continue;
        }
        holder->addChild(spares.back());
        spares.pop_back();
    }
    float raised = 0;
    for (std::size_t i = 0; i < count; ++i) {
        auto* sprite = static_cast<Sprite*>(holder->children()[i].get());
        sprite->stopAllActions();
        sprite->setVisible(true);
        sprite->setOpacity(255);
        sprite->setPicture(getchipImageFileName(chips[count - 1 - i], red));
        raised += kChipThickness;
        sprite->setPosition(sprite->size().center() + Point{0, raised});
    }
}

void Tools::changeHead(Node& holder) {
    auto* head = holder.add<Sprite>("Images/images_kw/headicon/head100.png");
    head->setScale(holder.width() / head->width());
    head->setPosition(holder.size().center());
}
