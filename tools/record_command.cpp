// hakobe-tool record: handed to the recorder program installed with the audio module, which
// links the video libraries that no other subcommand needs (and that would weigh on each).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

#include <QByteArray>
#include <QFileInfo>

#include "tools/command.h"
#include "tools/record/record_usage.h"

namespace {

int runRecord(const QStringList& args) {
    const QString tool = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QByteArray recorder = QFile::encodeName(QFileInfo(tool).absolutePath() +
                                                  QStringLiteral("/" HAKOBE_RECORDER_FROM_BINDIR));
    std::vector<QByteArray> words{recorder};
    for (const QString& arg : args) words.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(recorder.constData(), argv.data());
    std::fprintf(stderr, "hakobe-tool: 録画の道具を起動できません: %s: %s\n", recorder.constData(),
                 std::strerror(errno));
    return exitcode::Unreadable;
}

const CommandRegistration registration{"record", kRecordUsage, runRecord};

}  // namespace
