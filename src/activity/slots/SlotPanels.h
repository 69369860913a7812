// The side of the slot machine: the history and rank lists that always show, and four panels of which at most one is
// open: the collect ranking, the help text, a question to customer service and the volumes. It binds to the window's
// layout.
#pragma once

#include "activity/slots/SlotRows.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "ui/base/QxLayoutReader.h"
#include "ui/input/TextFiled.h"
#include "ui/lists/ListContainer.h"

class SlotPanels {
public:
    /// A slider must move more than this from the stored volume before the volume changes.
    static constexpr int kVolumeSlack = 3;

    /// The owner hears when the shared text field closes, and passes it on to onTextEditFinish().
    explicit SlotPanels(Veziv::UI::TextFiledEvent& owner) : m_owner(owner) {}

    void bind(LayoutBindings& layout);

    void refreshHistoryList();
    void refreshRank();
    void refreshRank2();

    void showActivies(bool open);
    void showHelp(bool open);
    void showQuestion(bool open);
    void showVoice(bool open);
    void closeAll();

    void onTextEditFinish();
    void onSendQuestion();
    void slideSoundCall();
    void slideMusicCall();

    engine::Slider* musicSlider() const { return m_musicSlider; }
    engine::Slider* effectsSlider() const { return m_effectsSlider; }

private:
    struct List {
        engine::Ref<engine::ScrollView> view;
        engine::Ref<ListContainer> rows;
        engine::Ref<engine::Node> empty;  ///< Shows while the list has no rows.
    };

    template <class Row, class Entries, class Fill>
    void build(List& list, const Entries& entries, Fill fill);
    void refreshHelp();
    engine::Ref<engine::Slider> makeSlider(engine::Sprite& place, int volume, float trackShift);

    Veziv::UI::TextFiledEvent& m_owner;
    List m_history;
    List m_rank;
    List m_rank2;
    engine::Ref<engine::Node> m_rank2Panel;
    engine::Ref<engine::Node> m_helpPanel;
    engine::Ref<engine::Sprite> m_helpBackground;
    engine::Ref<engine::ScrollView> m_helpView;
    engine::Ref<engine::Node> m_questionPanel;
    engine::Ref<engine::Label> m_question;
    engine::Ref<engine::Node> m_voicePanel;
    engine::Ref<engine::Sprite> m_musicPlace;
    engine::Ref<engine::Sprite> m_effectsPlace;
    engine::Ref<engine::Slider> m_musicSlider;
    engine::Ref<engine::Slider> m_effectsSlider;
};
