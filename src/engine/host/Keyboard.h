// The bridge between the host's soft keyboard and the one field that is being edited.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

/// Notifications; Keyboard::area() and Keyboard::slideSeconds() hold the details.
inline constexpr std::string_view kKeyboardShown = "keyboard_shown";
inline constexpr std::string_view kKeyboardHidden = "keyboard_hidden";

class Keyboard {
public:
    /// Opens and closes the real keyboard.
    class Device {
    public:
        virtual ~Device() = default;
        virtual void open() = 0;
        virtual void close() = 0;
    };

    /// A field that takes typed text.
    class Client {
    public:
        virtual void insertText(std::string_view text) = 0;
        virtual void deleteBackward() = 0;
        /// Editing is over, whatever ended it. `byReturn`: the player pressed Enter.
        virtual void keyboardDetached(bool byReturn) = 0;
        /// What an input line should show: the text, or its mask for a password.
        virtual std::string editedText() const = 0;
        /// What is typed here is a secret, such as a password.
        virtual bool isSecret() const { return false; }

    protected:
        virtual ~Client();
    };

    static Keyboard& shared();

    void install(Device* device) { m_device = device; }

    // For fields.

    void attach(Client* client);
    /// Does nothing unless `client` is the one attached.
    void detach(Client* client);
    Client* client() const { return m_client; }
    /// In design units; empty while the keyboard is hidden.
    Rect area() const { return m_area; }
    float slideSeconds() const { return m_slideSeconds; }

    // For hosts.

    /// A line feed in `text` is the Enter key.
    void typed(std::string_view text);
    void backspacePressed();
    /// The player closed the keyboard without Enter.
    void dismissed();
    void shown(Rect area, float slideSeconds);
    void hidden(float slideSeconds);

private:
    void finish(bool byReturn);

    Device* m_device = nullptr;
    Client* m_client = nullptr;
    Rect m_area;
    float m_slideSeconds = 0;
};

}  // namespace engine
