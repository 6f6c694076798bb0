// Installing into a prefix of the test's own and removing it again with the
// uninstall target, both through cmake itself so that any generator will do.

#include "support/keptmanifests.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kBuild = QStringLiteral(TOVY_BINARY_DIR);
const QString kBinDir = QStringLiteral(TOVY_INSTALL_BINDIR);
const QString kPicturesDir = QStringLiteral(TOVY_INSTALL_PICTURESDIR);

// What cmake says, when it fails.
QString runCMake(const QStringList &arguments, const QString &destdir)
{
    QProcess cmake;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DESTDIR"));
    if (!destdir.isEmpty())
        env.insert(QStringLiteral("DESTDIR"), destdir);
    cmake.setProcessEnvironment(env);
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(TOVY_CMAKE_COMMAND), arguments);
    if (!cmake.waitForFinished(120000))
        return QStringLiteral("cmake %1 did not end").arg(arguments.join(u' '));
    if (cmake.exitStatus() != QProcess::NormalExit || cmake.exitCode() != 0)
        return QStringLiteral("cmake %1 failed:\n%2")
            .arg(arguments.join(u' '), QString::fromLocal8Bit(cmake.readAll()));
    return {};
}

// Every file and folder under root, as paths relative to it.
QSet<QString> entriesUnder(const QString &root)
{
    QSet<QString> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.insert(QDir(root).relativeFilePath(it.next()));
    return entries;
}

void makeFile(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not ours\n");
}

} // namespace

class TestUninstall : public QObject {
    Q_OBJECT

private slots:
    void removesOnlyWhatTheInstallPutInPlace_data();
    void removesOnlyWhatTheInstallPutInPlace();
    void withNothingInstalledSucceeds();
};

void TestUninstall::removesOnlyWhatTheInstallPutInPlace_data()
{
    QTest::addColumn<QStringList>("components"); // installed one after the other; none: the whole install
    QTest::addColumn<bool>("destdir");
    QTest::addColumn<QStringList>("foldersBefore"); // in the prefix before the install
    QTest::addColumn<QStringList>("filesBefore");
    QTest::addColumn<bool>("ourFolderStays");
    if (QDir::isAbsolutePath(kBinDir) || QDir::isAbsolutePath(kPicturesDir))
        QSKIP("the install folders are absolute paths, outside any prefix");

    const QStringList systemFolders{kBinDir, "share/applications", "share/icons/hicolor/256x256/apps"};
    QTest::newRow("a whole install leaves the system's empty folders")
        << QStringList() << false << systemFolders << QStringList() << false;
    QTest::newRow("a whole install into an empty prefix leaves no file")
        << QStringList() << false << QStringList() << QStringList() << false;
    QTest::newRow("components installed alone are each removed")
        << QStringList{"Runtime", "Data"} << false << systemFolders << QStringList() << false;
    QTest::newRow("DESTDIR applies as it did to the install")
        << QStringList() << true << systemFolders << QStringList() << false;
    QTest::newRow("other programs' files stay")
        << QStringList() << false << systemFolders
        << QStringList{kBinDir + "/other", "share/applications/other.desktop"} << false;
    QTest::newRow("a file of the user's keeps our pictures folder")
        << QStringList() << false << systemFolders << QStringList{kPicturesDir + "/notes.txt"} << true;
}

void TestUninstall::removesOnlyWhatTheInstallPutInPlace()
{
    QFETCH(QStringList, components);
    QFETCH(bool, destdir);
    QFETCH(QStringList, foldersBefore);
    QFETCH(QStringList, filesBefore);
    QFETCH(bool, ourFolderStays);

    const KeptManifests kept(kBuild);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString prefix = destdir ? QStringLiteral("/opt/tovy-test") : root.filePath(QStringLiteral("prefix"));
    const QString stage = destdir ? root.path() : QString();
    const QString seenPrefix = stage + prefix; // where the files land
    QVERIFY(QDir().mkpath(seenPrefix));
    for (const QString &folder : foldersBefore)
        QVERIFY(QDir(seenPrefix).mkpath(folder));
    for (const QString &file : filesBefore) {
        makeFile(QDir(seenPrefix).filePath(file));
        if (QTest::currentTestFailed())
            return;
    }
    const QSet<QString> before = entriesUnder(seenPrefix);

    if (components.isEmpty())
        components << QString();
    for (const QString &component : components) {
        QStringList install{QStringLiteral("--install"), kBuild, QStringLiteral("--prefix"), prefix};
        if (!component.isEmpty())
            install << QStringLiteral("--component") << component;
        const QString failure = runCMake(install, stage);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    const QString ourFolder = QDir(seenPrefix).filePath(kPicturesDir);
    QVERIFY(QFile::exists(QDir(seenPrefix).filePath(kBinDir + QStringLiteral("/tovy"))));
    QVERIFY(QFile::exists(ourFolder + QStringLiteral("/Tovy3.jpg")));

    const QString failure = runCMake({QStringLiteral("--build"), kBuild, QStringLiteral("--target"),
                                      QStringLiteral("uninstall")},
                                     stage);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QSet<QString> after = entriesUnder(seenPrefix);
    for (const QString &entry : before)
        QVERIFY2(after.contains(entry), qPrintable(entry + QStringLiteral(" was there before the install")));
    for (const QString &entry : after) {
        const bool wasThere = before.contains(entry);
        const bool madeFolder = QFileInfo(QDir(seenPrefix).filePath(entry)).isDir();
        QVERIFY2(wasThere || (madeFolder && entry != QDir::cleanPath(kPicturesDir)),
                 qPrintable(entry + QStringLiteral(" is left")));
    }
    QCOMPARE(QFileInfo::exists(ourFolder), ourFolderStays);
}

void TestUninstall::withNothingInstalledSucceeds()
{
    const KeptManifests kept(kBuild);
    const QString failure = runCMake({QStringLiteral("--build"), kBuild, QStringLiteral("--target"),
                                      QStringLiteral("uninstall")},
                                     {});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_GUILESS_MAIN(TestUninstall)
#include "tst_uninstall.moc"
