/*
 * Turns run-time error numbers into exceptions with a Japanese description, and those exceptions
 * into the text of an error box. A number given alone has its description looked up here, while a
 * caller with its own wording passes that instead. The box text reads only what the exception
 * holds, so both kinds are shown the same way.
 */
#include "platform/runtime_error.h"

QString standardErrorDescription(int number) {
    switch (number) {
        case err::InvalidCall:
            return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
        case err::Overflow:
            return QStringLiteral("オーバーフローしました。");
        case err::OutOfMemory:
            return QStringLiteral("メモリが不足しています。");
        case err::SubscriptOutOfRange:
            return QStringLiteral("インデックスが有効範囲にありません。");
        case err::TypeMismatch:
            return QStringLiteral("型が一致しません。");
        case err::BadFileNameOrNumber:
            return QStringLiteral("ファイル名または番号が不正です。");
        case err::FileNotFound:
            return QStringLiteral("ファイルが見つかりません。");
        case err::BadFileMode:
            return QStringLiteral("ファイル モードが不正です。");
        case err::FileAlreadyOpen:
            return QStringLiteral("ファイルは既に開かれています。");
        case err::DeviceIo:
            return QStringLiteral("デバイス I/O エラーです。");
        case err::DiskFull:
            return QStringLiteral("ディスクの空き容量が不足しています。");
        case err::InputPastEnd:
            return QStringLiteral("ファイルにこれ以上データがありません。");
        case err::PermissionDenied:
            return QStringLiteral("書き込みできません。");
        case err::PathFileAccess:
            return QStringLiteral("パス名が無効です。");
        case err::PathNotFound:
            return QStringLiteral("パスが見つかりません。");
        case err::InvalidFileFormat:
            return QStringLiteral("ファイル形式が不正です。");
        case err::InvalidPropertyValue:
            return QStringLiteral("プロパティの値が不正です。");
        case err::InvalidPicture:
            return QStringLiteral("ピクチャが不正です。");
        // Any number without a case, 0 and negative ones included, still gets a text, so the
        // lookup never returns an empty one.
        default:
            return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
    }
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, standardErrorDescription(number)) {}

// The base class is initialised first and takes its UTF-8 copy for what() before the text is moved
// into description_. The move must stay the last use of the parameter.
RuntimeError::RuntimeError(int number, QString description)
    : std::runtime_error(description.toStdString()),
      number_(number),
      description_(std::move(description)) {}

QString errorBoxText(const RuntimeError& error, QStringView module) {
    // Each arg fills the lowest marker left, so the number must go in before the description. A
    // percent sign in the description is then left alone, as nothing is filled in after it.
    QString text =
        QStringLiteral("エラー Code:%1\r\n内容:%2").arg(error.number()).arg(error.description());
    if (!module.isEmpty()) {
        text += QStringLiteral("\r\nモジュール:");
        text += module;
    }
    return text;
}
