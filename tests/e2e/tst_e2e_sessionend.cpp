// Sessions that end or behave in ways the program does not choose: the X
// server ends under it, or the session is Wayland alone, where no program
// can tell where its window is. The settings file keeps what the user did.

#include "xsession.h"

#include <csignal>

#include <sys/types.h>

using namespace e2e;

namespace {

QList<QByteArray> linesOf(const QByteArray &text)
{
    return text.split('\n');
}

// Whether the process has its own handler for the signal yet: from then on
// the signal takes the program's way out, not the default one.
bool catchesSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool ok = false;
        const quint64 mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (mask >> (signal - 1) & 1) != 0;
    }
    return false;
}

} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lostDisplayKeepsTheUsersChanges_data();
    void lostDisplayKeepsTheUsersChanges();
    void waylandAloneKeepsTheSavedPlace();
};

void TestSessionEnd::initTestCase()
{
    if (const QString missing = missingTool({"weston"}); !missing.isEmpty())
        QFAIL(qPrintable(missing));
}

void TestSessionEnd::lostDisplayKeepsTheUsersChanges_data()
{
    QTest::addColumn<bool>("intoSmallMode");
    QTest::addColumn<QByteArray>("expected");
    // Opened at 100/100 with settings of the user's own; moved to 800,600.
    QTest::newRow("the moved window's place is saved, every other setting as it was")
        << false << QByteArray("600\n800\n255\n240\n200\nFalse\n80\nTrue\n2\n");
    // The tile keeps the bottom-right corner of the window it came from; the
    // place saved is that of the normal window, without resizing anything.
    QTest::newRow("from small mode, the normal window's place and small mode are saved")
        << true << QByteArray("600\n800\n255\n240\n200\nTrue\n80\nTrue\n2\n");
}

void TestSessionEnd::lostDisplayKeepsTheUsersChanges()
{
    QFETCH(bool, intoSmallMode);
    QFETCH(QByteArray, expected);
    XServer server;
    if (!server.start())
        QSKIP("no X server could be started here");
    QTemporaryDir config;
    writeSettings(config, "100\n100\n255\n240\n200\nFalse\n80\nTrue\n2\n");
    Tovy tovy(server.display(), config.path());
    const QString id = tovy.window();
    QVERIFY(!id.isEmpty());
    QVERIFY(tovy.moveWindow(id, {800, 600}));
    if (intoSmallMode) {
        tovy.click(id, 95, 108); // the shrink button's area
        TRY_COMPARE(tovy.size(id), QSize(19, 14));
        TRY_COMPARE(tovy.position(id), QPoint(800 + 102 - 19, 600 + 114 - 14));
    }

    server.stop();
    QVERIFY(tovy.process().waitForFinished(kWaitMs));
    QCOMPARE(tovy.process().exitStatus(), QProcess::NormalExit); // not ended by a signal
    QCOMPARE(savedLines(config), linesOf(expected));
}

void TestSessionEnd::waylandAloneKeepsTheSavedPlace()
{
    WaylandServer compositor;
    QVERIFY2(compositor.start(), "weston's headless backend could not be started");
    QTemporaryDir config;
    // A stored black and a transparency of 0 are saved as white and 100:
    // the file was written, not merely left alone.
    writeSettings(config, "100\n300\n0\n0\n0\nFalse\n0\nFalse\n0\n");
    QProcess tovy;
    tovy.setProcessEnvironment(compositor.environment(config.path()));
    tovy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tovy.start(QStringLiteral(TOVY_BINARY));
    QVERIFY(tovy.waitForStarted(kWaitMs));
    QVERIFY(waitFor([&] { return catchesSignal(tovy.processId(), SIGTERM) || tovy.state() != QProcess::Running; }));
    QCOMPARE(tovy.state(), QProcess::Running);

    QCOMPARE(::kill(static_cast<pid_t>(tovy.processId()), SIGTERM), 0);
    QVERIFY(tovy.waitForFinished(kWaitMs));
    QCOMPARE(tovy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tovy.exitCode(), 0);
    QCOMPARE(savedLines(config), linesOf("100\n300\n255\n255\n255\nFalse\n100\nFalse\n0\n"));
}

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "tst_e2e_sessionend.moc"
