#include "calendar/calendar.h"

#include <QStringList>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace calendar;
namespace chr = std::chrono;

namespace {

constexpr int32_t MinYear = std::numeric_limits<int32_t>::min();
constexpr int32_t MaxYear = std::numeric_limits<int32_t>::max();

// A month's holidays as the calendar window shows them: a mark that turns red
// colours its day, every mark names it, and a later name replaces an earlier
// one. A day that is named but never turned red is flagged, as it would show a
// tooltip on a plain cell.
QStringList shownHolidays(int32_t year, int32_t firstMonth, int32_t lastMonth)
{
    QStringList shown;
    for (int32_t month = firstMonth; month <= lastMonth; ++month) {
        std::map<int32_t, std::pair<bool, std::string>> cells;
        for (const HolidayMark& mark : Holiday_Marks(year, month)) {
            auto& cell = cells[mark.day];
            cell.first = cell.first || mark.turn_red;
            cell.second = mark.name;
        }
        for (const auto& [day, cell] : cells) {
            QString line = QStringLiteral("%1/%2 %3").arg(month).arg(day).arg(
                QString::fromStdString(cell.second));
            if (!cell.first)
                line += QStringLiteral(" (not red)");
            shown << line;
        }
    }
    return shown;
}

QStringList shownYear(int32_t year) { return shownHolidays(year, 1, 12); }

// The standard library's weekday, 1 Sunday to 7 Saturday. Beyond the range of
// std::chrono::year the date is moved by whole 400-year cycles, which leave the
// weekday unchanged (146097 days are exactly 20871 weeks).
int32_t civilWeekday(int64_t year, unsigned month, unsigned day)
{
    int64_t y = year;
    if (y > 9999)
        y = 2000 + (y - 2000) % 400;
    const chr::year_month_day date{chr::year{static_cast<int>(y)}, chr::month{month},
                                   chr::day{day}};
    return static_cast<int32_t>(chr::weekday{chr::sys_days{date}}.c_encoding()) + 1;
}

bool isNationalHoliday(const std::string& name)
{
    return name != "振替休日" && name != "国民の休日";
}

// The day of the year's spring (March) or autumn (September) equinox holiday,
// 0 when the month has none.
int32_t equinoxDay(int32_t year, int32_t month)
{
    const std::string name = month == 3 ? "春分の日" : "秋分の日";
    for (const HolidayMark& mark : Holiday_Marks(year, month))
        if (mark.name == name)
            return mark.day;
    return 0;
}

struct SkyEquinoxes {
    int32_t year;
    int32_t spring; // day of March
    int32_t autumn; // day of September
};

// The equinox days in Japan time (UTC+9) from 2100 to 2300, from the JPL
// ephemeris DE440 with the Skyfield library's seasons search, as published in
// https://github.com/cjwinchester/full-moons-solstices-equinoxes-eclipses
// (data/solstices-and-equinoxes.csv, instants in UTC; an instant from 15:00
// UTC on falls on the next day in Japan).
constexpr SkyEquinoxes SkyEquinoxDays[] = {
    {2100, 20, 23}, {2101, 21, 23}, {2102, 21, 23}, {2103, 21, 24}, {2104, 20, 23}, {2105, 21, 23},
    {2106, 21, 23}, {2107, 21, 23}, {2108, 20, 23}, {2109, 21, 23}, {2110, 21, 23}, {2111, 21, 23},
    {2112, 20, 23}, {2113, 21, 23}, {2114, 21, 23}, {2115, 21, 23}, {2116, 20, 23}, {2117, 21, 23},
    {2118, 21, 23}, {2119, 21, 23}, {2120, 20, 23}, {2121, 21, 23}, {2122, 21, 23}, {2123, 21, 23},
    {2124, 20, 23}, {2125, 20, 23}, {2126, 21, 23}, {2127, 21, 23}, {2128, 20, 23}, {2129, 20, 23},
    {2130, 21, 23}, {2131, 21, 23}, {2132, 20, 23}, {2133, 20, 23}, {2134, 21, 23}, {2135, 21, 23},
    {2136, 20, 23}, {2137, 20, 23}, {2138, 21, 23}, {2139, 21, 23}, {2140, 20, 22}, {2141, 20, 23},
    {2142, 21, 23}, {2143, 21, 23}, {2144, 20, 22}, {2145, 20, 23}, {2146, 21, 23}, {2147, 21, 23},
    {2148, 20, 22}, {2149, 20, 23}, {2150, 21, 23}, {2151, 21, 23}, {2152, 20, 22}, {2153, 20, 23},
    {2154, 21, 23}, {2155, 21, 23}, {2156, 20, 22}, {2157, 20, 23}, {2158, 20, 23}, {2159, 21, 23},
    {2160, 20, 22}, {2161, 20, 23}, {2162, 20, 23}, {2163, 21, 23}, {2164, 20, 22}, {2165, 20, 23},
    {2166, 20, 23}, {2167, 21, 23}, {2168, 20, 22}, {2169, 20, 22}, {2170, 20, 23}, {2171, 21, 23},
    {2172, 20, 22}, {2173, 20, 22}, {2174, 20, 23}, {2175, 21, 23}, {2176, 20, 22}, {2177, 20, 22},
    {2178, 20, 23}, {2179, 21, 23}, {2180, 20, 22}, {2181, 20, 22}, {2182, 20, 23}, {2183, 21, 23},
    {2184, 20, 22}, {2185, 20, 22}, {2186, 20, 23}, {2187, 21, 23}, {2188, 20, 22}, {2189, 20, 22},
    {2190, 20, 23}, {2191, 20, 23}, {2192, 20, 22}, {2193, 20, 22}, {2194, 20, 23}, {2195, 20, 23},
    {2196, 20, 22}, {2197, 20, 22}, {2198, 20, 23}, {2199, 20, 23}, {2200, 21, 23}, {2201, 21, 23},
    {2202, 21, 23}, {2203, 21, 24}, {2204, 21, 23}, {2205, 21, 23}, {2206, 21, 23}, {2207, 21, 24},
    {2208, 21, 23}, {2209, 21, 23}, {2210, 21, 23}, {2211, 21, 24}, {2212, 21, 23}, {2213, 21, 23},
    {2214, 21, 23}, {2215, 21, 24}, {2216, 21, 23}, {2217, 21, 23}, {2218, 21, 23}, {2219, 21, 24},
    {2220, 21, 23}, {2221, 21, 23}, {2222, 21, 23}, {2223, 21, 24}, {2224, 20, 23}, {2225, 21, 23},
    {2226, 21, 23}, {2227, 21, 24}, {2228, 20, 23}, {2229, 21, 23}, {2230, 21, 23}, {2231, 21, 23},
    {2232, 20, 23}, {2233, 21, 23}, {2234, 21, 23}, {2235, 21, 23}, {2236, 20, 23}, {2237, 21, 23},
    {2238, 21, 23}, {2239, 21, 23}, {2240, 20, 23}, {2241, 21, 23}, {2242, 21, 23}, {2243, 21, 23},
    {2244, 20, 23}, {2245, 21, 23}, {2246, 21, 23}, {2247, 21, 23}, {2248, 20, 23}, {2249, 21, 23},
    {2250, 21, 23}, {2251, 21, 23}, {2252, 20, 23}, {2253, 21, 23}, {2254, 21, 23}, {2255, 21, 23},
    {2256, 20, 23}, {2257, 20, 23}, {2258, 21, 23}, {2259, 21, 23}, {2260, 20, 23}, {2261, 20, 23},
    {2262, 21, 23}, {2263, 21, 23}, {2264, 20, 22}, {2265, 20, 23}, {2266, 21, 23}, {2267, 21, 23},
    {2268, 20, 22}, {2269, 20, 23}, {2270, 21, 23}, {2271, 21, 23}, {2272, 20, 22}, {2273, 20, 23},
    {2274, 21, 23}, {2275, 21, 23}, {2276, 20, 22}, {2277, 20, 23}, {2278, 21, 23}, {2279, 21, 23},
    {2280, 20, 22}, {2281, 20, 23}, {2282, 21, 23}, {2283, 21, 23}, {2284, 20, 22}, {2285, 20, 23},
    {2286, 21, 23}, {2287, 21, 23}, {2288, 20, 22}, {2289, 20, 23}, {2290, 20, 23}, {2291, 21, 23},
    {2292, 20, 22}, {2293, 20, 22}, {2294, 20, 23}, {2295, 21, 23}, {2296, 20, 22}, {2297, 20, 22},
    {2298, 20, 23}, {2299, 21, 23}, {2300, 21, 23},
};

} // namespace

