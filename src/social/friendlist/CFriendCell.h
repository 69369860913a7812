// A friend in the friend list of a private chat: name, id, head, whether the row is chosen, and a badge of the unread
// lines. Hidden until it has data.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/Screen.h"

struct stVornUserData;

class CFriendCell : public View {
public:
    static constexpr float getH() { return 78; }

    CFriendCell();

    void setPcDate(std::string_view name, std::string_view id, int count);
    void setDate(const stVornUserData& user);
    void isSelcet(bool selected);
    void setMsgNum(int count);
    int getMsgNum() const { return m_count; }
    std::string getID() const { return m_id; }

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_idLabel;
    engine::Ref<engine::Sprite> m_icon;
    engine::Ref<engine::Label> m_msgNum;
    engine::Ref<engine::Node> m_oneDigitBadge;
    engine::Ref<engine::Node> m_twoDigitBadge;
    engine::Ref<engine::Node> m_selected;
    engine::Ref<engine::Node> m_unselected;
    int m_count = 0;
    std::string m_id = "0";
    bool m_isSelected = false;
};
