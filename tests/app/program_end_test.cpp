#include "app/program_end.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>

using ardvane::EndProgram;

namespace {

constexpr int kLoopReturned = 42;

// Runs the message loop, asks it to end with exitCode from inside, and leaves the process
// with kLoopReturned when the loop came back with that code.
[[noreturn]] void RunLoopEndingWith(int exitCode) {
    int argc = 1;
    char name[] = "program_end_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QTimer::singleShot(0, &application, [exitCode] { EndProgram(exitCode); });
    const int loopResult = application.exec();
    std::exit(loopResult == exitCode ? kLoopReturned : 100 + loopResult);
}

TEST(EndProgramDeathTest, AnOrdinaryEndLetsTheLoopReturnWithZero) {
    EXPECT_EXIT(RunLoopEndingWith(0), ::testing::ExitedWithCode(kLoopReturned), "");
}

TEST(EndProgramDeathTest, RunningOutOfMemoryEndsTheProcessAtOnceWithOne) {
    EXPECT_EXIT(RunLoopEndingWith(1), ::testing::ExitedWithCode(1), "");
}

}  // namespace