class TestCalendar : public QObject {
    Q_OBJECT

private slots:
    void nen_data();
    void nen();
    void monthLong_data();
    void monthLong();
    void getWeek_data();
    void getWeek();
    void getWeekAndMonthLongMatchCivilCalendar();
    void secondMonday_data();
    void secondMonday();
    void holidayMonths_data();
    void holidayMonths();
    void holidayYears_data();
    void holidayYears();
    void markOrder_data();
    void markOrder();
    void equinoxDays_data();
    void equinoxDays();
    void equinoxDaysFollowTheSkyTo2300();
    void equinoxDaysRepeatTheLastComputedCycle_data();
    void equinoxDaysRepeatTheLastComputedCycle();
    void marksStayInsideTheirMonth();
    void substituteAndCitizensHolidaysFollowTheLaw();
};

void TestCalendar::nen_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("text");

    QTest::newRow("before Meiji: no era") << 1867 << "年";
    QTest::newRow("year zero: no era") << 0 << "年";
    QTest::newRow("negative year: no era") << -1 << "年";
    QTest::newRow("lowest year: no era") << int(MinYear) << "年";
    QTest::newRow("Meiji first year is 元") << 1868 << "明治元年";
    QTest::newRow("Meiji last year") << 1911 << "明治44年";
    QTest::newRow("Taisho first year") << 1912 << "大正元年";
    QTest::newRow("Taisho last year") << 1925 << "大正14年";
    QTest::newRow("Showa first year") << 1926 << "昭和元年";
    QTest::newRow("Showa last year") << 1988 << "昭和63年";
    QTest::newRow("Heisei first year") << 1989 << "平成元年";
    QTest::newRow("Heisei 12") << 2000 << "平成12年";
    QTest::newRow("Heisei last year") << 2018 << "平成30年";
    QTest::newRow("Reiwa first year") << 2019 << "令和元年";
    QTest::newRow("Reiwa 6") << 2024 << "令和6年";
    QTest::newRow("Reiwa 8") << 2026 << "令和8年";
    QTest::newRow("Reiwa runs on to the largest year") << int(MaxYear) << "令和2147481629年";
}

