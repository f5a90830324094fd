// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/outsidetext.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

constexpr char16_t cFirstByteEscape = 0xDC80; // byte 0x80; up to 0xDCFF for 0xFF

bool IsByteEscape(char16_t ch)
{
    return ch >= cFirstByteEscape && ch <= cFirstByteEscape + 0x7F;
}

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there
// does not start one (overlong forms, surrogates and values past U+10FFFF
// are not valid).
qsizetype ValidSequenceAt(QByteArrayView bytes, qsizetype at, char32_t& code)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    qsizetype length;
    char32_t minimum;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool NeedsEscape(char32_t code)
{
    if (code == u'\t')
        return false;
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F
        || (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

QString Hex(unsigned value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

} // namespace

QString DecodeOutsideBytes(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QString text;
    text.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        char32_t code = 0;
        const qsizetype length = ValidSequenceAt(bytes, at, code);
        if (length == 0) {
            text += QChar(char16_t(cFirstByteEscape + (static_cast<unsigned char>(bytes[at]) - 0x80)));
            ++at;
            continue;
        }
        if (QChar::requiresSurrogates(code)) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(char16_t(code));
        }
        at += length;
    }
    return text;
}

QByteArray EncodeOutsideText(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        // A low surrogate after a high one is half of a real character.
        if (!IsByteEscape(ch) || (i > 0 && text[i - 1].isHighSurrogate()))
            continue;
        bytes += text.sliced(start, i - start).toUtf8();
        bytes += char(0x80 + (ch - cFirstByteEscape));
        start = i + 1;
    }
    bytes += text.sliced(start).toUtf8();
    return bytes;
}

bool IsQtFileName(QStringView fileName)
{
    return QFile::decodeName(QFile::encodeName(fileName.toString())) == fileName;
}

QString ShownText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            shown += ch;
            shown += text[++i];
        } else if (IsByteEscape(ch.unicode())) {
            shown += QLatin1String("\\x") + Hex(0x80 + (ch.unicode() - cFirstByteEscape), 2);
        } else if (ch.isSurrogate()) {
            shown += QLatin1String("\\u") + Hex(ch.unicode(), 4);
        } else if (NeedsEscape(ch.unicode())) {
            shown += ch.unicode() < 0x80 ? QLatin1String("\\x") + Hex(ch.unicode(), 2)
                                         : QLatin1String("\\u") + Hex(ch.unicode(), 4);
        } else {
            shown += ch;
        }
    }
    return shown;
}

QString ShownFileName(const QString& fileName)
{
    return ShownText(QDir::toNativeSeparators(fileName));
}

QString WideEncodingOf(QByteArrayView bytes)
{
    // (A literal view would stop at its first zero byte: the lengths are given.)
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\x00\x00", 4))
        || bytes.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4)))
        return QStringLiteral("UTF-32");
    if (bytes.startsWith(QByteArrayView("\xFF\xFE", 2)) || bytes.startsWith(QByteArrayView("\xFE\xFF", 2)))
        return QStringLiteral("UTF-16");
    // Without a mark: Latin text in UTF-16 has a zero byte in every other
    // place, in UTF-32 three of every four; UTF-8 text has none.
    const qsizetype sample = std::min<qsizetype>(bytes.size(), 4096) & ~qsizetype(3);
    if (sample < 4)
        return QString();
    qsizetype zeros[4] = {0, 0, 0, 0};
    for (qsizetype i = 0; i < sample; ++i)
        if (bytes[i] == '\0')
            ++zeros[i % 4];
    const qsizetype quarter = sample / 4;
    const auto most = [&](qsizetype n) { return 2 * n > quarter; };
    const int heavy = int(most(zeros[0])) + int(most(zeros[1])) + int(most(zeros[2])) + int(most(zeros[3]));
    if (heavy == 3)
        return QStringLiteral("UTF-32");
    if (heavy == 2 && ((most(zeros[0]) && most(zeros[2])) || (most(zeros[1]) && most(zeros[3]))))
        return QStringLiteral("UTF-16");
    return QString();
}
