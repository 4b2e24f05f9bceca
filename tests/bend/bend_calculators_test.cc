#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bend/bend_allowance_calculator.h"
#include "bend/k_factor_calculator.h"
#include "bend/radius_calculator.h"
#include "console/console.h"
#include "console/fault.h"
#include "console/keys.h"
#include "support/screen_expect.h"
#include "support/script_terminal.h"

namespace veldrak {
namespace {

using testing::At;
using testing::ExpectLeftWholeScreenCleared;
using testing::ExpectScreen;
using testing::Padded;
using testing::Row;
using testing::ScriptTerminal;

// Rows by number; every row not named is blank.
using Rows = std::map<int, std::string>;

Rows Merged(Rows rows, const Rows& more) {
  for (const auto& [row, text] : more) rows[row] = text;
  return rows;
}

class BendCalculatorTest : public ::testing::Test {
 protected:
  // The index of the snapshot taken at the wait for the next key scripted.
  std::size_t NextWait() const { return terminal_.keys_left(); }
  const Screen& Shot(std::size_t wait) const {
    return terminal_.snapshots().at(wait);
  }

  ScriptTerminal terminal_;
  Console console_{terminal_};
};

// K-factor calculator.

const Rows kKFactorFrame = {
    {1, Padded("                          ╔═════════════════════════╗")},
    {2, Padded("                          ║   K-FACTOR CALCULATOR   ║")},
    {3, Padded("                          ╚═════════════════════════╝")},
    {17,
     Padded("                   ╔═══════════════ SUB MENU ════════════════╗")},
    {18,
     Padded("                   ║    <1>    New Angle                     ║")},
    {19,
     Padded("                   ║    <2>    New Radius & Angle            ║")},
    {20,
     Padded("                   ║    <3>    New Material, Radius & Angle  ║")},
    {21,
     Padded("                   ║  <ENTER>  EXIT TO MAIN MENU             ║")},
    {22,
     Padded("                   ╚═════════════════════════════════════════╝")},
};

Rows KFactorInputs(std::string_view T, std::string_view R, std::string_view A) {
  return {
      {8, At(9, "    MATERIAL THICKNESS =  " + std::string(T))},
      {9, At(9, "           BEND RADIUS =  " + std::string(R))},
      {10, At(9, "            BEND ANGLE = " + std::string(A))},
  };
}

TEST_F(BendCalculatorTest, KFactorScreensRestartsAndWrongKeys) {
  terminal_.Line("0.06").Line("0.03").Type("120");
  const std::size_t angle_typed = NextWait();
  terminal_.Enter();
  const std::size_t first = NextWait();
  terminal_.Type("4").Type("a").Key(keys::kUp);
  const std::size_t after_wrong_keys = NextWait();
  terminal_.Type("1");
  const std::size_t angle_prompt = NextWait();
  // 180 degrees and more: zeros, not the 120-degree values above.
  terminal_.Line("-90");
  const std::size_t reflex = NextWait();
  terminal_.Type("2").Line("0.25").Line("90");
  const std::size_t right = NextWait();
  terminal_.Type("3");
  const std::size_t thickness_prompt = NextWait();
  terminal_.Line("0.5").Line("0.5").Line("170");
  const std::size_t overflow = NextWait();
  terminal_.Esc();

  KFactorCalculator(console_);

  // The typed angle starts in column 35, one right of the other entries.
  ExpectScreen(Shot(angle_typed),
               Merged({{8, At(9, "            BEND ANGLE =  120")}},
                      {{1, kKFactorFrame.at(1)},
                       {2, kKFactorFrame.at(2)},
                       {3, kKFactorFrame.at(3)}}));

  const Rows first_results = Merged(
      kKFactorFrame,
      Merged(
          KFactorInputs(" 0.0600", " 0.0300", "120.0000"),
          {{12,
            At(9,
               "              K-FACTOR =   0.1929    X = 0.1559   X-(R+T) = 0.0659")},
           {13, At(46, "Z = 0.1039")}}));
  ExpectScreen(Shot(first), first_results);
  EXPECT_EQ(Shot(first).cursor_row(), 25);
  EXPECT_EQ(Shot(first).cursor_column(), 1);
  ExpectScreen(Shot(after_wrong_keys), first_results);
  EXPECT_EQ(terminal_.bells(),
            (std::vector<std::size_t>{first + 1, first + 2, first + 3}));

  // "1" asks for the angle only.
  ExpectScreen(Shot(angle_prompt), {{1, kKFactorFrame.at(1)},
                                    {2, kKFactorFrame.at(2)},
                                    {3, kKFactorFrame.at(3)},
                                    {8, At(9, "            BEND ANGLE =  ")}});
  ExpectScreen(
      Shot(reflex),
      Merged(
          kKFactorFrame,
          Merged(
              KFactorInputs(" 0.0600", " 0.0300", "270.0000"),
              {{12,
                At(9,
                   "              K-FACTOR =   0.0000    X = 0.0000   X-(R+T) = 0.0000")},
               {13, At(46, "Z = 0.0000")}})));
  // "2" keeps the thickness; at exactly 90 only the K-factor is shown.
  ExpectScreen(
      Shot(right),
      Merged(kKFactorFrame,
             Merged(KFactorInputs(" 0.0600", " 0.2500", " 90.0000"),
                    {{12, At(9, "              K-FACTOR =   0.1851")}})));
  EXPECT_EQ(Row(Shot(thickness_prompt), 8), At(9, "    MATERIAL THICKNESS = "));
  // X and X-(R+T) too wide for their field; the labels still line up.
  ExpectScreen(
      Shot(overflow),
      Merged(
          kKFactorFrame,
          Merged(
              KFactorInputs(" 0.5000", " 0.5000", "170.0000"),
              {{12,
                At(9,
                   "              K-FACTOR =  20.7156    X = %11.4301 X-(R+T) = %10.4301")},
               {13, At(46, "Z = 5.7150")}})));
  EXPECT_EQ(terminal_.bells().size(), 3u);
  ExpectLeftWholeScreenCleared(console_);
}

TEST_F(BendCalculatorTest, TypedFaultLeavesTheCalculator) {
  terminal_.Line("8/0");
  try {
    KFactorCalculator(console_);
    ADD_FAILURE() << "no fault";
  } catch (const Fault& fault) {
    EXPECT_EQ(fault.kind(), FaultKind::kDivisionByZero);
  }
}

// Bend allowance calculator.

const Rows kAllowanceFrame = {
    {1, Padded("                       ╔═══════════════════════════════╗")},
    {2, Padded("                       ║   BEND ALLOWANCE CALCULATOR   ║")},
    {3, Padded("                       ╚═══════════════════════════════╝")},
    {17,
     Padded(
         "            ╔══════════════════════ SUB MENU ═══════════════════════╗")},
    {18,
     Padded(
         "            ║    <1>    New Moving Angle                            ║")},
    {19,
     Padded(
         "            ║    <2>    New Inside Radius & Moving Angle            ║")},
    {20,
     Padded(
         "            ║    <3>    New Material, Inside Radius & Moving Angle  ║")},
    {21,
     Padded(
         "            ║  <ENTER>  EXIT TO MAIN MENU                           ║")},
    {22,
     Padded(
         "            ╚═══════════════════════════════════════════════════════╝")},
};

Rows AllowanceResults(std::string_view T, std::string_view R,
                      std::string_view A, std::string_view BA) {
  return Merged(kAllowanceFrame,
                {
                    {8, At(9, "   MATERIAL THICKNESS =  " + std::string(T))},
                    {9, At(9, "   INSIDE BEND RADIUS =  " + std::string(R))},
                    {10, At(9, " MOVING ANGLE OF BEND = " + std::string(A))},
                    {12, At(9, "       BEND ALLOWANCE =  " + std::string(BA))},
                });
}

TEST_F(BendCalculatorTest, BendAllowanceScreensAndRestarts) {
  terminal_.Line("0.06").Line("0.03").Line("90");
  const std::size_t first = NextWait();
  terminal_.Type("4");
  const std::size_t after_wrong_key = NextWait();
  terminal_.Type("2").Type("1");
  const std::size_t radius_typed = NextWait();
  terminal_.Enter().Type("90");
  const std::size_t angle_typed = NextWait();
  terminal_.Enter();
  const std::size_t second = NextWait();
  terminal_.Type("1").Line("-90");
  const std::size_t third = NextWait();
  terminal_.Type("3");
  const std::size_t thickness_prompt = NextWait();
  terminal_.Line("0.5").Line("2").Line("180");
  const std::size_t fourth = NextWait();
  terminal_.Enter();

  BendAllowanceCalculator(console_);

  ExpectScreen(Shot(first),
               AllowanceResults(" 0.0600", " 0.0300", " 90.0000", " 0.0892"));
  ExpectScreen(Shot(after_wrong_key),
               AllowanceResults(" 0.0600", " 0.0300", " 90.0000", " 0.0892"));
  EXPECT_EQ(terminal_.bells(), std::vector<std::size_t>{first + 1});
  // Thickness and radius are typed from column 34, the angle from 36.
  EXPECT_EQ(Row(Shot(radius_typed), 8), At(9, "    INSIDE BEND RADIUS = 1"));
  EXPECT_EQ(Row(Shot(angle_typed), 8), At(9, "    MOVING ANGLE OF BEND = 90"));
  // "2" kept the thickness and chose the factor again from the new radius.
  ExpectScreen(Shot(second),
               AllowanceResults(" 0.0600", " 1.0000", " 90.0000", " 1.6178"));
  ExpectScreen(Shot(third),
               AllowanceResults(" 0.0600", " 1.0000", "270.0000", " 4.8533"));
  EXPECT_EQ(Row(Shot(thickness_prompt), 8), At(9, "    MATERIAL THICKNESS = "));
  ExpectScreen(Shot(fourth),
               AllowanceResults(" 0.5000", " 2.0000", "180.0000", " 7.0662"));
  ExpectLeftWholeScreenCleared(console_);
}

// Radius calculator.

const Rows kRadiusTitle = {
    {1, Padded("                             ╔══════════════════════╗")},
    {2, Padded("                             ║  RADIUS CALCULATION  ║")},
    {3, Padded("                             ╚══════════════════════╝")},
    {4,
     Padded(
         "             NOTE: This calculation will work only with 90° K-FACTORS")},
};

Rows RadiusResults(std::string_view T, std::string_view K, std::string_view R) {
  return Merged(
      kRadiusTitle,
      {
          {9, At(11, "   MATERIAL THICKNESS = " + std::string(T))},
          {10, At(11, "   90 DEGREE K-FACTOR = " + std::string(K))},
          {12, At(11, "          BEND RADIUS = " + std::string(R))},
          {19,
           Padded(
               "                     ╔═════════════ SUB MENU ═════════════╗")},
          {20,
           Padded(
               "                     ║       <1>    Restart               ║")},
          {21,
           Padded(
               "                     ║     <ENTER>  EXIT TO MAIN MENU     ║")},
          {22,
           Padded(
               "                     ╚════════════════════════════════════╝")},
      });
}

TEST_F(BendCalculatorTest, RadiusScreensPlainNumberAndSingleRestart) {
  terminal_.Line("0.06").Type("1/8");
  const std::size_t fraction_typed = NextWait();
  terminal_.Enter();
  const std::size_t redo = NextWait();
  terminal_.Line("0.0909");
  const std::size_t first = NextWait();
  terminal_.Type("2").Type("3");
  const std::size_t after_wrong_keys = NextWait();
  terminal_.Type("1");
  const std::size_t thickness_prompt = NextWait();
  terminal_.Line("0.125").Line("0.269625");
  const std::size_t second = NextWait();
  terminal_.Esc();

  RadiusCalculator(console_);

  ExpectScreen(
      Shot(fraction_typed),
      Merged(kRadiusTitle, {{8, At(9, "          90° K-FACTOR = 1/8")}}));
  // Not a plain number: refused, and asked again at column 1 below.
  ExpectScreen(Shot(redo), Merged(kRadiusTitle,
                                  {{8, At(9, "          90° K-FACTOR = 1/8")},
                                   {10, Padded("Redo from start")},
                                   {11, Padded("          90° K-FACTOR = ")}}));
  ExpectScreen(Shot(first), RadiusResults(" 0.0600", " 0.0909", " 0.0300"));
  ExpectScreen(Shot(after_wrong_keys),
               RadiusResults(" 0.0600", " 0.0909", " 0.0300"));
  EXPECT_EQ(terminal_.bells(),
            (std::vector<std::size_t>{first + 1, first + 2}));
  // "1" starts again from the thickness.
  ExpectScreen(Shot(thickness_prompt),
               Merged(kRadiusTitle, {{8, At(9, "    MATERIAL THICKNESS = ")}}));
  ExpectScreen(Shot(second), RadiusResults(" 0.1250", " 0.2696", " 0.2500"));
  ExpectLeftWholeScreenCleared(console_);
}

}  // namespace
}  // namespace veldrak
