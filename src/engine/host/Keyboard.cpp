/*
 * Keeps at most one client attached and passes the host's events to it. Enter, dismissal, detach()
 * and the arrival of another client all end the editing through finish().
 */
#include "engine/host/Keyboard.h"

#include <utility>

#include "engine/core/Notifications.h"

namespace engine {

Keyboard::Client::~Client() {
    Keyboard& keyboard = shared();
    // The derived part of the client is already gone here, so keyboardDetached() can't be called
    // as finish() would.
    if (keyboard.m_client != this) return;
    keyboard.m_client = nullptr;
    if (keyboard.m_device) keyboard.m_device->close();
}

Keyboard& Keyboard::shared() {
    static auto* instance = new Keyboard;
    return *instance;
}

void Keyboard::attach(Client* client) {
    if (client == m_client) return;
    finish(false);
    m_client = client;
    if (m_device) m_device->open();
}

void Keyboard::detach(Client* client) {
    if (client == m_client) finish(false);
}

void Keyboard::typed(std::string_view text) {
    const std::size_t enter = text.find('\n');
    // "ab\ncd" inserts "ab", drops "cd" and ends the editing; a leading line feed inserts nothing.
    if (m_client && enter != 0) m_client->insertText(text.substr(0, enter));
    if (enter != std::string_view::npos) finish(true);
}

void Keyboard::backspacePressed() {
    if (m_client) m_client->deleteBackward();
}

void Keyboard::dismissed() {
    finish(false);
}

void Keyboard::shown(Rect area, float slideSeconds) {
    m_area = area;
    m_slideSeconds = slideSeconds;
    Notifications::post(kKeyboardShown);
}

void Keyboard::hidden(float slideSeconds) {
    m_area = {};
    m_slideSeconds = slideSeconds;
    Notifications::post(kKeyboardHidden);
}

void Keyboard::finish(bool byReturn) {
    Client* client = std::exchange(m_client, nullptr);
    if (!client) return;
    client->keyboardDetached(byReturn);
    // keyboardDetached() may have attached another client, which still needs the keyboard open.
    if (m_device && !m_client) m_device->close();
}

}  // namespace engine
