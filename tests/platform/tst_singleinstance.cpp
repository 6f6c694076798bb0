// Where the guard against a second program on one settings file listens:
// one place per file however its path is spelt, always short enough for a
// local socket's address, and in a folder of the user's own.

#include "platform/application/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using platform::SingleInstance;

namespace {

constexpr qsizetype kLongestSocketPath = sizeof(sockaddr_un::sun_path) - 1;

QString serverPath(const QString &file)
{
    return QString::fromStdString(SingleInstance::ServerPath(file.toStdString()));
}

bool ownedPrivateFolder(const QString &path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneFileOneGuard_data();
    void oneFileOneGuard();
    void guardFitsASocket_data();
    void guardFitsASocket();

private:
    QTemporaryDir root_;
    QByteArray runtimeBefore_;
    bool runtimeWasSet_ = false;
};

void SingleInstanceTest::init()
{
    QVERIFY(root_.isValid());
    runtimeWasSet_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    runtimeBefore_ = qgetenv("XDG_RUNTIME_DIR");
    QVERIFY(QDir(root_.path()).mkpath(QStringLiteral("config")));
    QVERIFY(QDir(root_.path()).mkpath(QStringLiteral("other")));
    QVERIFY(QDir(root_.path()).mkpath(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(root_.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile::link(root_.filePath(QStringLiteral("config")), root_.filePath(QStringLiteral("link")));
    qputenv("XDG_RUNTIME_DIR", root_.filePath(QStringLiteral("runtime")).toLocal8Bit());
}

void SingleInstanceTest::cleanup()
{
    runtimeWasSet_ ? qputenv("XDG_RUNTIME_DIR", runtimeBefore_) : qunsetenv("XDG_RUNTIME_DIR");
}

void SingleInstanceTest::oneFileOneGuard_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<bool>("sameGuard");
    QTest::newRow("the same path is the same file") << QStringLiteral("config/Tovy prefs") << true;
    QTest::newRow("a folder reached through a link is the same file") << QStringLiteral("link/Tovy prefs") << true;
    QTest::newRow("a path through .. is the same file") << QStringLiteral("other/../config/Tovy prefs") << true;
    QTest::newRow("another folder is another file") << QStringLiteral("other/Tovy prefs") << false;
    QTest::newRow("another name is another file") << QStringLiteral("config/Tovy prefs 2") << false;
}

void SingleInstanceTest::oneFileOneGuard()
{
    QFETCH(QString, spelling);
    QFETCH(bool, sameGuard);
    const QString plain = serverPath(root_.filePath(QStringLiteral("config/Tovy prefs")));
    QVERIFY(!plain.isEmpty());
    QCOMPARE(serverPath(root_.filePath(spelling)) == plain, sameGuard);
}

void SingleInstanceTest::guardFitsASocket_data()
{
    QTest::addColumn<int>("fileDepth");
    QTest::addColumn<bool>("longRuntimeFolder");
    QTest::newRow("a short path") << 0 << false;
    QTest::newRow("a path far longer than a socket's address") << 30 << false;
    QTest::newRow("a runtime folder too long for a socket falls back") << 0 << true;
}

void SingleInstanceTest::guardFitsASocket()
{
    QFETCH(int, fileDepth);
    QFETCH(bool, longRuntimeFolder);
    QString folder = root_.filePath(QStringLiteral("config"));
    for (int level = 0; level < fileDepth; ++level)
        folder += QStringLiteral("/folder%1").arg(level);
    QVERIFY(QDir().mkpath(folder));
    if (longRuntimeFolder) {
        const QString runtime = root_.filePath(QString(100, QLatin1Char('r')));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }

    const QString path = serverPath(folder + QStringLiteral("/Tovy prefs"));
    QVERIFY(!path.isEmpty());
    QVERIFY2(QFile::encodeName(path).size() <= kLongestSocketPath, qPrintable(path));
    QVERIFY(ownedPrivateFolder(QFileInfo(path).path()));
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
