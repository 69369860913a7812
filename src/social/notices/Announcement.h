// The announcement board: the titles of the server's notices, the picture of the chosen one and, on request, its text.
#pragma once

#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "proto/Social.h"
#include "social/notices/AnnouncementCell.h"
#include "ui/base/Popup.h"

class Announcement : public Popup {
public:
    /// Gives the board that is open already, if any; null when there are no notices.
    static Announcement* show(engine::Node* parent);

    Announcement();

    void refreshUI();
    void selectBtn(std::size_t index);
    void showDesc();
    void HideLayer() { close(); }

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;

    static inline engine::Weak<Announcement> m_instance;

    std::vector<Proto::stSystemBBSEx> m_notices;  // A new list may arrive while the board is open.
    std::vector<engine::Ref<AnnouncementCell>> m_cells;
    std::size_t m_selected = 0;
    engine::Ref<engine::ScrollView> m_titles;
    engine::Ref<engine::Label> m_headline;
    engine::Ref<engine::Sprite> m_picture;
    engine::Ref<engine::Node> m_details;
    engine::Ref<engine::ScrollView> m_body;
};
