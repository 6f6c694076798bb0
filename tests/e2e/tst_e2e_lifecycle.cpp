// The program's life as a process on a real X server: the toolkit's own
// options change nothing, a termination signal saves and quits as Quit
// does, and a lost display ends it without a crash.

#include "xsession.h"

#include <csignal>

#include <sys/types.h>

using namespace e2e;

namespace {

// What a start shows and what its Ctrl+Q leaves in the settings file.
struct Opening {
    QString title;
    QSize size;
    QPoint position;
    int exitCode = -1;
    QByteArray saved;
};

// Where the signal tests move the window first, to see that place saved.
constexpr QPoint kMovedTo{300, 200};

bool sendSignal(Tovy &tovy, int signal)
{
    const qint64 pid = tovy.process().processId();
    return pid > 0 && ::kill(static_cast<pid_t>(pid), signal) == 0;
}

// The signal ends the program as Quit does: by itself, with status 0, and
// the moved window's place saved.
void verifySignalSavesAndQuits(Tovy &tovy, const QTemporaryDir &config, int signal)
{
    QVERIFY(sendSignal(tovy, signal));
    QVERIFY(tovy.process().waitForFinished(kWaitMs));
    QCOMPARE(tovy.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(tovy.process().exitCode(), 0);
    const QList<QByteArray> lines = savedLines(config);
    QCOMPARE(lines.size(), 10); // nine lines, each ended
    QCOMPARE(lines.at(0), QByteArray::number(kMovedTo.y()));
    QCOMPARE(lines.at(1), QByteArray::number(kMovedTo.x()));
}

} // namespace

class TestLifecycle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void toolkitOptionsChangeNothing_data();
    void toolkitOptionsChangeNothing();
    void signalSavesAndQuits_data();
    void signalSavesAndQuits();
    void signalDuringTheColourPickerSavesAndQuits();
    void lostDisplayEndsWithoutACrash_data();
    void lostDisplayEndsWithoutACrash();

private:
    Opening openAndQuit(const QStringList &arguments);

    std::unique_ptr<XServer> server_;
};

void TestLifecycle::initTestCase()
{
    if (const QString missing = missingTool({"xkill"}); !missing.isEmpty())
        QFAIL(qPrintable(missing));
    server_ = std::make_unique<XServer>();
    if (!server_->start())
        QSKIP("no X server could be started here");
}

Opening TestLifecycle::openAndQuit(const QStringList &arguments)
{
    Opening opening;
    QTemporaryDir config;
    Tovy tovy(server_->display(), config.path(), arguments);
    const QString id = tovy.window();
    if (id.isEmpty())
        return opening;
    // Once painted, the window has its opening title, size and place.
    if (!tovy.settledPicture(id).isValid())
        return opening;
    opening.title = tovy.title(id);
    opening.size = tovy.size(id);
    opening.position = tovy.position(id);
    tovy.pressKeys(id, QStringLiteral("ctrl+q"));
    if (tovy.process().waitForFinished(kWaitMs) && tovy.process().exitStatus() == QProcess::NormalExit)
        opening.exitCode = tovy.process().exitCode();
    opening.saved = savedSettings(config);
    return opening;
}

void TestLifecycle::toolkitOptionsChangeNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("window title and geometry are not the toolkit's to set")
        << QStringList{QStringLiteral("-qwindowtitle"), QStringLiteral("X"), QStringLiteral("-qwindowgeometry"),
                       QStringLiteral("300x200+400+300")};
    QTest::newRow("nor through the X11 names of those options")
        << QStringList{QStringLiteral("-title"), QStringLiteral("X"), QStringLiteral("-geometry"),
                       QStringLiteral("300x200+400+300")};
    QTest::newRow("the platform is chosen through the environment only")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")};
    QTest::newRow("the display is chosen through the environment only")
        << QStringList{QStringLiteral("-display"), QStringLiteral(":4321")};
}

void TestLifecycle::toolkitOptionsChangeNothing()
{
    QFETCH(QStringList, arguments);
    const Opening plain = openAndQuit({});
    QCOMPARE(plain.title, QStringLiteral("12.10.木"));
    QCOMPARE(plain.size, QSize(102, 114));
    QCOMPARE(plain.exitCode, 0);
    QVERIFY(!plain.saved.isEmpty());

    const Opening withOptions = openAndQuit(arguments);
    QCOMPARE(withOptions.title, plain.title);
    QCOMPARE(withOptions.size, plain.size);
    QCOMPARE(withOptions.position, plain.position);
    QCOMPARE(withOptions.exitCode, 0);
    QCOMPARE(withOptions.saved, plain.saved);
}

void TestLifecycle::signalSavesAndQuits_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM (a shutdown, kill) saves and quits") << int(SIGTERM);
    QTest::newRow("SIGHUP (its terminal closed) saves and quits") << int(SIGHUP);
    QTest::newRow("SIGINT (Ctrl+C in its terminal) saves and quits") << int(SIGINT);
}

void TestLifecycle::signalSavesAndQuits()
{
    QFETCH(int, signal);
    QTemporaryDir config;
    Tovy tovy(server_->display(), config.path());
    const QString id = tovy.window();
    QVERIFY(!id.isEmpty());
    QVERIFY(tovy.moveWindow(id, kMovedTo));
    verifySignalSavesAndQuits(tovy, config, signal);
}

// The picker is a modal loop inside a handler: the signal still ends the
// program, with the settings saved, rather than waiting for the user.
void TestLifecycle::signalDuringTheColourPickerSavesAndQuits()
{
    QTemporaryDir config;
    Tovy tovy(server_->display(), config.path());
    const QString id = tovy.window();
    QVERIFY(!id.isEmpty());
    QVERIFY(tovy.moveWindow(id, kMovedTo));
    tovy.pressKeys(id, QStringLiteral("ctrl+comma")); // 設定...: the panel opens
    TRY_COMPARE(tovy.size(id), QSize(392, 114));
    tovy.settledPicture(id);
    tovy.click(id, 148, 99); // 背景色
    TRY_VERIFY(tovy.colourPickerShown());

    verifySignalSavesAndQuits(tovy, config, SIGTERM);
}

void TestLifecycle::lostDisplayEndsWithoutACrash_data()
{
    QTest::addColumn<bool>("serverEnds");
    QTest::newRow("the X server ends under the program") << true;
    QTest::newRow("xkill of its window") << false;
}

void TestLifecycle::lostDisplayEndsWithoutACrash()
{
    QFETCH(bool, serverEnds);
    XServer server; // its own, to lose
    QVERIFY(server.start());
    QTemporaryDir config;
    // The icon picture on, so that it too is held when the display goes.
    writeSettings(config, "100\n100\n255\n240\n200\nFalse\n100\nTrue\n0\n");
    Tovy tovy(server.display(), config.path());
    const QString id = tovy.window();
    QVERIFY(!id.isEmpty());
    TRY_COMPARE(tovy.icon(id).size(), QSize(kTileSide, kTileSide));
    QVERIFY(tovy.settledPicture(id).isValid());

    if (serverEnds)
        server.stop();
    else
        tovy.run(QStringLiteral("xkill"), {QStringLiteral("-id"), id});
    QVERIFY(tovy.process().waitForFinished(kWaitMs));
    QCOMPARE(tovy.process().exitStatus(), QProcess::NormalExit); // not ended by a signal
    QCOMPARE(tovy.process().exitCode(), 1); // the toolkit's status for a lost display
}

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_e2e_lifecycle.moc"
