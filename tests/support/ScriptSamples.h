#pragma once

#include <QList>
#include <QString>

// Texts of today's users in many scripts, each written in a log as a user's name and in an
// entry ("<sample> end", unit "u"), beside one plain entry of user "plain", "plain end".
struct ScriptSample {
    const char *name;
    QString text;
    // What the PDF's text gives back: characters beyond the Basic Multilingual Plane are not in
    // the text map Qt writes, so they read as nothing, and one that no face has is drawn as the
    // replacement character.
    QString readsAs;
};
const QList<ScriptSample> &scriptSamples();

// Checks a log report of those entries printed to PDF: every sample reads back as a user and as
// an entry, each character takes exactly one cell, and the unit column stands where it stands
// for the plain entry.
void expectEveryScriptAtItsCells(const QString &pdfPath);