void TestCalendar::nen()
{
    QFETCH(int, year);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Nen(year)), text);
}

void TestCalendar::monthLong_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");

    QTest::newRow("February, century not divisible by 400") << 1900 << 2 << 28;
    QTest::newRow("February, divisible by 400") << 2000 << 2 << 29;
    QTest::newRow("February, divisible by 4") << 2004 << 2 << 29;
    QTest::newRow("February, common year") << 2023 << 2 << 28;
    QTest::newRow("January") << 2023 << 1 << 31;
    QTest::newRow("April") << 2023 << 4 << 30;
    QTest::newRow("July") << 2023 << 7 << 31;
    QTest::newRow("August") << 2023 << 8 << 31;
    QTest::newRow("September") << 2023 << 9 << 30;
    QTest::newRow("December") << 2023 << 12 << 31;
    QTest::newRow("February of the largest year") << int(MaxYear) << 2 << 28;
}

void TestCalendar::monthLong()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QCOMPARE(Month_Long(year, month), days);
}

void TestCalendar::getWeek_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("weekday");

    QTest::newRow("1582 gives 8, even after the Gregorian reform") << 1582 << 10 << 15 << 8;
    QTest::newRow("last day of 1582 gives 8") << 1582 << 12 << 31 << 8;
    QTest::newRow("year zero gives 8") << 0 << 6 << 1 << 8;
    QTest::newRow("lowest year gives 8") << int(MinYear) << 1 << 1 << 8;
    QTest::newRow("1 Jan 1583: year tested before Jan counts in 1582") << 1583 << 1 << 1 << 7;
    QTest::newRow("1 Jan 2000 Saturday") << 2000 << 1 << 1 << 7;
    QTest::newRow("1 Mar 2000 Wednesday") << 2000 << 3 << 1 << 4;
    QTest::newRow("29 Feb 2024 Thursday") << 2024 << 2 << 29 << 5;
    QTest::newRow("11 Feb 2007 Sunday") << 2007 << 2 << 11 << 1;
    // 2147483647 is 2047 plus whole 400-year cycles; 31 Dec 2047 is a Tuesday.
    QTest::newRow("31 Dec of the largest year, sums kept wide") << int(MaxYear) << 12 << 31 << 3;
}

void TestCalendar::getWeek()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, weekday);
    QCOMPARE(Get_Week(year, month, day), weekday);
}

void TestCalendar::getWeekAndMonthLongMatchCivilCalendar()
{
    // Every day of four centuries from the first Gregorian year, then the
    // month edges of years spread over the whole range, then every day of the
    // last four centuries before the 32-bit limit.
    const auto checkYear = [](int64_t year, bool everyDay) {
        for (unsigned month = 1; month <= 12; ++month) {
            const int32_t length = Month_Long(int32_t(year), int32_t(month));
            const int64_t civilYear = year > 9999 ? 2000 + (year - 2000) % 400 : year;
            const unsigned civilLength = unsigned(
                chr::year_month_day_last{chr::year{int(civilYear)},
                                         chr::month_day_last{chr::month{month}}}
                    .day());
            QCOMPARE(unsigned(length), civilLength);
            for (unsigned day = 1; day <= civilLength; ++day) {
                if (!everyDay && day != 1 && day != 28 && day != civilLength)
                    continue;
                const int32_t got = Get_Week(int32_t(year), int32_t(month), int32_t(day));
                if (got != civilWeekday(year, month, day))
                    QFAIL(qPrintable(QStringLiteral("Get_Week(%1, %2, %3) = %4, civil calendar %5")
                                         .arg(year).arg(month).arg(day).arg(got)
                                         .arg(civilWeekday(year, month, day))));
            }
        }
    };
    for (int64_t year = 1583; year < 1583 + 400 && !QTest::currentTestFailed(); ++year)
        checkYear(year, true);
    for (int64_t year = 1983; year < MaxYear - 400 && !QTest::currentTestFailed(); year += 999983)
        checkYear(year, false);
    for (int64_t year = int64_t{MaxYear} - 400; year <= MaxYear && !QTest::currentTestFailed();
         ++year)
        checkYear(year, true);
}

void TestCalendar::secondMonday_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("secondMonday");

    QTest::newRow("no weekday 0") << 0 << 0;
    QTest::newRow("month starting Sunday") << 1 << 9;
    QTest::newRow("month starting Monday") << 2 << 8;
    QTest::newRow("month starting Tuesday") << 3 << 14;
    QTest::newRow("month starting Wednesday") << 4 << 13;
    QTest::newRow("month starting Thursday") << 5 << 12;
    QTest::newRow("month starting Friday") << 6 << 11;
    QTest::newRow("month starting Saturday") << 7 << 10;
    QTest::newRow("8 of a year up to 1582") << 8 << 0;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("lowest value") << int(MinYear) << 0;
}

