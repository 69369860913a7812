#include "standin/Servers.h"

namespace standin {

Servers::Servers(std::string siteFolder, std::uint32_t seed)
    : m_world(seed), m_web(std::move(siteFolder), m_login.port(), m_world.player) {}

void Servers::step() {
    m_web.synchronize(m_world.player, m_world.clubs);
    m_login.receive();
    m_room.receive();
    m_login.step();
    m_room.step();
    // A client that hears of a change asks the web scripts at once: they must already see it.
    m_web.synchronize(m_world.player, m_world.clubs);
    m_login.flush();
    m_room.flush();
}

bool Servers::confirmPayment() {
    const auto product = m_web.takeLatestOrder();
    return product && m_login.deliver(*product);
}

}  // namespace standin
