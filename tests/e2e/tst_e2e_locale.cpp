// The program on a machine with no UTF-8 locale, as a fresh minimal system
// is: its window reads exactly as in a UTF-8 locale, its name included.

#include "xsession.h"

using namespace e2e;

namespace {

// The window's name in the older WM_NAME property, which window managers
// without _NET_WM_NAME show, as xprop reads it in the tests' own locale.
QString olderName(Tovy &tovy, const QString &id)
{
    const QString text = tovy.run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_NAME")});
    const auto value = QRegularExpression(QStringLiteral("= \"(.*)\"$")).match(text.trimmed());
    return value.hasMatch() ? value.captured(1) : text.trimmed();
}

struct Seen {
    QString name;
    QString olderName;
    Capture picture;
};

Seen seenIn(const QString &display, const QString &locale)
{
    QTemporaryDir config;
    Tovy tovy(display, config.path(), {}, locale);
    tovy.parkPointer();
    Seen seen;
    const QString id = tovy.window();
    if (id.isEmpty())
        return seen;
    waitFor([&] { return tovy.title(id) == QStringLiteral("12.10.木"); });
    seen.name = tovy.title(id);
    seen.olderName = olderName(tovy, id);
    seen.picture = tovy.settledPicture(id);
    return seen;
}

} // namespace

class TestLocale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAsInAUtf8Locale_data();
    void readsAsInAUtf8Locale();

private:
    std::unique_ptr<XServer> server_;
    Seen inUtf8_;
};

void TestLocale::initTestCase()
{
    if (const QString missing = missingTool(); !missing.isEmpty())
        QFAIL(qPrintable(missing));
    server_ = std::make_unique<XServer>();
    if (!server_->start())
        QSKIP("no X server could be started here");
    inUtf8_ = seenIn(server_->display(), QString::fromLatin1(kTestLocale));
    QCOMPARE(inUtf8_.name, QStringLiteral("12.10.木"));
    QCOMPARE(inUtf8_.olderName, QStringLiteral("12.10.木"));
    QVERIFY(inUtf8_.picture.isValid());
}

void TestLocale::readsAsInAUtf8Locale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("no locale variable at all, as a minimal system has") << QString();
    QTest::newRow("LC_ALL=C, over any other locale variable") << QStringLiteral("C");
    QTest::newRow("LC_ALL=POSIX") << QStringLiteral("POSIX");
}

void TestLocale::readsAsInAUtf8Locale()
{
    QFETCH(QString, locale);
    const Seen seen = seenIn(server_->display(), locale);
    QCOMPARE(seen.name, inUtf8_.name);
    QCOMPARE(seen.olderName, inUtf8_.olderName);
    QVERIFY(seen.picture.isValid());
    QVERIFY(seen.picture.pixels == inUtf8_.picture.pixels);
}

QTEST_GUILESS_MAIN(TestLocale)
#include "tst_e2e_locale.moc"
