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

engine::Ref<engine::Scene> createSceneOfType(SceneType type) {
    static const std::map<SceneType, engine::Ref<engine::Scene> (*)()> kMakers{
        // By type.
        {SceneType::Splash, SplashLayer::scene},          {SceneType::Login, LoginLayerKw::scene},
        {SceneType::Loading, LoadingLayer::scene},        {SceneType::MainMenu, MainMenuLayer::scene},
        {SceneType::Table, GamePlayLayer::scene},         {SceneType::Logo, LogoLayer::scene},
        {SceneType::MainHall, CGameMainHallLayer::scene}, {SceneType::CityHall, CCityHallLayer::scene},
        {SceneType::ClubHall, ClubMain::scene},           {SceneType::TournamentHall, GameSystemMain::scene},
    };
    const auto maker = kMakers.find(type);
    return maker == kMakers.end() ? nullptr : maker->second();
}
