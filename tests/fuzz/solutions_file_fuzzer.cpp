// Feeds arbitrary text to the solutions-file reader. Whatever it reads,
// damaged or not, must write out and read back to the same solutions, and
// writing those again must give the same text: loading and saving a file over
// and over changes it once at most. Every problem names a line of the file.
#include "solutions/solutions_file.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

using namespace ozzle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedSolutions parsed = ParseSolutions(text);
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const SolutionsProblem& problem : parsed.problems)
        if (problem.what.empty() || problem.line < 0 || problem.line > lines) std::abort();

    const std::string saved = WriteSolutions(parsed.solutions);
    const ParsedSolutions again = ParseSolutions(saved);
    if (!(again.solutions == parsed.solutions)) std::abort();
    if (WriteSolutions(again.solutions) != saved) std::abort();
    return 0;
}
