// The formats of the report lines that print input values, or numbers the
// analysis computes, unbounded by any physical limit: each field of such a
// value widens to hold it (Fw.d+, Iw+; see RecordFormat.h), so that no input
// is refused for a field that prints it. Each format's one home, read by its
// writer and by the tests.
#pragma once

#include <string_view>

namespace tarvik::lineformat {

// The shaft or pile geometry of the input echo: diameters, base/shaft ratio,
// bell angle, ignored lengths (ShaftEcho.cpp).
inline constexpr std::string_view kShaftGeometryEnglish =
    "(/,TR6,'MINIMUM SHAFT DIAMETER    =',F9.3,TR2,'FT.',"
    "/,TR6,'MAXIMUM SHAFT DIAMETER    =',F9.3,TR2,'FT.',"
    "/,TR6,'RATIO BASE/SHAFT DIAMETER =',F9.3+,TR2,'FT.',"
    "/,TR6,'ANGLE OF BELL             =',F9.3,TR2,'DEG.',"
    "/,TR6,'IGNORED TOP PORTION       =',F9.3,TR2,'FT.',"
    "/,TR6,'IGNORED BOTTOM PORTION    =',F9.3,TR2,'FT.',"
    "/,TR6,'ELASTIC MODULUS, Ec       =',1P,E10.3,TR1,'LB/SQ IN',/,/)";
inline constexpr std::string_view kShaftGeometrySi =
    "(/,TR6,'MINIMUM SHAFT DIAMETER    =',F9.3,TR2,'M',"
    "/,TR6,'MAXIMUM SHAFT DIAMETER    =',F9.3,TR2,'M',"
    "/,TR6,'RATIO BASE/SHAFT DIAMETER =',F9.3+,TR2,'M',"
    "/,TR6,'ANGLE OF BELL             =',F9.3,TR2,'DEG.',"
    "/,TR6,'IGNORED TOP PORTION       =',F9.3,TR2,'M',"
    "/,TR6,'IGNORED BOTTOM PORTION    =',F9.3,TR2,'M',"
    "/,TR6,'ELASTIC MODULUS, Ec       =',1P,E10.3,TR1,'KN/SQ M',/,/)";
// Lists the pile's diameters, ignored portions and modulus; it has no base/shaft ratio or bell
// angle, and none of its fields widens.
inline constexpr std::string_view kPileGeometryEnglish =
    "(/,TR6,'MINIMUM CFA PILE DIAMETER =',F9.3,TR2,'FT.',"
    "/,TR6,'MAXIMUM CFA PILE DIAMETER =',F9.3,TR2,'FT.',"
    "/,TR6,'IGNORED TOP PORTION       =',F9.3,TR2,'FT.',"
    "/,TR6,'IGNORED BOTTOM PORTION    =',F9.3,TR2,'FT.',"
    "/,TR6,'ELASTIC MODULUS, Ec       =',1P,E10.3,TR1,'LB/SQ IN',/,/)";
// Gives the same five lines as the English pile block, in metres and KN/SQ M; every F field keeps
// its fixed nine characters.
inline constexpr std::string_view kPileGeometrySi =
    "(/,TR6,'MINIMUM CFA PILE DIAMETER =',F9.3,TR2,'M',"
    "/,TR6,'MAXIMUM CFA PILE DIAMETER =',F9.3,TR2,'M',"
    "/,TR6,'IGNORED TOP PORTION       =',F9.3,TR2,'M',"
    "/,TR6,'IGNORED BOTTOM PORTION    =',F9.3,TR2,'M',"
    "/,TR6,'ELASTIC MODULUS, Ec       =',1P,E10.3,TR1,'KN/SQ M',/,/)";

// The varied-length series: longest and shortest length and increment
// (ShaftEcho.cpp).
inline constexpr std::string_view kVaryShaftLengthEnglish =
    "(/,/,TR5,'VARY SHAFT LENGTH FOR INITIAL DIAMETER',/,TR5,'--------------------------------------',"
    "/,/,TR6,'MAXIMUM SHAFT LENGTH      =',F9.3,TR2,'FT.',"
    "/,TR6,'MINIMUM SHAFT LENGTH      =',F9.3+,TR2,'FT.',"
    "/,TR6,'SHAFT LENGTH INCREMENT    =',F9.3+,TR2,'FT.',/,/)";
// Only the minimum length and the increment widen here; the maximum length keeps F9.3. The heading
// and its underline are written as two records before the two blank lines that the double slash
// gives.
inline constexpr std::string_view kVaryShaftLengthSi =
    "(/,/,TR5,'VARY SHAFT LENGTH FOR INITIAL DIAMETER',/,TR5,'--------------------------------------',"
    "/,/,TR6,'MAXIMUM SHAFT LENGTH      =',F9.3,TR2,'M',"
    "/,TR6,'MINIMUM SHAFT LENGTH      =',F9.3+,TR2,'M',"
    "/,TR6,'SHAFT LENGTH INCREMENT    =',F9.3+,TR2,'M',/,/)";
// Uses the pile wording of the varied-length series, and its underline stays at thirty-eight
// dashes, as in the shaft form. The minimum length and the increment widen; the maximum length
// does not.
inline constexpr std::string_view kVaryPileLengthEnglish =
    "(/,/,TR5,'VARY PILE LENGTH FOR INITIAL DIAMETER',/,TR5,'--------------------------------------',"
    "/,/,TR6,'MAXIMUM PILE LENGTH       =',F9.3,TR2,'FT.',"
    "/,TR6,'MINIMUM PILE LENGTH       =',F9.3+,TR2,'FT.',"
    "/,TR6,'PILE LENGTH INCREMENT     =',F9.3+,TR2,'FT.',/,/)";
// Prints the metric pile series with the same fields as the English one: fixed maximum, widening
// minimum and increment.
inline constexpr std::string_view kVaryPileLengthSi =
    "(/,/,TR5,'VARY PILE LENGTH FOR INITIAL DIAMETER',/,TR5,'--------------------------------------',"
    "/,/,TR6,'MAXIMUM PILE LENGTH       =',F9.3,TR2,'M',"
    "/,TR6,'MINIMUM PILE LENGTH       =',F9.3+,TR2,'M',"
    "/,TR6,'PILE LENGTH INCREMENT     =',F9.3+,TR2,'M',/,/)";

// The design-chart series: lengths, length and diameter increments
// (ShaftEcho.cpp).
inline constexpr std::string_view kShaftChartRangeEnglish =
    "(/,/,TR5,'COMPUTATION OF LRFD CHARTS',/,TR5,'--------------------------',"
    "/,/,TR6,'MAXIMUM SHAFT LENGTH      =',F9.3,TR2,'FT.',"
    "/,TR6,'MINIMUM SHAFT LENGTH      =',F9.3+,TR2,'FT.',"
    "/,TR6,'SHAFT LENGTH INCREMENT    =',F9.3+,TR2,'FT.',"
    "/,TR6,'DIAMETER INCREMENT        =',F9.3+,TR2,'FT.',/,/)";
// Adds a diameter increment to the varied-length fields; the minimum length and both increments
// widen, while the maximum length keeps nine characters.
inline constexpr std::string_view kShaftChartRangeSi =
    "(/,/,TR5,'COMPUTATION OF LRFD CHARTS',/,TR5,'--------------------------',"
    "/,/,TR6,'MAXIMUM SHAFT LENGTH      =',F9.3,TR2,'M',"
    "/,TR6,'MINIMUM SHAFT LENGTH      =',F9.3+,TR2,'M',"
    "/,TR6,'SHAFT LENGTH INCREMENT    =',F9.3+,TR2,'M',"
    "/,TR6,'DIAMETER INCREMENT        =',F9.3+,TR2,'M',/,/)";
// Gives the pile form of the LRFD chart range, with the same widening fields as the shaft form:
// minimum length, length increment and diameter increment.
inline constexpr std::string_view kPileChartRangeEnglish =
    "(/,/,TR5,'COMPUTATION OF LRFD CHARTS',/,TR5,'--------------------------',"
    "/,/,TR6,'MAXIMUM PILE LENGTH       =',F9.3,TR2,'FT.',"
    "/,TR6,'MINIMUM PILE LENGTH       =',F9.3+,TR2,'FT.',"
    "/,TR6,'PILE LENGTH INCREMENT     =',F9.3+,TR2,'FT.',"
    "/,TR6,'DIAMETER INCREMENT        =',F9.3+,TR2,'FT.',/,/)";
inline constexpr std::string_view kPileChartRangeSi =
    "(/,/,TR5,'COMPUTATION OF LRFD CHARTS',/,TR5,'--------------------------',"
    "/,/,TR6,'MAXIMUM PILE LENGTH       =',F9.3,TR2,'M',"
    "/,TR6,'MINIMUM PILE LENGTH       =',F9.3+,TR2,'M',"
    "/,TR6,'PILE LENGTH INCREMENT     =',F9.3+,TR2,'M',"
    "/,TR6,'DIAMETER INCREMENT        =',F9.3+,TR2,'M',/,/)";

// The downdrag series (ShaftEcho.cpp).
inline constexpr std::string_view kDowndragRangeEnglish =
    "(/,/,TR5,'DOWN DRAG ANALYSIS FOR INITIAL DIAMETER',/,TR5,'---------------------------------------',"
    "/,/,TR6,'INITIAL DOWNDRAG DEPTH   =',F9.3+,TR2,'FT.',"
    "/,TR6,'FINAL DOWNDRAG DEPTH     =',F9.3+,TR2,'FT.',"
    "/,TR6,'DOWNDRAG DEPTH INCREMENT =',F9.3+,TR2,'FT.',/,/)";
// All three downdrag depths widen (F9.3+), unlike the other series, where the first value keeps
// its fixed field. The unit text here is 'M.' with a period.
inline constexpr std::string_view kDowndragRangeSi =
    "(/,/,TR5,'DOWN DRAG ANALYSIS FOR INITIAL DIAMETER',/,TR5,'---------------------------------------',"
    "/,/,TR6,'INITIAL DOWNDRAG DEPTH   =',F9.3+,TR2,'M.',"
    "/,TR6,'FINAL DOWNDRAG DEPTH     =',F9.3+,TR2,'M.',"
    "/,TR6,'DOWNDRAG DEPTH INCREMENT =',F9.3+,TR2,'M.',/,/)";

// The pile-group layout: numbers of piles, spacings, S/B, block
// (ShaftEcho.cpp).
inline constexpr std::string_view kRectangularGroupEnglish =
    "(/,TR6,'GROUP LAYOUT             = RECTANGULAR',"
    "/,TR6,'NUMBER PILES LONG., N1   =',I9+,"
    "/,TR6,'NUMBER PILES TRANS., N2  =',I9+,"
    "/,TR6,'SINGLE PILE DIAMETER     =',F9.3,TR2,'FT.',"
    "/,TR6,'PILE SPACING LONG., S1   =',F9.3+,TR2,'FT.',"
    "/,TR6,'PILE SPACING TRANS., S2  =',F9.3+,TR2,'FT.',"
    "/,TR6,'S/B RATIO                =',F9.3+,"
    "/,TR6,'EQUIV. LENGTH LONG., B1  =',F9.3,TR2,'FT.',"
    "/,TR6,'EQUIV. LENGTH TRANS., B2 =',F9.3,TR2,'FT.')";
// The pile counts print as widening integers (I9+), and the spacings and S/B widen too. The single
// pile diameter and the two equivalent lengths keep F9.3.
inline constexpr std::string_view kRectangularGroupSi =
    "(/,TR6,'GROUP LAYOUT             = RECTANGULAR',"
    "/,TR6,'NUMBER PILES LONG., N1   =',I9+,"
    "/,TR6,'NUMBER PILES TRANS., N2  =',I9+,"
    "/,TR6,'SINGLE PILE DIAMETER     =',F9.3,TR2,'M',"
    "/,TR6,'PILE SPACING LONG., S1   =',F9.3+,TR2,'M.',"
    "/,TR6,'PILE SPACING TRANS., S2  =',F9.3+,TR2,'M.',"
    "/,TR6,'S/B RATIO                =',F9.3+,"
    "/,TR6,'EQUIV. LENGTH LONG., B1  =',F9.3,TR2,'M',"
    "/,TR6,'EQUIV. LENGTH TRANS., B2 =',F9.3,TR2,'M')";
// Prints the total number of piles as a real (F9.3+), not an integer as in the rectangular layout,
// so a count of 7 appears as "    7.000". The radius and S/B widen; the diameter and the
// equivalent group diameter do not.
inline constexpr std::string_view kCircularGroupEnglish =
    "(/,TR6,'GROUP LAYOUT             = CIRCULAR',"
    "/,TR6,'NUMBER TOTAL PILES       =',F9.3+,"
    "/,TR5,'SINGLE PILE DIAMETER     =',F9.3,TR2,'FT.',"
    "/,TR6,'RADIUS TO PILE CENTER    =',F9.3+,TR2,'FT.',"
    "/,TR6,'S/B RATIO                =',F9.3+,"
    "/,TR6,'EQUIV. DIAM. PILE GROUP  =',F9.3,TR2,'FT.')";
// Mirrors the English circular layout in metres, with the same field kinds and the same widening
// fields.
inline constexpr std::string_view kCircularGroupSi =
    "(/,TR6,'GROUP LAYOUT             = CIRCULAR',"
    "/,TR6,'NUMBER TOTAL PILES       =',F9.3+,"
    "/,TR5,'SINGLE PILE DIAMETER     =',F9.3,TR2,'M',"
    "/,TR6,'RADIUS TO PILE CENTER    =',F9.3+,TR2,'M',"
    "/,TR6,'S/B RATIO                =',F9.3+,"
    "/,TR6,'EQUIV. DIAM. PILE GROUP  =',F9.3,TR2,'M')";
// Gives the general layout only a count, the pile diameter, the minimum spacing and S/B; the count
// again prints as a real with three decimals.
inline constexpr std::string_view kGeneralGroupEnglish =
    "(/,TR6,'GROUP LAYOUT             = GENERAL',"
    "/,TR6,'NUMBER TOTAL PILES       =',F9.3+,"
    "/,TR5,'SINGLE PILE DIAMETER     =',F9.3,TR2,'FT.',"
    "/,TR6,'MINIMUM PILE SPACING, S  =',F9.3+,TR2,'FT.',"
    "/,TR6,'S/B RATIO                =',F9.3+)";
// Uses the metric labels of the general layout; the count, spacing and S/B widen and the diameter
// stays fixed.
inline constexpr std::string_view kGeneralGroupSi =
    "(/,TR6,'GROUP LAYOUT             = GENERAL',"
    "/,TR6,'NUMBER TOTAL PILES       =',F9.3+,"
    "/,TR5,'SINGLE PILE DIAMETER     =',F9.3,TR2,'M',"
    "/,TR6,'MINIMUM PILE SPACING, S  =',F9.3+,TR2,'M',"
    "/,TR6,'S/B RATIO                =',F9.3+)";

// The shaft block of the group pass: number of piles, block area
// (CaseLoop.cpp).
inline constexpr std::string_view kGroupShaftBlockEnglish =
    "(/,TR6,'NUMBER OF PILES           =',I9+,TR2,/,TR6,'TOTAL AREA OF PILE GROUP  =',F9.3+,TR2,'SQ. FT.',/,TR1,"
    "TR5,'NET PILE AREA             =',F9.3+,TR2,'SQ. FT.',/,TR1,TR5,'PERIMETER OF PILE GROUP   =',F9.3,TR2,'FT.',"
    "/,TR1,TR5,'IGNORED TOP PORTION       =',F9.3,TR2,'FT.',/,TR1,TR5,'IGNORED BOTTOM PORTION    =',F9.3,TR2,"
    "'FT.',/,TR1,TR5,'AREA OF ONE PERCENT STEEL =',F9.3+,TR2,'SQ. IN.',/,TR1,TR5,'PILE ELASTIC MODULUS, Ec  =',1P,"
    "E10.3,TR1,'LB/SQ IN')";
// Holds the base area on its own line, as a separate format, with a leading blank record; the area
// widens.
inline constexpr std::string_view kGroupBaseAreaEnglish = "(/,TR5,'AREA OF BASE              =',F9.3+,TR2,'SQ FT.')";
// Writes TR1,TR5 at the start of each continuation line, giving the six-column indent that TR6
// gives the first two lines. The pile count, both areas and the steel area widen, while the
// perimeter and ignored portions stay fixed. 1P,E10.3 is the last field.
inline constexpr std::string_view kGroupShaftBlockSi =
    "(/,TR6,'NUMBER OF PILES           =',I9+,TR2,/,TR6,'TOTAL AREA OF PILE GROUP  =',F9.3+,TR2,'SQ. M.',/,TR1,"
    "TR5,'NET PILE AREA             =',F9.3+,TR2,'SQ. M.',/,TR1,TR5,'PERIMETER OF PILE GROUP   =',F9.3,TR2,'M',"
    "/,TR1,TR5,'IGNORED TOP PORTION       =',F9.3,TR2,'M',/,TR1,TR5,'IGNORED BOTTOM PORTION    =',F9.3,TR2,"
    "'M',/,TR1,TR5,'AREA OF ONE PERCENT STEEL =',F9.3+,TR2,'SQ. M.',/,TR1,TR5,'PILE ELASTIC MODULUS, Ec  =',1P,"
    "E10.3,TR1,'KN/SQ. M.')";
// Prints the metric base area in square metres, with a widening F9.3+ field, as in the English
// form.
inline constexpr std::string_view kGroupBaseAreaSi = "(/,TR5,'AREA OF BASE              =',F9.3+,TR2,'SQ. M.')";

// The factors of safety (Estimates.cpp).
inline constexpr std::string_view kSafetyFactorsEcho =
    "(/,TR5,'FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY =',F5.2+,/,"
    "TR5,'-------------------------------------------------------',/,"
    "TR5,'FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY =',F5.2+,/,"
    "TR5,'------------------------------------------------------')";

// The rows of the length table (LengthTable.cpp), on the console, in the
// full table and in the table at the print interval, and the rows of the
// group factors: every column widens to hold its value, moving the columns
// after it; a row whose values all leave a blank before them keeps its
// columns.
inline constexpr std::string_view kLengthTableRowEnglish = "(TR1,F8.1+,TR1,F8.2+,F9.2+,F9.2+,F9.2+,2F9.2+,TR1,F9.2+)";
// The SI row prints the second to eighth values with one decimal (F8.1+, F9.1+) where the English
// row prints two. The last field keeps two decimals in both rows, and 2F9.1+ repeats one widening
// field for two values.
inline constexpr std::string_view kLengthTableRowSi = "(TR1,F8.1+,TR1,F8.1+,F9.1+,F9.1+,F9.1+,2F9.1+,TR1,F9.2+)";

// The most efficient shaft (CaseHandOver.cpp): every number widens to hold
// its value, as the length table's columns that print the same values do.
inline constexpr std::string_view kMostEfficientShaftEnglish =
    "(/,/,/,' THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE APPEARS TO BE THE FOLLOWING ONE:',/,/,TR1,"
    "' DIAMETER OF STEM       =',F5.2+,TR1,'FT.',/,/,TR1,' DIAMETER OF BASE       =',F5.2+,TR1,'FT.',/,/,TR1,"
    "' ESTIMATED SHAFT LENGTH =',F5.0+,TR1,'FT.',/,/,TR1,' VOLUME OF CONCRETE     =',F7.2+,TR1,'CU.YDS.',/,/,TR1,"
    "' ULTIMATE LOAD CAPACITY =',F10.2+,TR1,'TONS',/,/,TR1,' QU/VOLUME OF CONCRETE  =',F7.2+,TR1,'TONS/CU.YD.')";
// Lays out the values of the English block, but prints the diameters with one decimal (F5.1+). The
// units are quoted with a leading blank instead of TR1. F5.0+ prints the length as a whole number
// with a trailing point, so 45 prints as "  45.".
inline constexpr std::string_view kMostEfficientShaftSi =
    "(/,/,/,' THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE  APPEARS TO BE THE FOLLOWING ONE:',/,/,"
    "' DIAMETER OF STEM       = ',F5.1+,' M',/,/,' DIAMETER OF BASE       = ',F5.1+,' M',/,/,"
    "' ESTIMATED SHAFT LENGTH = ',F5.0+,' M',/,/,' VOLUME OF CONCRETE     = ',F7.2+,' CU.M',/,/,"
    "' ULTIMATE LOAD CAPACITY = ',F10.2+,' KN  ',/,/,' QU/VOLUME OF CONCRETE  = ',F7.2+,' KN /CU.M')";

// The profile echo of record 6: the total load and the water table depth
// (InputReader.cpp).
inline constexpr std::string_view kTotalLoadEchoEnglish =
    "(/,/,TR5,'TOTAL LOAD =',F10.1+,' TONS',/,TR5,'------------',/,/)";
// Prints the total load with one decimal in a ten-character field that widens; the heading's
// underline of twelve dashes follows on the next record.
inline constexpr std::string_view kTotalLoadEchoSi = "(/,/,TR5,'TOTAL LOAD =',F10.1+,' KN',/,TR5,'------------',/,/)";
// Prints the depth in a widening F10.1 field, so a value of 1234.5 fills ten characters, "
// 1234.5". The underline matches the nineteen characters of the label.
inline constexpr std::string_view kWaterTableEchoEnglish =
    "(TR5,'WATER TABLE DEPTH =',F10.1+,' FT.',/,TR5,'-------------------',/,/)";
// Prints the metric water table depth with the same field as the English line, and only the unit
// text differs.
inline constexpr std::string_view kWaterTableEchoSi =
    "(TR5,'WATER TABLE DEPTH =',F10.1+,' M',/,TR5,'-------------------',/,/)";

}  // namespace tarvik::lineformat
