// The platform's rankings: four score types among three scopes (area, friends, world), each list asked of the
// platform and waited for with a spinner. The panel lays out no rows of them; it offers the shop and the rank share.
#pragma once

#include <array>
#include <map>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "platform/vorn/VornTypes.h"
#include "social/ranking/RankList.h"
#include "social/share/RankShare.h"
#include "state/features/RankData.h"
#include "ui/base/Popup.h"
#include "ui/lists/ListContainer.h"

class RankDialog;
class Waitting;
struct stVornUserBaseData;
struct stVornUserData;

class RankLayer : public Popup {
public:
    static constexpr engine::Size kView = kRankListView;
    static constexpr int kRequestedRows = 150;

    static RankLayer* showRankLayer(engine::Node* parent);

    RankLayer();
    ~RankLayer() override;

    void HideLayer() { close(); }
    void refresh(bool allowRequest);
    void setBtnsBg(RankType type, RankTypeTag scope);
    /// Null shows the spinner.
    void setProperty(const std::vector<stVornUserData*>* list);
    void setShareButtonEnable(bool enable);
    std::string_view GetShareSendText() const;

    void OnShare();
    void onShareToFriend(const stVornUserBaseData* user) { m_share.toFriend(user); }
    /// The open share dialog, or null.
    RankDialog* shareDialog() const { return m_share.dialog(); }

    RankType type() const { return m_type; }
    RankTypeTag scope() const { return m_scope; }
    bool isWaiting() const;

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void choose(RankType type, RankTypeTag scope);

    engine::Ref<engine::Label> m_notice;
    engine::Ref<engine::Button> m_shareButton;
    engine::Ref<engine::Node> m_rankBg;
    engine::Ref<engine::Label> m_tip;
    std::array<engine::Ref<engine::Button>, 4> m_typeTabs;
    std::array<engine::Ref<engine::Button>, 3> m_scopeTabs;
    std::array<engine::Ref<engine::Node>, 3> m_normalCaptions;
    std::array<engine::Ref<engine::Node>, 3> m_highCaptions;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list = ListContainer::create();
    engine::Ref<Waitting> m_spinner;
    int m_page = 0;
    RankTypeTag m_scope = RankTypeTag::Area;
    RankType m_type = RankType::Chips;
    RankShare m_share{[this] { return GetShareSendText(); }};
    const stMySelfRankDataInfo* m_ownRank = nullptr;
    std::map<RankType, RankTypeTag> m_shown;
};
