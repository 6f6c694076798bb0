// The built program at a screen scale of 1.5 under a window manager: the
// sizes and places the program sets are whole pixels of its own but halves
// of screen pixels, and trips into small mode and back must not move the
// window, neither on the screen nor in the settings file.

#include "xsession.h"

using namespace e2e;

namespace {

QString runOn(const QString &display, const QString &program, const QStringList &arguments)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    tool.waitForFinished(kWaitMs);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// openbox on the test's own server, with an empty configuration of its own,
// so that nothing of the caller's changes what it does.
class Openbox {
public:
    bool start(const QString &display)
    {
        const QString rc = folder_.filePath(QStringLiteral("rc.xml"));
        QFile file(rc);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\"/>\n");
        file.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.path());
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("openbox"),
                       {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), rc});
        if (!process_.waitForStarted(kWaitMs))
            return false;
        // Managing the screen once it names itself on the root window.
        return waitFor([&] {
            return process_.state() == QProcess::Running
                   && runOn(display, QStringLiteral("xprop"),
                            {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                          .contains(QStringLiteral("window id"));
        });
    }

    ~Openbox()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(3000))
                process_.kill();
            process_.waitForFinished(3000);
        }
    }

private:
    QTemporaryDir folder_;
    QProcess process_;
};

// The window's content area in screen pixels, from the server itself; an
// empty rectangle when it cannot be read.
QRect geometry(Tovy &tovy, const QString &id)
{
    const QString info = tovy.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto number = [&](const char *field) {
        const auto match = QRegularExpression(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(field))).match(info);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    const int width = number("Width");
    const int height = number("Height");
    if (width < 0 || height < 0)
        return {};
    return {number("Absolute upper-left X"), number("Absolute upper-left Y"), width, height};
}

QList<QByteArray> savedLines(const QTemporaryDir &config)
{
    QFile saved(settingsPath(config));
    if (!saved.open(QIODevice::ReadOnly))
        return {};
    return saved.readAll().split('\n');
}

} // namespace

class TestScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void smallModeTripsMoveNothing();

private:
    std::unique_ptr<XServer> server_;
    std::unique_ptr<Openbox> openbox_;
};

void TestScale::initTestCase()
{
    if (const QString missing = missingTool({"openbox"}); !missing.isEmpty())
        QFAIL(qPrintable(missing));
    // The programs started here inherit this scale and nothing else of the
    // caller's that would change it.
    qputenv("QT_SCALE_FACTOR", "1.5");
    for (const char *name : {"QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_ENABLE_HIGHDPI_SCALING",
                             "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI"})
        qunsetenv(name);
    server_ = std::make_unique<XServer>();
    if (!server_->start())
        QSKIP("no X server could be started here");
    openbox_ = std::make_unique<Openbox>();
    QVERIFY2(openbox_->start(server_->display()), "openbox did not take the screen");
}

// Saved at top 401, left 701, right of and below the centre of the 960 by
// 600 screen the program sees: the window keeps its lower right corner. 701
// and the tile's 19 are halves of screen pixels; Qt rounds them to whole
// ones, and the window manager must take the rounding as it is.
void TestScale::smallModeTripsMoveNothing()
{
    QTemporaryDir config;
    writeSettings(config, "401\n701\n0\n0\n0\nFalse\n100\nFalse\n0\n");
    Tovy tovy(server_->display(), config.path());
    const QString id = tovy.window();
    QVERIFY(!id.isEmpty());
    const QRect normal(1052, 602, 153, 171);
    const QRect tile(1176, 752, 29, 21);
    QCOMPARE(tile.bottomRight(), normal.bottomRight());
    TRY_COMPARE(geometry(tovy, id), normal);

    for (int trip = 1; trip <= 10; ++trip) {
        tovy.click(id, 143, 165); // the shrink area, at 95, 110
        TRY_COMPARE(geometry(tovy, id), tile);
        tovy.click(id, 10, 8);
        TRY_COMPARE(geometry(tovy, id), normal);
    }

    tovy.process().terminate();
    QVERIFY(tovy.process().waitForFinished(kWaitMs));
    QCOMPARE(tovy.process().exitCode(), 0);
    QCOMPARE(savedLines(config).mid(0, 2), QList<QByteArray>({"401", "701"}));
}

QTEST_GUILESS_MAIN(TestScale)
#include "tst_e2e_scale.moc"
