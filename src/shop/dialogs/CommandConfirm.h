// The question before a request that cannot be taken back: giving a dragon ball away, combining seven balls, and
// exchanging master score for phone credit. Confirming sends the request of its kind.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class CommandConfirm : public Popup {
public:
    /// What a confirmation sends; any other kind sends nothing.
    enum Kind : int { GiveBall = 0, CombineBalls = 1, PhoneCredit = 2 };

    /// On `parent`, or on the running scene for null. A ball's values are its prop id and the receiver's char id;
    /// the phone credit's first value is the exchange id, and `data` the phone number.
    static engine::Ref<CommandConfirm> show(std::string_view text, int kind, engine::Node* parent, std::int32_t first,
                                            std::int32_t second, std::string_view data);

    CommandConfirm();

    void setTitleString(std::string_view text);
    engine::Label* textLabel() const { return m_text; }

private:
    void bind(LayoutBindings& layout) override;
    void onSure();

    engine::Ref<engine::Label> m_text;
    engine::Ref<engine::Label> m_title;
    int m_kind = -1;
    std::int32_t m_first = 0;
    std::int32_t m_second = 0;
    std::string m_data;
};
