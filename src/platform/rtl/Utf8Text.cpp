/*
 * Checks UTF-8 byte by byte and decodes it, damaged input included. characterLength is the one
 * test of what is well-formed; count and decodeLeniently both step by its result and move on a
 * single byte where it returns 0, so they agree on which bytes are stray. ASCII is tested a word
 * at a time by its clear top bits.
 */
#include "platform/rtl/Utf8Text.h"

#include "platform/rtl/CodePage.h"

#include <QStringDecoder>

#include <cstring>

namespace {

// fromUtf8 would drop a byte-order mark that opens the text; inside a file it is text.
QString fromUtf8KeepingMark(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

} // namespace

namespace Utf8Text {

qsizetype characterLength(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar lead = p[0];
    if (lead < 0x80)
        return 1;
    qsizetype following = 0;
    // The bounds apply to the second byte only; later bytes may be anything from 0x80 to 0xBF.
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        following = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        // E0 followed by less than A0 would be overlong: E0 9F BF spells U+07FF, which fits in two
        // bytes. ED followed by more than 9F would be a surrogate, from U+D800 on.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        following = 3;
        // F0 followed by less than 90 would be overlong, and F4 followed by more than 8F would
        // pass U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so that p[1] and the bytes after it are read only when they exist.
    if (bytes.size() <= following || p[1] < low || p[1] > high)
        return 0;
    for (qsizetype k = 2; k <= following; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
    }
    return following + 1;
}

Count count(QByteArrayView bytes) {
    Count found;
    const char *p = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        // ASCII, the bulk of any log, 32 and then eight bytes at a time.
        if (i + 32 <= size) {
            quint64 words[4];
            // Copied, because p + i need not be aligned for a 64-bit read.
            std::memcpy(words, p + i, 32);
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) == 0) {
                i += 32;
                continue;
            }
        }
        if (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        if (uchar(p[i]) < 0x80) {
            ++i;
            continue;
        }
        const qsizetype length = characterLength(bytes.sliced(i));
        if (length == 0) {
            // Only the one byte is given up, so a character that starts right after it is still
            // found. E2 82 41 counts two stray bytes, and 41 passes as ASCII.
            ++found.strayBytes;
            ++i;
        } else {
            ++found.characters;
            i += length;
        }
    }
    return found;
}

bool isAscii(QByteArrayView bytes) {
    const char *p = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    quint64 bits = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, 8);
        bits |= word;
    }
    // The last bytes fall into the lowest byte of bits, which the mask covers as well. Empty input
    // leaves 0 and counts as ASCII.
    for (; i < size; ++i)
        bits |= uchar(p[i]);
    return (bits & 0x8080808080808080ULL) == 0;
}

QString decode(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? fromUtf8KeepingMark(bytes) : QString::fromUtf8(bytes);
}

QString decodeLeniently(QByteArrayView bytes) {
    if (count(bytes).strayBytes == 0)
        return fromUtf8KeepingMark(bytes);
    QString text;
    text.reserve(bytes.size());
    qsizetype run = 0; // start of the well-formed stretch not yet decoded
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = characterLength(bytes.sliced(i));
        if (length > 0) {
            i += length;
            continue;
        }
        // Each run gets a fresh decoder, so the mark must be kept here too or one that follows a
        // stray byte would vanish. For 61 E9 62 this adds "a", the next line adds "é", and "b" is
        // added after the loop.
        text += fromUtf8KeepingMark(bytes.sliced(run, i - run));
        text += CodePage::fromWindows1252(bytes.sliced(i, 1));
        run = ++i;
    }
    text += fromUtf8KeepingMark(bytes.sliced(run));
    return text;
}

} // namespace Utf8Text
