// What the logins leave behind: accounts, tokens and ids. Those with a key outlast the process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What a request to the phone-account service asks for.
enum class PhoneOperation { None = 0, Register = 2, RequestCode = 4, LogIn = 5, BindPhone = 6, ResetPassword = 7 };

class LoginStore {
public:
    std::string getPhoneNumber() const { return stored(kPhoneNumberKey); }
    void setPhoneNumber(std::string_view number) { store(kPhoneNumberKey, number); }
    /// The token and the account name of the phone-number account.
    std::string getKwToken() const { return stored(kTokenKey); }
    void setKwToken(std::string_view token) { store(kTokenKey, token); }
    std::string getKwAccount() const { return stored(kAccountKey); }
    void setKwAccount(std::string_view account) { store(kAccountKey, account); }
    std::string getVornID() const { return stored(kVornIdKey); }
    void setVornID(std::string_view id) { store(kVornIdKey, id); }
    /// The user id on the video-platform channel.
    std::string getMkUid() const { return stored(kMkUidKey); }
    void setMkUid(std::string_view id) { store(kMkUidKey, id); }
    std::string getHeadId() const { return stored(kHeadIdKey, kDefaultHeadId); }
    void setHeadId(std::string_view id) { store(kHeadIdKey, id); }

    /// The account of the login messages, which is the given text behind a fixed prefix.
    const std::string& getUserAccount() const { return m_userAccount; }
    void setUserAccount(std::string_view account);
    PhoneOperation getOpetype() const { return m_operation; }
    void setOpetype(PhoneOperation operation) { m_operation = operation; }
    /// Whether the binding panel asked for that operation: a refusal of it is the panel's, and no login's.
    bool isForBinding() const { return m_forBinding; }
    void setForBinding(bool forBinding) { m_forBinding = forBinding; }
    bool getHadBound() const { return m_hadBound; }
    void setHadBound(bool bound) { m_hadBound = bound; }
    bool getValueShowMaster() const { return m_showMaster; }
    void setValueShowMaster(bool show) { m_showMaster = show; }
    int getversion() const { return m_version; }
    void setversion(int version) { m_version = version; }
    /// The player's id on the developer's own account system.
    const std::string& getkzoID() const { return m_kzoId; }
    void setkzoID(std::string_view id) { m_kzoId = id; }

    // From the platform's login answer, for payment orders.
    int channelId = 1;
    std::string thirdUid;
    std::string thirdUserId;

protected:
    void clearUserAccount() { m_userAccount.clear(); }

private:
    static constexpr std::string_view kPhoneNumberKey = "phoneNumber";
    static constexpr std::string_view kTokenKey = "kwtoken";
    static constexpr std::string_view kAccountKey = "kwaccount";
    static constexpr std::string_view kVornIdKey = "m_vornid";
    static constexpr std::string_view kMkUidKey = "m_marskUid";
    static constexpr std::string_view kHeadIdKey = "data_headid";
    static constexpr std::string_view kDefaultHeadId = "100";

    static std::string stored(std::string_view key, std::string_view fallback = "");
    static void store(std::string_view key, std::string_view value);

    std::string m_userAccount;
    PhoneOperation m_operation = PhoneOperation::None;
    bool m_forBinding = false;
    bool m_hadBound = true;
    bool m_showMaster = false;
    int m_version = 0;
    std::string m_kzoId;
};
