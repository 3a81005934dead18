#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

// A stop name as the fare data file holds it, in code page 932 bytes: the characters the
// bytes stand for and what the stop-name display makes of them.
namespace chimei_bytes {

// One character of a name; its bytes are a view into the name.
struct Character {
    qsizetype offset = 0;    // of the first byte in the name
    QByteArrayView bytes;    // one byte, or a lead byte and the byte after it
    QChar text;              // as the board decodes it
    bool decodable = false;  // false for bytes that stand for no character
};

// The characters of a name in order, split as the board decodes: a lead byte takes the byte
// after it unless that byte cannot trail, in which case the lead byte stands alone and for
// nothing. A pair with no character assigned, and the single bytes 0x80, 0xA0 and 0xFD-0xFF,
// stand for nothing too, although Windows gives them code points. Each character is read as
// the walk reaches it, so a walk that stops at the first bad one reads no further.
class Characters {
  public:
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Character;
        using difference_type = std::ptrdiff_t;
        using pointer = const Character*;
        using reference = const Character&;

        Iterator() = default;
        Iterator(QByteArrayView name, qsizetype at);

        reference operator*() const { return current_; }
        pointer operator->() const { return &current_; }
        Iterator& operator++();
        Iterator operator++(int);
        bool operator==(const Iterator& other) const {
            return current_.offset == other.current_.offset;
        }

      private:
        QByteArrayView name_;
        Character current_;
    };

    // The name must outlive the walk.
    explicit Characters(QByteArrayView name) : name_(name) {}

    Iterator begin() const { return {name_, 0}; }
    Iterator end() const { return {name_, name_.size()}; }

  private:
    QByteArrayView name_;
};

inline Characters characters(QByteArrayView name) { return Characters(name); }

// The first character that stands for nothing, if any.
std::optional<Character> firstUndecodable(QByteArrayView name);

// The first character whose text is written back with other bytes: code page 932 has a few
// characters with two codes (0x8790 and 0x81E0 are both ≒), and writing a text always
// gives the code Windows chooses.
struct Recoded {
    Character character;  // its bytes a view into the name
    QByteArray written;
};
std::optional<Recoded> firstRecoded(QByteArrayView name);

// What the stop-name display shows of a name: the cells it is cut into and the characters
// that do not come out whole in view.
struct Shown {
    enum class Loss {
        Split,       // a two-byte cut falls inside the character, so no cell draws it
        PastTheEnd,  // the odd last byte's cell lies outside the strip
        DrawnOver,   // the odd last byte's cell lies on top of another cell
    };
    struct Lost {
        QString character;
        Loss loss = Loss::Split;
        int singleBytesBefore = 0;  // single-byte characters directly before it
    };

    int32_t cells = 0;
    bool scrolls = false;
    std::vector<Lost> lost;
};
Shown shown(QByteArrayView name);

}  // namespace chimei_bytes
