#include "ui/base/Pictures.h"

#include "common/text/Money.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/render/TextureCache.h"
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

}  // namespace

bool onMaskedSpriteWithSprite(Node* node, const std::string& path, const std::string& mask) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite || !runningScene() || !runningScene()->isHaveChild(sprite)) return false;
    const Ref<Texture> texture = TextureCache::shared().load(path);
    if (!texture) return false;

    sprite->setTexture(texture, path);
    if (mask.empty()) return true;
    std::vector<Shaped>& made = shapedPictures();
    std::erase_if(made, [](const Shaped& entry) { return !entry.picture.get(); });
    const auto found = std::ranges::find_if(
        made, [&](const Shaped& entry) { return entry.picture.get() == texture.get() && entry.mask == mask; });
    if (found != made.end()) {
        sprite->setTexture(found->shaped, path);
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

    std::vector<std::int64_t> chips;
    for (; amount > 0 && chips.size() < kMostChips; amount -= chips.back()) chips.push_back(getBaseNumber(amount));

    holder->removeAllChildren();
    float raised = 0;
    for (auto chip = chips.rbegin(); chip != chips.rend(); ++chip) {
        auto* sprite = holder->add<Sprite>(getchipImageFileName(*chip, red));
        raised += kChipThickness;
        sprite->setPosition(sprite->size().center() + Point{0, raised});
    }
}

void Tools::changeHead(Node& holder) {
    auto* head = holder.add<Sprite>("Images/images_kw/headicon/head100.png");
    head->setScale(holder.width() / head->width());
    head->setPosition(holder.size().center());
}
