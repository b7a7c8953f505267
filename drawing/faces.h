#pragma once
// The type faces the program names, in one place: the windows, the drawings
// and the typeset reports ask for the same installed faces (fonts-noto-cjk,
// fonts-dejavu, fonts-arphic-ukai), each in the order its text needs.
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace vardel::faces {

inline const QString kCjkSans = QStringLiteral("Noto Sans CJK SC");
inline const QString kCjkSerif = QStringLiteral("Noto Serif CJK SC");
inline const QString kLatinSans = QStringLiteral("DejaVu Sans");
inline const QString kLatinSerif = QStringLiteral("DejaVu Serif");
// The Kai face for titles, by the names it is installed under, the first
// found taken.
inline const QStringList kKaiNames = {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UKai TW"),
                                      QStringLiteral("AR PL UKai"), QStringLiteral("KaiTi")};

// The interface face: Chinese text in the CJK sans face, which has Latin
// letters, digits and the Greek and math signs of the windows as well. Where
// it is installed it is named alone: a font named with fallback faces has the
// system's font matching sort every installed face (about a millisecond) for
// each style and script it is first used in, to order fallbacks this face
// never needs. A machine without it gets Latin fallbacks.
inline QStringList interfaceFamilies() {
    static const bool installed = QFontDatabase::hasFamily(kCjkSans);  // asked once: a lookup by name is slow
    if (installed) return {kCjkSans};
    return {kCjkSans, QStringLiteral("Noto Sans"), kLatinSans};
}

}  // namespace vardel::faces
