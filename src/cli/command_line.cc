#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <utility>

#include "cli/calculators.h"
#include "cli/formats.h"
#include "console/number.h"
#include "entry/evaluate_entry.h"
#include "math/fault.h"

namespace veldrak::cli {

bool SplitWords(std::string_view line, std::vector<std::string>& words) {
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    if (pos == line.size() || line[pos] == '#') return true;
    std::string word;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') {
      const char ch = line[pos++];
      if (ch != '"' && ch != '\'') {
        word += ch;
        continue;
      }
      const std::size_t close = line.find(ch, pos);
      if (close == std::string_view::npos) return false;
      word.append(line.substr(pos, close - pos));
      pos = close + 1;
    }
    words.push_back(std::move(word));
  }
}

namespace {

constexpr std::string_view kFormats = "[--json | --csv] ";

// A command that cannot run: a usage error (2), or a value or calculation
// it cannot take (1).
struct CommandError {
  int status;
  std::string message;
};

CommandError UsageError(std::string message) { return {2, std::move(message)}; }

std::string Quoted(std::string_view name, std::string_view entry) {
  return std::string(name) + " \"" + std::string(entry) + "\"";
}

// The typed values of one command, each evaluated as its prompt would,
// kept for the output and named in any error.
class Entries {
 public:
  double Value(std::string name, const std::string& entry) {
    const Evaluation evaluation = EvaluateText(entry);
    for (EntryWarning warning : evaluation.warnings) {
      std::string_view text = EntryWarningText(warning);
      text.remove_prefix(text.find_first_not_of(' '));
      warnings.push_back(Quoted(name, entry) + ": " + std::string(text));
    }
    if (evaluation.fault) {
      throw CommandError{1, Quoted(name, entry) + ": " +
                                std::string(FaultMessage(*evaluation.fault))};
    }
    inputs.push_back({std::move(name), entry, evaluation.value});
    return evaluation.value;
  }

  // One plain number, as the 90-degree K-factor prompt takes it.
  double PlainNumber(std::string name, const std::string& entry) {
    const ScannedNumber number = ScanNumber(entry);
    if (number.overflow)
      throw CommandError{1, Quoted(name, entry) + ": Overflow"};
    if (entry.find_first_not_of(" \t\n\r", number.length) !=
        std::string::npos) {
      throw CommandError{
          1, Quoted(name, entry) + ": Redo from start (a plain number only)"};
    }
    inputs.push_back({std::move(name), entry, number.value});
    return number.value;
  }

  void Word(std::string name, const std::string& entry) {
    inputs.push_back({std::move(name), entry, std::nullopt});
  }

  std::string Named(std::string_view name) const {
    for (const Input& input : inputs) {
      if (input.name == name) return Quoted(name, input.entry);
    }
    return std::string(name);
  }

  std::vector<Input> inputs;
  std::vector<std::string> warnings;
};

// The words of one command as CLI11 fills them; cleared before each parse.
struct Words {
  std::string T, R, A, K, D, S, pattern, gauge, material, file;
  std::vector<std::string> list;
  bool right = false, json = false, csv = false;
};

struct Command {
  std::string usage;    // after "veldrak [--json | --csv] "
  std::string example;  // the words of a worked example
  std::function<Calculation(Entries&)> run;  // empty: a group of commands
};

}  // namespace

struct CommandLine::Parser {
  Parser();

  CLI::App* Add(CLI::App& parent, std::string name, std::string description,
                Command command);
  // A command of three values in a row, each also a long option.
  struct ValueSpec {
    const char* name;
    std::string* target;
    const char* description;
  };
  void AddThreeValues(const char* name, const char* description,
                      const char* example, std::array<ValueSpec, 3> values,
                      Calculation (*calculate)(double, double, double));
  void AddDevelop();
  // Each command goes into the parser when it is first named, so that one
  // calculation builds only its own.
  void Define(std::string name, std::function<void()> build) {
    definitions.emplace_back(std::move(name), std::move(build));
  }
  // The command of that name, built; nullptr when there is none.
  CLI::App* Build(const std::string& name) {
    for (auto& [defined, build] : definitions) {
      if (defined != name) continue;
      if (build) std::exchange(build, nullptr)();
      return app.get_subcommand(name);
    }
    return nullptr;
  }
  std::vector<std::pair<std::string, std::function<void()>>> definitions;
  Calculation Develop(PartSizeMethod method, Entries& entries) const;
  Calculation Triangle(Entries& entries) const;

