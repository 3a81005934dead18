#pragma once

#include <stdexcept>

#include <QString>
#include <QStringView>

// Run-time errors as the operator sees them: a number and a Japanese description, shown as
// "エラー Code:" + number + "内容:" + description. The numbers are the classic run-time error
// numbers, which users of the original boards know from their manuals.
namespace err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIo = 57;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidFileFormat = 321;
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidPicture = 481;
}  // namespace err

// The standard description of an error number; unknown numbers get a generic text.
QString standardErrorDescription(int number);

class RuntimeError : public std::runtime_error {
  public:
    // An error with its standard description.
    explicit RuntimeError(int number);
    RuntimeError(int number, QString description);

    int number() const { return number_; }
    const QString& description() const { return description_; }

  private:
    int number_;
    QString description_;
};

// The text of the common error box: "エラー Code:<n>\r\n内容:<description>", followed by
// "\r\nモジュール:<module>" when a module name (for example "mdlIniIo.LoadIni()") is given.
QString errorBoxText(const RuntimeError& error, QStringView module = {});
