// The chat window of the table. It lies over the lower half of the table and has four pages: quick phrases, what
// was said at this table, the player's own sent lines and the notices of the last hands. It is made with the table,
// hidden, so that it records everything from the start; afterwards it is only shown and hidden.
#pragma once

#include <functional>

#include "engine/widgets/Button.h"
#include "ui/base/Dialog.h"
#include "ui/input/TextFiled.h"

class ShortcutChatPanel;
class CDialogPanelViewEx;
class HistoryChatRecordPanel;
class SysNoticePanel;

/// What the dialog asks of the table that owns it.
class TalkDialogOwner {
public:
    virtual void sendText(const std::string* label) = 0;
    virtual void sendShortCut(int number) = 0;
    /// Ends a voice recording that runs, as a release of the button does.
    virtual void endRecording() = 0;
    /// After a typed line: hides the dialog unless the records page shows.
    virtual void talkDialogDisappear() = 0;

protected:
    ~TalkDialogOwner() = default;
};

class TalkDialog : public Dialog, public Veziv::UI::TextFiledEvent {
public:
    enum class Page { Shortcuts = 1, Records, History, Notices };

    explicit TalkDialog(TalkDialogOwner& owner);

    void show() override;
    void hide() override;
    void backKeyPressed() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

    /// Whether the records page shows.
    bool getShowType() const;
    Page page() const { return m_nShowType; }
    void showPage(Page page);
    /// The records page, made on first need.
    CDialogPanelViewEx& records();

    void onTextEditFinish() override;

private:
    void bind(LayoutBindings& layout) override;
    void onLaba();
    void selectTab(engine::Button* open);

    TalkDialogOwner& m_owner;
    engine::Ref<engine::Button> m_kjButton;
    engine::Ref<engine::Button> m_recordButton;
    engine::Ref<engine::Button> m_talkRecordBtn;
    engine::Ref<engine::Button> m_sysNoticeBtn;
    engine::Ref<engine::Node> m_content;
    engine::Ref<engine::Node> m_halfLayer;
    engine::Ref<ShortcutChatPanel> m_shortcuts;
    engine::Ref<CDialogPanelViewEx> m_records;
    engine::Ref<HistoryChatRecordPanel> m_history;
    engine::Ref<SysNoticePanel> m_notices;
    Page m_nShowType = Page::Shortcuts;
};