  // Parses one command's words: the command (or group) they name.
  const CLI::App* Parse(const std::vector<std::string>& words);
  Calculation Calculate(const CLI::App* command, Entries& entries);
  // A worked example for the help texts.
  Calculation Example(std::string_view line);
  const CLI::App* Deepest() const;
  std::string Path(const CLI::App* command) const;
  std::string Usage(const CLI::App* command) const;
  std::string Help(const CLI::App* command);
  // One command, or one batch line (`line` > 0, written in `format`).
  int RunOne(const std::vector<std::string>& words, int line, Format format,
             CsvWriter& csv, Output& out, Output& err, std::istream& in);
  int Batch(const std::string& source, Format format, Output& out, Output& err,
            std::istream& in);

  CLI::App app{"VELDRAK"};
  Words w;
  std::map<const CLI::App*, Command> commands;
  CLI::App* batch = nullptr;
};

namespace {

std::string Upper(std::string text) {
  for (char& ch : text) ch = ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
  return text;
}

// A value by position or by its long option (--thickness).
void Value(CLI::App* command, const std::string& name, std::string& target,
           const std::string& description) {
  command->add_option(name + ",--" + name, target, description)->required();
}

}  // namespace

CLI::App* CommandLine::Parser::Add(CLI::App& parent, std::string name,
                                   std::string description, Command command) {
  CLI::App* sub =
      parent.add_subcommand(std::move(name), std::move(description));
  sub->fallthrough();  // --json and --csv after the command's values
  commands[sub] = std::move(command);
  return sub;
}

