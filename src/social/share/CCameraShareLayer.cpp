/*
 * Takes a screenshot, adds a popup that shrinks it into a frame, and sends the saved picture out
 * by the button pressed. On entry the frame is first fitted to the picture's proportions and then
 * the picture is animated into it, while the promotion kind downloads its own picture and skips
 * both steps. The share handlers hand a callback to `Utilities::whenShareSaved` and close the
 * layer at once, so the callbacks carry what they need by value and do not touch the layer. A
 * callback told that the file was not written does nothing.
 */
#include "social/share/CCameraShareLayer.h"

#include "common/config/AppConfig.h"
#include "common/config/ServerUrls.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"
#include "platform/ShareManager.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "platform/vorn/VornUser.h"
#include "social/share/ShareDialog.h"
#include "state/DataManager.h"
#include "state/activity/CTaskManager.h"
#include "ui/base/Screenshots.h"
#include "ui/dialogs/MyToast.h"

namespace {

constexpr float kFrameMargin = 20;
constexpr float kMoveDelay = 0.6f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kFlashDelay = 0.3f;
constexpr float kFlashSeconds = 0.3f;
constexpr float kPromotionScale = 0.9f;

/// The sentences of a sit-and-go's first three places.
constexpr std::string_view kPlaces[] = {"我是Veziv战神，瞧瞧这战绩！", "好可惜，不过这成绩也不错啦。",
                                        "好吧，下次一定要成为Veziv战神。"};

enumCameraShareType pictureOf(CCameraShareLayer::Kind kind) {
    return kind == CCameraShareLayer::Kind::Promotion ? enumCameraShareType::Promotion
                                                      : enumCameraShareType::Screenshot;
}

}  // namespace

CCameraShareLayer* CCameraShareLayer::showCameraShareLayer(engine::Node* parent, Kind kind) {
    // The screenshot is taken before the layer is made, so the layer is not in it. A null `parent`
    // means the running scene.
    const auto layer = create(Utilities::onScreenshotToShow(), kind);
    (parent ? parent : engine::runningScene())->addChild(layer);
    return layer.get();
}

CCameraShareLayer::CCameraShareLayer(engine::Ref<engine::Texture> picture, Kind kind)
    : m_picture(std::move(picture)), m_kind(kind) {
    loadLayout("camerashare");
    // Only the channel of type 0 shares to the platform, and every channel has a type.
    if (ChannelManager::getIntance()->getType() != ChannelType{}) {
        m_feedButton->setVisible(false);
        m_friendButton->setVisible(false);
    }
}

void CCameraShareLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "m_backSprite", "m_colorLayer");
    layout.member("m_whiteLayer", m_whiteLayer);
    layout.member("m_mapThumb", m_mapThumb);
    layout.member("shareMsgBtn", m_feedButton);
    layout.member("shareFriendBtn", m_friendButton);
    layout.handler("onClose", [this] { HideLayer(); });
    layout.handler("onShare", [this] { onShare(); });
    // Both WeChat buttons use one handler body and differ only in the target, which is captured by
    // value since the callback may outlive the layer.
    for (const auto& [handler, target] : {std::pair{"onShareWeiXinTimeLine", SharePlaType::Timeline},
                                          std::pair{"onShareWeiXinSession", SharePlaType::Chat}}) {
        layout.handler(handler, [this, target] {
            Utilities::whenShareSaved([target](bool isWritten) {
                if (!isWritten) return;
                ShareManager::getIntance()->shareToWeChat2(target);
                CTaskManager::shareTaskManager()->shareToBoard();
            });
            HideLayer();
        });
    }
    layout.handler("onShareToFriends", [this] { onShareToFriends(); });
    layout.handler("onSave", [this] { onSave(); });
}

void CCameraShareLayer::entered() {
    Popup::entered();
    // A click on the dark area is ignored from each entry until the timer in `showPicture` sets
    // this. The promotion kind and a layer without a picture return before that timer starts.
    m_closable = false;
    if (m_kind == Kind::Promotion) {
        auto* promotion = m_whiteLayer->add<engine::Sprite>();
        promotion->setAnchor({0.5f, 0.5f});
        promotion->setPosition(m_whiteLayer->size().center());
        promotion->setScale(kPromotionScale);
        const std::string url = getResBaseUrl() + "/dzshare.jpg";
        engine::log::debug("TUPIAN url:{}", url);
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(url, promotion, {}, true);
        return;
    }
    if (!m_picture) return;
    fitFrame();
    showPicture();
}

void CCameraShareLayer::fitFrame() {
    const engine::Size picture = m_picture->size();
    const engine::Size framed{m_whiteLayer->width() + kFrameMargin, m_whiteLayer->height() + kFrameMargin};
    // The frame becomes one margin taller than laid out and as wide as the picture's proportions
    // ask. A 460x300 layer with a 1280x640 picture is framed at 480x320 and then sized 640x320.
    const engine::Size size{picture.width * framed.height / picture.height, framed.height};
    // The frame is placed by its corner whatever its anchor, so that it grows about its middle.
    const engine::Point corner = m_whiteLayer->position() -
                                 engine::Point{m_whiteLayer->anchor().x * m_whiteLayer->width(),
                                               m_whiteLayer->anchor().y * m_whiteLayer->height()} -
                                 engine::Point{(size.width - framed.width + kFrameMargin) / 2, kFrameMargin / 2};
    // The corner was worked out from the old size, so the size may change only now. In the example
    // above the corner moves by (640 - 480 + 20) / 2 = 90 across and by 10 in height, half of the
    // growth of 180 and 20.
    m_whiteLayer->setSize(size);
    m_whiteLayer->setPosition(
        corner + engine::Point{m_whiteLayer->anchor().x * size.width, m_whiteLayer->anchor().y * size.height});
    m_mapThumb->setPosition(corner + engine::Point{size.width - kFrameMargin / 2, size.height - kFrameMargin / 2});
}

