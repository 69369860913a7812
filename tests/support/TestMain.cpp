// The game's services live as long as the process, so every test gets a process of its own.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/LogWatch.h"
#include "support/TestWorld.h"

namespace {

std::vector<std::string> selectedTests() {
    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (test.should_run()) names.push_back(fmt::format("{}.{}", suite.name(), test.name()));
        }
    }
    return names;
}

bool passesInOwnProcess(const std::string& test) {
    std::string program = std::filesystem::canonical("/proc/self/exe");
    std::string filter = "--gtest_filter=" + test;
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

[[noreturn]] void runEachInOwnProcess(const std::vector<std::string>& tests) {
    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        if (!passesInOwnProcess(test)) failed.push_back(test);
    }
    fmt::print("\n{} of {} tests passed\n", tests.size() - failed.size(), tests.size());
    for (const std::string& test : failed) fmt::print("FAILED: {}\n", test);
    std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

class Isolation : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override {
        if (const auto tests = selectedTests(); tests.size() > 1) runEachInOwnProcess(tests);
    }

    void OnTestStart(const testing::TestInfo&) override {
        LogWatch::start();
        TestWorld::create();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        TestWorld::destroy();
        LogWatch::finish();
    }
};

}  // namespace

// On an X display without a session bus, the D-Bus library that SDL loads loses a block.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "0", false);  // Tests run side by side; Mesa would start a thread for each core in each.
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}
