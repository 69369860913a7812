// The daily sign-in: the seven days of the week with their rewards and which were signed, a bar of the signed days
// with the week's milestones along it, and the button that signs today.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Progress.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/Popup.h"

class SignEvery : public Popup {
public:
    /// A milestone of the week or a day.
    struct seData2 {
        struct Award {
            int id = 0;
            int num = 0;
            int type = 0;
        };
        int number = 0;  ///< The milestone's count of signed days, or the day's place in the week.
        std::string title;
        std::string res;
        std::vector<Award> awards;
    };

    static constexpr std::size_t kWeekRows = 4;
    static constexpr std::size_t kDays = 7;

    /// The open dialog, or a new one on `parent`.
    static SignEvery* show(engine::Node* parent);
    /// Null unless one is open.
    static SignEvery* instance() { return s_instance; }

    SignEvery();

    /// Replaces what the dialog shows by the server's text; false, changing nothing, when it breaks the format.
    bool parseData(std::string_view text);
    void HideLayer() { close(); }

    void onEventDone(Event id, const EventData& data) override;

private:
    struct WeekRow {
        engine::Ref<engine::Label> count;
        engine::Ref<engine::Label> title;
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Node> effect;
        engine::Ref<engine::Sprite> picture;
    };
    struct DaySlot {
        engine::Ref<engine::Label> title;
        engine::Ref<engine::Node> frame;
        engine::Ref<engine::Node> shade;
        engine::Ref<engine::Node> effect;
        engine::Ref<engine::Node> tick;
        engine::Ref<engine::Sprite> picture;
    };

    void bind(LayoutBindings& layout) override;
    void refreshUI();
    void replaceSprite(engine::Ref<engine::Sprite>& sprite, engine::Node& node, const std::string& url);
    void fitPicture(const engine::Node* arrived);
    void onSign();

    std::array<WeekRow, kWeekRows> m_weekRows;
    std::array<DaySlot, kDays> m_days;
    engine::Ref<engine::Sprite> m_barSprite;
    engine::Ref<engine::Progress> m_bar;

    std::vector<seData2> m_weeks;
    std::vector<seData2> m_dayEntries;
    std::array<int, kDays> m_dayStates{};
    std::size_t m_today = 0;

    static inline engine::Weak<SignEvery> s_instance;
};