void TestCalendar::secondMonday()
{
    QFETCH(int, first);
    QFETCH(int, secondMonday);
    QCOMPARE(Second_Monday(first), secondMonday);
}

void TestCalendar::holidayMonths_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("shown");

    // Expected days: the civil calendar's weekdays and the national holiday
    // law with its amendments (substitute holidays from 12 April 1973,
    // citizens' holidays from 1986), as in the official list of holidays.
    QTest::newRow("no holiday before 1948") << 1947 << 11 << QStringList{};
    QTest::newRow("no holiday in an ordinary June") << 2024 << 6 << QStringList{};
    QTest::newRow("June 1993: the one June with a mark") << 1993 << 6
        << QStringList{"6/9 結婚の儀"};

    QTest::newRow("January 1999: fixed Coming of Age Day") << 1999 << 1
        << QStringList{"1/1 元旦", "1/15 成人の日"};
    QTest::newRow("January 2000: second Monday, the 1st a Saturday") << 2000 << 1
        << QStringList{"1/1 元旦", "1/10 成人の日"};
    QTest::newRow("January 2023: Sunday New Year gives the 2nd") << 2023 << 1
        << QStringList{"1/1 元旦", "1/2 振替休日", "1/9 成人の日"};

    QTest::newRow("February 1966: before Foundation Day") << 1966 << 2 << QStringList{};
    QTest::newRow("February 1967: Foundation Day begins") << 1967 << 2
        << QStringList{"2/11 建国記念日"};
    QTest::newRow("February 1973: Sunday 11th, substitutes not yet") << 1973 << 2
        << QStringList{"2/11 建国記念日"};
    QTest::newRow("February 1979: Sunday 11th gives the 12th") << 1979 << 2
        << QStringList{"2/11 建国記念日", "2/12 振替休日"};
    QTest::newRow("February 1989: state funeral") << 1989 << 2
        << QStringList{"2/11 建国記念日", "2/24 大喪の礼"};
    QTest::newRow("February 2019: no Emperor's Birthday yet") << 2019 << 2
        << QStringList{"2/11 建国記念日"};
    QTest::newRow("February 2020: Sunday Emperor's Birthday gives the 24th") << 2020 << 2
        << QStringList{"2/11 建国記念日", "2/23 天皇誕生日", "2/24 振替休日"};
    QTest::newRow("February 2024: Sunday 11th, and the 23rd") << 2024 << 2
        << QStringList{"2/11 建国記念日", "2/12 振替休日", "2/23 天皇誕生日"};
    QTest::newRow("February 2025: Sunday 23rd gives the 24th") << 2025 << 2
        << QStringList{"2/11 建国記念日", "2/23 天皇誕生日", "2/24 振替休日"};

    // Before 1980 the quarter-year term is floored: 21 March and 23 September
    // 1949, as recorded (truncation would give the 20th and the 22nd).
    QTest::newRow("March 1949: equinox floored") << 1949 << 3 << QStringList{"3/21 春分の日"};
    QTest::newRow("September 1949: equinox floored") << 1949 << 9
        << QStringList{"9/23 秋分の日"};
    QTest::newRow("March 2000: equinox on the 20th") << 2000 << 3
        << QStringList{"3/20 春分の日"};

    QTest::newRow("April 1959: royal wedding") << 1959 << 4
        << QStringList{"4/10 結婚の儀", "4/29 天皇誕生日"};
    QTest::newRow("April 1973: the first substitute holiday") << 1973 << 4
        << QStringList{"4/29 天皇誕生日", "4/30 振替休日"};
    QTest::newRow("April 1988: 29th renamed Emperor's Birthday") << 1988 << 4
        << QStringList{"4/29 天皇誕生日"};
    QTest::newRow("April 1989: 29th Greenery Day") << 1989 << 4
        << QStringList{"4/29 みどりの日"};
    QTest::newRow("April 2006: 29th still Greenery Day") << 2006 << 4
        << QStringList{"4/29 みどりの日"};
    QTest::newRow("April 2007: Showa Day on a Sunday gives the 30th") << 2007 << 4
        << QStringList{"4/29 昭和の日", "4/30 振替休日"};

    QTest::newRow("May 1981: Sunday 3rd gives the 4th") << 1981 << 5
        << QStringList{"5/3 憲法記念日", "5/4 振替休日", "5/5 こどもの日"};
    QTest::newRow("May 1985: 4th not yet a citizens' holiday, Sunday 5th gives the 6th")
        << 1985 << 5 << QStringList{"5/3 憲法記念日", "5/5 こどもの日", "5/6 振替休日"};
    QTest::newRow("May 1986: a Sunday 4th stays a plain Sunday") << 1986 << 5
        << QStringList{"5/3 憲法記念日", "5/5 こどもの日"};
    QTest::newRow("May 1987: substitute name wins over citizens' holiday") << 1987 << 5
        << QStringList{"5/3 憲法記念日", "5/4 振替休日", "5/5 こどもの日"};
    QTest::newRow("May 1988: citizens' holiday on the 4th") << 1988 << 5
        << QStringList{"5/3 憲法記念日", "5/4 国民の休日", "5/5 こどもの日"};
    QTest::newRow("May 2006: the 4th still a citizens' holiday") << 2006 << 5
        << QStringList{"5/3 憲法記念日", "5/4 国民の休日", "5/5 こどもの日"};
    QTest::newRow("May 2008: Sunday 4th gives the 6th") << 2008 << 5
        << QStringList{"5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "5/6 振替休日"};

    QTest::newRow("July 1995: before Marine Day") << 1995 << 7 << QStringList{};
    QTest::newRow("July 1996: fixed 20th, a Saturday") << 1996 << 7
        << QStringList{"7/20 海の日"};
    QTest::newRow("July 2002: the last fixed 20th, not the third Monday") << 2002 << 7
        << QStringList{"7/20 海の日"};
    QTest::newRow("July 2003: third Monday") << 2003 << 7 << QStringList{"7/21 海の日"};

    QTest::newRow("August 2015: before Mountain Day") << 2015 << 8 << QStringList{};
    QTest::newRow("August 2016: first Mountain Day") << 2016 << 8
        << QStringList{"8/11 山の日"};

    QTest::newRow("September 1965: before Respect for the Aged Day") << 1965 << 9
        << QStringList{"9/23 秋分の日"};
    QTest::newRow("September 1966: Respect for the Aged Day begins") << 1966 << 9
        << QStringList{"9/15 敬老の日", "9/23 秋分の日"};
    QTest::newRow("September 1973: Sunday equinox gives the 24th") << 1973 << 9
        << QStringList{"9/15 敬老の日", "9/23 秋分の日", "9/24 振替休日"};
    QTest::newRow("September 2002: the last fixed 15th, a Sunday, gives the 16th") << 2002 << 9
        << QStringList{"9/15 敬老の日", "9/16 振替休日", "9/23 秋分の日"};
    QTest::newRow("September 2003: third Monday") << 2003 << 9
        << QStringList{"9/15 敬老の日", "9/23 秋分の日"};
    QTest::newRow("September 2015: citizens' holiday before a Wednesday equinox") << 2015 << 9
        << QStringList{"9/21 敬老の日", "9/22 国民の休日", "9/23 秋分の日"};

    QTest::newRow("October 1965: before Sports Day") << 1965 << 10 << QStringList{};
    QTest::newRow("October 1966: Sports Day begins") << 1966 << 10
        << QStringList{"10/10 体育の日"};
    QTest::newRow("October 1999: Sunday Sports Day gives the 11th") << 1999 << 10
        << QStringList{"10/10 体育の日", "10/11 振替休日"};
    QTest::newRow("October 2000: second Monday") << 2000 << 10
        << QStringList{"10/9 体育の日"};
    QTest::newRow("October 2022: renamed Sports Day on the second Monday") << 2022 << 10
        << QStringList{"10/10 スポーツの日"};

    QTest::newRow("November 1990: enthronement ceremony") << 1990 << 11
        << QStringList{"11/3 文化の日", "11/12 即位礼正殿の儀", "11/23 勤労感謝の日"};

    QTest::newRow("December 1988: before the Heisei birthday") << 1988 << 12
        << QStringList{};
    QTest::newRow("December 1989: the Heisei birthday begins") << 1989 << 12
        << QStringList{"12/23 天皇誕生日"};
    QTest::newRow("December 2007: Sunday 23rd gives the 24th") << 2007 << 12
        << QStringList{"12/23 天皇誕生日", "12/24 振替休日"};
    QTest::newRow("December 2018: last Heisei birthday") << 2018 << 12
        << QStringList{"12/23 天皇誕生日", "12/24 振替休日"};
    QTest::newRow("December 2019: no birthday any more") << 2019 << 12 << QStringList{};
}

