/*
 * Starts this same program again with a suite's name in an environment variable and a filter for
 * that suite's Child test. Registration compares the variable with the suite, so the test exists
 * in the process started for it and is absent from an ordinary run. Output and exit code are
 * gathered once the child has ended or been killed.
 */
#include "support/FreshProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace kw::test {

namespace {
constexpr const char *kChildVariable = "KW_FRESH_CHILD";
}

FreshRun runFresh(const char *suite, int seconds)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildVariable, suite);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=%1.Child").arg(suite)});
    FreshRun run;
    run.finished = child.waitForFinished(seconds * 1000);
    if (!run.finished) {
        child.kill();
        // Waits for the killed child to end, so that its exit status can be read; it did not exit
        // normally, which makes the code -1.
        child.waitForFinished(5000);
    }
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.out = QString::fromUtf8(child.readAllStandardOutput());
    run.err = QString::fromUtf8(child.readAllStandardError());
    return run;
}

QString freshOutput(const char *suite, int seconds)
{
    const FreshRun run = runFresh(suite, seconds);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(run.finished) << suite << " hung";
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    return run.out;
}

bool registerFreshChild(const char *suite, const char *file, int line, ::testing::Test *(*make)())
{
    // Has to be called before RUN_ALL_TESTS, as Google Test takes no registrations after it.
    if (qEnvironmentVariable(kChildVariable) != QLatin1String(suite)) return false;
    ::testing::RegisterTest(suite, "Child", nullptr, nullptr, file, line, make);
    return true;
}

} // namespace kw::test
