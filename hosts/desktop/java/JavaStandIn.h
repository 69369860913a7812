// Plays the Java side of the app on the desktop and in tests. It is the installed bridge for as long as it lives.
// It has the methods of docs/embedding.md and no others; calling another is an error of the game.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/core/Worker.h"
#include "engine/host/JavaBridge.h"

class JavaStandIn : public engine::JavaBridge {
public:
    enum class Outcome {
        Succeeds,
        Fails,     ///< A request is answered with its failure callback.
        NoAnswer,  ///< The call is taken and nothing follows.
        Missing,   ///< As if Java had no such method.
    };

    static constexpr std::string_view kAppVersion = "2.0.7";

    JavaStandIn();
    ~JavaStandIn() override;

    /// Reports what an activity reports when it starts: version, device token, and that the app is active.
    void announceStart();
    /// Reports the own user and the other players. This happens by itself when the main menu opens after a login.
    void deliverUsers();
    /// Offers a newer version of the app, as the platform does when its store has one.
    void offerUpdate(std::string version, std::string size, std::string notes);

    std::optional<engine::JavaValue> invoke(const engine::JavaCall& call) override;

    /// Called on the game thread for each payment that goes through, as a payment service would tell the servers.
    std::function<void()> onPaid;

    // For tests
    void setOutcome(std::string_view method, Outcome outcome) { m_outcomes[std::string(method)] = outcome; }
    void setNetworkAvailable(bool available) { m_networkAvailable = available; }
    /// The platform knows nothing of this user, in no list and no delivery, until deliverUser() names him.
    void holdBackUser(std::string id);
    /// Delivers one held-back user by himself, as the platform does when it reaches him late.
    void deliverUser(std::string id);
    /// The own user joins the platform's VIP membership, or leaves it; the platform tells so at his next login.
    void setOwnVip(bool isVip);
    /// The latest calls, oldest first, without the text conversions.
    const std::vector<engine::JavaCall>& calls() const { return m_calls; }
    /// The arguments of each call of one method, as texts joined by "|".
    std::vector<std::string> callsOf(std::string_view method) const;
    /// The names of the analytics events.
    std::vector<std::string> analyticsEvents() const;
    void forgetCalls() { m_calls = std::vector<engine::JavaCall>(); }

private:
    using Call = const engine::JavaCall&;
    using Answer = std::function<void()>;
    using Method = std::function<engine::JavaValue(Call)>;

    void defineDevice();
    void defineLogin();
    void defineLists();
    void defineSharesAndPayments();
    void defineAnalytics();
    void defineRecorder();
    /// Logs an error for each method that the game's list and the stand-in do not share.
    void checkAgainstTheList() const;

    /// `prototype` is the method's name and then its signature, with "S" short for a String.
    void define(engine::JavaTarget target, std::string_view prototype, Method method);
    void defineAction(engine::JavaTarget target, std::string_view prototype, std::function<void(Call)> action = {});
    void defineValue(engine::JavaTarget target, std::string_view prototype, engine::JavaValue value);
    void defineRequest(std::string_view prototype, Answer success, Answer failure);

    Outcome outcomeOf(Call call) const;
    void answer(Call call, Answer success, Answer failure);
    void sendAnswers();
    void record(Call call);
    void downloadUpdate();

    std::map<std::string, Method> m_methods;
    std::set<std::string> m_prototypes;  ///< As the list of the game's Java methods writes them.
    std::map<std::string, Outcome> m_outcomes;
    std::vector<engine::JavaCall> m_calls;
    std::vector<Answer> m_answers;
    bool m_networkAvailable = true;
    bool m_usersDue = true;
    std::string m_recordingPath;  // Empty unless recording.
    engine::Timers m_timers;
    engine::Worker m_thread;
};
