// A second start while the calendar runs on the same settings file brings
// the running window forward and ends, opening nothing and writing nothing;
// a killed program's guard holds no start back, and programs on other
// settings folders run side by side.

#include "xsession.h"

#include <algorithm>

using namespace e2e;

namespace {

bool isViewable(Tovy &tovy, const QString &id)
{
    return tovy.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
        .contains(QStringLiteral("Map State: IsViewable"));
}

// The root's children from the bottom of the stack to its top, as numbers:
// xwininfo and xdotool spell the same id differently.
QList<qulonglong> stackingOrder(Tovy &tovy)
{
    QList<qulonglong> order;
    const QString tree = tovy.run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-f]+) "), QRegularExpression::MultilineOption);
    for (auto match = child.globalMatch(tree); match.hasNext();)
        order.append(match.next().captured(1).toULongLong(nullptr, 16));
    // XQueryTree lists bottom first; xwininfo prints them top first.
    std::reverse(order.begin(), order.end());
    return order;
}

bool isAbove(Tovy &tovy, const QString &upper, const QString &lower)
{
    const QList<qulonglong> order = stackingOrder(tovy);
    const qsizetype up = order.indexOf(upper.toULongLong());
    const qsizetype low = order.indexOf(lower.toULongLong());
    return up >= 0 && low >= 0 && up > low;
}

// The second start's end: by itself, soon, with status 0.
void verifyEndedForward(Tovy &second)
{
    QVERIFY2(second.process().waitForFinished(kWaitMs), "the second start opened a calendar of its own");
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
}

QStringList guardSockets(const QTemporaryDir &runtime)
{
    return QDir(runtime.path()).entryList(QDir::System | QDir::NoDotAndDotDot);
}

// Sets or clears an environment variable for the programs this test starts,
// and puts it back as it was.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char *name, const QByteArray &value, bool set)
        : name_(name), old_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name))
    {
        set ? qputenv(name, value) : qunsetenv(name);
    }
    ~ScopedEnvironment() { wasSet_ ? qputenv(name_, old_) : qunsetenv(name_); }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *name_;
    QByteArray old_;
    bool wasSet_;
};

constexpr QByteArrayView kNormalAt200 = "200\n300\n0\n0\n0\nFalse\n100\nFalse\n0\n";
constexpr QByteArrayView kSmallAt200 = "200\n300\n0\n0\n0\nTrue\n100\nFalse\n0\n";

} // namespace

class TestSecondStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void secondStartEndsAndLosesNothing_data();
    void secondStartEndsAndLosesNothing();
    void otherSettingsFolderRunsBesideAndTheCoveredComesOnTop();
    void minimisedTileComesBackAsItWas();
    void killedProgramHoldsNoStartBack();
    void startsInTheSameInstantEndWithOneWindow();

private:
    std::unique_ptr<XServer> server_;
};

void TestSecondStart::initTestCase()
{
    if (const QString missing = missingTool({"openbox"}); !missing.isEmpty())
        QFAIL(qPrintable(missing));
    server_ = std::make_unique<XServer>();
    if (!server_->start())
        QSKIP("no X server could be started here");
}

void TestSecondStart::secondStartEndsAndLosesNothing_data()
{
    QTest::addColumn<bool>("runtimeFolder");
    QTest::newRow("the session's runtime folder holds the guard") << true;
    QTest::newRow("without a session the guard has a private folder of its own") << false;
}

// The fault: the second start opened a window exactly over the first; the
// first's move was then lost when the second one was quit last.
void TestSecondStart::secondStartEndsAndLosesNothing()
{
    QFETCH(bool, runtimeFolder);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit(), runtimeFolder);
    QTemporaryDir config;
    writeSettings(config, kNormalAt200.toByteArray());

    Tovy first(server_->display(), config.path());
    const QString id = first.window();
    QVERIFY(!id.isEmpty());
    QVERIFY(first.settledPicture(id).isValid());

    Tovy second(server_->display(), config.path());
    verifyEndedForward(second);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(first.windows(), QStringList{id});
    QCOMPARE(savedSettings(config), kNormalAt200.toByteArray());
    QCOMPARE(guardSockets(runtime).size(), runtimeFolder ? 1 : 0);

    first.run(QStringLiteral("xdotool"),
              {QStringLiteral("windowmove"), QStringLiteral("--sync"), id, QStringLiteral("500"), QStringLiteral("400")});
    first.parkPointer();
    // The move reaches the program before the keys that follow it.
    first.movePointer(id, {50, 50});
    first.pressKeys(id, QStringLiteral("ctrl+q"));
    QVERIFY(first.process().waitForFinished(kWaitMs));
    QCOMPARE(first.process().exitCode(), 0);
    QCOMPARE(savedSettings(config).split('\n').mid(0, 2), QList<QByteArray>({"400", "500"}));
    QCOMPARE(guardSockets(runtime), QStringList());
}

