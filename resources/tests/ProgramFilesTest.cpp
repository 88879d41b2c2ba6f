// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Started with this option and a name, the test program prints where it finds
// that name, so that a copy of it can stand in an installation.
constexpr const char* PrintOption = "--print-program-file";

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

void PutFile(const QString& Path, const QByteArray& Bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
}

// Runs a test in another working folder, as a program started from a
// desktop launcher runs in the home folder.
class TWorkingFolder {
public:
    explicit TWorkingFolder(const QString& Folder) : FPrevious(QDir::currentPath()) { QDir::setCurrent(Folder); }
    ~TWorkingFolder() { QDir::setCurrent(FPrevious); }

private:
    QString FPrevious;
};

} // namespace

TEST(ProgramFiles, AreFoundBesideTheProgramWhateverTheWorkingFolder)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // A file of the same name in the working folder is no program file.
    PutFile(elsewhere.filePath(QStringLiteral("help/61.html")), "not the topic");
    const TWorkingFolder working(elsewhere.path());

    for (const QString& name :
         {QStringLiteral("Splash.bmp"), QStringLiteral("Icons.png"), QStringLiteral("Icons32.png"),
          QStringLiteral("About.png"), QStringLiteral("help/index.html"), QStringLiteral("help/61.html"),
          QStringLiteral("help/204.html"), QStringLiteral("help/help.css")}) {
        const QString path = ProgramFile(name);
        EXPECT_EQ(path, QDir(ProgramFolder()).filePath(name));
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    }
}

TEST(ProgramFiles, AMissingFileIsNamedInTheProgramsOwnFolder)
{
    EXPECT_EQ(ProgramFile(QStringLiteral("no such file.bmp")),
              QDir(ProgramFolder()).filePath(QStringLiteral("no such file.bmp")));
}

TEST(ProgramFiles, AreFoundInTheInstalledDataFolderAfterTheProgramsOwn)
{
    // An installation of the test program: the program in bin, its data in the
    // data folder beside it, and a working folder of its own.
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QDir bin(prefix.filePath(QStringLiteral("bin")));
    ASSERT_TRUE(bin.mkpath(QStringLiteral(".")));
    const QString program = bin.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program));
    const QDir data(QDir::cleanPath(bin.filePath(QStringLiteral(KORVALIS_DATA_FROM_BIN))));
    PutFile(data.filePath(QStringLiteral("help/61.html")), "installed topic");
    PutFile(data.filePath(QStringLiteral("Splash.bmp")), "installed picture");
    PutFile(bin.filePath(QStringLiteral("Splash.bmp")), "picture beside the program");
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("home")));

    const auto found = [&](const QString& Name) {
        QProcess process;
        process.setWorkingDirectory(prefix.filePath(QStringLiteral("home")));
        process.start(program, {QString::fromLatin1(PrintOption), Name});
        EXPECT_TRUE(process.waitForFinished());
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    EXPECT_EQ(found(QStringLiteral("help/61.html")), data.filePath(QStringLiteral("help/61.html")));
    EXPECT_EQ(found(QStringLiteral("Splash.bmp")), bin.filePath(QStringLiteral("Splash.bmp")));
    EXPECT_EQ(found(QStringLiteral("About.png")), bin.filePath(QStringLiteral("About.png")));
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == PrintOption) {
        std::fputs(ProgramFile(QString::fromLocal8Bit(argv[2])).toUtf8().constData(), stdout);
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
