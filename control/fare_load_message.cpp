/*
 * Turns a load result into the operator's text, naming the file by its absolute path.
 */
#include "control/fare_load_message.h"

#include <QDir>
#include <QFileInfo>

QString fareLoadMessage(const FareLoadResult& result, const QString& path) {
    // The folder option may be empty or relative; the operator needs to know where it looked.
    const QString file = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    QString message;
    switch (result.status) {
        case FareLoadResult::NotFareData:
            // Returned at once because this sentence already holds the path; the other failures
            // get it appended on a line of its own at the end.
            return QStringLiteral("運賃データではありません（%1）").arg(file);
        case FareLoadResult::NotFound:
            message = QStringLiteral("指定した系統のデータがありません...");
            break;
        case FareLoadResult::NoData:
            message = QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
            break;
        case FareLoadResult::SectionTooLarge:
            message = QStringLiteral(
                "指定した区間はデータの数よりも多いです...\r\n"
                "  解決法：正しい区間を入力して下さい.");
            break;
        case FareLoadResult::Failed:
            message = result.description;
            break;
        case FareLoadResult::Loaded:
            // A successful load has nothing to report, so the text stays empty and no path is
            // added.
            return {};
    }
    return message + QStringLiteral("\r\nファイル：") + file;
}