void CCameraShareLayer::showPicture() {
    engine::Node& holder = *m_whiteLayer->parent();
    m_pictureSprite = holder.add<engine::Sprite>();
    m_pictureSprite->setTexture(m_picture, "screenshot");
    m_pictureSprite->setAnchor({0.5f, 0.5f});
    m_pictureSprite->setPosition(holder.size().center());
    const engine::Size picture = m_picture->size();
    // `fitFrame` must have run first, since the scales come from the enlarged frame. One margin is
    // taken off each dimension, so 1280x640 in a 640x320 frame scales by 620 / 1280 and 300 / 640,
    // leaving a border of 10 all round.
    const float scaleX = (m_whiteLayer->width() - kFrameMargin) / picture.width;
    const float scaleY = (m_whiteLayer->height() - kFrameMargin) / picture.height;
    const engine::Rect frameBox = m_whiteLayer->box();
    const engine::Point target = frameBox.origin() + frameBox.size().center();
    if (m_animate) {
        // The flash holds full white for 0.3 s and has faded by 0.6 s, when the picture starts to
        // move. The picture arrives at 1.1 s, just before the layer becomes closable at 1.2 s.
        m_pictureSprite->run(engine::act::sequence(
            engine::act::delay(kMoveDelay), engine::act::spawn(engine::act::scaleTo(kMoveSeconds, scaleX, scaleY),
                                                               engine::act::moveTo(kMoveSeconds, target))));
        auto* flash = add<engine::ColorLayer>(engine::Color{255, 255, 255, 255});
        flash->setSize(picture);
        flash->run(engine::act::sequence(engine::act::delay(kFlashDelay), engine::act::fadeOut(kFlashSeconds),
                                         engine::act::removeSelf()));
    } else {
        m_pictureSprite->setScale(scaleX, scaleY);
        m_pictureSprite->setPosition(target);
    }
    timers().after("closable", kClosableAfterSeconds, [this] { m_closable = true; });
}

void CCameraShareLayer::onClickblack() {
    if (m_closable) HideLayer();
}

std::string CCameraShareLayer::getShareText() const {
    switch (m_kind) {
        case Kind::Table: return "我在TamrelVeziv酣战中，这手气，牛X吧?小伙伴们速来入局！";
        case Kind::BestHand: return "我是Tamrel牌型王，大奖手到擒来，不服来战！";
        case Kind::Tournament:
            if (clientState().getMatchType() != Game_Match_Type::Sng)
                return "Veziv比赛，精彩无限，欢乐无限，奖金丰厚！还等什么？";
            // Places count from 1, so place 2 reads `kPlaces[1]`; 0, the value before the caller
            // sets `place`, and anything past 3 give an empty sentence.
            return place >= 1 && place <= 3 ? std::string(kPlaces[place - 1]) : "";
        case Kind::Promotion: return "TamrelVeziv登录送大红包,请客官点击领取";
    }
    return "";
}

void CCameraShareLayer::onShare() {
    const auto& allowed = AppConfig::getInstance()->getSwitch(AppSwitch::ShareFriend);
    // A switched-off share shows the switch's message and leaves the layer open.
    if (!allowed.value) return MyToast::sendeToast(allowed.msg);
    // Each share reads the picture's file, which may still be being written.
    Utilities::whenShareSaved([text = getShareText(), picture = pictureOf(m_kind)](bool isWritten) {
        if (!isWritten) return;
        CVornGenerate::sharedVornGenerate()->onShareToSheet(text, picture);
        CTaskManager::shareTaskManager()->shareToBoard();
    });
    HideLayer();
}

void CCameraShareLayer::onShareToFriends() {
    const auto list = ShareDialog::create([this](stVornUserBaseData* user) { onShareToFriend(user); });
    list->setAnchor({0.5f, 0.5f});
    // The list is a child of the layer, so the scene's centre is converted to the layer's
    // coordinates.
    list->setPosition(toLocal(engine::runningScene()->size().center()));
    addChild(list, 1);
}

void CCameraShareLayer::onShareToFriend(const stVornUserBaseData* user) {
    const auto& allowed = AppConfig::getInstance()->getSwitch(AppSwitch::ShareFriend);
    if (!allowed.value) return MyToast::sendeToast(allowed.msg);
    if (!user) return;
    // The id and the sentence are captured rather than `user` and the layer, since both may be
    // gone when the file is ready.
    Utilities::whenShareSaved([id = user->id, text = getShareText()](bool isWritten) {
        if (!isWritten) return;
        CVornGenerate::sharedVornGenerate()->onShareToUser(id, text, true);
        CTaskManager::shareTaskManager()->shareToFriend();
    });
    HideLayer();
}

void CCameraShareLayer::onSave() {
    // Saving to the album does not ask the `ShareFriend` switch and is not reported to the task
    // manager.
    Utilities::whenShareSaved([](bool isWritten) {
        if (isWritten) CVornGenerate::sharedVornGenerate()->saveShareFile2PhotoAlbum();
    });
    HideLayer();
}
