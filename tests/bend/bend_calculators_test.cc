#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "bend/bend_allowance_calculator.h"
#include "bend/k_factor_calculator.h"
#include "bend/radius_calculator.h"
#include "console/console.h"
#include "console/keys.h"
#include "math/fault.h"
#include "support/screen_expect.h"
#include "support/script_terminal.h"

namespace veldrak {
namespace {

using support::At;
using support::Block;
using support::ExpectCursor;
using support::ExpectLeftWholeScreenCleared;
using support::ExpectRows;
using support::ExpectScreen;
using support::Merged;
using support::Padded;
using support::Rows;
using support::ScriptTerminal;

class BendCalculatorTest : public ::testing::Test {
 protected:
  ScriptTerminal terminal_;
  Console console_{terminal_};
};

// K-factor calculator.

const Rows kKFactorTitle =
    Block(1, {Padded("                          ╔═════════════════════════╗"),
              Padded("                          ║   K-FACTOR CALCULATOR   ║"),
              Padded("                          ╚═════════════════════════╝")});
const Rows kKFactorSubMenu =
    Block(17, {
                  At(20, "╔═══════════════ SUB MENU ════════════════╗"),
                  At(20, "║    <1>    New Angle                     ║"),
                  At(20, "║    <2>    New Radius & Angle            ║"),
                  At(20, "║    <3>    New Material, Radius & Angle  ║"),
                  At(20, "║  <ENTER>  EXIT TO MAIN MENU             ║"),
                  At(20, "╚═════════════════════════════════════════╝"),
              });
const Rows kKFactorFrame = Merged(kKFactorTitle, kKFactorSubMenu);

Rows KFactorInputs(std::string_view T, std::string_view R, std::string_view A) {
  return {
      {8, At(9, "    MATERIAL THICKNESS =  " + std::string(T))},
      {9, At(9, "           BEND RADIUS =  " + std::string(R))},
      {10, At(9, "            BEND ANGLE = " + std::string(A))},
  };
}

TEST_F(BendCalculatorTest, KFactorScreensRestartsAndWrongKeys) {
  terminal_.Line("0.06").Line("0.03").Type("120").Mark("angle typed").Enter();
  terminal_.Mark("first results").Type("4").Mark("after 4").Type("a");
  terminal_.Mark("after a").Key(keys::kUp).Mark("after wrong keys");
  terminal_.Type("1").Mark("angle prompt");
  // 180 degrees and more: zeros, not the 120-degree values above.
  terminal_.Line("-90").Mark("reflex");
  terminal_.Type("2").Line("0.25").Line("90").Mark("right angle");
  terminal_.Type("3").Mark("thickness prompt");
  terminal_.Line("0.5").Line("0.5").Line("170").Mark("overflow").Esc();

  KFactorCalculator(console_);

  // The typed angle starts in column 35, one right of the other entries.
  ExpectScreen(
      terminal_.At("angle typed"),
      Merged({{8, At(9, "            BEND ANGLE =  120")}}, kKFactorTitle));

  const Rows first_results = Merged(
      kKFactorFrame,
      Merged(
          KFactorInputs(" 0.0600", " 0.0300", "120.0000"),
          {{12,
            At(9,
               "              K-FACTOR =   0.1929    X = 0.1559   X-(R+T) = 0.0659")},
           {13, At(46, "Z = 0.1039")}}));
  ExpectScreen(terminal_.At("first results"), first_results);
  ExpectCursor(terminal_.At("first results"), 25, 1);
  ExpectScreen(terminal_.At("after wrong keys"), first_results);
  // Each wrong key rang once.
  EXPECT_EQ(terminal_.BellsBetween("first results", "after 4"), 1u);
  EXPECT_EQ(terminal_.BellsBetween("after 4", "after a"), 1u);
  EXPECT_EQ(terminal_.BellsBetween("after a", "after wrong keys"), 1u);

  // "1" asks for the angle only.
  ExpectScreen(
      terminal_.At("angle prompt"),
      Merged(kKFactorTitle, {{8, At(9, "            BEND ANGLE =  ")}}));
  ExpectScreen(
      terminal_.At("reflex"),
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
      terminal_.At("right angle"),
      Merged(kKFactorFrame,
             Merged(KFactorInputs(" 0.0600", " 0.2500", " 90.0000"),
                    {{12, At(9, "              K-FACTOR =   0.1851")}})));
  ExpectRows(terminal_.At("thickness prompt"),
             {{8, At(9, "    MATERIAL THICKNESS = ")}});
  // X and X-(R+T) too wide for their field; the labels still line up.
  ExpectScreen(
      terminal_.At("overflow"),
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
  terminal_.Line("0.06").Line("0.03").Line("90").Mark("first");
  terminal_.Type("4").Mark("after wrong key");
  terminal_.Type("2").Type("1").Mark("radius typed");
  terminal_.Enter().Type("90").Mark("angle typed");
  terminal_.Enter().Mark("second");
  terminal_.Type("1").Line("-90").Mark("third");
  terminal_.Type("3").Mark("thickness prompt");
  terminal_.Line("0.5").Line("2").Line("180").Mark("fourth");
  terminal_.Enter();

  BendAllowanceCalculator(console_);

  ExpectScreen(terminal_.At("first"),
               AllowanceResults(" 0.0600", " 0.0300", " 90.0000", " 0.0892"));
  ExpectScreen(terminal_.At("after wrong key"),
               AllowanceResults(" 0.0600", " 0.0300", " 90.0000", " 0.0892"));
  // One bell, for the wrong key only.
  EXPECT_EQ(terminal_.bells().size(), 1u);
  EXPECT_EQ(terminal_.BellsBetween("first", "after wrong key"), 1u);
  // Thickness and radius are typed from column 34, the angle from 36.
  ExpectRows(terminal_.At("radius typed"),
             {{8, At(9, "    INSIDE BEND RADIUS = 1")}});
  ExpectRows(terminal_.At("angle typed"),
             {{8, At(9, "    MOVING ANGLE OF BEND = 90")}});
  // "2" kept the thickness and chose the factor again from the new radius.
  ExpectScreen(terminal_.At("second"),
               AllowanceResults(" 0.0600", " 1.0000", " 90.0000", " 1.6178"));
  ExpectScreen(terminal_.At("third"),
               AllowanceResults(" 0.0600", " 1.0000", "270.0000", " 4.8533"));
  ExpectRows(terminal_.At("thickness prompt"),
             {{8, At(9, "    MATERIAL THICKNESS = ")}});
  ExpectScreen(terminal_.At("fourth"),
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
  terminal_.Line("0.06").Type("1/8").Mark("fraction typed");
  terminal_.Enter().Mark("redo");
  terminal_.Line("0.0909").Mark("first");
  terminal_.Type("2").Mark("after 2").Type("3").Mark("after wrong keys");
  terminal_.Type("1").Mark("thickness prompt");
  terminal_.Line("0.125").Line("0.269625").Mark("second");
  terminal_.Esc();

  RadiusCalculator(console_);

  ExpectScreen(
      terminal_.At("fraction typed"),
      Merged(kRadiusTitle, {{8, At(9, "          90° K-FACTOR = 1/8")}}));
  // Not a plain number: refused, and asked again at column 1 below.
  ExpectScreen(
      terminal_.At("redo"),
      Merged(kRadiusTitle, {{8, At(9, "          90° K-FACTOR = 1/8")},
                            {10, Padded("Redo from start")},
                            {11, Padded("          90° K-FACTOR = ")}}));
  ExpectScreen(terminal_.At("first"),
               RadiusResults(" 0.0600", " 0.0909", " 0.0300"));
  ExpectScreen(terminal_.At("after wrong keys"),
               RadiusResults(" 0.0600", " 0.0909", " 0.0300"));
  // Each wrong key rang once, and nothing else did.
  EXPECT_EQ(terminal_.bells().size(), 2u);
  EXPECT_EQ(terminal_.BellsBetween("first", "after 2"), 1u);
  EXPECT_EQ(terminal_.BellsBetween("after 2", "after wrong keys"), 1u);
  // "1" starts again from the thickness.
  ExpectScreen(terminal_.At("thickness prompt"),
               Merged(kRadiusTitle, {{8, At(9, "    MATERIAL THICKNESS = ")}}));
  ExpectScreen(terminal_.At("second"),
               RadiusResults(" 0.1250", " 0.2696", " 0.2500"));
  ExpectLeftWholeScreenCleared(console_);
}

}  // namespace
}  // namespace veldrak
