/*
 * Holds a queue of weak references to textures and spends a byte budget on it from the front, so
 * one texture is finished before the next begins.
 */
#include "engine/render/TextureUploads.h"

#include <algorithm>

namespace engine {

TextureUploads& TextureUploads::shared() {
    static auto* instance = new TextureUploads;
    return *instance;
}

void TextureUploads::add(Texture& texture) {
    if (!texture.isOnGl()) m_waiting.emplace_back(&texture);
}

void TextureUploads::withdraw(const Texture& texture) {
    std::erase_if(m_waiting, [&](const Weak<Texture>& waiting) { return waiting.get() == &texture; });
}

void TextureUploads::send(std::size_t bytes) {
    while (!m_waiting.empty()) {
        Texture* texture = m_waiting.front();
        if (texture && !texture->isOnGl()) {
            // Textures that are gone or already on GL are dropped even when the budget is spent.
            if (bytes == 0) return;
            const std::size_t row = std::max<std::size_t>(1, static_cast<std::size_t>(texture->size().width) * 4);
            // For a budget of 2,097,152 bytes and a width of 1024, a row takes 4096 bytes and 512
            // rows go.
            const auto rows = static_cast<int>(std::clamp<std::size_t>(bytes / row, 1, texture->size().height));
            bytes -= std::min(bytes, texture->sendRows(rows));
            if (!texture->isOnGl()) return;
        }
        m_waiting.pop_front();
    }
}

}  // namespace engine
