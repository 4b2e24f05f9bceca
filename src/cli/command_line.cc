#include "cli/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/commands.h"
#include "cli/formats.h"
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

struct CommandLine::Parser {
  std::string Help(const CLI::App* command);
  // A worked example for the help texts.
  Calculation Example(std::string_view line);
  // One command, or one batch line (`line` > 0, written in `format`).
  int RunOne(const std::vector<std::string>& words, int line, Format format,
             CsvWriter& csv, Output& out, Output& err, std::istream& in);
  int Batch(const std::string& source, Format format, Output& out, Output& err,
            std::istream& in);

  Commands commands;
};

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
  std::string help = commands.Usage(command) + '\n';
  if (command == &commands.top()) {
    help +=
        "VELDRAK 7.0: K-factor, bend allowance, part size development,\n"
        "trigonometry and shop utilities for sheet-metal work.\n"
        "\n"
        "Without arguments it is the full-screen calculator: run it in a\n"
        "terminal of at least 80 x 25 and choose from the main menu with one\n"
        "key; Q, ENTER or ESC quits. With a command it does one calculation\n"
        "and prints the values its screen shows, without the terminal.\n"
        "\nCommands:\n";
    for (const std::string& name_ : commands.Names()) {
      const CLI::App* sub = commands.Build(name_);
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
        Folded(commands.top().get_option("--json")->get_description(), 18)
            .substr(18) +
        "  --csv           " +
        Folded(commands.top().get_option("--csv")->get_description(), 18)
            .substr(18) +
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
              commands.UsageWords(method) + "\n" +
              Folded(method->get_description(), 6);
    }
  }
  if (!options.empty()) {
    help += commands.IsBatch(command)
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
  if (commands.IsBatch(command)) {
    help +=
        "\nExample:\n  $ printf 'k-factor 0.06 0.03 90\\nmm 25.4\\n' | veldrak batch\n";
    for (const char* line : {"k-factor 0.06 0.03 90", "mm 25.4"}) {
      help += "  " + TextLine(Example(line));
    }
    return help;
  }
  const std::string& example = commands.Example(command);
  help += "\nExample:\n  $ veldrak " + example + "\n";
  const std::string shown = TextBlock(Example(example));
  for (std::size_t pos = 0; pos < shown.size();) {
    const std::size_t end = shown.find('\n', pos);
    help += (end == pos ? "" : "  ") + shown.substr(pos, end - pos) + '\n';
    pos = end + 1;
  }
  return help;
}

Calculation CommandLine::Parser::Example(std::string_view line) {
  std::vector<std::string> words;
  SplitWords(line, words);
  commands.Build(words.front());
  Entries entries;
  return commands.Calculate(commands.Parse(words), entries);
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
  const CLI::App* group = &commands.top();
  for (const std::string& word : words) {
    const bool option = word.starts_with("-");
    if (option && group == &commands.top() && IsGlobalOption(word)) continue;
    if (option && group != &commands.top()) continue;
    const CLI::App* named = option                     ? nullptr
                            : group == &commands.top() ? commands.Build(word)
                                                       : Named(*group, word);
    if (named == nullptr) {
      err.Write(where +
                (group == &commands.top() ? "" : commands.Path(group) + ": ") +
                (option                     ? "unknown option \""
                 : group == &commands.top() ? "unknown command \""
                                            : "unknown method \"") +
                word + "\"\n" + (line > 0 ? "" : commands.Usage(group)));
      return 2;
    }
    if (named->get_subcommands({}).empty()) break;
    group = named;
  }
  const CLI::App* command = &commands.top();
  Entries entries;
  std::string message;
  int status = 1;
  try {
    try {
      command = commands.Parse(words);
    } catch (const CLI::CallForHelp&) {
      command = commands.Deepest();
      if (line > 0) throw UsageError("--help in a batch line");
      if (command == &commands.top() && words.size() != 1) {
        throw UsageError("--help takes no other words");
      }
      out.Write(Help(command));
      return 0;
    }
    if (line > 0 && (commands.json() || commands.csv())) {
      throw UsageError("the format is chosen for the whole batch");
    }
    if (commands.IsBatch(command)) {
      if (line > 0) throw UsageError("a batch inside a batch");
      return Batch(commands.batch_file().empty() ? "-" : commands.batch_file(),
                   commands.json()  ? Format::kJson
                   : commands.csv() ? Format::kCsv
                                    : Format::kText,
                   out, err, in);
    }
    Calculation calculation = commands.Calculate(command, entries);
    for (const std::string& warning : entries.warnings) {
      err.Write(where + commands.Path(command) + ": " + warning + "\n");
    }
    const bool single = line == 0;
    if (single) {
      format = commands.json()  ? Format::kJson
               : commands.csv() ? Format::kCsv
                                : Format::kText;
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
    command = commands.Deepest();
    status = 2;
    message = Lowered(error.what());
    if (message == "a subcommand is required") {
      message =
          command == &commands.top() ? "no command given" : "no method given";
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
  const std::string path = commands.Path(command);
  std::string report = where + (path.empty() ? "" : path + ": ") + message;
  if (status == 2 && line == 0) {
    report += "\n" + commands.Usage(command);
  } else if (status == 2 && command != &commands.top()) {
    // One line for each bad line of a batch: the command's usage in it.
    const std::string usage = commands.Usage(command);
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
