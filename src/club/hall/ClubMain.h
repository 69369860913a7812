// The club hall, the scene of the club button: the player at the top, a strip of club cards paged by swipes, and the
// way to the player's own club or to founding one. It owns the answers of the club list and the level table.
#pragma once

#include <optional>
#include <vector>

#include "club/ClubRecords.h"
#include "club/hall/ClubStrip.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

class ClubMain : public Screen {
public:
    /// While the hall exists.
    static inline ClubMain* INSTANCE = nullptr;

    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(engine::make<ClubMain>()); }

    ClubMain();
    ~ClubMain() override;

    void handleClubItems(std::string_view text);
    static void parseClubConfig(std::string_view text) { clubs::readLevels(text); }
    void ChangeMyClubInfo();

    void createItems();
    void selClubItem(const stClubInfomation& record);
    void adjustScrollView(float dx);

    const std::vector<stClubInfomation>& clubList() const { return m_clubs; }
    int page() const { return m_page; }

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    /// The strip takes a swipe over once it drags, and reports where it ends.
    void touchCancelled(const engine::Touch&) override {}
    void backKeyPressed() override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    void onCreate();
    void onCardClicked(const stClubInfomation& record);
    void swiped(float dx);
    void showChips(std::int64_t chips);

    engine::Ref<engine::Label> m_gamerName, m_gamerCma;
    engine::Ref<engine::Sprite> m_gamerAvatar;
    engine::Ref<engine::Button> m_lastPage;
    engine::Ref<engine::Node> m_container;
    engine::Ref<ClubStrip> m_scroll;
    int m_page = 0;
    int m_lastPageIndex = 0;
    float m_pageWidth = 0;
    std::vector<stClubInfomation> m_clubs;
    engine::Point m_touchStart, m_touchLast;
    bool m_dragging = false;
    bool m_tap = false;
    std::uint32_t m_myClubId = 0;
};
