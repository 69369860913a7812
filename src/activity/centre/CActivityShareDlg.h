// The picture that the activity centre shares: the page shown, above a strip with the player's head, name and chips.
// It stays hidden but for the moment of the screenshot.
#pragma once

#include "activity/rows/GameActivityContent.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/Screen.h"

class GameActivityShareItem : public View {
public:
    static constexpr float kNameWidth = 150;

    GameActivityShareItem();

    void updateUserName();
    void updateUserChip();

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;

    engine::Ref<engine::Sprite> m_icon;
    engine::Ref<engine::Sprite> m_headFrame;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_chipNum;
};

class CActivityShareDlg : public Screen {
public:
    /// The part of the window that the screenshot takes.
    static constexpr engine::Size kShotSize{779, 405};

    CActivityShareDlg();

    void setProperty(const GameActivityProperty* reward, bool flag = false);
    GameActivityContent* page() const { return m_page; }
    GameActivityShareItem* strip() const { return m_strip; }

private:
    engine::Ref<GameActivityContent> m_page;
    engine::Ref<GameActivityShareItem> m_strip;
};
