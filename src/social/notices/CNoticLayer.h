// An older popup of the notices: one page at a time, each over the one before, until the last has been confirmed.
// Closing is the popup's own: the animation with the dimming layer, then the removal.
#pragma once

#include "ui/base/Popup.h"

class CNoticLayer : public Popup {
public:
    /// Shows nothing without a parent, or when there is no notice.
    static void showNoticLayer(engine::Node* parent);

    CNoticLayer();

    /// Adds the next notice's page; false when every notice has been shown.
    bool updateList();
    int pagesShown() const { return m_shown; }

    bool touchBegan(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    engine::Node* getBackGround() const override { return m_lastPage; }
    void onCloseClick();

    engine::Ref<engine::Node> m_container;
    engine::Ref<engine::Node> m_bgSprite;
    engine::Ref<engine::Node> m_noticeBg;
    engine::Weak<engine::Node> m_lastPage;
    int m_shown = 0;
};
