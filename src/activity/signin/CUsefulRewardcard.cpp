/*
 * Takes the four named children from the layout, fills them with a reward, and places them in one
 * of two arrangements chosen by the picture's number. The setters and entered all go through
 * onNodeLoaded, which does its work once, so data may be set before the card enters the scene.
 * Drawing is clipped to kClip.
 */
#include "activity/signin/CUsefulRewardcard.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

constexpr int kLargeFrom = 10;
constexpr int kLoadedChips = 55;
constexpr int kAbove = 1;

// Null, with a warning, both when the name is missing and when the node is of another type.
template <class T>
Ref<T> child(Node& card, std::string_view name) {
    auto* found = dynamic_cast<T*>(card.find(name));
    if (!found) log::warning("reward card without {}", name);
    return found;
}

}  // namespace

// 1 to 7 give the "1" frames and 12 to 17 the "2" frames. 11 has no case of its own and gets
// "Mon2.png" from the default, as does any other unlisted number.
std::string_view CUsefulRewardcard::weekdayPicture(int pic) {
    switch (pic) {
        case 1: return "Mon1.png";
        case 2: return "Tues1.png";
        case 3: return "Wed1.png";
        case 4: return "Thur1.png";
        case 5: return "Fri1.png";
        case 6: return "Sat1.png";
        case 7: return "Sun1.png";
        case 12: return "Tues2.png";
        case 13: return "Wed2.png";
        case 14: return "Thur2.png";
        case 15: return "Fri2.png";
        case 16: return "Sat2.png";
        case 17: return "Sun2.png";
        default: return "Mon2.png";
    }
}

void CUsefulRewardcard::entered() {
    Node::entered();
    onNodeLoaded();
}

void CUsefulRewardcard::onNodeLoaded() {
    if (m_loaded) return;
    // Set before the children are looked up, so a failed search is not repeated. It also keeps a
    // later entered() from writing the placeholder texts over data already set.
    m_loaded = true;
    m_title = child<Label>(*this, "_tittle");
    m_bg = child<Sprite>(*this, "_bg");
    m_chipNum = child<Label>(*this, "_chipNum");
    m_chipSprite = child<Sprite>(*this, "_chipsprite");
    if (!m_title || !m_bg || !m_chipNum || !m_chipSprite) return;
    m_title->setText("congratulation");
    m_chipNum->setText(fmt::format("{}", kLoadedChips));
    // The chips lie above the picture.
    for (Node* node : {static_cast<Node*>(m_chipNum.get()), static_cast<Node*>(m_chipSprite.get())}) {
        // The reference holds the node while it belongs to no parent, and the parent is read
        // before the removal cuts that link.
        const Ref<Node> keep = node;
        Node* parent = node->parent();
        node->removeFromParent();
        parent->addChild(keep, kAbove);
    }
}

void CUsefulRewardcard::setRewardData(std::string_view title, int pic, int chips) {
    onNodeLoaded();
    if (!m_title) return;
    m_title->setText(title);
    m_chipNum->setText(fmt::format("{}", chips));
    setPic(pic);
}

void CUsefulRewardcard::setPic(int pic) {
    onNodeLoaded();
    if (!m_bg) return;
    m_weekday = weekdayPicture(pic);
    m_bg->setPicture(m_weekday);
    m_bg->setAnchor({0, 0});
    // A number of 12 takes this branch and 2 the other; the anchor set above makes the positions
    // those of the picture's lower left corner.
    if (pic >= kLargeFrom) {
        m_bg->setPosition({33, 17});
        m_bg->setScale(0.7F);
        m_chipSprite->setPosition({42, 22});
        m_chipSprite->setScale(0.65F);
        m_title->setY(237);
        m_chipNum->setPosition({83, 26});
    } else {
        m_bg->setX(4);
        m_chipSprite->setScale(0.8F);
        m_chipSprite->setPosition({32, 17});
        m_title->setY(290);
    }
}

void CUsefulRewardcard::visit(Renderer& renderer, const DrawState& parent) {
    // The clip has to be popped after the children are drawn, or it would also cut whatever is
    // drawn next.
    renderer.pushClip(kClip);
    Node::visit(renderer, parent);
    renderer.popClip();
}

void UsefulRewardCardLoader::loader() {
    Layout::registerKind<CUsefulRewardcard>("CUsefulRewardcard");
}
