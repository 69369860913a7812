// The bag: a row for every prop the player owns, each of which he can use from here. The rows hand their buttons
// to the panel, which opens every dialog of a prop on itself and waits for the contact data of at most one prop;
// so no row waits for anything and nothing needs a pointer to the open panel.
#pragma once

#include <optional>

#include "engine/widgets/ScrollView.h"
#include "shop/props/PropItem.h"
#include "ui/base/Popup.h"
#include "ui/lists/ListContainer.h"

class PropMain : public Popup {
public:
    static void show(engine::Node* parent);

    PropMain();

    void onEventDone(Event id, const EventData& data) override;
    void refresh();

    /// The prop whose contact form is open, if any.
    std::optional<std::uint16_t> pendingProp() const { return m_pendingProp; }

private:
    void bind(LayoutBindings& layout) override;
    void onClose();
    void onUse(const PropItemInfo& entry, const tBagItem& item);
    void useProp(const PropItemInfo& entry);
    void onGive(const PropItemInfo& entry);
    void sendContact(const PropContact& contact);
    void offerPasswordRoom(std::string_view configuration);

    engine::Ref<engine::Node> m_tip;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list;
    std::optional<std::uint16_t> m_pendingProp;
};
