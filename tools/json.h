#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include <QString>
#include <QStringList>

// A JSON value that keeps the order in which object keys were added, so that every line the
// tool prints has its keys in the documented order.
class Json {
  public:
    using Array = std::vector<Json>;
    using Member = std::pair<QString, Json>;
    using Object = std::vector<Member>;

    Json() : value_(nullptr) {}
    Json(bool b) : value_(b) {}
    Json(int i) : value_(static_cast<int64_t>(i)) {}
    Json(int64_t i) : value_(i) {}
    Json(double d) : value_(d) {}
    Json(const char* utf8) : value_(QString::fromUtf8(utf8)) {}
    Json(QString s) : value_(std::move(s)) {}
    Json(Array a) : value_(std::make_shared<Array>(std::move(a))) {}
    Json(Object o) : value_(std::make_shared<Object>(std::move(o))) {}

    static Json object(std::initializer_list<Member> members) { return Json(Object(members)); }
    static Json strings(const QStringList& texts);

    // Appends a member to an object value.
    void add(QString key, Json value);

    // Compact UTF-8 text with no line breaks.
    QByteArray serialize() const;

  private:
    void write(QByteArray& out) const;

    std::variant<std::nullptr_t, bool, int64_t, double, QString, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        value_;
};

// Prints one JSON object as one line on standard output.
void printJsonLine(const Json& value);
