#include <gtest/gtest.h>

#include <QStringList>

#include "tests/tool_run.h"

namespace {

// The first line of each command's usage, as the list shows it.
const char* const kCommands[] = {
    "cell --keta",      "chimei TEXT",
    "fare dump FILE",   "icon [--editor] SIZE OUT.png|OUT.svg",
    "labels --style S", "play FILE",
    "record RUN_FILE",  "render",
    "run RUN_FILE",     "settings dump FILE",
    "speak TEXT",       "tape dump FOLDER ROUTE",
    "ticket",
};

// Asked for help, the tool lists every command on standard output and ends with 0.
TEST(ToolHelp, ListsEveryCommand) {
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"help"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolRun run = runHakobeTool(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
        EXPECT_TRUE(run.output.startsWith("使い方（usage）:\n")) << run.output.toStdString();
        for (const char* command : kCommands) {
            EXPECT_TRUE(run.output.contains(QByteArray("\n  hakobe-tool ") + command)) << command;
        }
        EXPECT_TRUE(run.output.contains("\n  hakobe-tool --help | help [COMMAND]\n"));
    }
}

TEST(ToolHelp, GivesItsVersion) {
    for (const char* ask : {"--version", "-v"}) {
        const ToolRun run = runHakobeTool({ask});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
        EXPECT_TRUE(run.output.startsWith("hakobe-tool " HAKOBE_VERSION "\n"))
            << run.output.toStdString();
    }
}

TEST(ToolHelp, GivesTheUsageOfOneCommand) {
    struct Case {
        const char* command;
        const char* usage;     // how the output starts
        const char* notShown;  // a line of another command
    };
    const Case cases[] = {
        {"tape", "usage: hakobe-tool tape dump FOLDER ROUTE", "fare dump"},
        {"fare", "usage: hakobe-tool fare dump FILE", "tape dump"},
        {"settings", "usage: hakobe-tool settings dump FILE", "fare dump"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        for (const char* ask : {"help", "--help"}) {
            const ToolRun run = runHakobeTool({ask, c.command});
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
            EXPECT_TRUE(run.output.startsWith(c.usage)) << run.output.toStdString();
            EXPECT_FALSE(run.output.contains(c.notShown));
        }
    }
    // fare's usage goes on over several lines, its check among them.
    EXPECT_TRUE(runHakobeTool({"help", "fare"}).output.contains("hakobe-tool fare check FILE"));
}

// What the tool does not know is an error: the list goes to standard error, and nothing is
// printed on standard output.
TEST(ToolHelp, UnknownCommandsAreUsageErrors) {
    struct Case {
        QStringList args;
        const char* message;
    };
    const Case cases[] = {
        {{}, "使い方（usage）:\n"},
        {{"--versions"}, "hakobe-tool: unknown command '--versions'"},
        {{"dump"}, "hakobe-tool: unknown command 'dump'"},
        {{"help", "dump"}, "hakobe-tool: unknown command 'dump'"},
        {{"help", "fare", "tape"}, "usage: hakobe-tool help [COMMAND]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun run = runHakobeTool(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
    }
}

}  // namespace
