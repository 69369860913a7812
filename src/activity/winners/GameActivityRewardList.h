// The winners of the card party: five sections that open to list who has won each prize, with rank, head and name.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"
#include "platform/vorn/VornUser.h"
#include "ui/base/Screen.h"

/// A section's title, which opens and closes it.
class GameActivityRewardTtile : public View {
public:
    static constexpr engine::Size kSize{925, 50};

    GameActivityRewardTtile();

    void set(int section, std::string_view title, bool expanded, std::function<void(int row, bool expanded)> select);
    int getid() const { return m_section; }
    void setid(int section) { m_section = section; }
    bool isExpanded() const { return m_expanded; }

private:
    void bind(LayoutBindings& layout) override;
    void onClick();

    engine::Ref<engine::Label> m_text;
    engine::Ref<engine::Sprite> m_arrow;
    std::function<void(int, bool)> m_select;
    int m_section = 0;
    bool m_expanded = false;
};

/// One winner of a section.
class GameActivityRewardGamer : public View {
public:
    static constexpr engine::Size kSize{950, 95};

    GameActivityRewardGamer();

    void set(std::string_view id, int index, std::string_view sectionText);
    /// Shows the user once the platform knows him.
    void refresh();
    void setNull();
    const std::string& winnerId() const { return m_id; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Sprite> m_icon;
    engine::Ref<engine::Sprite> m_userHead;
    engine::Ref<engine::Sprite> m_rankSprite;
    engine::Ref<engine::Label> m_rank;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_rewardText;
    std::string m_id;
    std::optional<stVornUserData> m_user;
};

class GameActivityRewardList : public Screen, private engine::TableView::Source {
public:
    static constexpr int kSections = 5;
    /// Its tag on the task centre.
    static constexpr int kTag = 111;

    static inline GameActivityRewardList* sInstance = nullptr;

    /// Over the task centre when one is open, else over the running scene.
    static void open(engine::Node* parent = nullptr);

    GameActivityRewardList();
    ~GameActivityRewardList() override;

    /// Counts the rows again and scrolls to that section's title.
    void refreshData(int section);
    void setSelect(int titleRow, bool expanded);
    int titleRow(int section) const { return m_titleRows[static_cast<std::size_t>(section)]; }
    engine::TableView* table() const { return m_table; }

    virtual void hide() {}
    virtual void show() { setVisible(true); }

    void backKeyPressed() override { removeFromParent(); }
    bool touchBegan(const engine::Touch&) override { return true; }

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;

    int cellCount(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;

    /// The winners of a section's item as the store holds it now; none once the item has gone.
    std::vector<std::string> winnersOf(int section) const;

    engine::Ref<engine::Node> m_listContainer;
    engine::Ref<engine::TableView> m_table;
    std::array<std::string, kSections> m_titles;
    std::array<bool, kSections> m_expanded{};
    std::array<int, kSections> m_titleRows{};
    /// Each section's item, by its id; the store may move or lose it.
    std::array<std::optional<int>, kSections> m_itemIds;
    int m_rows = kSections;
};