void TestCalendar::holidayMonths()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QStringList, shown);
    QCOMPARE(shownHolidays(year, month, month), shown);
}

void TestCalendar::holidayYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("shown");

    // The law took effect in July 1948: only the autumn holidays remain.
    QTest::newRow("1948: the first holiday year") << 1948
        << QStringList{"9/23 秋分の日", "11/3 文化の日", "11/23 勤労感謝の日"};
    QTest::newRow("1949: the first whole year, no substitute holidays yet") << 1949
        << QStringList{"1/1 元旦", "1/15 成人の日", "3/21 春分の日", "4/29 天皇誕生日",
                       "5/3 憲法記念日", "5/5 こどもの日", "9/23 秋分の日", "11/3 文化の日",
                       "11/23 勤労感謝の日"};

    // 2007, 2009 and 2016 as published with the holiday rules.
    QTest::newRow("2007: Showa Day and the moved substitute begin") << 2007
        << QStringList{"1/1 元旦", "1/8 成人の日", "2/11 建国記念日", "2/12 振替休日",
                       "3/21 春分の日", "4/29 昭和の日", "4/30 振替休日", "5/3 憲法記念日",
                       "5/4 みどりの日", "5/5 こどもの日", "7/16 海の日", "9/17 敬老の日",
                       "9/23 秋分の日", "9/24 振替休日", "10/8 体育の日", "11/3 文化の日",
                       "11/23 勤労感謝の日", "12/23 天皇誕生日", "12/24 振替休日"};
    QTest::newRow("2009: Sunday 3 May gives 6 May, a citizens' holiday in September") << 2009
        << QStringList{"1/1 元旦", "1/12 成人の日", "2/11 建国記念日", "3/20 春分の日",
                       "4/29 昭和の日", "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日",
                       "5/6 振替休日", "7/20 海の日", "9/21 敬老の日", "9/22 国民の休日",
                       "9/23 秋分の日", "10/12 体育の日", "11/3 文化の日",
                       "11/23 勤労感謝の日", "12/23 天皇誕生日"};
    QTest::newRow("2016: Mountain Day begins, spring equinox on the 20th") << 2016
        << QStringList{"1/1 元旦", "1/11 成人の日", "2/11 建国記念日", "3/20 春分の日",
                       "3/21 振替休日", "4/29 昭和の日", "5/3 憲法記念日", "5/4 みどりの日",
                       "5/5 こどもの日", "7/18 海の日", "8/11 山の日", "9/19 敬老の日",
                       "9/22 秋分の日", "10/10 体育の日", "11/3 文化の日",
                       "11/23 勤労感謝の日", "12/23 天皇誕生日"};

    // 2019 to 2026 as in the official list of national holidays.
    QTest::newRow("2019: abdication and enthronement holidays") << 2019
        << QStringList{"1/1 元旦", "1/14 成人の日", "2/11 建国記念日", "3/21 春分の日",
                       "4/29 昭和の日", "4/30 国民の休日", "5/1 即位の日", "5/2 国民の休日",
                       "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "5/6 振替休日",
                       "7/15 海の日", "8/11 山の日", "8/12 振替休日", "9/16 敬老の日",
                       "9/23 秋分の日", "10/14 体育の日", "10/22 即位礼正殿の儀",
                       "11/3 文化の日", "11/4 振替休日", "11/23 勤労感謝の日"};
    QTest::newRow("2020: summer holidays moved, none in October") << 2020
        << QStringList{"1/1 元旦", "1/13 成人の日", "2/11 建国記念日", "2/23 天皇誕生日",
                       "2/24 振替休日", "3/20 春分の日", "4/29 昭和の日", "5/3 憲法記念日",
                       "5/4 みどりの日", "5/5 こどもの日", "5/6 振替休日", "7/23 海の日",
                       "7/24 スポーツの日", "8/10 山の日", "9/21 敬老の日", "9/22 秋分の日",
                       "11/3 文化の日", "11/23 勤労感謝の日"};
    QTest::newRow("2021: summer holidays moved, Sunday Mountain Day") << 2021
        << QStringList{"1/1 元旦", "1/11 成人の日", "2/11 建国記念日", "2/23 天皇誕生日",
                       "3/20 春分の日", "4/29 昭和の日", "5/3 憲法記念日", "5/4 みどりの日",
                       "5/5 こどもの日", "7/22 海の日", "7/23 スポーツの日", "8/8 山の日",
                       "8/9 振替休日", "9/20 敬老の日", "9/23 秋分の日", "11/3 文化の日",
                       "11/23 勤労感謝の日"};
    QTest::newRow("2026: Sunday 3 May, citizens' holiday in September") << 2026
        << QStringList{"1/1 元旦", "1/12 成人の日", "2/11 建国記念日", "2/23 天皇誕生日",
                       "3/20 春分の日", "4/29 昭和の日", "5/3 憲法記念日", "5/4 みどりの日",
                       "5/5 こどもの日", "5/6 振替休日", "7/20 海の日", "8/11 山の日",
                       "9/21 敬老の日", "9/22 国民の休日", "9/23 秋分の日",
                       "10/12 スポーツの日", "11/3 文化の日", "11/23 勤労感謝の日"};
}

