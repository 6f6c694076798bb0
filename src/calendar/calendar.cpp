// The Japanese civil calendar: era years, weekdays and national holidays.
//
// Sources:
// - 国民の祝日に関する法律 (Act on National Holidays, 昭和23年法律第178号, in
//   force 20 July 1948), with its amendments of 1966 (敬老の日, 体育の日 and
//   建国記念の日, the last on 11 February by cabinet order from 1967), 1973
//   (振替休日, from 12 April 1973), 1985 (国民の休日, a day between two
//   holidays), 1989 (天皇誕生日 to 23 December, 29 April みどりの日), 1995
//   (海の日 from 1996), 1998 (成人の日 and 体育の日 on Mondays from 2000),
//   2001 (海の日 and 敬老の日 on Mondays from 2003), 2005 (昭和の日, みどりの日
//   on 4 May, and a substitute holiday after a run of holidays, from 2007),
//   2014 (山の日 from 2016) and 2018 (体育の日 renamed スポーツの日 from
//   2020). 天皇の退位等に関する皇室典範特例法 (2017) moved 天皇誕生日 to
//   23 February from 2020.
// - One-off holidays, each made by a law of its own:
//   皇太子明仁親王の結婚の儀の行われる日を休日とする法律 (1959),
//   昭和天皇の大喪の礼の行われる日を休日とする法律 (1989),
//   即位礼正殿の儀の行われる日を休日とする法律 (1990),
//   皇太子徳仁親王の結婚の儀の行われる日を休日とする法律 (1993), and
//   天皇の即位の日及び即位礼正殿の儀の行われる日を休日とする法律 (2018, for
//   1 May and 22 October 2019; 30 April and 2 May follow as 国民の休日).
// - The summer holidays of 2020 and 2021: the special measures law for the
//   Tokyo Olympic and Paralympic Games, amended in 2018 for 2020 and in 2020
//   for 2021:
//   東京オリンピック競技大会・東京パラリンピック競技大会特別措置法.
// - The equinox days are the astronomical ones in Japan time (JST, UTC+9),
//   announced each February for the next year by the National Astronomical
//   Observatory of Japan (国立天文台, 暦要項). Three ranges:
//   - 1948 to 2099: the published formula (its constants 20.8431 and 23.2488
//     and the 0.242194 days a year are those of the 1980 to 2099 range), with
//     the quarter-year term floored; it gives the recorded day in every year.
//     Its leap years are every fourth year, so from 2100, not a leap year, it
//     falls a day behind the sky.
//   - 2100 to 3000: the instant of the equinox by Meeus, Astronomical
//     Algorithms (2nd ed. 1998), chapter 27: the mean equinox of table 27.B
//     (valid for the years 1000 to 3000) with the periodic terms of table
//     27.C. Dynamical time becomes universal time by ΔT from the polynomials
//     of Espenak and Meeus, Five Millennium Canon of Solar Eclipses
//     (NASA/TP-2006-214141): the one for 2050 to 2150 and the long-term
//     parabola after it. The two together decide an equinox a few minutes
//     from midnight (23:37 JST on 23 September 2107), and agree with the JPL
//     ephemeris DE440 on every equinox day from 2100 to 2348. The error of ΔT
//     itself grows to about an hour by 3000, so these days are the best
//     prediction, not a promise.
//   - After 3000 no model says more, so the days repeat those of the last
//     computed 400 years (2601 to 3000). A Gregorian 400-year cycle has a
//     whole number of weeks, so each year gets the equinox days, weekdays and
//     substitute and citizens' holidays of its year in that cycle: every
//     equinox stays on 19 to 21 March or 22 to 24 September up to the largest
//     32-bit year.
// - Checked against the Cabinet Office's list of national holidays
//   (内閣府「国民の祝日について」,
//   https://www8.cao.go.jp/chosei/shukujitsu/gaiyou.html).

#include "calendar/calendar.h"

#include <cmath>
#include <utility>

