// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The program's own files (pictures, help topics, the demonstration project)
// are looked up in the program's folders: first the folder of the running
// executable, where the build puts them, then the installed data folder,
// share/korvalis beside the installation's bin folder. A program started from
// a desktop launcher runs in the home folder, so the working folder is never
// one of them. Needs the application object.
QStringList ProgramFolders();

// The path of Name (a file name, or a path relative to the data folder such as
// "help/61.html") in the first program folder that has it. When none has it,
// the path in the executable's folder, so that an error names the place the
// file was first expected.
QString ProgramFile(const QString& Name);
