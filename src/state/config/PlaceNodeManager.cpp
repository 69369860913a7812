/*
 * Loads cities and areas from one XML file into a single list, where only the id tells them apart.
 * The lookups by name search one kind each, while the lookup by id covers both.
 */
#include "state/config/PlaceNodeManager.h"

#include "common/Routes.h"
#include "engine/core/Log.h"
#include "engine/io/XmlElement.h"
#include "state/Records.h"

namespace {
constexpr std::string_view kFile = "Text/area.xml";
}

PlaceNodeManager* PlaceNodeManager::sharePlaceNode() {
    static auto* instance = new PlaceNodeManager;
    return instance;
}

PlaceNodeManager::PlaceNodeManager() {
    const auto root = engine::XmlElement::load(kFile);
    if (!root) engine::log::error("can not read xml file: {}", kFile);
    for (const auto& area : root.children("Area")) {
        m_places.push_back({area.number("area_id"), area.text("descp"), area.text("citys")});
    }
}

std::string PlaceNodeManager::getMyCityName() const {
    return routes().platform.ownCity();
}

int PlaceNodeManager::getCityIdByCity(std::string_view name) const {
    const placesNode* city = records::find(m_places, [&](const placesNode& place) {
        // `name` may be just a part of descp, but a name longer than descp does not match.
        return place.area_id < kFirstAreaId && place.descp.find(name) != std::string::npos;
    });
    // kNotFound is 200, which is not below kFirstAreaId, so callers must compare with it before
    // they take the result for an area.
    return city ? city->area_id : kNotFound;
}

int PlaceNodeManager::getAreaIdByCity(std::string_view name) const {
    const placesNode* area = records::find(m_places, [&](const placesNode& place) {
        return place.area_id >= kFirstAreaId && place.citys.find(name) != std::string::npos;
    });
    return area ? area->area_id : kNotFound;
}

std::string PlaceNodeManager::getCityNameById(int id) const {
    const placesNode* place = records::find(m_places, &placesNode::area_id, id);
    // The fallback word means "unknown".
    return place ? place->descp : "未知";
}