CommandLine::Parser::Parser() {
  app.set_help_flag("--help", "show how to use a command");
  app.require_subcommand(1);
  CLI::Option* json =
      app.add_flag("--json", w.json,
                   "one JSON object per calculation: every entry and every "
                   "value shown, its text and its full-precision value");
  CLI::Option* csv = app.add_flag(
      "--csv", w.csv, "comma-separated rows, one per result, under a header");
  json->excludes(csv);

  Define("k-factor", [this] {
    AddThreeValues("k-factor",
                   "The K-factor of one bend (the length it takes off the sum "
                   "of the outside dimensions), with X and Z, and X-(R+T) over "
                   "90 degrees.",
                   "k-factor 0.06 0.03 120",
                   {{{"thickness", &w.T, "material thickness (length)"},
                     {"radius", &w.R, "inside bend radius (length)"},
                     {"angle", &w.A,
                      "bend angle (degrees; a negative angle has 360 added)"}}},
                   KFactorCalculation);
  });

  Define("bend-allowance", [this] {
    AddThreeValues(
        "bend-allowance",
        "The bend allowance of one bend: the length of the neutral axis "
        "through it. The neutral axis lies at 0.4469 T under an inside radius "
        "of 1, at 0.4985 T from 1 on, so lengths are in inches.",
        "bend-allowance 0.06 0.03 90",
        {{{"thickness", &w.T, "material thickness (inches)"},
          {"radius", &w.R, "inside bend radius (inches)"},
          {"angle", &w.A,
           "moving angle of the bend (degrees; a negative angle has 360 "
           "added)"}}},
        BendAllowanceCalculation);
  });

  Define("radius", [this] {
    CLI::App* c = Add(
        app, "radius", "The bend radius that gives a known 90-degree K-factor.",
        {"THICKNESS K-FACTOR", "radius 0.06 0.0909", [this](Entries& e) {
           const double T = e.Value("thickness", w.T);
           return RadiusCalculation(T, e.PlainNumber("k-factor", w.K));
         }});
    Value(c, "thickness", w.T, "material thickness (length)");
    Value(
        c, "k-factor", w.K,
        "K-factor of a 90-degree bend (length; a plain number, no arithmetic)");
  });

  Define("develop", [this] { AddDevelop(); });

  Define("triangle", [this] {
    CLI::App* c =
        Add(app, "triangle",
            "A triangle from its known sides and angles, named as on the "
            "diagram: side a lies opposite angle A, b opposite B, c opposite "
            "C. Oblique: any three with a side among them; two sides and an "
            "angle opposite one of them give both triangles where two exist. "
            "With --right the right angle is A, so a is the hypotenuse: any "
            "two of a, b, c, B, C with a side among them.",
            {"[--right] NAME=VALUE...", "triangle a=7 b=5 c=6",
             [this](Entries& e) { return Triangle(e); }});
    c->add_option("values", w.list,
                  "known values as a=7, B=30 (sides in any one length unit, "
                  "angles in degrees)")
        ->required();
    c->add_flag("--right", w.right, "a right triangle, the right angle at A");
  });

  Define("countersink", [this] {
    AddThreeValues(
        "countersink",
        "The largest thru-hole under a countersink: the diameter its cone "
        "reaches on the far side of the sheet (0 where it closes inside).",
        "countersink 0.125 82 0.5",
        {{{"thickness", &w.T, "material thickness (length)"},
          {"angle", &w.A, "included angle of the countersink (degrees)"},
          {"diameter", &w.D, "countersink diameter at the surface (length)"}}},
        CountersinkCalculation);
  });

  Define("open-area", [this] {
    CLI::App* c =
        Add(app, "open-area",
            "The open area of perforated sheet in percent: round holes on a "
            "square grid, or staggered at 60 degrees.",
            {"square|staggered DIAMETER DISTANCE", "open-area square 0.25 0.5",
             [this](Entries& e) {
               e.Word("pattern", w.pattern);
               const double D = e.Value("diameter", w.D);
               return OpenAreaCalculation(w.pattern == "staggered", D,
                                          e.Value("distance", w.S));
             }});
    c->add_option("pattern,--pattern", w.pattern, "square or staggered")
        ->required()
        ->check(CLI::IsMember({"square", "staggered"}));
    Value(c, "diameter", w.D, "hole diameter (length)");
    Value(c, "distance", w.S, "distance between hole centres (same unit)");
  });

  Define("mm", [this] {
    CLI::App* c = Add(app, "mm", "Millimetres to inches, each value in turn.",
                      {"VALUE...", "mm 25.4", [this](Entries& e) {
                         std::vector<double> values;
                         for (std::size_t i = 0; i < w.list.size(); ++i) {
                           values.push_back(e.Value(
                               "value " + std::to_string(i + 1), w.list[i]));
                         }
                         return MetricCalculation(values);
                       }});
    c->add_option("values", w.list, "millimetres")->required();
  });

  Define("gauge", [this] {
    CLI::App* c =
        Add(app, "gauge",
            "Sheet thickness by gauge for steel, aluminum and stainless, in "
            "decimal inches: the whole table, or one gauge.",
            {"[GAUGE] [--material steel|aluminum|stainless]", "gauge 16",
             [this](Entries& e) {
               std::optional<std::string_view> gauge, material;
               if (!w.gauge.empty()) e.Word("gauge", w.gauge), gauge = w.gauge;
               if (!w.material.empty()) {
                 e.Word("material", w.material);
                 material = w.material;
               }
               return GaugeCalculation(gauge, material);
             }});
    c->add_option("gauge", w.gauge,
                  "a gauge of the table: 28 ... 7, 1/8, 3/16, 1/4")
        ->check(CLI::IsMember(GaugeNames()));
    c->add_option("--material", w.material, "one material's column only")
        ->check(CLI::IsMember(MaterialNames()));
  });

  Define("batch", [this] {
    batch = Add(app, "batch",
                "One command a line, the same words as after \"veldrak\"; "
                "\"#\" begins a comment, blank lines are skipped. One result "
                "a line comes out in the chosen format; a bad line is told on "
                "standard error with its number and the lines after it still "
                "run, and the exit status is then 1.",
                {"[FILE | -]", "", {}});
    batch->add_option("file", w.file,
                      "the lines to run (default: -, standard input)");
  });
}

void CommandLine::Parser::AddThreeValues(
    const char* name, const char* description, const char* example,
    std::array<ValueSpec, 3> values,
    Calculation (*calculate)(double, double, double)) {
  std::string usage;
  for (const ValueSpec& value : values) {
    usage += (usage.empty() ? "" : " ") + Upper(value.name);
  }
  CLI::App* command = Add(app, name, description,
                          {usage, example, [values, calculate](Entries& e) {
                             double x[3];
                             for (int i = 0; i < 3; ++i) {
                               x[i] =
                                   e.Value(values[i].name, *values[i].target);
                             }
                             return calculate(x[0], x[1], x[2]);
                           }});
  for (const ValueSpec& value : values) {
    Value(command, value.name, *value.target, value.description);
  }
}

