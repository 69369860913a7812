// The game's own leaderboards: chips, weekly wins, charm and tournament points, twenty rows a page, with the
// player's own place under the list. Each ranking is asked of the web service at most once in three minutes, and at
// most once while the panel is open.
#pragma once

#include <map>
#include <optional>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "social/ranking/RankList.h"
#include "social/share/RankShare.h"
#include "state/features/RankData.h"
#include "ui/base/Popup.h"
#include "ui/lists/ListContainer.h"

class RankDialog;
class Waitting;
struct stVornUserBaseData;

class RankLayer2 : public Popup {
public:
    static constexpr int kRowsPerPage = 20;
    static constexpr engine::Size kView = kRankListView;
    /// Places beyond this are not shown as the player's own.
    static constexpr int kLastShownRank = 150;

    static RankLayer2* showRankLayer(engine::Node* parent);

    RankLayer2();
    ~RankLayer2() override;

    void HideLayer() { close(); }
    void refresh(bool allowRequest);
    void setProperty(const std::vector<RankData::RankDataStruct>& list);
    void setBtnsBg(RankType type, RankTypeTag tag);
    std::string_view GetShareSendText() const;
    void setShareButtonEnable(bool enable);

    void OnShare();
    void onShareToFriend(const stVornUserBaseData* user) { m_share.toFriend(user); }
    /// The open share dialog, or null.
    RankDialog* shareDialog() const { return m_share.dialog(); }

    int page() const { return m_page; }
    RankType type() const { return m_type; }
    const ListContainer& list() const { return *m_list; }
    engine::ScrollView& scrollView() const { return *m_scroll; }

    void onEventDone(Event id, const EventData& data) override;
    void touchesChanged(engine::TouchPhase phase, std::span<const engine::Touch> touches) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void show(RankType type);
    void tapped(engine::Point at);
    void addPageCell(int tag, std::string_view title);

    engine::Ref<engine::Label> m_notice;
    engine::Ref<engine::Button> m_shareButton;
    engine::Ref<engine::Node> m_rankBg;
    engine::Ref<engine::Node> m_empty;
    engine::Ref<engine::Label> m_tip;
    std::array<engine::Ref<engine::Button>, 4> m_tabs;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list = ListContainer::create();
    engine::Ref<Waitting> m_spinner;
    int m_page = 0;
    RankType m_type = RankType::Chips;
    RankTypeTag m_tag = RankTypeTag::Area;
    /// The rankings shown since the panel opened, each with the scope it was first shown in.
    std::map<RankType, RankTypeTag> m_shown;
    std::vector<RankData::RankDataStruct> m_rows;
    RankShare m_share{[this] { return GetShareSendText(); }};
};
