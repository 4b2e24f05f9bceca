// The entry evaluator. Any text: it never throws, a fault gives the value
// 0, and a plain decimal reads as strtod reads it with no warning. Texts
// built from numbers, signs and operators: the result (or the first
// fault) equals that of a straightforward evaluator written here.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry/evaluate_entry.h"
#include "plain_decimal.h"

namespace {

using veldrak::FaultKind;

struct Outcome {
  double value = 0;
  std::optional<FaultKind> fault;
};

struct Term {
  char op;  // the operator before it ('+' for the first)
  bool negative;
  double value;
  std::optional<FaultKind> fault;  // reading the number overflowed
};

class Reference {
 public:
  explicit Reference(const std::vector<Term>& terms) : terms_(terms) {}

  Outcome Run() {
    try {
      double total = Product();
      while (pos_ < terms_.size()) {
        const char op = terms_[pos_].op;
        const double term = Product();
        total = Finite(op == '+' ? total + term : total - term);
      }
      return {total == 0 ? 0 : total, std::nullopt};
    } catch (FaultKind kind) {
      return {0, kind};
    }
  }

 private:
  static double Finite(double x) {
    if (!std::isfinite(x)) throw FaultKind::kOverflow;
    return x;
  }

  double Operand() {
    const Term& term = terms_[pos_++];
    if (term.fault) throw *term.fault;
    return term.negative ? -term.value : term.value;
  }

  double Product() {
    double value = Operand();
    while (pos_ < terms_.size() &&
           (terms_[pos_].op == '*' || terms_[pos_].op == '/')) {
      const char op = terms_[pos_].op;
      const double factor = Operand();
      if (op == '*') {
        value = Finite(value * factor);
      } else if (factor == 0) {
        throw value == 0 ? FaultKind::kOverflow : FaultKind::kDivisionByZero;
      } else {
        value = Finite(value / factor);
      }
    }
    return value;
  }

  const std::vector<Term>& terms_;
  std::size_t pos_ = 0;
};

void CheckAnyText(std::string_view text) {
  const veldrak::Evaluation evaluation = veldrak::EvaluateText(text);
  if (evaluation.fault && evaluation.value != 0) std::abort();
  if (!std::isfinite(evaluation.value)) std::abort();
  if (std::signbit(evaluation.value) && evaluation.value == 0) std::abort();
  if (veldrak::fuzz::IsPlainDecimal(text)) {
    const std::string copy(text);
    if (evaluation.fault || !evaluation.warnings.empty() ||
        evaluation.value != std::strtod(copy.c_str(), nullptr)) {
      std::abort();
    }
  }
}

// Numbers a shop entry may hold, and some that overflow or underflow.
constexpr std::string_view kNumbers[] = {
    "0",      "1",      "2",      "3",     "7",
    "10",     ".5",     "0.25",   "1.5",   "12.75",
    "0.0625", "25.4",   "3E2",    "1E300", "1D308",
    "9E307",  "1E-300", "4E-320", "1E400", "123456789012345678",
    "0.1",    "0.3",    "100000"};

void CheckBuilt(const std::uint8_t* data, std::size_t size) {
  std::string text;
  std::vector<Term> terms;
  for (std::size_t i = 0; i + 1 < size && terms.size() < 24; i += 2) {
    const std::uint8_t shape = data[i], pick = data[i + 1];
    const char op = terms.empty() ? '+' : "+-*/"[shape & 3];
    if (!terms.empty()) {
      if (shape & 0x10) text += ' ';
      text += op;
      if (shape & 0x20) text += ' ';
    }
    const int signs = (shape >> 2) & 3;
    bool negative = false;
    for (int s = 0; s < signs; ++s) {
      const bool minus = (shape >> (6 + s % 2)) & 1;
      text += minus ? '-' : '+';
      negative = negative != minus;
    }
    const std::string_view number =
        kNumbers[pick % (sizeof kNumbers / sizeof kNumbers[0])];
    text += number;
    std::string spelled(number);  // strtod knows no D exponent
    for (char& ch : spelled) ch = ch == 'D' ? 'E' : ch;
    const double value = std::strtod(spelled.c_str(), nullptr);
    terms.push_back({op, negative, std::isinf(value) ? 0 : value,
                     std::isinf(value)
                         ? std::optional<FaultKind>(FaultKind::kOverflow)
                         : std::nullopt});
  }
  if (terms.empty()) return;
  const veldrak::Evaluation evaluation = veldrak::EvaluateText(text);
  const Outcome expected = Reference(terms).Run();
  if (!evaluation.warnings.empty()) std::abort();
  if (evaluation.fault != expected.fault) std::abort();
  if (evaluation.value != expected.value) std::abort();
  if (std::signbit(evaluation.value) != std::signbit(expected.value)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  if (data[0] & 1) {
    CheckBuilt(data + 1, size - 1);
  } else {
    CheckAnyText(
        std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  }
  return 0;
}
