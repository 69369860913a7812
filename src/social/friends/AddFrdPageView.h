// One tab of the add-friends panel: its users twenty rows a page, with page cells before and after.
#pragma once

#include <vector>

#include "engine/nodes/Label.h"
#include "ui/lists/CallBackScrollView.h"
#include "ui/lists/ListPages.h"

struct stVornUserData;
class Waitting;

class AddFrdPageView : public engine::Node {
public:
    static constexpr int kRowsPerPage = ListPages::kRowsPerPage;
    static constexpr float kPageCellHeight = ListPages::kPageCellHeight;
    static constexpr int kPreviousPage = ListPages::kPreviousPage;
    static constexpr int kNextPage = ListPages::kNextPage;

    explicit AddFrdPageView(engine::Size size);

    /// `loaded`: whether the platform has delivered the list, so that an empty one means no users.
    void setData(const std::vector<stVornUserData*>* list, int tab, bool loaded);
    void setSclVisible(bool visible);
    void onCellClick(int index);

    int page() const { return m_pages.page(); }
    CallBackScrollView& scrollView() const { return *m_scroll; }
    /// The users drawn on the page, in order.
    const std::vector<stVornUserData*>& drawn() const { return m_drawn; }

private:
    void freshView();
    void tiemf();
    int listSize() const { return m_list ? static_cast<int>(m_list->size()) : 0; }

    engine::Ref<CallBackScrollView> m_scroll;
    engine::Ref<Waitting> m_spinner;
    engine::Ref<engine::Label> m_empty;
    const std::vector<stVornUserData*>* m_list = nullptr;
    std::vector<stVornUserData*> m_drawn;
    int m_firstDrawn = 0;  ///< The list index of the first row drawn.
    int m_tab = 0;
    ListPages m_pages;
};