void CommandLine::Parser::AddDevelop() {
  CLI::App* develop =
      Add(app, "develop",
          "The developed (flat) length of a formed part, by one of the five "
          "methods of the part size screens. The part is typed as on its "
          "drawing: the flanges in order, and between them each bend as "
          "RADIUS@ANGLE where the method takes a bend per bend. The running "
          "values of each step come out as the screen shows them, then the "
          "developed length. Lengths in inches for the bend allowance methods "
          "(the neutral axis factor steps at a radius of 1), in any one unit "
          "for the K-factor methods; angles in degrees.",
          {"METHOD THICKNESS ...",
           "develop multiple-k 0.06 2 0.06@90 3 0.12@45 1.5",
           {}});
  develop->require_subcommand(1);

  struct MethodSpec {
    const char* name;
    const char* alias;
    PartSizeMethod method;
    const char* description;
    const char* usage;
    const char* example;
  };
  const MethodSpec methods[] = {
      {"single-k", "1", PartSizeMethod::kSingleK,
       "One K-factor for every bend: the outside dimensions of the flanges "
       "(DISTANCE TO BEND), each less one K-factor, one given back at the end.",
       "THICKNESS RADIUS ANGLE DISTANCE...",
       "develop single-k 0.06 0.06 90 2 3"},
      {"multiple-k", "2", PartSizeMethod::kMultipleK,
       "A K-factor per bend: the outside dimensions of the flanges with the "
       "radius and angle of each bend between them.",
       "THICKNESS DISTANCE [RADIUS@ANGLE DISTANCE]...",
       "develop multiple-k 0.06 2 0.06@90 3 0.12@45 1.5"},
      {"single-ba", "3", PartSizeMethod::kSingleBendAllowance,
       "One bend allowance for every bend: the flat lengths of the flanges "
       "up to where the bend radius begins, each with one bend allowance, "
       "one taken back at the end.",
       "THICKNESS RADIUS ANGLE DISTANCE...",
       "develop single-ba 0.06 0.06 90 2 3"},
      {"multiple-ba", "4", PartSizeMethod::kMultipleBendAllowance,
       "A bend allowance per bend: the flat lengths of the flanges with the "
       "inside radius and moving angle of each bend between them.",
       "THICKNESS DISTANCE [RADIUS@ANGLE DISTANCE]...",
       "develop multiple-ba 0.06 2 0.06@90 3 0.12@45 1.5"},
      {"mixed", "5", PartSizeMethod::kMixed,
       "Bend allowance and K-factor steps mixed: each flange with the bend "
       "after it as k:RADIUS@ANGLE (its outside dimension less the K-factor) "
       "or ba:RADIUS@ANGLE (its flat length with the bend allowance), then "
       "the distance to the end.",
       "THICKNESS [DISTANCE k:RADIUS@ANGLE|ba:RADIUS@ANGLE]... DISTANCE",
       "develop mixed 0.06 2 k:0.06@90 3 ba:0.06@90 1.5"},
  };
  for (const MethodSpec& spec : methods) {
    const PartSizeMethod method = spec.method;
    CLI::App* m =
        Add(*develop, spec.name, spec.description,
            {std::string("develop ") + spec.name + " " + spec.usage,
             spec.example, [this, method, name = spec.name](Entries& e) {
               e.Word("method", name);
               return Develop(method, e);
             }});
    m->alias(spec.alias);
    Value(m, "thickness", w.T, "material thickness");
    const bool single = method == PartSizeMethod::kSingleK ||
                        method == PartSizeMethod::kSingleBendAllowance;
    if (single) {
      Value(m, "radius", w.R, "inside bend radius of every bend");
      Value(m, "angle", w.A, "bend angle of every bend (degrees)");
      m->add_option("distances", w.list, "the flanges, in order")->required();
    } else {
      m->add_option("part", w.list,
                    "the flanges in order, the bends between them")
          ->required();
    }
  }
}