// Two settings folders, two calendars at one place; the second start on the
// lower one brings it above the other.
void TestSecondStart::otherSettingsFolderRunsBesideAndTheCoveredComesOnTop()
{
    QTemporaryDir lowerConfig;
    QTemporaryDir upperConfig;
    writeSettings(lowerConfig, kNormalAt200.toByteArray());
    writeSettings(upperConfig, kNormalAt200.toByteArray());

    Tovy lower(server_->display(), lowerConfig.path());
    const QString lowerId = lower.window();
    QVERIFY(!lowerId.isEmpty());
    QVERIFY(lower.settledPicture(lowerId).isValid());
    Tovy upper(server_->display(), upperConfig.path());
    TRY_COMPARE(upper.windows().size(), 2);
    const QStringList both = upper.windows();
    const QString upperId = both.at(both.indexOf(lowerId) == 0 ? 1 : 0);
    QVERIFY(upper.settledPicture(upperId).isValid());
    TRY_VERIFY(isAbove(upper, upperId, lowerId));

    Tovy again(server_->display(), lowerConfig.path());
    verifyEndedForward(again);
    if (QTest::currentTestFailed())
        return;
    TRY_VERIFY(isAbove(lower, lowerId, upperId));
    QCOMPARE(lower.windows().size(), 2);
}

// Under a window manager the user minimised the calendar in small mode: it
// comes back as the small tile it was, at its place.
void TestSecondStart::minimisedTileComesBackAsItWas()
{
    XServer server;
    if (!server.start())
        QSKIP("no X server could be started here");
    WindowManager manager;
    QVERIFY2(manager.start(server.display()), "openbox did not take the screen");
    QTemporaryDir config;
    writeSettings(config, kSmallAt200.toByteArray());

    Tovy first(server.display(), config.path());
    const QString id = first.window();
    QVERIFY(!id.isEmpty());
    TRY_COMPARE(first.size(id), QSize(19, 14));
    const QString placeBefore = first.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), id});

    first.run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), id});
    TRY_VERIFY(!isViewable(first, id));

    Tovy second(server.display(), config.path());
    verifyEndedForward(second);
    if (QTest::currentTestFailed())
        return;
    TRY_VERIFY(isViewable(first, id));
    QCOMPARE(first.windows(), QStringList{id});
    QCOMPARE(first.size(id), QSize(19, 14));
    QCOMPARE(first.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), id}), placeBefore);
    TRY_COMPARE(first.run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed(), id);
}

// kill -9 leaves the lock file and the socket behind: the next start opens
// as usual and guards the file afresh.
void TestSecondStart::killedProgramHoldsNoStartBack()
{
    QTemporaryDir config;
    writeSettings(config, kNormalAt200.toByteArray());
    {
        Tovy killed(server_->display(), config.path());
        const QString id = killed.window();
        QVERIFY(!id.isEmpty());
        killed.process().kill();
        QVERIFY(killed.process().waitForFinished(kWaitMs));
        TRY_VERIFY(killed.windows().isEmpty());
    }

    Tovy next(server_->display(), config.path());
    const QString id = next.window();
    QVERIFY(!id.isEmpty());
    QVERIFY(next.settledPicture(id).isValid());

    Tovy after(server_->display(), config.path());
    verifyEndedForward(after);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(next.windows(), QStringList{id});
}

void TestSecondStart::startsInTheSameInstantEndWithOneWindow()
{
    QTemporaryDir config;
    writeSettings(config, kNormalAt200.toByteArray());
    std::vector<std::unique_ptr<Tovy>> starts;
    for (int count = 0; count < 3; ++count)
        starts.push_back(std::make_unique<Tovy>(server_->display(), config.path()));

    // Nothing here runs an event loop: a process is seen to end only when waited for.
    const auto hasEnded = [](const std::unique_ptr<Tovy> &start) {
        return start->process().state() == QProcess::NotRunning || start->process().waitForFinished(10);
    };
    const auto ended = [&] { return std::count_if(starts.begin(), starts.end(), hasEnded); };
    TRY_COMPARE(ended(), qsizetype(2));
    for (const auto &start : starts) {
        if (hasEnded(start)) {
            QCOMPARE(start->process().exitStatus(), QProcess::NormalExit);
            QCOMPARE(start->process().exitCode(), 0);
        }
    }
    Tovy &running = **std::find_if(starts.begin(), starts.end(), [&](const auto &start) { return !hasEnded(start); });
    const QString id = running.window();
    QVERIFY(!id.isEmpty());
    QVERIFY(running.settledPicture(id).isValid());
    QCOMPARE(running.windows(), QStringList{id});
}

QTEST_GUILESS_MAIN(TestSecondStart)
#include "tst_e2e_second.moc"
