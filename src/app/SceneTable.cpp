/*
 * Keeps one ordered table from scene type to a short name and a factory function, and answers all
 * three lookups from it. Creating and naming a scene both search by type and fall back to null or
 * an empty name when there is no row. A new scene type therefore needs one new row here and no
 * change to the lookups.
 */
#include "app/SceneTable.h"

#include <map>

#include "account/menu/MainMenuLayer.h"
#include "account/start/LoginLayerKw.h"
#include "account/start/LogoLayer.h"
#include "account/start/SplashLayer.h"
#include "club/hall/ClubMain.h"
#include "lobby/hall/CCityHallLayer.h"
#include "lobby/hall/CGameMainHallLayer.h"
#include "table/GamePlayLayer.h"
#include "table/loading/LoadingLayer.h"
#include "tournament/hall/GameSystemMain.h"

namespace {

struct Maker {
    std::string_view name;
    engine::Ref<engine::Scene> (*make)();
};

// Built on the first call and shared from then on. The map sorts by the type's value, and that is
// what gives sceneTypes its order, whatever the order of the rows.
const std::map<SceneType, Maker>& makers() {
    static const std::map<SceneType, Maker> kMakers{
        {SceneType::Splash, {"splash", SplashLayer::scene}},
        {SceneType::Login, {"login", LoginLayerKw::scene}},
        {SceneType::Loading, {"loading", LoadingLayer::scene}},
        {SceneType::MainMenu, {"main_menu", MainMenuLayer::scene}},
        {SceneType::MainHall, {"hall", CGameMainHallLayer::scene}},
        {SceneType::Table, {"table", GamePlayLayer::scene}},
        {SceneType::CityHall, {"city_hall", CCityHallLayer::scene}},
        {SceneType::Logo, {"logo", LogoLayer::scene}},
        {SceneType::TournamentHall, {"tournament_hall", GameSystemMain::scene}},
        {SceneType::ClubHall, {"club_hall", ClubMain::scene}},
    };
    return kMakers;
}

}  // namespace

engine::Ref<engine::Scene> createSceneOfType(SceneType type) {
    const auto maker = makers().find(type);
    return maker == makers().end() ? nullptr : maker->second.make();
}

std::vector<SceneType> sceneTypes() {
    std::vector<SceneType> types;
    for (const auto& [type, maker] : makers()) types.push_back(type);
    return types;
}

std::string_view sceneName(SceneType type) {
    const auto maker = makers().find(type);
    return maker == makers().end() ? std::string_view() : maker->second.name;
}