namespace {

// "0.06@90" (and "k:0.06@90" in a mixed part) as a bend.
Bend ReadBend(Entries& e, const std::string& word, std::size_t number,
              bool mixed) {
  const std::string name = "bend " + std::to_string(number);
  std::string rest = word;
  Bend bend;
  if (mixed) {
    if (rest.starts_with("k:")) {
      bend.method = Method::kKFactor;
    } else if (rest.starts_with("ba:")) {
      bend.method = Method::kBendAllowance;
    } else {
      throw UsageError(Quoted(name, word) +
                       ": a bend of a mixed part is k:RADIUS@ANGLE or "
                       "ba:RADIUS@ANGLE");
    }
    rest.erase(0, rest.find(':') + 1);
  }
  const std::size_t at = rest.find('@');
  if (at == std::string::npos || rest.find('@', at + 1) != std::string::npos) {
    throw UsageError(Quoted(name, word) + ": a bend is RADIUS@ANGLE");
  }
  bend.R = e.Value("radius " + std::to_string(number), rest.substr(0, at));
  bend.A = e.Value("angle " + std::to_string(number), rest.substr(at + 1));
  return bend;
}

}  // namespace

Calculation CommandLine::Parser::Develop(PartSizeMethod method,
                                         Entries& e) const {
  const double T = e.Value("thickness", w.T);
  std::vector<Flange> flanges;
  Bend one_bend;
  const bool single = method == PartSizeMethod::kSingleK ||
                      method == PartSizeMethod::kSingleBendAllowance;
  const bool mixed = method == PartSizeMethod::kMixed;
  if (single) {
    one_bend.R = e.Value("radius", w.R);
    one_bend.A = e.Value("angle", w.A);
  } else if (w.list.size() % 2 == 0) {
    throw UsageError("the part ends with a distance, not a bend");
  }
  for (std::size_t i = 0; i < w.list.size(); ++i) {
    const bool bend = !single && i % 2 == 1;
    const std::size_t number = single ? i + 1 : i / 2 + 1;
    if (bend) {
      flanges.back().bend = ReadBend(e, w.list[i], number, mixed);
      // The screens end a list of bends at a radius of 0.
      if (!mixed && flanges.back().bend->R == 0) {
        throw CommandError{1, e.inputs.end()[-2].name + " \"" +
                                  e.inputs.end()[-2].entry +
                                  "\": a radius of 0 would end the part"};
      }
      continue;
    }
    const std::string name = "distance " + std::to_string(number);
    const double D = e.Value(name, w.list[i]);
    // The screens end a list of flanges at a distance of 0.
    if (!mixed && D == 0) {
      throw CommandError{
          1, Quoted(name, w.list[i]) + ": a distance of 0 would end the part"};
    }
    flanges.push_back({D, std::nullopt});
  }
  Calculation calculation = DevelopCalculation(method, T, one_bend, flanges);
  return calculation;
}

Calculation CommandLine::Parser::Triangle(Entries& e) const {
  const std::string names = w.right ? "abcBC" : "abcABC";
  std::vector<Known> known;
  bool side = false;
  for (const std::string& word : w.list) {
    const std::size_t equals = word.find('=');
    if (equals != 1 || names.find(word[0]) == std::string::npos) {
      throw UsageError(
          "\"" + word + "\": a known value is NAME=VALUE, NAME one of " +
          (w.right ? "a b c B C (A is the right angle)" : "a b c A B C"));
    }
    const char name = word[0];
    for (const Known& k : known) {
      if (k.name == name) {
        throw UsageError(std::string(1, name) + " is given twice");
      }
    }
    const bool is_side = name >= 'a';
    const std::string what = std::string(is_side ? "side " : "angle ") + name;
    double value = e.Value(what, word.substr(2));
    if (is_side && value < 0) value = -value;  // as the screens take a side
    if (value <= 0) {
      throw CommandError{1, Quoted(what, word.substr(2)) +
                                ": a known value is greater than 0"};
    }
    side = side || is_side;
    known.push_back({name, value});
  }
  const std::size_t needed = w.right ? 2 : 3;
  if (known.size() != needed || !side) {
    throw UsageError(std::string(w.right ? "a right triangle takes two "
                                         : "a triangle takes three ") +
                     "known values with a side among them");
  }
  return TriangleCalculation(w.right, known);
}

const CLI::App* CommandLine::Parser::Deepest() const {
  const CLI::App* command = &app;
  for (;;) {
    const std::vector<CLI::App*> parsed = command->get_subcommands();
    if (parsed.empty()) return command;
    command = parsed.front();
  }
}

