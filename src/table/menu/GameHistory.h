// Pages through the screenshots of the last five hands, and saves one to the photo album.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/base/Popup.h"

class GameHistory : public Popup {
public:
    /// Page 1 is the newest hand. The caller opens the window.
    static engine::Ref<GameHistory> createGameHistory(int page) { return engine::make<GameHistory>(page); }

    explicit GameHistory(int page);

private:
    void bind(LayoutBindings& layout) override;
    void turnTo(int page);
    void showCurrent();
    void onSave() const;

    engine::Ref<engine::Node> m_whiteLayer;
    engine::Ref<engine::Sprite> m_picture;
    engine::Ref<engine::Node> m_empty;  ///< Says that there is no screenshot to show.
    engine::Ref<engine::Label> m_pageIndex;
    engine::Ref<engine::Button> m_lastPage;
    engine::Ref<engine::Button> m_nextPage;
    int m_page = 1;
    int m_loadings = 0;  ///< Only the latest page's picture is shown.
};