namespace calendar {

namespace {

constexpr int32_t Sunday = 1;
constexpr int32_t Monday = 2;
constexpr int32_t Tuesday = 3;

struct Era {
    int32_t first_year;
    const char* name;
};

// Newest first: the first era whose start the year has reached is its era.
constexpr Era Eras[] = {
    {2019, "令和"},
    {1989, "平成"},
    {1926, "昭和"},
    {1912, "大正"},
    {1868, "明治"},
};

int64_t floor_div(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

constexpr int32_t LastFormulaYear = 2099;
constexpr int32_t LastModelledYear = 3000;
constexpr int32_t GregorianCycleYears = 400;
constexpr double Pi = 3.14159265358979323846;

// Julian day number (the day starting at noon UT) of a Gregorian date.
int64_t julian_day_number(int64_t year, int64_t month, int64_t day)
{
    const int64_t a = (14 - month) / 12;
    const int64_t y = year + 4800 - a;
    const int64_t m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + floor_div(y, 4) - floor_div(y, 100)
        + floor_div(y, 400) - 32045;
}

double cos_degrees(double degrees) { return std::cos(degrees * Pi / 180.0); }

// Meeus, Astronomical Algorithms, chapter 27: the equinox of March or
// September of a year from 1000 to 3000, as a Julian ephemeris day (TT).
double equinox_jde(int32_t year, int32_t month)
{
    // Table 27.B, the mean equinox, in millennia from 2000.
    const double y = (year - 2000) / 1000.0;
    const double jde0 = month == 3
        ? 2451623.80984 + y * (365242.37404 + y * (0.05169 + y * (-0.00411 + y * -0.00057)))
        : 2451810.21715 + y * (365242.01767 + y * (-0.11575 + y * (0.00337 + y * 0.00078)));

    // Table 27.C, the periodic terms: amplitude, phase and rate in degrees.
    struct Term {
        double a, b, c;
    };
    static constexpr Term Terms[] = {
        {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},
        {182, 27.85, 445267.112}, {156, 73.14, 45036.886}, {136, 171.52, 22518.443},
        {77, 222.54, 65928.934}, {74, 296.72, 3034.906}, {70, 243.58, 9037.513},
        {58, 119.81, 33718.147}, {52, 297.17, 150.678}, {50, 21.02, 2281.226},
        {45, 247.54, 29929.562}, {44, 325.15, 31555.956}, {29, 60.93, 4443.417},
        {18, 155.12, 67555.328}, {17, 288.79, 4562.452}, {16, 198.04, 62894.029},
        {14, 199.76, 31436.921}, {12, 95.39, 14577.848}, {12, 287.11, 31931.756},
        {12, 320.81, 34777.259}, {9, 227.73, 1222.114}, {8, 15.45, 16859.074},
    };
    const double t = (jde0 - 2451545.0) / 36525.0;
    const double w = 35999.373 * t - 2.47;
    const double dl = 1.0 + 0.0334 * cos_degrees(w) + 0.0007 * cos_degrees(2.0 * w);
    double s = 0.0;
    for (const Term& term : Terms)
        s += term.a * cos_degrees(term.b + term.c * t);
    return jde0 + 0.00001 * s / dl;
}

// TT - UT in seconds, Espenak and Meeus' polynomials from 2050 on.
double delta_t_seconds(double decimal_year)
{
    const double u = (decimal_year - 1820.0) / 100.0;
    const double long_term = -20.0 + 32.0 * u * u;
    if (decimal_year < 2150.0)
        return long_term - 0.5628 * (2150.0 - decimal_year);
    return long_term;
}

// The day of the month on which the equinox falls in Japan time.
int32_t astronomical_equinox_day(int32_t year, int32_t month)
{
    constexpr double SecondsPerDay = 86400.0;
    constexpr double JapanOffsetDays = 9.0 / 24.0;
    const double decimal_year = year + (month - 0.5) / 12.0;
    const double jd_ut = equinox_jde(year, month) - delta_t_seconds(decimal_year) / SecondsPerDay;
    // A Julian day starts at noon: half a day more makes it start at midnight.
    const auto jst_day_number = static_cast<int64_t>(std::floor(jd_ut + 0.5 + JapanOffsetDays));
    return static_cast<int32_t>(jst_day_number - julian_day_number(year, month, 1) + 1);
}

// The published formula for March or September. The product is formed in
// 64 bits, and the quarter-year correction is floored, which matches the
// recorded equinoxes before 1980 too.
int32_t formula_equinox_day(int32_t year, int32_t month)
{
    const int64_t k = month == 3 ? 20843100 : 23248800;
    const int64_t d = int64_t{year} - 1980;
    const int64_t x = d * 242194 + k;
    const int64_t q = floor_div(d, 4);
    const double e = static_cast<double>(x) / 1000000.0 - static_cast<double>(q);
    return static_cast<int32_t>(std::floor(e));
}

// Spring (March) or autumn (September) equinox day; see the sources above.
int32_t equinox_day(int32_t year, int32_t month)
{
    if (year <= LastFormulaYear)
        return formula_equinox_day(year, month);
    if (year <= LastModelledYear)
        return astronomical_equinox_day(year, month);
    constexpr int32_t first_of_last_cycle = LastModelledYear - GregorianCycleYears + 1;
    const int32_t year_in_cycle = first_of_last_cycle + (year - first_of_last_cycle) % GregorianCycleYears;
    return astronomical_equinox_day(year_in_cycle, month);
}

// Builds one month's marks, dropping every mark whose day is not in the month.
class MonthMarks {
public:
    MonthMarks(int32_t year, int32_t month)
        : year_(year), month_(month), length_(Month_Long(year, month)) {}

    bool in_month(int32_t day) const { return day >= 1 && day <= length_; }

    int32_t weekday(int32_t day) const { return Get_Week(year_, month_, day); }

    // A day outside the month holds no holiday, so it has no substitute.
    bool is_sunday(int32_t day) const { return in_month(day) && weekday(day) == Sunday; }

    int32_t second_monday() const { return Second_Monday(weekday(1)); }

    void red(int32_t day, const char* name) { add(day, true, name); }
    void rename(int32_t day, const char* name) { add(day, false, name); }

    // The day after a Sunday holiday becomes the substitute holiday.
    void red_with_substitute(int32_t day, const char* name, bool substitute_rule)
    {
        red(day, name);
        if (substitute_rule && is_sunday(day))
            red(day + 1, "振替休日");
    }

    std::vector<HolidayMark> take() { return std::move(marks_); }

private:
    void add(int32_t day, bool turn_red, const char* name)
    {
        if (in_month(day))
            marks_.push_back({day, turn_red, name});
    }

    int32_t year_;
    int32_t month_;
    int32_t length_;
    std::vector<HolidayMark> marks_;
};

// Each by a law of its own; see the sources above.
struct OneOffHoliday {
    int32_t year;
    int32_t month;
    int32_t day;
    const char* name;
};

constexpr OneOffHoliday OneOffHolidays[] = {
    {1959, 4, 10, "結婚の儀"},
    {1989, 2, 24, "大喪の礼"},
    {1990, 11, 12, "即位礼正殿の儀"},
    {1993, 6, 9, "結婚の儀"},
    {2019, 4, 30, "国民の休日"},
    {2019, 5, 1, "即位の日"},
    {2019, 5, 2, "国民の休日"},
    {2019, 10, 22, "即位礼正殿の儀"},
};

// The two years whose summer holidays were moved around the Olympic Games,
// by the Games' special measures law.
struct SummerShift {
    int32_t year;
    int32_t marine_day;   // July
    int32_t sports_day;   // July
    int32_t mountain_day; // August
};

constexpr SummerShift SummerShifts[] = {
    {2020, 23, 24, 10},
    {2021, 22, 23, 8},
};

const SummerShift* summer_shift(int32_t year)
{
    for (const SummerShift& shift : SummerShifts)
        if (shift.year == year)
            return &shift;
    return nullptr;
}

void january(MonthMarks& m, int32_t year)
{
    if (year >= 1949)
        m.red_with_substitute(1, "元旦", year >= 1973);
    if (year >= 1949 && year <= 1999)
        m.red_with_substitute(15, "成人の日", year >= 1973);
    if (year >= 2000)
        m.red(m.second_monday(), "成人の日");
}

void february(MonthMarks& m, int32_t year)
{
    // Substitute holidays began in April 1973, after that year's 11 February.
    if (year >= 1967)
        m.red_with_substitute(11, "建国記念日", year >= 1974);
    if (year >= 2020)
        m.red_with_substitute(23, "天皇誕生日", true);
}

void march(MonthMarks& m, int32_t year)
{
    if (year >= 1949)
        m.red_with_substitute(equinox_day(year, 3), "春分の日", year >= 1973);
}

void april(MonthMarks& m, int32_t year)
{
    if (year < 1949)
        return;
    m.red(29, "みどりの日");
    if (year <= 1988)
        m.rename(29, "天皇誕生日");
    if (year >= 2007)
        m.rename(29, "昭和の日");
    if (year >= 1973 && m.is_sunday(29))
        m.red(30, "振替休日");
}

void may(MonthMarks& m, int32_t year)
{
    if (year >= 1949)
        m.red(3, "憲法記念日");
    // Until 2006 a Sunday 4 May stays a plain Sunday.
    if (year >= 2007 || (year >= 1986 && !m.is_sunday(4)))
        m.red(4, "国民の休日");
    if (year >= 1973 && year <= 2006 && m.is_sunday(3))
        m.red(4, "振替休日");
    if (year >= 2007)
        m.rename(4, "みどりの日");
    if (year >= 1949)
        m.red_with_substitute(5, "こどもの日", year >= 1973);
    // From 2007 a Sunday 3 or 4 May moves the substitute past the holidays.
    if (year >= 2007 && (m.weekday(5) == Monday || m.weekday(5) == Tuesday))
        m.red(6, "振替休日");
}

// 20 July from 1996 (1995 amendment), the third Monday from 2003 (2001).
void july(MonthMarks& m, int32_t year)
{
    if (year >= 1996 && year <= 2002)
        m.red_with_substitute(20, "海の日", true);
    if (const SummerShift* shift = summer_shift(year)) {
        m.red(shift->marine_day, "海の日");
        m.red(shift->sports_day, "スポーツの日");
    } else if (year >= 2003) {
        m.red(m.second_monday() + 7, "海の日");
    }
}

// 11 August from 2016 (2014 amendment).
void august(MonthMarks& m, int32_t year)
{
    if (const SummerShift* shift = summer_shift(year))
        m.red_with_substitute(shift->mountain_day, "山の日", true);
    else if (year >= 2016)
        m.red_with_substitute(11, "山の日", true);
}

// 15 September from 1966 (1966 amendment), the third Monday from 2003 (2001).
void september(MonthMarks& m, int32_t year)
{
    const int32_t third_monday = m.second_monday() + 7;
    if (year >= 1966 && year <= 2002)
        m.red_with_substitute(15, "敬老の日", year >= 1973);
    if (year >= 2003)
        m.red(third_monday, "敬老の日");
    const int32_t equinox = equinox_day(year, 9);
    m.red_with_substitute(equinox, "秋分の日", year >= 1973);
    // An equinox on the Wednesday after the Monday holiday leaves one day
    // between them; a Wednesday 24th follows the fourth Monday, no holiday.
    if (year >= 2003 && equinox - 2 == third_monday)
        m.red(equinox - 1, "国民の休日");
}

// 10 October from 1966 (1966 amendment), the second Monday from 2000
// (1998), named スポーツの日 from 2020 (2018).
void october(MonthMarks& m, int32_t year)
{
    if (year >= 1966 && year <= 1999)
        m.red_with_substitute(10, "体育の日", year >= 1973);
    if (year >= 2000 && year <= 2019)
        m.red(m.second_monday(), "体育の日");
    if (year >= 2022)
        m.red(m.second_monday(), "スポーツの日");
}

void november(MonthMarks& m, int32_t year)
{
    m.red_with_substitute(3, "文化の日", year >= 1973);
    m.red_with_substitute(23, "勤労感謝の日", year >= 1973);
}

// The Heisei Emperor's birthday, 1989 to 2018 (1989 amendment).
void december(MonthMarks& m, int32_t year)
{
    if (year >= 1989 && year <= 2018)
        m.red_with_substitute(23, "天皇誕生日", true);
}

} // namespace

std::string Nen(int32_t year)
{
    for (const Era& era : Eras) {
        if (year >= era.first_year) {
            const int64_t number = int64_t{year} - era.first_year + 1;
            return std::string(era.name) + (number == 1 ? "元" : std::to_string(number)) + "年";
        }
    }
    return "年";
}

int32_t Month_Long(int32_t year, int32_t month)
{
    if (month == 2) {
        if (year % 400 == 0)
            return 29;
        if (year % 100 == 0)
            return 28;
        return year % 4 == 0 ? 29 : 28;
    }
    return month < 8 ? 30 + month % 2 : 31 - month % 2;
}

int32_t Get_Week(int32_t year, int32_t month, int32_t day)
{
    if (year <= 1582)
        return 8;
    int64_t y = year;
    int64_t m = month;
    if (m == 1 || m == 2) {
        y -= 1;
        m += 12;
    }
    // Years run to the top of int32_t, so the sums need 64 bits; the
    // remainder is taken non-negative so that any day still gives 1 to 7.
    const int64_t sum = y + floor_div(y, 4) - floor_div(y, 100) + floor_div(y, 400)
        + floor_div(13 * m + 8, 5) + day;
    const int64_t r = sum % 7;
    return static_cast<int32_t>((r < 0 ? r + 7 : r) + 1);
}

int32_t Second_Monday(int32_t first)
{
    constexpr int32_t second_monday_by_first[] = {9, 8, 14, 13, 12, 11, 10};
    if (first < 1 || first > 7)
        return 0;
    return second_monday_by_first[first - 1];
}

std::vector<HolidayMark> Holiday_Marks(int32_t year, int32_t month)
{
    if (year < 1948 || month < 1 || month > 12)
        return {};
    MonthMarks marks(year, month);
    using MonthRules = void (*)(MonthMarks&, int32_t);
    constexpr MonthRules rules[] = {january, february, march, april, may, nullptr,
                                    july, august, september, october, november, december};
    if (rules[month - 1])
        rules[month - 1](marks, year);
    for (const OneOffHoliday& holiday : OneOffHolidays)
        if (holiday.year == year && holiday.month == month)
            marks.red(holiday.day, holiday.name);
    return marks.take();
}

} // namespace calendar
