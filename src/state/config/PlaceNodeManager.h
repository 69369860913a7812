// Maps the player's city to the city and area ids of the city hall.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct placesNode {
    int area_id = 0;
    std::string descp;  ///< The name of the city or area.
    std::string citys;  ///< For an area, the names of its cities.
};

class PlaceNodeManager {
public:
    /// Ids below this are cities, the others areas.
    static constexpr int kFirstAreaId = 100;
    static constexpr int kNotFound = 200;

    static PlaceNodeManager* sharePlaceNode();

    std::string getMyCityName() const;
    int getMyCityId() const { return getCityIdByCity(getMyCityName()); }
    int getMyAreaId() const { return getAreaIdByCity(getMyCityName()); }

    /// The first row whose text contains `name`, so an empty name gives the first of all.
    int getCityIdByCity(std::string_view name) const;
    int getAreaIdByCity(std::string_view name) const;
    std::string getCityNameById(int id) const;

private:
    PlaceNodeManager();

    std::vector<placesNode> m_places;
};
