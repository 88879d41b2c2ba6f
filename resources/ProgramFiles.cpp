// SPDX-License-Identifier: MIT
#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList ProgramFolders()
{
    const QDir executable(QCoreApplication::applicationDirPath());
    // KORVALIS_DATA_FROM_BIN is the installed data folder relative to the
    // installed bin folder, so an installation can be moved as a whole.
    return {executable.path(), QDir::cleanPath(executable.filePath(QStringLiteral(KORVALIS_DATA_FROM_BIN)))};
}

QString ProgramFile(const QString& Name)
{
    const QStringList folders = ProgramFolders();
    for (const QString& folder : folders) {
        QString path = QDir(folder).filePath(Name);
        if (QFileInfo::exists(path))
            return path;
    }
    return QDir(folders.front()).filePath(Name);
}
