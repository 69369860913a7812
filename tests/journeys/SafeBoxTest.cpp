// The safe box: chips banked with the server and taken back.
#include "app/ScreenTable.h"
#include "common/text/Money.h"
#include "proto/Role.h"
#include "shop/bank/MoneyBank.h"
#include "standin/world/Person.h"
#include "support/Journey.h"

namespace {

// Opens the safe box after a login, types amounts into its field and presses the deposit or the
// withdrawal button. An amount that the client refuses shows a toast and sends nothing. One that
// it accepts goes to the login server, whose answer changes the two balances. The player's chips
// are set before the box is opened, because opening it includes the login.
class SafeBox : public Journey {
protected:
    using Journey::Journey;

    void openBox() {
        logIn();
        ASSERT_TRUE(ScreenTable::shared().open("MoneyBank"));
        driver.step(1);
        ASSERT_TRUE(driver.findKind<MoneyBank>());
    }

    void enter(std::string_view amount) {
        driver.tap("keybroad");
        driver.step(0.2);
        driver.type(amount);
        driver.step(0.2);
    }

    /// Enters the amount and presses the button; true when the toast came.
    bool refused(std::string_view amount, std::string_view button, std::string_view toast) {
        // The toast is looked up before the three seconds pass, which let it go away. Otherwise a
        // second case with the same text could pass on the toast of the first.
        enter(amount);
        driver.tap(button);
        driver.step(0.2);
        const bool shown = driver.hasText(toast);
        driver.step(3);
        return shown;
    }

    std::vector<standin::Message> sent() const { return servers.login().requests().of(Proto::stMoneyBankC::id); }
};

class SafeBoxAtWidth : public testing::WithParamInterface<int>, public SafeBox {
protected:
    // The parameter is the screen's width, handed on through the constructor that the fixture
    // inherits from Journey. GetParam is static, so it can be called before the bases are built.
    SafeBoxAtWidth() : SafeBox(static_cast<float>(GetParam())) {}
};

TEST_P(SafeBoxAtWidth, ShowsTheAmountsAndTheLimits) {
    openBox();
    saveScreen(fmt::format("safe_box_{}", GetParam()));
    EXPECT_EQ(driver.text("_textWrite"), "0");
    EXPECT_EQ(driver.text("_labelMoney1"), Utilities::GetMoneyString(servers.player().chips, 4));
    EXPECT_EQ(driver.text("_labelMoney2"), Utilities::GetMoneyString(servers.player().banked, 4));
    EXPECT_EQ(driver.text("_desc2"), "1.保险箱最低需存入：1000\n2.线上携带量不得小于：2000");
}

INSTANTIATE_TEST_SUITE_P(Widths, SafeBoxAtWidth, testing::Values(960, 1136, 1400));

TEST_F(SafeBox, RefusesWhatTheLimitsForbidAndAmountsThatAreNoNumbers) {
    servers.player().chips = 5'000;
    openBox();
    // With 5000 chips, 999 is under the least deposit of 1000, 3001 would leave 1999 where 2000
    // must stay, and 6000 is more than there is.
    EXPECT_TRUE(refused("999", "onIn", "存入数量过低！"));
    EXPECT_TRUE(refused("3001", "onIn", "线上携带量过低！"));
    EXPECT_TRUE(refused("6000", "onIn", "线上携带量过低！"));
    EXPECT_TRUE(refused("0", "onOut", "请输入正确的数值！"));
    // Beyond the 64 bits of the request there is no amount to send.
    EXPECT_TRUE(refused("99999999999999999999", "onOut", "请输入正确的数值！"));
    EXPECT_TRUE(sent().empty());

    enter("12a");
    EXPECT_TRUE(driver.hasText("请输入一个非负的数字！"));
    // The rejected text does not replace the amount entered before it.
    EXPECT_EQ(driver.text("_textWrite"), "99999999999999999999");
}

TEST_F(SafeBox, ADepositAndAWithdrawalMoveTheAmountsAsTheServerSays) {
    servers.player().chips = 5'000;
    openBox();
    // The largest deposit allowed: 5000 - 3000 leaves exactly the 2000 that must stay. The safe
    // goes from 500,000 to 503,000, and the withdrawal of 3500 below brings it to 499,500.
    enter("3000");
    driver.tap("onIn");
    driver.step(1);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].size(), 15u);
    EXPECT_EQ(driver.text("_labelMoney1"), "2000");
    EXPECT_EQ(driver.text("_labelMoney2"), Utilities::GetMoneyString(503'000, 4));

    enter("3500");
    driver.tap("onOut");
    driver.step(1);
    const auto withdrawal = servers.login().requests().last<Proto::stMoneyBankC>();
    EXPECT_EQ(+withdrawal->operation, Proto::stMoneyBankC::Withdraw);
    EXPECT_EQ(+withdrawal->amount, 3'500);
    EXPECT_EQ(driver.text("_labelMoney1"), "5500");
    EXPECT_EQ(driver.text("_labelMoney2"), Utilities::GetMoneyString(499'500, 4));
}

TEST_F(SafeBox, ATenDigitAmountGoesOutWhole) {
    openBox();
    enter("5000000000");
    driver.tap("onOut");
    driver.step(0.5);
    const auto withdrawal = servers.login().requests().last<Proto::stMoneyBankC>();
    ASSERT_TRUE(withdrawal);
    // Above 4,294,967,295, the most that 32 bits hold; cut to 32 bits it would arrive as
    // 705,032,704.
    EXPECT_EQ(+withdrawal->amount, 5'000'000'000);
    // The box holds less: the server says so, and the amounts stay.
    EXPECT_TRUE(driver.hasText("保险箱余额不足"));
    EXPECT_EQ(driver.text("_labelMoney2"), Utilities::GetMoneyString(servers.player().banked, 4));
}

TEST_F(SafeBox, ATouchBesideTheBoxClosesIt) {
    openBox();
    driver.touch({20, 20});
    driver.step(1);
    EXPECT_FALSE(driver.findKind<MoneyBank>());
}

}  // namespace
