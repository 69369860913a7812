// The gifts that the player has received, one row for each giver. A giver's name and head come from the platform,
// so a row stays empty until the platform has delivered that user.
#pragma once

#include <functional>

#include "engine/widgets/ScrollView.h"
#include "social/gifts/GiftCell.h"
#include "ui/base/DialogLayer.h"

class GiftDialog : public DialogLayer {
public:
    static engine::Ref<GiftDialog> create(std::function<void(GiftCell&)> tapped = {}) {
        return engine::make<GiftDialog>(std::move(tapped));
    }
    /// Asks the server for the list again; it comes as (2, 30).
    static void onRequestGiftList();

    explicit GiftDialog(std::function<void(GiftCell&)> tapped);
    ~GiftDialog() override;

    void initList();
    void updateCellData(stVornUserData* user, int index, bool returned);
    void onCellClicked(GiftCell&) {}
    /// The rows, in the order of the records.
    const std::vector<engine::Ref<GiftCell>>& rows() const { return m_rows; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void onClickblack() override;
    void refreshKnownGivers();

    std::function<void(GiftCell&)> m_tapped;
    engine::Ref<engine::Node> m_background;
    engine::Ref<engine::Node> m_empty;
    engine::Ref<engine::Node> m_area;
    engine::Ref<engine::Node> m_container = engine::make<engine::Node>();
    engine::Ref<engine::ScrollView> m_scroll;
    std::vector<engine::Ref<GiftCell>> m_rows;
};