std::string CommandLine::Parser::Path(const CLI::App* command) const {
  std::string path;
  for (; command != nullptr && command != &app;
       command = command->get_parent()) {
    path =
        path.empty() ? command->get_name() : command->get_name() + " " + path;
  }
  return path;
}

std::string CommandLine::Parser::Usage(const CLI::App* command) const {
  const auto found = commands.find(command);
  if (found == commands.end()) {
    return "Usage: veldrak                  (the full-screen calculator)\n"
           "       veldrak [--json | --csv] COMMAND VALUE...\n"
           "       veldrak [--json | --csv] batch [FILE | -]\n"
           "       veldrak --version\n";
  }
  std::string usage = found->second.usage;
  if (command->get_parent() != &app)
    return "Usage: veldrak " + std::string(kFormats) + usage + "\n";
  return "Usage: veldrak " + std::string(kFormats) + command->get_name() + " " +
         usage + "\n";
}

namespace {

// `text` folded at blanks to lines of at most 76 columns after `indent`.
std::string Folded(std::string_view text, std::size_t indent) {
  std::string out, line;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(pos, end - pos);
    if (!line.empty() && indent + line.size() + 1 + word.size() > 76) {
      out += std::string(indent, ' ') + line + '\n';
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    pos = end + 1;
  }
  if (!line.empty()) out += std::string(indent, ' ') + line + '\n';
  return out;
}

}  // namespace

std::string CommandLine::Parser::Help(const CLI::App* command) {
  std::string help = Usage(command) + '\n';
  if (command == &app) {
    help +=
        "VELDRAK 7.0: K-factor, bend allowance, part size development,\n"
        "trigonometry and shop utilities for sheet-metal work.\n"
        "\n"
        "Without arguments it is the full-screen calculator: run it in a\n"
        "terminal of at least 80 x 25 and choose from the main menu with one\n"
        "key; Q, ENTER or ESC quits. With a command it does one calculation\n"
        "and prints the values its screen shows, without the terminal.\n"
        "\nCommands:\n";
    for (const auto& [name_, build] : definitions) {
      const CLI::App* sub = Build(name_);
      // The first sentence.
      std::string description = sub->get_description();
      const std::size_t stop = description.find(". ");
      if (stop != std::string::npos) description.resize(stop + 1);
      std::string name = "  " + sub->get_name();
      name.resize(18, ' ');
      help += name + Folded(description, 18).substr(18);
    }
    help +=
        "\nFormats (before or after the command):\n"
        "  --json          " +
        Folded(app.get_option("--json")->get_description(), 18).substr(18) +
        "  --csv           " +
        Folded(app.get_option("--csv")->get_description(), 18).substr(18) +
        "\nEvery value takes a number or shop arithmetic, as the screens' "
        "prompts do:\n"
        "3/8+1/16, \"1 1/2\" (one and a half), 2*0.06. \"veldrak COMMAND "
        "--help\" names\n"
        "a command's values, their units and a worked example; man veldrak "
        "tells more.\n"
        "\nExit status: 0 done; 1 a fault in a value or a calculation, a "
        "value refused,\n"
        "no triangle, a failed batch line or a failed write; 2 a usage "
        "error.\n"
        "\n"
        "  --help     show this text\n"
        "  --version  show the version\n";
    return help;
  }
  help += Folded(command->get_description(), 0);
  const std::vector<const CLI::Option*> options = command->get_options(
      [](const CLI::Option* option) { return option->get_name() != "--help"; });
  const std::vector<const CLI::App*> methods = command->get_subcommands({});
  if (!methods.empty()) {
    help += "\nMethods (by name or number):\n";
    for (const CLI::App* method : methods) {
      help += "  " + method->get_aliases().front() + "  " +
              commands.at(method).usage + "\n" +
              Folded(method->get_description(), 6);
    }
  }
  if (!options.empty()) {
    help += command == batch
                ? "\nArguments:\n"
                : "\nValues (each a number or shop arithmetic such as "
                  "3/8+1/16 or \"1 1/2\"):\n";
    for (const CLI::Option* option : options) {
      std::string names = "  ";
      if (option->get_positional()) names += Upper(option->get_name(true));
      for (const std::string& lname : option->get_lnames()) {
        names += (names.size() > 2 ? ", --" : "--") + lname;
      }
      if (names.size() < 26) {
        names.resize(26, ' ');
        help += names + Folded(option->get_description(), 26).substr(26);
      } else {
        help += names + '\n' + Folded(option->get_description(), 26);
      }
    }
  }
  if (command == batch) {
    help +=
        "\nExample:\n  $ printf 'k-factor 0.06 0.03 90\\nmm 25.4\\n' | veldrak batch\n";
    for (const char* line : {"k-factor 0.06 0.03 90", "mm 25.4"}) {
      help += "  " + TextLine(Example(line));
    }
    return help;
  }
  const std::string& example = commands.at(command).example;
  help += "\nExample:\n  $ veldrak " + example + "\n";
  const std::string shown = TextBlock(Example(example));
  for (std::size_t pos = 0; pos < shown.size();) {
    const std::size_t end = shown.find('\n', pos);
    help += (end == pos ? "" : "  ") + shown.substr(pos, end - pos) + '\n';
    pos = end + 1;
  }
  return help;
}

