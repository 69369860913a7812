// One choice of a picker in the create-room dialog: two lines of text between separators. Turning the picker to it
// runs its page action, so the choice on show is the choice made.
#pragma once

#include <functional>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/Screen.h"
#include "ui/lists/Page.h"

class RoomDataCell : public LayoutOwner<Page> {
public:
    using PageAction = std::function<void(RoomDataCell&)>;

    static engine::Ref<RoomDataCell> create(PageAction pageAction) {
        return engine::make<RoomDataCell>(std::move(pageAction));
    }

    explicit RoomDataCell(PageAction pageAction);

    void setTopShow(std::string_view text) { m_topLabel->setText(text); }
    void setBottomShow(std::string_view text) { m_bottomLabel->setText(text); }
    void showLeftLine(bool shown) { m_leftLine->setVisible(shown); }

    void focus() override {
        if (m_pageAction) m_pageAction(*this);
    }

private:
    void bind(LayoutBindings& layout) override;

    PageAction m_pageAction;
    engine::Ref<engine::Label> m_topLabel;
    engine::Ref<engine::Label> m_bottomLabel;
    engine::Ref<engine::Sprite> m_leftLine;
    engine::Ref<engine::Sprite> m_rightLine;
};
