// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// What the About box and the splash picture say about the program and its
// makers, kept in one place. The addresses lie under a domain reserved for
// examples until the project has addresses of its own.
namespace About {

inline constexpr const char* ProgramName = "Korvalis";
inline constexpr const char* Version = "1.5";
inline constexpr const char* VersionLine = QT_TRANSLATE_NOOP("TfrmAbout", "Версия");
inline constexpr const char* Notice = QT_TRANSLATE_NOOP("TfrmAbout", "© 2026 Разработчики Korvalis, GNU GPL 3");
inline constexpr const char* Contact = QT_TRANSLATE_NOOP("TfrmAbout", "Вопросы и отзывы: по адресам ниже");
inline constexpr const char* WebAddress = "https://korvalis.example.org";
inline constexpr const char* MailAddress = "support@korvalis.example.org";
// The line under the name on the splash picture.
inline constexpr const char* Tagline = QT_TRANSLATE_NOOP("TfrmSplash", "Нейросети для таблиц данных");

} // namespace About
