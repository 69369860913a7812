// A scroll view of clickable cells in a column or a row.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/lists/MenuPress.h"

/// A cell that looks different once it has been clicked.
class CCellNode {
public:
    virtual ~CCellNode() = default;
    virtual void resetClick() {}
};

class CallBackScrollView : public engine::ScrollView {
public:
    static engine::Ref<CallBackScrollView> create(engine::Size viewSize, engine::Ref<engine::Menu> menu = nullptr) {
        return engine::make<CallBackScrollView>(viewSize, std::move(menu));
    }

    explicit CallBackScrollView(engine::Size viewSize, engine::Ref<engine::Menu> menu = nullptr);

    /// Appends a cell along the view's direction; `onClick` gets its item, which has the tag.
    /// A node that is a CCellNode hears of refresh().
    void addClickCell(engine::Ref<engine::Node> node, int tag, engine::Size cellSize,
                      engine::MenuItem::Callback onClick);
    void clearList();
    void refresh();
    void toTop() { scrollToTop(); }
    void toBottom() { scrollToBottom(); }
    /// Ends the touch that is down, as before the list is hidden.
    void freshTouch();

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

protected:
    MenuPress m_press;
    engine::Size m_cellSize{10, 10};

private:
    std::vector<engine::Weak<engine::Node>> m_cells;
    int m_length = 0;
    engine::Touch m_lastTouch;
};