const CLI::App* CommandLine::Parser::Parse(
    const std::vector<std::string>& words) {
  w = {};
  std::vector<std::string> reversed(words.rbegin(), words.rend());
  app.parse(reversed);
  return Deepest();
}

Calculation CommandLine::Parser::Calculate(const CLI::App* command,
                                           Entries& entries) {
  Calculation calculation = commands.at(command).run(entries);
  calculation.inputs = std::move(entries.inputs);
  return calculation;
}

Calculation CommandLine::Parser::Example(std::string_view line) {
  std::vector<std::string> words;
  SplitWords(line, words);
  Build(words.front());
  Entries entries;
  return Calculate(Parse(words), entries);
}

namespace {

// The command (or method) of `group` that `word` names, by name or alias.
const CLI::App* Named(const CLI::App& group, const std::string& word) {
  for (const CLI::App* sub : group.get_subcommands({})) {
    if (sub->check_name(word)) return sub;
  }
  return nullptr;
}

bool IsGlobalOption(const std::string& word) {
  return word == "--json" || word == "--csv" || word == "--help" ||
         word == "--version";
}

// An error's message with its first letter small, as it follows a colon.
std::string Lowered(std::string message) {
  if (message.size() > 1 && message[0] >= 'A' && message[0] <= 'Z' &&
      !(message[1] >= 'A' && message[1] <= 'Z')) {
    message[0] = static_cast<char>(message[0] - 'A' + 'a');
  }
  return message;
}

}  // namespace