void TestCalendar::holidayYears()
{
    QFETCH(int, year);
    QFETCH(QStringList, shown);
    QCOMPARE(shownYear(year), shown);
}

void TestCalendar::markOrder_data()
{
    // Marks written as day, "+" for one that turns red or "=" for a rename, name.
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("marks");

    QTest::newRow("29 April turns red first, then is renamed (1988)") << 1988 << 4
        << QStringList{"29+みどりの日", "29=天皇誕生日"};
    QTest::newRow("29 April renamed Showa Day, substitute after (2007)") << 2007 << 4
        << QStringList{"29+みどりの日", "29=昭和の日", "30+振替休日"};
    QTest::newRow("4 May substitute after the citizens' holiday (1987)") << 1987 << 5
        << QStringList{"3+憲法記念日", "4+国民の休日", "4+振替休日", "5+こどもの日"};
    QTest::newRow("4 May renamed Greenery Day (2008)") << 2008 << 5
        << QStringList{"3+憲法記念日", "4+国民の休日", "4=みどりの日", "5+こどもの日",
                       "6+振替休日"};
}

void TestCalendar::markOrder()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QStringList, marks);
    QStringList got;
    for (const HolidayMark& mark : Holiday_Marks(year, month))
        got << QString::number(mark.day) + QChar(mark.turn_red ? u'+' : u'=')
                + QString::fromStdString(mark.name);
    QCOMPARE(got, marks);
}

