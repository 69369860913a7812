// A platform ranking of one score type, twenty rows a page, as the add-friends pages page. A tap on a row opens that
// player's profile, or the player's own.
#pragma once

#include <vector>

#include "engine/nodes/Label.h"
#include "platform/vorn/VornTypes.h"
#include "ui/lists/CallBackScrollView.h"
#include "ui/lists/ListPages.h"

struct stVornUserData;
class Waitting;

class CRankPageView : public engine::Node {
public:
    static constexpr int kRowsPerPage = ListPages::kRowsPerPage;
    static constexpr float kPageCellHeight = ListPages::kPageCellHeight;
    static constexpr int kPreviousPage = ListPages::kPreviousPage;
    static constexpr int kNextPage = ListPages::kNextPage;

    explicit CRankPageView(engine::Size size);

    void setData(const std::vector<stVornUserData*>* list, bool flag, enumRankScoreType scoreType, int value);
    void setSclVisible(bool visible);
    void setLoading(bool loading);
    void waitTimeOver();
    void updateForData() {}
    void onCellClick(int index);

    int page() const { return m_pages.page(); }
    CallBackScrollView& scrollView() const { return *m_scroll; }
    /// The list indexes of the rows drawn, in order.
    std::vector<int> drawnRows() const;

private:
    void freshView();
    int listSize() const { return m_list ? static_cast<int>(m_list->size()) : 0; }

    engine::Ref<CallBackScrollView> m_scroll;
    engine::Ref<Waitting> m_spinner;
    engine::Ref<engine::Label> m_empty;
    const std::vector<stVornUserData*>* m_list = nullptr;
    std::vector<stVornUserData*> m_drawn;
    int m_firstDrawn = 0;
    ListPages m_pages;
    enumRankScoreType m_scoreType = enumRankScoreType::PersonalScore;
    int m_value = 0;
};
