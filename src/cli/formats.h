#ifndef VELDRAK_CLI_FORMATS_H_
#define VELDRAK_CLI_FORMATS_H_

#include <string>

#include "cli/calculation.h"

namespace veldrak::cli {

enum class Format { kText, kJson, kCsv };

// Plain text for a person: each value as "LABEL = TEXT", the results one to
// a line and the running values of each step on one, labels and numbers
// aligned.
std::string TextBlock(const Calculation& calculation);
// The same on one line, for a batch: values joined by ", ", groups by "; ".
std::string TextLine(const Calculation& calculation);
// One JSON object on one line: every typed entry and its value, and every
// value shown with its text and its full-precision value. `line` > 0 adds
// the batch line it came from.
std::string JsonLine(const Calculation& calculation, int line = 0);

// Comma-separated rows, one per set of results, under a header line that
// comes again whenever the columns change (a batch of several commands).
class CsvWriter {
 public:
  std::string Rows(const Calculation& calculation);

 private:
  std::string header_;
};

}  // namespace veldrak::cli

#endif  // VELDRAK_CLI_FORMATS_H_
