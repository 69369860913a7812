/*
 * Plays the Java side from a table of methods, keyed by class, object getter, name and signature.
 * The constructor fills the table, checks it against the game's list and only then installs the
 * bridge. A call finds its entry in invoke(), is recorded and runs at once in the caller's thread.
 * What the platform would report later goes into m_answers instead. A timer empties that queue
 * each frame and posts the answers to the worker m_thread, where they call the game's native
 * functions. The outcome set for a method's name decides whether success, failure or nothing is
 * queued.
 */
#include "desktop/java/JavaStandIn.h"

#include "common/device/JavaClasses.h"
#include "common/device/JavaMethods.h"
#include "common/text/StringTool.h"
#include "desktop/java/Charset.h"
#include "desktop/java/PlatformAnswers.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "platform/bridge/CCallBackData.h"
#include "platform/bridge/NativeCallbacks.h"
#include "standin/web/Voices.h"
#include "standin/world/PlatformUsers.h"

using engine::JavaBytes;
using engine::JavaTarget;
using engine::JavaValue;
using namespace Java;

namespace {

constexpr std::size_t kMostRecordedCalls = 4096;
constexpr int kAfterTheGamesTimers = 1'000'000;

// The getter is part of the key, so the same class reached through two getters has two separate
// sets of methods.
std::string keyOf(JavaTarget target, std::string_view nameAndSignature) {
    return fmt::format("{} {} {}", target.className, target.objectGetter, nameAndSignature);
}

// The type must be the one in the prototype, or std::get throws. A lookup by signature has already
// matched the two when a method runs. The reference points into the call, so an answer that runs
// later needs a copy.
template <class T>
const T& argument(const engine::JavaCall& call, std::size_t index) {
    return std::get<T>(call.arguments[index]);
}

// Values that are neither a number nor a text, such as bytes, become an empty text and so still
// keep their place between the bars.
std::string toText(const JavaValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

std::string argumentsOf(const engine::JavaCall& call) {
    std::vector<std::string> texts;
    std::ranges::transform(call.arguments, std::back_inserter(texts), toText);
    return fmt::format("{}", fmt::join(texts, "|"));
}

/// For what leaves the game on a phone, so that a player on the desktop can see that it was asked for.
void mention(const engine::JavaCall& call) {
    engine::log::info("the phone would now run {}({})", call.method, argumentsOf(call));
}

}  // namespace

JavaStandIn::JavaStandIn() {
    PlatformAnswers::holdBackNobody();
    PlatformAnswers::ownIsVip = false;
    defineDevice();
    defineLogin();
    defineLists();
    defineSharesAndPayments();
    defineAnalytics();
    defineRecorder();
    // Has to follow the define calls, since it compares the prototypes that they have collected.
    checkAgainstTheList();
    // Answers leave once the queue has had its turn, so the frame in which they arrive never depends on the threads.
    m_timers.everyFrame(
        "answer", [this](float) { sendAnswers(); }, kAfterTheGamesTimers);
    CCallBackData::shareCallBackData()->start();
    // Comes last, so that the first call from the game finds the whole table.
    install(this);
}

JavaStandIn::~JavaStandIn() {
    // The body of a destructor runs before the members go, so the bridge is taken away while the
    // table still exists.
    install(nullptr);
}

void JavaStandIn::announceStart() {
    // The three reports share one answer, so they keep this order.
    m_answers.push_back([] {
        Native::nativeSetAppVersion(std::string(kAppVersion));
        Native::nativeSetDeviceToken(std::string(PlatformAnswers::kDeviceToken));
        Native::nativeApplicationActive(true);
    });
}

void JavaStandIn::deliverUsers() {
    // Cleared here, so that opening the main menu again without a new login does not deliver the
    // users twice.
    m_usersDue = false;
    // Queues the function and not its result. The profiles are built when the answer runs, so a
    // VIP change made before then still shows.
    m_answers.push_back(PlatformAnswers::users);
}

void JavaStandIn::offerUpdate(std::string version, std::string size, std::string notes) {
    m_answers.push_back([version = std::move(version), size = std::move(size), notes = std::move(notes)] {
        Native::nativeUpdateGame(version, size, notes);
    });
}

void JavaStandIn::holdBackUser(std::string id) {
    // Takes effect at once and not through the queue, so it also covers lists that are queued but
    // have not run yet.
    PlatformAnswers::holdBack(std::move(id));
}

void JavaStandIn::deliverUser(std::string id) {
    // The user stays held back until this answer runs. Holding him back again before then has no
    // lasting effect, because the answer lifts it.
    m_answers.push_back([id = std::move(id)] { PlatformAnswers::tellOf(id); });
}

void JavaStandIn::setOwnVip(bool isVip) {
    PlatformAnswers::ownIsVip = isVip;
}

std::optional<JavaValue> JavaStandIn::invoke(Call call) {
    // The signature is the JNI one, which define() has spelled out from the short prototype.
    // Overloads therefore find their own entries.
    const auto method = m_methods.find(keyOf({call.className, call.objectGetter}, call.method + call.signature()));
    if (method == m_methods.end()) {
        engine::log::error("the Java class {} has no method {}{}", call.className, call.method, call.signature());
        return std::nullopt;
    }
    // Gives the game the same nullopt as an unknown method, but logs no error and records nothing,
    // because a test has asked for it.
    if (outcomeOf(call) == Outcome::Missing) return std::nullopt;
    // Recorded before the method runs and whatever its outcome, so failed and unanswered requests
    // show up in calls() too.
    record(call);
    return method->second(call);
}

std::vector<std::string> JavaStandIn::callsOf(std::string_view method) const {
    std::vector<std::string> found;
    for (Call call : m_calls) {
        if (call.method == method) found.push_back(argumentsOf(call));
    }
    return found;
}

std::vector<std::string> JavaStandIn::analyticsEvents() const {
    std::vector<std::string> events = callsOf("addUmengEvent");
    // Keeps the text before the first bar: "Bet|100" becomes "Bet". Without a bar find() gives
    // npos, and substr() keeps the whole text. All overloads of addUmengEvent are recorded under
    // one name, so none is left out.
    for (std::string& event : events) event = event.substr(0, event.find('|'));
    return events;
}

void JavaStandIn::defineDevice() {
    define(kUtilities, "convertGBKToUTF8([B)[B",
           [](Call call) { return JavaBytes{Charset::fromGbk(argument<JavaBytes>(call, 0).bytes)}; });
    define(kUtilities, "convertUTF8ToGBK([B)[B",
           [](Call call) { return JavaBytes{Charset::toGbk(argument<JavaBytes>(call, 0).bytes)}; });
    defineAction(kUtilities, "shutDown()V", mention);
    // Reads the member at each call, so setNetworkAvailable() works at once. defineValue() would
    // fix the value at construction.
    define(kMain, "isWifiAvailable()Z", [this](Call) { return m_networkAvailable; });
    defineValue(kMain, "is3GAvailable()Z", false);
    defineValue(kMain, "getVerion()S", std::string(kAppVersion));
    defineValue(kMain, "getDeviceToken()S", std::string(PlatformAnswers::kDeviceToken));
    defineAction(kMain, "updateGame()V", [this](Call) { downloadUpdate(); });
    // These have no action: the call is found and recorded, and nothing follows.
    for (const char* prototype : {"onRequestShake()V", "TEST()V"}) defineAction(kMain, prototype);
    for (const char* prototype : {"eixtGame()V", "onGotoTieBa()V", "onGotoFeedBack()V"})
        defineAction(kMain, prototype, mention);
    for (const char* prototype : {"callCustomer(S)V", "openQQ(S)V", "copyVorn(S)V"})
        defineAction(kActivity, prototype, mention);
}

void JavaStandIn::defineLogin() {
    defineRequest("onRequestVornLogin()V", PlatformAnswers::channelLogin, Native::nativePlatLoginFail);
    // Without a failure callback, a logout set to Fails is as silent as one set to NoAnswer.
    defineRequest("onRequestLogout()V", Native::nativeUserLogout, nullptr);
    defineAction(kChannelLogin, "loginOut()V");
    defineValue(kChannelLogin, "getUserSex()I", People::kOwn.sex);
    defineValue(kChannelLogin, "getUserAge()I", People::kOwn.age);
    defineValue(kChannelLogin, "getUserName()S", std::string(People::kOwn.nickname));
    defineValue(kChannelLogin, "getUserToken()S", std::string(PlatformAnswers::kUserToken));
    defineValue(kChannelLogin, "getUserAvatar()S", std::string());
}

void JavaStandIn::defineLists() {
    using namespace PlatformAnswers;
    // A function pointer does not carry default arguments, so a lambda has to make the call
    // without a score type.
    defineRequest("onRequestFriendList()V", friends, [] { listFailure(eCallBackUserDataType_FriendList); });
    defineRequest("onRequestAddFriend(S)V", Native::nativeRequestAddFriendSuccess, Native::nativeRequestAddFriendFail);
    // defineRequest() would not do here, because the answer depends on the call's arguments.
    // bind_front copies both numbers into it.
    defineAction(kMain, "onRequestNearByList(II)V", [this](Call call) {
        answer(call, std::bind_front(nearbyPlayers, argument<int>(call, 0), argument<int>(call, 1)),
               [] { listFailure(eCallBackUserDataType_NearbyList); });
    });
    for (const auto& [prototype, kind] :
         {std::pair{"onRequestFriendRankList(SI)V", eCallBackUserDataType_RankFriendList},
          {"onRequestWorldRankList(SI)V", eCallBackUserDataType_RankWorldList},
          {"onRequestAreaRankList(SI)V", eCallBackUserDataType_RankAreaList}}) {
        // The kind is copied into the closure, which outlives the list that this loop runs over.
        defineAction(kMain, prototype, [this, kind = kind](Call call) {
            // A reference is enough, because bind_front stores its own copy of the text. The
            // answers run after the call is gone.
            const auto& scoreType = argument<std::string>(call, 0);
            answer(call, std::bind_front(rankList, kind, scoreType, argument<int>(call, 1)),
                   std::bind_front(listFailure, kind, scoreType));
        });
    }
}

void JavaStandIn::defineSharesAndPayments() {
    for (const char* prototype : {"onRequestShareToUser(SS)V", "onRequestShareToSheet(SS)V"}) {
        defineRequest(prototype, Native::nativeShareSuccess, Native::nativeShareFail);
    }
    defineRequest("onRequestSavePhoto(S)V", Native::nativeSavePhotoSuccess, Native::nativeSavePhotoFail);
    for (const char* prototype : {"share(SSI)V", "shareToWeChat(ISSSSS)V"}) defineAction(kWeChat, prototype, mention);
    for (const char* prototype : {"onRequestPay(SS)V", "onRequestEasyPay(SS)V", "onH5Pay(SS)V",
                                  "onRequestPayWithThirdParty(SSSSSSI)V", "onRequestPaymentWithThidPartyJson(S)V"}) {
        defineAction(kMain, prototype, [this](Call call) {
            // Runs inside the call, before the answer is even queued, so the servers know of the
            // payment when the game hears of its success.
            if (onPaid && outcomeOf(call) == Outcome::Succeeds) onPaid();
            answer(call, Native::nativePaySuccess, Native::nativePayFail);
        });
    }
}

// The own user's callback counts as a platform login, which the login scene would answer with another web login.
// So the users wait until the analytics events show that the main menu has taken its place.
void JavaStandIn::defineAnalytics() {
    defineAction(kMain, "onGameLoginLoaded()V", [this](Call) { m_usersDue = true; });
    defineAction(kMain, "addUmengEvent(S)V", [this](Call call) {
        const auto& event = argument<std::string>(call, 0);
        // The flag is also true from the start. After LoginSuccess the first OpenMainMenu delivers
        // the users, and a second one does nothing until another login sets the flag again.
        if (event == "LoginSuccess") m_usersDue = true;
        if (event == "OpenMainMenu" && m_usersDue) deliverUsers();
    });
    // Makes "addUmengEvent(SSS)V" for 3, and so on. These forms are only recorded; the form with
    // one text is the one that can deliver users.
    for (const std::size_t texts : {3, 5, 7, 9})
        defineAction(kMain, fmt::format("addUmengEvent({})V", std::string(texts, 'S')));
    for (const char* prototype : {"sendCreateRole(SS)V", "sendLevelup(SS)V"}) defineAction(kActivity, prototype);
    defineAction(kWeChatActivity, "setBuglyUsername(S)V");
}

// There is no microphone here; every recording is a chime.
void JavaStandIn::defineRecorder() {
    defineAction(kRecorder, "start(S)V", [this](Call call) {
        // When start is set to fail the path is not stored, so isStart() does not turn true.
        if (outcomeOf(call) == Outcome::Succeeds) m_recordingPath = argument<std::string>(call, 0);
    });
    define(kRecorder, "isStart()Z", [this](Call) { return !m_recordingPath.empty(); });
    defineAction(kRecorder, "stop()V", [this](Call call) {
        // The path is taken and cleared whatever the outcome, so isStart() is false afterwards and
        // a second stop writes nothing. The file appears only now, not at the start of the
        // recording.
        const std::string path = std::exchange(m_recordingPath, {});
        if (!path.empty() && outcomeOf(call) == Outcome::Succeeds) engine::Files::write(path, standin::chimeAsWave());
    });
}

void JavaStandIn::checkAgainstTheList() const {
    std::set<std::string> listed;
    for (const Java::Method& method : Java::kMethods) {
        // The desktop plays sounds and shows the keyboard by itself.
        if (method.target.className != kDevices.className) listed.insert(keyOf(method.target, method.prototype));
    }
    for (const std::string& method : listed) {
        if (!m_prototypes.contains(method)) engine::log::error("the Java stand-in lacks the method {}", method);
    }
    for (const std::string& method : m_prototypes) {
        if (!listed.contains(method)) engine::log::error("the Java method {} is missing from the game's list", method);
    }
}

// The prototype must contain a "(". "openQQ(S)V" is listed as it stands, but stored under
// "openQQ(Ljava/lang/String;)V". The name is split off first, because a capital S in it, as in
// onRequestShake, must not be replaced. Defining the same method again replaces the earlier one.
void JavaStandIn::define(JavaTarget target, std::string_view prototype, Method method) {
    m_prototypes.insert(keyOf(target, prototype));
    const std::size_t nameLength = prototype.find('(');
    std::string signature(prototype.substr(nameLength));
    Utilities::string_replace(signature, "S", "Ljava/lang/String;");
    m_methods[keyOf(target, std::string(prototype.substr(0, nameLength)) + signature)] = std::move(method);
}

void JavaStandIn::defineAction(JavaTarget target, std::string_view prototype, std::function<void(Call)> action) {
    // Returns a default JavaValue for Java's void. An empty optional from invoke() would mean that
    // the method is missing.
    define(target, prototype, [action](Call call) {
        if (action) action(call);
        return JavaValue();
    });
}

void JavaStandIn::defineValue(JavaTarget target, std::string_view prototype, JavaValue value) {
    define(target, prototype, [value](Call) { return value; });
}

void JavaStandIn::defineRequest(std::string_view prototype, Answer success, Answer failure) {
    defineAction(kMain, prototype, [this, success, failure](Call call) { answer(call, success, failure); });
}

// Goes by the bare name, so one setting covers all overloads and all classes that have a method of
// that name. Without a setting a call succeeds.
JavaStandIn::Outcome JavaStandIn::outcomeOf(Call call) const {
    const auto found = m_outcomes.find(call.method);
    return found == m_outcomes.end() ? Outcome::Succeeds : found->second;
}

// The outcome is read now and not when the answer is sent, so a later setOutcome() leaves queued
// answers alone. NoAnswer queues nothing.
void JavaStandIn::answer(Call call, Answer success, Answer failure) {
    if (outcomeOf(call) == Outcome::Succeeds) m_answers.push_back(std::move(success));
    if (outcomeOf(call) == Outcome::Fails && failure) m_answers.push_back(std::move(failure));
}

void JavaStandIn::sendAnswers() {
    // Swaps in an empty list first, so each answer is sent once and later ones wait for the next
    // frame.
    for (Answer& answer : std::exchange(m_answers, {})) {
        m_thread.post([answer = std::move(answer)] {
            answer();
            return nullptr;
        });
    }
}

void JavaStandIn::record(Call call) {
    if (call.method.starts_with("convert")) return;
    // At 4096 calls the oldest 2048 go at once, and the new call makes 2049. Dropping half avoids
    // shifting the whole vector at every further call.
    if (m_calls.size() == kMostRecordedCalls) m_calls.erase(m_calls.begin(), m_calls.begin() + kMostRecordedCalls / 2);
    m_calls.push_back(call);
}

void JavaStandIn::downloadUpdate() {
    constexpr int kSteps = 20;
    constexpr float kStepSeconds = 0.1f;
    m_answers.push_back(Native::nativeUpdateStart);
    // Twenty steps of 0.1 seconds make a download of about two seconds.
    m_timers.every(
        "update", kStepSeconds,
        [this, step = 0]() mutable {
            // Multiplies before it divides, giving 5, 10 and so on up to 100. Dividing the step by
            // 20 first would give 0 until the last one.
            m_answers.push_back(std::bind_front(Native::nativeUpdating, 100 * ++step / kSteps));
            // Queued behind the report of 100, so the end follows the full progress.
            if (step == kSteps) m_answers.push_back(Native::nativeUpdateEnd);
        },
        kSteps);
}
