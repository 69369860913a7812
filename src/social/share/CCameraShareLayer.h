// A picture of the running scene, shown shrinking into a photo frame with a flash, and the ways to share it: the
// platform feed, a platform friend, WeChat, or the photo album. The share type chooses the sentence that goes with
// it; the promotion type shows the prepared promotion picture instead.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "platform/vorn/VornTypes.h"
#include "ui/base/Popup.h"

struct stVornUserBaseData;

class CCameraShareLayer : public Popup {
public:
    /// The sentence that goes with the picture; the numbers are those of the share.
    enum class Kind { Table = 1, BestHand = 2, Tournament = 3, Promotion = 4 };

    static constexpr float kClosableAfterSeconds = 1.2f;

    /// Takes the picture with the shutter's sound.
    static CCameraShareLayer* showCameraShareLayer(engine::Node* parent, Kind kind);
    /// Without a picture, only the frame shows.
    static engine::Ref<CCameraShareLayer> create(engine::Ref<engine::Texture> picture, Kind kind) {
        return engine::make<CCameraShareLayer>(std::move(picture), kind);
    }

    CCameraShareLayer(engine::Ref<engine::Texture> picture, Kind kind);

    std::string getShareText() const;
    void HideLayer() { close(); }
    bool isClosable() const { return m_closable; }
    /// The sprite of the picture, or null.
    engine::Sprite* picture() const { return m_pictureSprite.get(); }
    engine::Node& frame() const { return *m_whiteLayer; }

    /// The finishing place of a sit-and-go, for its sentence.
    int place = 0;

protected:
    void onClickblack() override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void fitFrame();
    void showPicture();
    void onShare();
    void onShareToFriends();
    void onShareToFriend(const stVornUserBaseData* user);
    void onSave();

    engine::Ref<engine::Texture> m_picture;
    Kind m_kind;
    engine::Ref<engine::Node> m_whiteLayer;
    engine::Ref<engine::Sprite> m_mapThumb;
    engine::Ref<engine::Button> m_feedButton;
    engine::Ref<engine::Button> m_friendButton;
    engine::Ref<engine::Sprite> m_pictureSprite;
    bool m_closable = false;
    bool m_animate = true;
};
