// The emoticon picker: two pages of nine faces. A face is told to the owner; a touch beside the panel only closes it.
#pragma once

#include <array>
#include <functional>

#include "engine/nodes/Sprite.h"
#include "ui/base/DialogLayer.h"
#include "ui/lists/JumpMenu.h"

class FaceList : public DialogLayer {
public:
    static constexpr int kPages = 2;
    static constexpr int kPerPage = 9;

    static engine::Ref<FaceList> create(std::function<void(int id)> chosen) {
        return engine::make<FaceList>(std::move(chosen));
    }

    explicit FaceList(std::function<void(int id)> chosen);

    /// Places the panel's bottom-left corner; the picker itself stays where it is.
    void setPosition(engine::Point point) { getBackGround()->setPosition(point); }
    void goPage(int page);
    int page() const { return m_page; }
    void quit(bool chosen);

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void onClickblack() override { quit(false); }
    void addFaces();
    void onFaceClicked(int id);
    void delayQuit();

    engine::Ref<engine::Node> m_pBackGround;
    engine::Ref<JumpMenu> m_pages;
    std::array<engine::Ref<engine::Sprite>, kPages> m_dots;
    std::function<void(int id)> m_chosen;
    int m_page = 0;
    int m_chosenId = -1;
    bool m_quitting = false;
};
