#pragma once

#include <QByteArrayView>
#include <QString>

// UTF-8 as files hold it, damage included.
namespace Utf8Text {

// The length of the well-formed UTF-8 character that opens bytes: 1 for ASCII, 2 to 4 for the
// rest; 0 when it is not one (overlong forms, surrogates, code points above U+10FFFF and
// characters cut short are not).
qsizetype characterLength(QByteArrayView bytes);

struct Count {
    qsizetype characters = 0; // well-formed characters of two bytes or more
    qsizetype strayBytes = 0; // bytes of no well-formed character

    Count &operator+=(const Count &other) {
        characters += other.characters;
        strayBytes += other.strayBytes;
        return *this;
    }
};
// The count of bytes cut in two at a byte that is not a continuation byte is the sum of the
// counts of the two parts: no well-formed character spans such a byte after its first.
Count count(QByteArrayView bytes);

bool isAscii(QByteArrayView bytes);

inline bool isContinuationByte(char c) {
    return (uchar(c) & 0xC0) == 0x80;
}

// Well-formed UTF-8 to text; a byte-order mark at the start is kept as a character.
QString decode(QByteArrayView bytes);

// Well-formed characters as UTF-8, each stray byte as its Windows-1252 character, so every
// byte of damaged UTF-8 stays in sight and no two byte sequences read the same. A byte-order
// mark at the start is kept as a character.
QString decodeLeniently(QByteArrayView bytes);

} // namespace Utf8Text