int CommandLine::Parser::RunOne(const std::vector<std::string>& words, int line,
                                Format format, CsvWriter& csv, Output& out,
                                Output& err, std::istream& in) {
  const std::string where =
      line > 0 ? "veldrak: line " + std::to_string(line) + ": " : "veldrak: ";
  // CLI11 would only say that a command or a method is missing.
  const CLI::App* group = &app;
  for (const std::string& word : words) {
    const bool option = word.starts_with("-");
    if (option && group == &app && IsGlobalOption(word)) continue;
    if (option && group != &app) continue;
    const CLI::App* named = option          ? nullptr
                            : group == &app ? Build(word)
                                            : Named(*group, word);
    if (named == nullptr) {
      err.Write(where + (group == &app ? "" : Path(group) + ": ") +
                (option          ? "unknown option \""
                 : group == &app ? "unknown command \""
                                 : "unknown method \"") +
                word + "\"\n" + (line > 0 ? "" : Usage(group)));
      return 2;
    }
    if (named->get_subcommands({}).empty()) break;
    group = named;
  }
  const CLI::App* command = &app;
  Entries entries;
  std::string message;
  int status = 1;
  try {
    try {
      command = Parse(words);
    } catch (const CLI::CallForHelp&) {
      command = Deepest();
      if (line > 0) throw UsageError("--help in a batch line");
      if (command == &app && words.size() != 1) {
        throw UsageError("--help takes no other words");
      }
      out.Write(Help(command));
      return 0;
    }
    if (line > 0 && (w.json || w.csv)) {
      throw UsageError("the format is chosen for the whole batch");
    }
    if (command == batch) {
      if (line > 0) throw UsageError("a batch inside a batch");
      return Batch(w.file.empty() ? "-" : w.file,
                   w.json  ? Format::kJson
                   : w.csv ? Format::kCsv
                           : Format::kText,
                   out, err, in);
    }
    Calculation calculation = Calculate(command, entries);
    for (const std::string& warning : entries.warnings) {
      err.Write(where + Path(command) + ": " + warning + "\n");
    }
    const bool single = line == 0;
    if (single) {
      format = w.json ? Format::kJson : w.csv ? Format::kCsv : Format::kText;
    }
    switch (format) {
      case Format::kJson:
        out.Write(JsonLine(calculation, line));
        break;
      case Format::kCsv:
        out.Write(csv.Rows(calculation));
        break;
      default:
        out.Write(single ? TextBlock(calculation) : TextLine(calculation));
    }
    return 0;
  } catch (const CLI::ParseError& error) {
    command = Deepest();
    status = 2;
    message = Lowered(error.what());
    if (message == "a subcommand is required") {
      message = command == &app ? "no command given" : "no method given";
    }
  } catch (const CommandError& error) {
    status = error.status;
    message = error.message;
  } catch (const Refused& refused) {
    message = refused.value.empty()
                  ? refused.message
                  : entries.Named(refused.value) + ": " + refused.message;
  } catch (const Fault& fault) {
    message = std::string(FaultMessage(fault.kind())) + " in the calculation";
  }
  const std::string path = Path(command);
  std::string report = where + (path.empty() ? "" : path + ": ") + message;
  if (status == 2 && line == 0) {
    report += "\n" + Usage(command);
  } else if (status == 2 && command != &app) {
    // One line for each bad line of a batch: the command's usage in it.
    const std::string usage = Usage(command);
    report += " (" + usage.substr(0, usage.size() - 1) + ")\n";
  } else {
    report += '\n';
  }
  err.Write(report);
  return status;
}

int CommandLine::Parser::Batch(const std::string& source, Format format,
                               Output& out, Output& err, std::istream& in) {
  std::ifstream file;
  std::istream* lines = &in;
  if (source != "-") {
    file.open(source);
    if (!file) {
      err.Write("veldrak: batch: cannot read \"" + source +
                "\": " + std::strerror(errno) + "\n");
      return 1;
    }
    lines = &file;
  }
  CsvWriter csv;
  std::string line;
  std::vector<std::string> words;
  int number = 0, status = 0;
  while (std::getline(*lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    words.clear();
    if (!SplitWords(line, words)) {
      err.Write("veldrak: line " + std::to_string(number) +
                ": a quote is not closed\n");
      status = 1;
      continue;
    }
    if (words.empty()) continue;
    if (RunOne(words, number, format, csv, out, err, in) != 0) status = 1;
  }
  if (lines->bad()) {
    err.Write("veldrak: batch: reading \"" + source + "\" failed\n");
    return 1;
  }
  return status;
}

CommandLine::CommandLine() : parser_(std::make_unique<Parser>()) {}
CommandLine::~CommandLine() = default;

int CommandLine::Run(const std::vector<std::string>& words, Output& out,
                     Output& err, std::istream& in) {
  if (words.size() == 1 && words[0] == "--version") {
    out.Write("VELDRAK 7.0\n");
    return 0;
  }
  CsvWriter csv;
  return parser_->RunOne(words, 0, Format::kText, csv, out, err, in);
}

namespace {

// Standard output or standard error; a write that fails is remembered.
class FileOutput final : public Output {
 public:
  explicit FileOutput(std::FILE* file) : file_(file) {}
  void Write(std::string_view text) override {
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
      failed_ = true;
    }
  }
  // Flushes what is buffered; false when any write failed.
  bool Close() {
    if (std::fflush(file_) != 0 || std::ferror(file_)) failed_ = true;
    return !failed_;
  }

 private:
  std::FILE* file_;
  bool failed_ = false;
};

}  // namespace

int RunCommandLine(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  FileOutput out(stdout), err(stderr);
  int status = 0;
  {
    CommandLine command_line;
    status = command_line.Run(std::vector<std::string>(argv + 1, argv + argc),
                              out, err, std::cin);
  }
  if (!out.Close()) {
    std::fprintf(stderr, "veldrak: writing the output failed: %s\n",
                 std::strerror(errno));
    return 1;
  }
  return status;
}

}  // namespace veldrak::cli
