// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text that comes from outside the program: the bytes of a data file, a file
// name from the command line or a file dialog.

// The bytes as text without losing any: UTF-8 is decoded as usual, and each
// byte that is not part of valid UTF-8 becomes the lone surrogate U+DC00 +
// the byte (U+DC80..U+DCFF), which no valid UTF-8 decodes to. So a file name
// that is not UTF-8 (say Latin-1 "\xe9t\xe9.png") keeps its bytes.
QString DecodeOutsideBytes(QByteArrayView bytes);

// The inverse: the bytes a text decoded by DecodeOutsideBytes came from.
// A lone U+DC80..U+DCFF becomes its byte again; the rest is UTF-8.
QByteArray EncodeOutsideText(QStringView text);

// A file name as the system takes it, byte for byte (see above), and a name
// made from the system's bytes. Use these in place of QFile::encodeName and
// decodeName, which turn bytes that are not UTF-8 into U+FFFD for good.
inline QByteArray FileNameBytes(QStringView fileName)
{
    return EncodeOutsideText(fileName);
}
inline QString FileNameFromBytes(QByteArrayView bytes)
{
    return DecodeOutsideBytes(bytes);
}

// Whether the name survives Qt's own file functions (QFile, QSaveFile),
// which encode a name as UTF-8.
bool IsQtFileName(QStringView fileName);

// Outside text as a message may show it in a terminal or a dialog: control
// characters (the tab excepted), the characters that reorder text on the
// screen and line or paragraph separators are written as escapes ("\x1b",
// "\x00", "\u202e"), and each byte that was not UTF-8 as "\xNN". Printable
// text, the tab and the backslash are kept, so showing a shown text again
// changes nothing.
QString ShownText(QStringView text);

// A file name as a message shows it: native separators, escaped as above.
QString ShownFileName(const QString& fileName);

// The encoding of bytes that are plainly not UTF-8 text: "UTF-16" or
// "UTF-32" for a byte-order mark or the pattern of zero bytes those leave in
// Latin text; empty otherwise.
QString WideEncodingOf(QByteArrayView bytes);
