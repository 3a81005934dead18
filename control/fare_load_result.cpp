#include "control/fare_load_result.h"

const char* fareLoadStatusName(FareLoadResult::Status status) {
    switch (status) {
        case FareLoadResult::Loaded:
            return "Loaded";
        case FareLoadResult::NotFound:
            return "NotFound";
        case FareLoadResult::NoData:
            return "NoData";
        case FareLoadResult::SectionTooLarge:
            return "SectionTooLarge";
        case FareLoadResult::Failed:
            return "Failed";
    }
    return "Failed";
}

QString fareLoadMessage(const FareLoadResult& result) {
    switch (result.status) {
        case FareLoadResult::Loaded:
            return QString();
        case FareLoadResult::NotFound:
            return QStringLiteral("指定した系統のデータがありません...");
        case FareLoadResult::NoData:
            return QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
        case FareLoadResult::SectionTooLarge:
            return QStringLiteral(
                "指定した区間はデータの数よりも多いです...\r\n"
                "  解決法：正しい区間を入力して下さい.");
        case FareLoadResult::Failed:
            return result.description;
    }
    return result.description;
}
