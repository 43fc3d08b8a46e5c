// The player program's command line, run as a process.

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace zk {
namespace {

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

ProgramRun player(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(ZK_PLAYER, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    return environment;
}

TEST(PlayerProgram, HelpAndVersionNeedNoDisplay) {
    const ProgramRun help = player({"--help"}, withoutDisplay());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("zelenoklas [LESSON-FOLDER]"), std::string::npos) << help.out;
    const ProgramRun version = player({"--version"}, withoutDisplay());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("zelenoklas ", 0), 0u) << version.out;
}

TEST(PlayerProgram, WithoutADisplayItSaysSoAndFails) {
    const ProgramRun run = player({"."}, withoutDisplay());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
}

TEST(PlayerProgram, UnknownOptionsAreUsageErrors) {
    EXPECT_EQ(player({"--fullscreen"}, withoutDisplay()).status, 2);
    EXPECT_EQ(player({"a", "b"}, withoutDisplay()).status, 2);
}

}  // namespace
}  // namespace zk