void TestCalendar::equinoxDays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");

    // Up to 2099 the formula: the years where it lies within a hundredth of a
    // day of midnight, so that a slip in its last digits moves the day. Days
    // up to 2012 from the Cabinet Office's list of national holidays
    // (https://www8.cao.go.jp/chosei/shukujitsu/syukujitsu.csv), later ones
    // from the DE440 table cited at SkyEquinoxDays, in Japan time.
    QTest::newRow("1960 spring: formula 20.9992, a thousandth short of the 21st") << 1960 << 3
        << 20;
    QTest::newRow("1979 autumn: formula 24.0066, just past the 24th") << 1979 << 9 << 24;
    QTest::newRow("1993 spring: formula 20.9916, just short of the 21st") << 1993 << 3 << 20;
    QTest::newRow("2012 autumn: formula 22.9990, a thousandth short of the 23rd (a Saturday)")
        << 2012 << 9 << 22;
    QTest::newRow("2045 autumn: formula 22.9914, just short of the 23rd") << 2045 << 9 << 22;
    QTest::newRow("2055 spring: formula 21.0077, just past the 21st (00:28 JST)") << 2055 << 3
        << 21;
    QTest::newRow("2088 spring: formula 20.00005, just past the 20th (00:18 JST)") << 2088 << 3
        << 20;
    QTest::newRow("2099 autumn: the formula's last year") << 2099 << 9 << 23;

    // From 2100 the astronomical day in Japan time, from the DE440 table.
    QTest::newRow("2100 spring: no leap day in 2100, the 20th (22:05 JST), not the 19th")
        << 2100 << 3 << 20;
    QTest::newRow("2103 autumn: just after midnight (00:26 JST), the 24th") << 2103 << 9 << 24;
    QTest::newRow("2107 autumn: just before midnight (23:39 JST), the 23rd") << 2107 << 9 << 23;
    QTest::newRow("2121 spring: 00:18 JST, the 21st, two days after the formula's 19th")
        << 2121 << 3 << 21;
    QTest::newRow("2191 spring: just before midnight (23:39 JST), the 20th") << 2191 << 3 << 20;
    QTest::newRow("2198 autumn: just after midnight (00:08 JST), the 23rd") << 2198 << 9 << 23;
    QTest::newRow("2300 spring: no leap day in 2300 either, the 21st") << 2300 << 3 << 21;
}

void TestCalendar::equinoxDays()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QCOMPARE(equinoxDay(year, month), day);
}

void TestCalendar::equinoxDaysFollowTheSkyTo2300()
{
    QStringList wrong;
    for (const SkyEquinoxes& sky : SkyEquinoxDays) {
        const int32_t spring = equinoxDay(sky.year, 3);
        const int32_t autumn = equinoxDay(sky.year, 9);
        if (spring != sky.spring)
            wrong << QStringLiteral("%1: spring %2, sky %3").arg(sky.year).arg(spring).arg(sky.spring);
        if (autumn != sky.autumn)
            wrong << QStringLiteral("%1: autumn %2, sky %3").arg(sky.year).arg(autumn).arg(sky.autumn);
    }
    QCOMPARE(wrong, QStringList{});
    QCOMPARE(std::size(SkyEquinoxDays), size_t{2300 - 2100 + 1});
}

void TestCalendar::equinoxDaysRepeatTheLastComputedCycle_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("yearInCycle");

    QTest::newRow("3001 repeats 2601") << 3001 << 2601;
    QTest::newRow("3400 repeats 3000") << 3400 << 3000;
    QTest::newRow("10000 repeats 2800") << 10000 << 2800;
    QTest::newRow("the largest year repeats 2847") << int(MaxYear) << 2847;
}

void TestCalendar::equinoxDaysRepeatTheLastComputedCycle()
{
    // Beyond the reach of the equinox model a year takes the days of its
    // place in the last computed 400-year cycle (2601 to 3000); that cycle's
    // weekdays are the same, so the substitute and citizens' holidays repeat
    // with them.
    QFETCH(int, year);
    QFETCH(int, yearInCycle);
    QVERIFY(equinoxDay(year, 3) != 0);
    QCOMPARE(shownHolidays(year, 3, 3), shownHolidays(yearInCycle, 3, 3));
    QCOMPARE(shownHolidays(year, 9, 9), shownHolidays(yearInCycle, 9, 9));
}

