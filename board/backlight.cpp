/*
 * Turns a pressed backlight state into a label colour and a picture choice, tests whether a
 * picture path finds a file, and words the error box. The three functions share no state and do
 * not call one another, so chooseBacklight hands on a user's path unchecked, even an empty one.
 */
#include "board/backlight.h"

#include <QDir>
#include <QFileInfo>

BacklightChoice chooseBacklight(int index, const PanelInfo& options) {
    BacklightChoice choice;
    bool user = false;
    QString file;
    switch (index) {
        case 0:
            choice.labelColor = options.SeiriNumColorOff;
            user = isSelected(options.PanelOffUser);
            file = options.PanelOffFile;
            break;
        case 1:
            choice.labelColor = options.SeiriNumColorOn1;
            user = isSelected(options.PanelOn1User);
            file = options.PanelOn1File;
            break;
        case 2:
            choice.labelColor = options.SeiriNumColorOn2;
            user = isSelected(options.PanelOn2User);
            file = options.PanelOn2File;
            break;
        // Any other index returns with the picture still Unchanged and colour 0.
        default:
            return choice;
    }
    // Both switches must be on: with PanelEach off, index 1 gives built-in picture 1 even if
    // PanelOn1User is selected, and userFile stays empty.
    if (isSelected(options.PanelEach) && user) {
        choice.picture = BacklightChoice::Picture::UserFile;
        choice.userFile = file;
    } else {
        choice.picture = BacklightChoice::Picture::Builtin;
        choice.builtinIndex = index;
    }
    return choice;
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.contains(u'*') || name.contains(u'?')) {
        const QDir folder = info.dir();
        // Without QDir::Hidden the listing skips hidden files, matching the plain test below;
        // "on?.bmp" is found through "on1.bmp".
        return !folder.entryList({name}, QDir::Files).isEmpty();
    }
    return info.isFile() && !info.isHidden();
}

QString backlightErrorText(int number, int index, const QString& file) {
    // The number goes in before the path is appended, so a "%1" in a file name stays as it is.
    QString text = QStringLiteral("エラーです。\r\n\r\nエラーコード：%1").arg(number);
    switch (number) {
        case 7:
        case 28:
        case 51:
            text += QStringLiteral(
                "　内部的なエラーです。ぴこぱ工房へ報告してください。エラー場所：frmCtl."
                "Option4_Click()");
            break;
        case 53:
        case 75:
        case 76:
            text += QStringLiteral("　画像ファイルが見つからないか、指定している場所が不正です。");
            break;
        case 57:
        case 68:
            text += QStringLiteral("　デバイスエラーもしくは準備が出来ていません。");
            break;
        case 481:
            text += QStringLiteral("　指定した画像の内容が不正です。この部分では扱えません。");
            break;
        default:
            break;
    }
    // The same box can come from the panel's buttons, the options' OK and the start: the
    // operator needs to know which picture to fix.
    static const char* const kStates[] = {"OFF", "ON1", "ON2"};
    // The range check keeps the kStates lookup in bounds; index 3 just gets no state line.
    if (index >= 0 && index <= 2) {
        text += QStringLiteral("\r\n\r\nバックライト：") + QLatin1String(kStates[index]);
    }
    if (!file.isEmpty()) {
        text += QStringLiteral("\r\nファイル：") + QDir::toNativeSeparators(file);
    }
    return text;
}