void TestCalendar::marksStayInsideTheirMonth()
{
    // Every mark stays inside its month up to the largest year, the equinox
    // holidays too, and a holiday that falls out of the month must take its
    // substitute with it.
    const auto checkYear = [](int32_t year) {
        for (int32_t month = 1; month <= 12; ++month) {
            const auto marks = Holiday_Marks(year, month);
            if (year < 1948 && !marks.empty())
                QFAIL(qPrintable(QStringLiteral("mark before 1948: %1/%2").arg(year).arg(month)));
            std::map<int32_t, bool> red;
            for (const HolidayMark& mark : marks) {
                if (mark.day < 1 || mark.day > Month_Long(year, month))
                    QFAIL(qPrintable(QStringLiteral("day %1 outside %2/%3")
                                         .arg(mark.day).arg(year).arg(month)));
                if (!mark.turn_red && !red[mark.day])
                    QFAIL(qPrintable(QStringLiteral("rename of a day not red: %1/%2/%3")
                                         .arg(year).arg(month).arg(mark.day)));
                if (mark.name == "振替休日" && !red[mark.day - 1])
                    QFAIL(qPrintable(QStringLiteral("substitute after a plain day: %1/%2/%3")
                                         .arg(year).arg(month).arg(mark.day)));
                red[mark.day] = red[mark.day] || mark.turn_red;
            }
            if (month == 6 && year != 1993 && !marks.empty())
                QFAIL(qPrintable(QStringLiteral("a mark in June %1").arg(year)));
            const bool equinoxYear = month == 3 ? year >= 1949 : month == 9 && year >= 1948;
            if (equinoxYear && equinoxDay(year, month) == 0)
                QFAIL(qPrintable(QStringLiteral("no equinox in %1/%2").arg(year).arg(month)));
        }
    };
    std::vector<int32_t> years{MinYear, -1, 0, 1, 1582, 1900};
    for (int32_t year = 1940; year <= 12000; ++year)
        years.push_back(year);
    for (int32_t year = MaxYear - 50; year != MaxYear; ++year)
        years.push_back(year);
    years.push_back(MaxYear);
    for (int32_t year : years) {
        checkYear(year);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestCalendar::substituteAndCitizensHolidaysFollowTheLaw()
{
    // The two derived rules, checked on the whole list of red days rather than
    // month by month (30 April 2019 lies between two months' holidays):
    // - from 12 April 1973 a national holiday on a Sunday moves a substitute
    //   holiday to the next day that is not a national holiday, and every
    //   substitute holiday comes from such a Sunday;
    // - from 1986 a weekday between two national holidays is a holiday, and a
    //   citizens' holiday is always such a day.
    // They are checked across the change from the equinox formula to the
    // computed equinoxes in 2100 and on past 3000, where the days repeat.
    std::map<chr::sys_days, std::string> holidays;
    for (int32_t year = 1948; year <= 3100; ++year) {
        for (int32_t month = 1; month <= 12; ++month) {
            for (const HolidayMark& mark : Holiday_Marks(year, month)) {
                const chr::sys_days date{chr::year{year} / chr::month{unsigned(month)}
                                         / chr::day{unsigned(mark.day)}};
                holidays[date] = mark.name;
            }
        }
    }
    const auto nameOf = [&](chr::sys_days date) {
        const auto it = holidays.find(date);
        return it == holidays.end() ? std::string{} : it->second;
    };
    const auto national = [&](chr::sys_days date) {
        const std::string name = nameOf(date);
        return !name.empty() && isNationalHoliday(name);
    };
    const auto text = [](chr::sys_days date) {
        const chr::year_month_day ymd{date};
        return QStringLiteral("%1-%2-%3").arg(int(ymd.year())).arg(unsigned(ymd.month()))
            .arg(unsigned(ymd.day()));
    };
    const chr::sys_days substitutesBegin{chr::year{1973} / 4 / 12};
    const chr::sys_days citizensBegin{chr::year{1986} / 1 / 1};

    for (const auto& [date, name] : holidays) {
        const bool sunday = chr::weekday{date} == chr::Sunday;
        if (isNationalHoliday(name) && sunday && date >= substitutesBegin) {
            chr::sys_days next = date + chr::days{1};
            while (national(next))
                next += chr::days{1};
            QVERIFY2(nameOf(next) == "振替休日", qPrintable(text(date)));
        }
        if (name == "振替休日") {
            chr::sys_days before = date - chr::days{1};
            bool fromSunday = false;
            while (national(before) && !fromSunday) {
                fromSunday = chr::weekday{before} == chr::Sunday;
                before -= chr::days{1};
            }
            QVERIFY2(fromSunday && date > substitutesBegin, qPrintable(text(date)));
        }
        if (name == "国民の休日") {
            QVERIFY2(!sunday && date >= citizensBegin, qPrintable(text(date)));
            QVERIFY2(national(date - chr::days{1}) && national(date + chr::days{1}),
                     qPrintable(text(date)));
        }
    }
    for (chr::sys_days date = citizensBegin; date < chr::sys_days{chr::year{3101} / 1 / 1};
         date += chr::days{1}) {
        if (chr::weekday{date} != chr::Sunday && national(date - chr::days{1})
            && national(date + chr::days{1}))
            QVERIFY2(!nameOf(date).empty(), qPrintable(text(date)));
    }
}

QTEST_APPLESS_MAIN(TestCalendar)

#include "tst_calendar.moc"
